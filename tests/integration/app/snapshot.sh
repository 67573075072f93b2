#!/usr/bin/env bash
# Rendering screens shows the user's data and leaves it as it was: screens that save as they open (Price
# Grab's values, the unit converter's file) write to a scratch copy, which is gone afterwards.
#   snapshot.sh VANTRO
set -euo pipefail
app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export TMPDIR=$work/tmp QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
unset VANTRO_DOCUMENTS
mkdir -p "$XDG_CONFIG_HOME/vantro-lite" "$XDG_DATA_HOME/vantro-lite/Documents" "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/vantro-lite/preferences.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>SavedValuePriceA</key>
	<string>7</string>
</dict>
</plist>
PLIST
cp -a "$XDG_CONFIG_HOME" "$work/config-before"
find "$XDG_DATA_HOME" -type f | sort >"$work/data-before"

for screen in price-compare units tips-result; do
    "$app" --snapshot "$screen" --out "$work/$screen.png" >/dev/null 2>&1 ||
        { echo "FAIL: --snapshot $screen exited $?"; exit 1; }
    [ -s "$work/$screen.png" ] || { echo "FAIL: no picture of $screen"; exit 1; }
done
diff -r "$work/config-before" "$XDG_CONFIG_HOME" || { echo "FAIL: the preferences changed"; exit 1; }
find "$XDG_DATA_HOME" -type f | sort | diff "$work/data-before" - || { echo "FAIL: the documents changed"; exit 1; }
[ -z "$(ls -A "$TMPDIR")" ] || { echo "FAIL: scratch copies left in TMPDIR: $(ls "$TMPDIR")"; exit 1; }
echo "snapshot: user data unchanged, scratch removed"
