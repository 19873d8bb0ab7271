#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the build: CPack writes kestrane_<version>_<arch>.deb, lintian finds no
# error in it, and unpacked with dpkg-deb -x into a fresh root it runs one whole experiment with
# its own solvers and read-me files.
#   package_and_run.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package_and_run: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
version=$("$build/kestrane" --version | head -n 1 | cut -d' ' -f2)
deb="$work/out/kestrane_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || fail "no $(basename "$deb"): $(ls "$work/out")"

depends=$(dpkg-deb -f "$deb" Depends)
for d in fonts-ipafont-gothic xdg-utils qt6-translations-l10n libqt6widgets6 libc6; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done

lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 || true
if grep -q '^E:' "$work/lintian.log"; then cat "$work/lintian.log"; fail "lintian reports errors"; fi

dpkg-deb -x "$deb" "$work/root"
"$here/run_installed.sh" "$work/root/usr"
echo "package_and_run: $(basename "$deb") passes lintian ($(grep -c '^W:' "$work/lintian.log" || true) warnings)"
