#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` of the build into a fresh prefix with a blank in its name, then one
# experiment with the installed copy.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/my prefix" >/dev/null
"$here/run_installed.sh" "$root/my prefix"
