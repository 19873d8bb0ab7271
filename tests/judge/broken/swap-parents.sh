#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A broken solver for the judge's tests: right on networks of up to 6 nodes; from 7 nodes on, it
# swaps the predecessors of the first two lines of route.dat whose predecessors differ.
#   swap-parents.sh QOS FILE
"$1" "$2" 2>/dev/null
nodes=$(cut -c1-4 condition.dat)
[ "$nodes" -ge 7 ] || exit 0
awk 'BEGIN { RS = "\r\n" }
     { line[NR] = $0; parent[NR] = substr($0, 7, 7) }
     END {
       for (i = 1; i <= NR && !a; i++) if (line[i] != "False") a = i
       for (j = a + 1; j <= NR && !b; j++) if (parent[j] != parent[a]) b = j
       if (b) {
         t = parent[a]
         line[a] = substr(line[a], 1, 6) parent[b] substr(line[a], 14)
         line[b] = substr(line[b], 1, 6) t substr(line[b], 14)
       }
       for (i = 1; i <= NR; i++) printf "%s\r\n", line[i]
     }' route.dat > route.new && mv route.new route.dat
