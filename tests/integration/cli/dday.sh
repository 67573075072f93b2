# vantro-cli dday list: the default list without a file, the three formats, a file it cannot read,
# malformed arguments; the document folder is never written.
source "$(dirname "$0")/expect.bash"
export TZ=UTC
unset VANTRO_DOCUMENTS
export XDG_DATA_HOME="$work/data"

check() { # NAME, then a command that must succeed
    local name=$1
    shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $name"; fi
}

day() { date -u -d "$1" +%F; }
today=$(day today)

# No file: the default list, and nothing is created.
year=$(date -u +%Y)
[ "$(date -u +%m%d)" \> 0213 ] && year=$((year + 1))
ahead=$((($(date -u -d "$year-02-14" +%s) - $(date -u -d "$today" +%s)) / 86400))
expect "default list" 0 "D -$ahead\t$year-02-14\tValentine's Day\n" "" -- dday list --documents "$work/none"
check "no folder created" test ! -e "$work/none"
mkdir "$work/empty"
expect "default list, json" 0 "*\"title\": \"Valentine's Day\", \"image\": null}*" "" \
    -- dday list --documents "$work/empty" --format=json
check "no file created" test -z "$(ls -A "$work/empty")"
expect "default folder" 0 "*Valentine's Day*" "" -- dday list
check "default folder not created" test ! -e "$XDG_DATA_HOME"

entry() { # TITLE DATE [PICTURE]
    printf '\t<dict>\n\t\t<key>kKeyForDDayTitle</key>\n\t\t<string>%s</string>\n' "$1"
    printf '\t\t<key>kKeyForDDayDate</key>\n\t\t<date>%sT%s</date>\n' "$2" "${4:-00:00:00Z}"
    printf '\t\t<key>kKeyForDDayImageFilename</key>\n\t\t<string>%s</string>\n\t</dict>\n' "${3:-}"
}
list() { # entries...
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n<plist version="1.0">\n<array>\n'
    cat
    printf '</array>\n</plist>\n'
}

mkdir "$work/docs"
{
    entry "Exam" "$(day '+3 days')" "ddayimage2010-02-10093005"
    entry "Today, late" "$today" "" "23:59:00Z"
    entry "Trip &amp; more" "$(day '12 days ago')"
} | list >"$work/docs/DDayData.db"
cp "$work/docs/DDayData.db" "$work/original.db"
expect "tsv in list order" 0 \
    "D -3\t$(day '+3 days')\tExam\nD +0\t$today\tToday, late\nD +12\t$(day '12 days ago')\tTrip & more\n" "" \
    -- dday list --documents "$work/docs" --format tsv
VANTRO_DOCUMENTS="$work/docs" expect "VANTRO_DOCUMENTS" 0 "*D -3"$'\t'"*" "" -- dday list
expect "json" 0 "*{\"label\": \"D -3\", \"count\": -3, \"date\": \"$(day '+3 days')\", \"title\": \"Exam\", \"image\": \"ddayimage2010-02-10093005\"}*" "" \
    -- dday list --documents "$work/docs" --format json

SOURCE_DATE_EPOCH=0 "$cli" dday list --documents "$work/docs" --format ics >"$work/a.ics"
SOURCE_DATE_EPOCH=0 "$cli" dday list --documents "$work/docs" --format ics >"$work/b.ics"
check "ics is stable" cmp -s "$work/a.ics" "$work/b.ics"
check "ics: one event per entry" test "$(grep -c '^BEGIN:VEVENT' "$work/a.ics")" = 3
check "ics: all-day" grep -q "^DTSTART;VALUE=DATE:$(date -u -d '+3 days' +%Y%m%d)"$'\r$' "$work/a.ics"
check "ics: escaped" grep -q $'^SUMMARY:Today\\\\, late\r$' "$work/a.ics"
check "ics lines end in CRLF" env LC_ALL=C awk '!/\r$/ { bad = 1 } END { exit bad }' "$work/a.ics"
# Moving an entry keeps its UID.
{
    entry "Trip &amp; more" "$(day '12 days ago')"
    entry "Exam" "$(day '+3 days')" "ddayimage2010-02-10093005"
} | list >"$work/docs/DDayData.db"
"$cli" dday list --documents "$work/docs" --format ics >"$work/c.ics"
check "UIDs follow the entries" test "$(grep '^UID' "$work/c.ics" | sort)" = "$(grep '^UID' "$work/a.ics" | grep -v "$(grep '^UID' "$work/a.ics" | sed -n 2p)" | sort)"

cp "$work/original.db" "$work/docs/DDayData.db"
"$cli" dday list --documents "$work/docs" >/dev/null
check "the file is left as it was" cmp -s "$work/original.db" "$work/docs/DDayData.db"
check "nothing else written" test "$(ls -A "$work/docs")" = DDayData.db

# Files it cannot read: left alone, exit 1.
printf 'not a list' >"$work/docs/DDayData.db"
expect "garbage" 1 "" "cannot read" -- dday list --documents "$work/docs"
check "garbage left alone" test "$(cat "$work/docs/DDayData.db")" = "not a list"
check "nothing kept aside" test "$(ls -A "$work/docs")" = DDayData.db
printf '<plist version="1.0"><array><dict><key>kKeyForDDayTitle</key><integer>5</integer><key>kKeyForDDayDate</key><date>2010-02-14T00:00:00Z</date></dict></array></plist>' \
    >"$work/docs/DDayData.db"
expect "wrong types" 1 "" "cannot read" -- dday list --documents "$work/docs"
mkdir "$work/folder" "$work/folder/DDayData.db"
expect "a folder in its place" 1 "" "cannot read" -- dday list --documents "$work/folder"

expect "help" 0 "*--format tsv|json|ics*" "" -- dday --help
expect "list help" 0 "*Exit status*" "" -- dday list --help
expect "no subcommand" 2 "" "missing subcommand" -- dday
expect "unknown subcommand" 2 "" "unknown subcommand 'show'" -- dday show
expect "bad format" 2 "" "bad --format 'csv'" -- dday list --format csv
expect "unknown option" 2 "" "unknown option '--year'" -- dday list --year 2010
expect "unexpected argument" 2 "" "unexpected argument 'extra'" -- dday list extra
expect "missing value" 2 "" "missing value after --documents" -- dday list --documents
expect "option twice" 2 "" "--format given twice" -- dday list --format tsv --format=json
expect "empty folder name" 2 "" "empty --documents" -- dday list --documents=

finish
