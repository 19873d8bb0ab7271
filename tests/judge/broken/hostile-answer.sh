#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A broken solver for the judge's tests: leaves a route.dat that would hang or flood a careless
# reader, a FIFO with no writer or a link to an endless device.
#   hostile-answer.sh fifo|link FILE
case $1 in
  fifo) mkfifo route.dat ;;
  link) ln -s /dev/zero route.dat ;;
esac
