#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A broken solver for the judge's tests: dies of a segmentation fault when two links join the
# same pair of nodes, in either direction.
#   crash-on-parallel.sh QOS FILE
if awk '{ a = $1 + 0; b = substr($0, 7, 7) + 0; k = a < b ? a " " b : b " " a; if (k in seen) dup = 1; seen[k] = 1 }
        END { exit !dup }' "$2"; then
  kill -SEGV $$
fi
exec "$1" "$2"
