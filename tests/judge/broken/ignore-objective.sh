#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A broken solver for the judge's tests: solves for the other objective (maximises when asked to
# minimise and the other way round).
#   ignore-objective.sh QOS FILE
cp condition.dat condition.asked
awk '{ printf "%s%d", substr($0, 1, 14), 3 - substr($0, 15, 1) }' condition.asked > condition.dat
"$1" "$2" 2>/dev/null
mv condition.asked condition.dat
