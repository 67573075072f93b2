# vantro-cli holidays: the catalogue listing, the formats, the Jewish notice, malformed arguments.
source "$(dirname "$0")/expect.bash"
# The preference store lives here, never in the user's own folder.
export XDG_CONFIG_HOME="$work/config"

check() { # NAME, then a command that must succeed
    local name=$1
    shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $name"; fi
}

expect "catalogue, first" 0 $'*0\tAR\tArgentina\n*' "" -- holidays --list-nations
expect "catalogue, Netherlands" 0 $'*51\tAN\tNetherlands\n*' "" -- holidays --list-nations
expect "catalogue, last" 0 $'*83\tVE\tVenezuela\n*' "" -- holidays --list-nations
check "catalogue: 84 lines INDEX<TAB>CODE<TAB>NAME" \
    bash -c "'$cli' holidays --list-nations | awk -F'\t' 'NR != \$1 + 1 || NF != 3 { exit 1 } END { exit NR != 84 }'"

notice=$'37\tJewish\tJewish Holidays (2000~2049 only)\t-\t\n'
expect "Jewish notice" 0 "$notice" "" -- holidays --year 2051 --nations 37
expect "code, any case" 0 "$notice$notice" "" -- holidays --year 1999 --nations IL,il --sort name --format tsv
expect "Jewish notice, json" 0 '[\n  {"index": 37, "nation": "Jewish", "title": "Jewish Holidays (2000~2049 only)", "date": null, "actual": null}\n]\n' "" \
    -- holidays --nations 37 --year 2051 --format json
# A calendar without any event is not a valid iCalendar file: none is written.
expect "no dated holiday: no calendar" 1 "" "no dated holiday in 2051" -- holidays --year 2051 --nations IL --format ics

# With the country tables in place: observed pairs, the sort preference, a whole iCalendar file.
if [ -n "$("$cli" holidays --year 2010 --nations GB)" ]; then
    expect "observed pair" 0 $'*79\tUnited Kingdom\tChristmas Day\t2010-12-27\t2010-12-25\n*' "" \
        -- holidays --year 2010 --nations GB
    byDate=$("$cli" holidays --year 2010 --nations US,DE --sort date)
    byName=$("$cli" holidays --year 2010 --nations US,DE --sort name)
    check "the orders differ" test "$byDate" != "$byName"
    check "preference unset: by date" test "$("$cli" holidays --year 2010 --nations US,DE)" = "$byDate"
    mkdir -p "$XDG_CONFIG_HOME/vantro-lite"
    cat >"$XDG_CONFIG_HOME/vantro-lite/preferences.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>HolidaySortWithDate</key>
	<string>NO</string>
</dict>
</plist>
PLIST
    check "preference NO: by name" test "$("$cli" holidays --year 2010 --nations US,DE)" = "$byName"
    check "--sort overrides the preference" test "$("$cli" holidays --year 2010 --nations US,DE --sort date)" = "$byDate"
    rm -r "$XDG_CONFIG_HOME/vantro-lite"

    SOURCE_DATE_EPOCH=0 "$cli" holidays --year 2010 --nations 81,FR,37 --format ics >"$work/a.ics"
    SOURCE_DATE_EPOCH=0 "$cli" holidays --year 2010 --nations 81,FR,37 --format ics >"$work/b.ics"
    check "ics is stable" cmp -s "$work/a.ics" "$work/b.ics"
    check "ics DTSTAMP" grep -q $'^DTSTAMP:19700101T000000Z\r$' "$work/a.ics"
    check "ics event" grep -q $'^DTSTART;VALUE=DATE:20100704\r$' "$work/a.ics"
    check "ics lines end in CRLF and fit 75 octets" \
        env LC_ALL=C awk 'BEGIN { RS = "\n" } !/\r$/ || length($0) > 76 { bad = 1 } END { exit bad }' "$work/a.ics"
fi

expect "help" 0 "*--list-nations*" "" -- holidays --help
expect "no arguments" 2 "" "missing --year" -- holidays
expect "no year" 2 "" "missing --year" -- holidays --nations 81
expect "no nations" 2 "" "missing --nations" -- holidays --year 2010
expect "year not a number" 2 "" "bad year '20x0'" -- holidays --year 20x0 --nations 81
expect "year 0" 2 "" "bad year '0'" -- holidays --year 0 --nations 81
expect "year too long" 2 "" "bad year '10000'" -- holidays --year 10000 --nations 81
expect "index 84" 2 "" "nation index '84' outside 0-83" -- holidays --year 2010 --nations 81,84
expect "negative index" 2 "" "nation index '-1' outside 0-83" -- holidays --year 2010 --nations -1
expect "unknown code" 2 "" "unknown nation code 'NL'" -- holidays --year 2010 --nations NL
expect "empty item" 2 "" "empty entry in --nations" -- holidays --year 2010 --nations 81,
expect "bad sort" 2 "" "bad --sort 'title'" -- holidays --year 2010 --nations 81 --sort title
expect "bad format" 2 "" "bad --format 'csv'" -- holidays --year 2010 --nations 81 --format csv
expect "option twice" 2 "" "--year given twice" -- holidays --year 2010 --year 2011 --nations 81
expect "missing value" 2 "" "missing value after --nations" -- holidays --year 2010 --nations
expect "unknown option" 2 "" "unknown option '--country'" -- holidays --year 2010 --country 81
expect "list with others" 2 "" "--list-nations takes no other option" -- holidays --list-nations --year 2010

# Titles: the English ones whatever LANG says, so that scripts can rely on them; --locale translates them.
if [ -n "$("$cli" holidays --year 2010 --nations GB)" ]; then
    LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 expect "English titles under a German LANG" 0 \
        $'*\tChristmas Day\t2026-12-25\t*' "" -- holidays --year 2026 --nations DE
    expect "German titles with --locale" 0 $'*\t1. Weihnachtstag\t2026-12-25\t*' "" \
        -- holidays --year 2026 --nations DE --locale de_DE
    expect "Korean titles with --locale" 0 $'*\t\xec\x84\xb1\xed\x83\x84\xec\xa0\x88\t2026-12-25\t*' "" \
        -- holidays --year 2026 --nations KR --locale ko_KR
    expect "Jewish notice in German" 0 $'*\tJ\xc3\xbcdische Feiertage*' "" \
        -- holidays --year 2051 --nations IL --locale de_DE
fi
expect "empty locale" 2 "" "--locale needs a locale ID" -- holidays --year 2010 --nations 81 --locale ''

finish
