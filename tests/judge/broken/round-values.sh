#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A broken solver for the judge's tests: prints every value of route.dat to two decimals.
#   round-values.sh QOS FILE
"$1" "$2" 2>/dev/null
awk 'BEGIN { RS = "\r\n" }
     $0 == "False" || $0 == "node & path error" { printf "%s\r\n", $0; next }
     { printf "%s%.2f\r\n", substr($0, 1, 15), substr($0, 16) }' route.dat > route.new &&
  mv route.new route.dat
