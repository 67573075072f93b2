# vantro-cli period: predictions from one period, the stored history, malformed input.
source "$(dirname "$0")/expect.bash"
export TZ=America/New_York
p() { expect "$1" "$2" "$3" "$4" -- period predict "${@:5}"; }

p "1-5 March, 28 days" 0 "2015-03-29\t2015-04-02\n2015-04-26\t2015-04-30\n2015-05-24\t2015-05-28\n" "" \
    --start 2015-03-01 --end 2015-03-05 --cycle 28
p "across the year" 0 "2016-01-20\t2016-01-22\n2016-02-19\t2016-02-21\n2016-03-20\t2016-03-22\n" "" \
    --start=2015-12-21 --end=2015-12-23 --cycle=30
p "cycle 0 repeats the period" 0 "2015-03-01\t2015-03-05\n2015-03-01\t2015-03-05\n2015-03-01\t2015-03-05\n" "" \
    --start 2015-03-01 --end 2015-03-05 --cycle 0

p "same day" 2 "" "the end must be after the start" --start 2015-03-01 --end 2015-03-01 --cycle 28
p "end first" 2 "" "the end must be after the start" --start 2015-03-05 --end 2015-03-01 --cycle 28
p "years long" 2 "" "a period can last at most 31 days" --start 2015-03-01 --end 2045-03-01 --cycle 28
p "twenty digits" 2 "" "bad cycle '99999999999999999999'" --start 2015-03-01 --end 2015-03-05 \
    --cycle 99999999999999999999
p "negative cycle" 2 "" "bad cycle '-3'" --start 2015-03-01 --end 2015-03-05 --cycle -3
p "bad date" 2 "" "bad date '2015-02-30'" --start 2015-02-30 --end 2015-03-05 --cycle 28
p "far outside" 2 "" "between the years 1900 and 2100" --start 9999-12-01 --end 9999-12-05 --cycle 28
p "missing cycle" 2 "" "predict needs --start, --end and --cycle" --start 2015-03-01 --end 2015-03-05
p "option without value" 2 "" "--cycle needs a value" --start 2015-03-01 --end 2015-03-05 --cycle
expect "unknown action" 2 "" "unknown action 'add'" -- period add
expect "help" 0 "*Exit status: 0*" "" -- period --help

# list: the stored history, read and never written.
docs=$work/docs
mkdir -p "$docs"
expect "no file" 0 "" "" -- period list --documents "$docs"
expect "missing folder" 0 "" "" -- period list --documents "$work/none"
expect "empty documents" 2 "" "--documents needs a folder" -- period list --documents ''
expect "empty documents with =" 2 "" "--documents needs a folder" -- period list --documents=
expect "documents twice" 2 "" "--documents given twice" -- period list --documents "$docs" --documents "$docs"
[ ! -e "$work/none" ] || { echo "FAIL list created the folder"; failed=$((failed + 1)); }
cat >"$docs/myGirlsDayData.db" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>history</key><array>
<array><string>input</string><string>2015-03-01 00:00:00 -0500</string><date>2015-03-05T05:00:00Z</date><string>28</string></array>
<array><string>predict</string><date>2015-03-29T04:00:00Z</date><date>2015-04-02T04:00:00Z</date><string>28</string></array>
</array></dict></plist>
PLIST
cp "$docs/myGirlsDayData.db" "$work/before"
expect "history" 0 "input\t2015-03-01\t2015-03-05\t28\npredict\t2015-03-29\t2015-04-02\t28\n" "" \
    -- period list --documents "$docs"
cmp -s "$docs/myGirlsDayData.db" "$work/before" || { echo "FAIL list rewrote the file"; failed=$((failed + 1)); }
printf 'not a property list' >"$docs/myGirlsDayData.db"
expect "damaged" 1 "" "could not be read in full" -- period list --documents "$docs"
[ "$(ls "$docs")" = "myGirlsDayData.db" ] || { echo "FAIL list moved the damaged file"; failed=$((failed + 1)); }

finish
