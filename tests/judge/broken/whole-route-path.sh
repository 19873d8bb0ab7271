#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A broken single-target solver for the judge's tests: answers every target with the whole of
# route.dat instead of the branch to it.
#   whole-route-path.sh N
cp route.dat path.dat
