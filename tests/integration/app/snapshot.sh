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

# Links and special files in the documents: the copy holds contents, never links. A linked period file is
# not written through, a dangling link does not create its target, and a FIFO is skipped without stopping
# the copy (the Days Until list beside it still shows).
docs=$XDG_DATA_HOME/vantro-lite/Documents
mkdir -p "$work/elsewhere"
# A history without its day lists: the period screen rebuilds them and saves as it opens.
cat >"$work/elsewhere/periods.db" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>history</key><array>
<array><string>input</string><date>2015-03-01T00:00:00Z</date><date>2015-03-05T00:00:00Z</date><string>28</string></array>
</array></dict></plist>
PLIST
cp "$work/elsewhere/periods.db" "$work/periods-before.db"
ln -s "$work/elsewhere/periods.db" "$docs/myGirlsDayData.db"
ln -s "$work/elsewhere/currency-target.db" "$docs/currencyCodesData.db"
ln -s "$work/elsewhere/units-target.db" "$docs/unitConverterData.db"
mkfifo "$docs/holidayNations.db"
for screen in period period-list currency units holiday-list dday; do
    timeout 60 "$app" --snapshot "$screen" --out "$work/$screen.png" >/dev/null 2>&1 ||
        { echo "FAIL: --snapshot $screen with links and a FIFO exited $?"; exit 1; }
done
cmp -s "$work/elsewhere/periods.db" "$work/periods-before.db" ||
    { echo "FAIL: the linked period file was written through"; exit 1; }
[ ! -e "$work/elsewhere/currency-target.db" ] && [ ! -e "$work/elsewhere/units-target.db" ] ||
    { echo "FAIL: a dangling link's target was created"; exit 1; }
[ -L "$docs/myGirlsDayData.db" ] && [ -p "$docs/holidayNations.db" ] || { echo "FAIL: the documents changed"; exit 1; }
[ -z "$(ls -A "$TMPDIR")" ] || { echo "FAIL: scratch copies left in TMPDIR: $(ls "$TMPDIR")"; exit 1; }

# Ended by SIGTERM while it renders: the scratch folder goes too. The signal is sent as soon as the folder
# is there; a run that ends first is tried again.
terminated=0
for attempt in 1 2 3 4 5; do
    "$app" --snapshot launcher --out "$work/launcher.png" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 500); do
        compgen -G "$TMPDIR/vantro-scratch-*" >/dev/null && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.01
    done
    kill -TERM $pid 2>/dev/null || true
    status=0
    wait $pid || status=$?
    [ -z "$(ls -A "$TMPDIR")" ] || { echo "FAIL: SIGTERM left $(ls "$TMPDIR") in TMPDIR"; exit 1; }
    if [ $status -eq 143 ]; then terminated=1; break; fi
done
[ $terminated = 1 ] || { echo "FAIL: no run was ended by SIGTERM while rendering"; exit 1; }
echo "snapshot: user data unchanged, scratch removed"
