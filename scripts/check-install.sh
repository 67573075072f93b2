#!/usr/bin/env bash
# Checks the installed tree as a user gets it: installs the default build into a temporary prefix,
# moves the build tree out of the way, runs the installed programs, validates the desktop entry and
# the metainfo, and builds the Debian package and lists it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
work=$(mktemp -d)
prefix=$work/prefix
moved=""
cleanup() {
  if [ -n "$moved" ]; then mv "$moved" "$build"; fi
  rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

# Nothing of the build or source tree may be needed any more.
moved=$build.moved-away
mv "$build" "$moved"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export QT_QPA_PLATFORM=offscreen VANTRO_RESOURCES= VANTRO_LOCALE_DIR=
mkdir -p "$HOME"
"$prefix/bin/vantro-cli" --version
"$prefix/bin/vantro" --version
"$prefix/bin/vantro-cli" holidays --year 2026 --nations US >"$work/holidays.tsv"
grep -q $'\tChristmas Day\t2026-12-25' "$work/holidays.tsv"
"$prefix/bin/vantro" --snapshot launcher --out "$work/launcher.png" --locale de_DE
test -s "$work/launcher.png"
# The networking library is loaded from the installed tree on the first transfer (refused at once here).
mkdir -p "$work/documents"
VANTRO_DOCUMENTS=$work/documents VANTRO_RATES_SERVER=http://127.0.0.1:9 \
  "$prefix/bin/vantro-cli" currency update >/dev/null 2>"$work/update.err" || true
if grep -q "cannot load" "$work/update.err"; then cat "$work/update.err" >&2; exit 1; fi
mv "$moved" "$build"
moved=""

desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >/dev/null
for size in 48x48 128x128 256x256 scalable; do
  ls "$prefix/share/icons/hicolor/$size/apps/"* >/dev/null
done
test -s "$prefix/share/man/man1/vantro-cli.1"
test -s "$prefix/share/bash-completion/completions/vantro-cli"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vantro-lite_*.deb)
dpkg-deb --field "$deb" Package Version Architecture Depends
dpkg-deb --contents "$deb" | awk '{print $6}'
echo "check-install: installed tree and package are fine ($deb)"
