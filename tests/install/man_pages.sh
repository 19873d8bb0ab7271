#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages format without a warning, and kestrane(1) names every command-line option,
# every script line and every environment variable that the program knows.
#   man_pages.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
fail() { echo "man_pages: $*" >&2; exit 1; }
export LC_ALL=C.UTF-8 MANWIDTH=80
for page in kestrane kestrane-qos kestrane-search kestrane-import kestrane-judge; do
  file=$build/man/$page.1
  [[ -f $file && -f $file.gz ]] || fail "$page.1 is not built"
  out=$(groff -man -z -ww -K utf8 "$file" 2>&1) || fail "$page: groff failed: $out"
  [[ -z $out ]] || fail "$page: groff warns: $out"
  out=$(man -l --warnings=w "$file" 2>&1 >/dev/null) || fail "$page: man failed: $out"
  [[ -z $out ]] || fail "$page: man warns: $out"
  grep -q '@VERSION@' "$file" && fail "$page: the version is not filled in"
done

text=$(man -l "$build/man/kestrane.1" 2>/dev/null)
missing=()
options=$(sed -n '/kUsage/,/;$/p' "$src/src/main.cpp" | grep -o -- '--[a-z-]*' | sort -u)
# The script's own lines name their verb first (.name = "tick", the next field on the same line or
# the next), the features' rows too, or positionally ({"check-routes", 0, …}); a switch row is
# made by name (SwitchRow<kColourBy>("color-by")).
verbs=$(grep -ohE '(\.name = "|\{")[a-z][a-z-]*",( ?(\.|-?[0-9])|$)|SwitchRow<[A-Za-z]+>\("[a-z-]+' \
          "$src/src/script/script_verbs.cpp" "$src"/src/features/*/*_verbs.cpp |
        sed -E 's/^(\.name = "|\{"|SwitchRow<[A-Za-z]+>\(")//; s/".*//' | sort -u)
vars=$(grep -rhoE 'KESTRANE_[A-Z_]+' --include='*.cpp' "$src/src" "$src/res/program_settings.h" | grep -v -e _test -e KESTRANE_SOURCE_DIR \
       -e KESTRANE_BINARY_DIR -e KESTRANE_VERSION -e KESTRANE_APP_ID -e KESTRANE_HAVE -e KESTRANE_BIN_TO | sort -u)
[[ -n $options && -n $verbs ]] || fail "no options or script lines found in the sources"
for word in $options $verbs $vars; do
  grep -qE -- "(^|[^a-z-])${word}([^a-z-]|$)" <<<"$text" || missing+=("$word")
done
[[ ${#missing[@]} -eq 0 ]] || fail "kestrane(1) does not describe: ${missing[*]}"
echo "man_pages: four pages, no warning"
