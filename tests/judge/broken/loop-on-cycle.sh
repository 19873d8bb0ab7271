#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A broken solver for the judge's tests: loops for ever when the network has a cycle (a link
# whose ends are already joined), else solves.
#   loop-on-cycle.sh QOS FILE
if awk 'function root(x) { while (x in up) x = up[x]; return x }
        { a = root($1 + 0); b = root(substr($0, 7, 7) + 0); if (a == b) cycle = 1; else up[a] = b }
        END { exit !cycle }' "$2"; then
  while :; do :; done
fi
exec "$1" "$2"
