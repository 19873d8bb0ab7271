#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A broken solver for the judge's tests: answers "False" (before its tree) whenever a link's
# value is 0.
#   false-on-zero.sh QOS FILE
"$1" "$2" 2>/dev/null
if awk '{ if (substr($0, 16) + 0 == 0) zero = 1 } END { exit !zero }' "$2"; then
  { printf 'False\r\n'; grep -v '^False' route.dat; } > route.new && mv route.new route.dat
fi
