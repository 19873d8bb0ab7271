#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop integration files: the menu entry and the metainfo pass their validators, the
# desktop icons are those that res/tools/make_icons.py draws, and the metainfo shows exactly
# the README's screenshots.
#   desktop_files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
id=org.kestrane.Kestrane
fail() { echo "desktop_files: $*" >&2; exit 1; }

out=$(desktop-file-validate "$src/res/desktop/$id.desktop" 2>&1) || fail "$out"
[[ -z "$out" ]] || fail "$out"
grep -qx 'StartupWMClass=kestrane' "$src/res/desktop/$id.desktop" || fail "the entry names no window class"
appstreamcli validate --no-net "$build/desktop/$id.metainfo.xml" || fail "the metainfo does not validate"
python3 "$src/res/tools/make_icons.py" --check || fail "the icons are out of date"
python3 -c 'import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])' \
  "$src/res/icons/hicolor/scalable/apps/kestrane.svg" || fail "the scalable icon is not well-formed"

readme=$(grep -o '](docs/[^)]*\.png)' "$src/README.md" | sed 's/^](docs\///; s/)$//' | sort -u)
shots=$(grep -o '<image>[^<]*</image>' "$build/desktop/$id.metainfo.xml" | sed 's#.*/docs/##; s#</image>##' | sort -u)
[[ "$readme" == "$shots" ]] || fail "README shows [$readme], the metainfo [$shots]"
for s in $shots; do [[ -f "$src/docs/$s" ]] || fail "no docs/$s"; done
echo "desktop_files: entry, metainfo and icons are valid"
