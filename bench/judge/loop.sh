#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The judge's plain peer: every problem folder of DIR in turn, `qos network.dat` and then
# `qos --check network.dat`, one after another, as a user's own shell loop would.
#   loop.sh QOS DIR
qos=$1
for d in "$2"/p*; do
  cd "$d" && "$qos" network.dat 2>/dev/null
  "$qos" --check network.dat >/dev/null 2>&1 || true
done
exit 0
