# vantro-cli currency: the catalogue, conversions with the user's rates, and downloads from a real local
# rates server (php -S serving server/rates/router.php, or a faulty one).
source "$(dirname "$0")/expect.bash"
root=$(cd "$(dirname "$0")/../../.." && pwd)
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data LANG=en_US.UTF-8
unset VANTRO_DOCUMENTS VANTRO_RATES_SERVER VANTRO_PROBE_HOST
docs=$work/docs
mkdir -p "$docs"

expect "list: every currency" 0 "*EUR	Euro	0.9343	2024-06-28*" "" -- currency list
expect "list: the won" 0 "*KRW	South Korean Won	1376.5	2024-06-28*" "" -- currency list
[ "$("$cli" currency list | wc -l)" -ge 150 ] || { echo "FAIL list: fewer than 150 currencies"; failed=$((failed + 1)); }

c() { expect "$1" "$2" "$3" "$4" -- currency convert "${@:5}" --documents "$docs"; }
c "catalogue rates" 0 "93.43\n" "" 100 USD EUR
c "to no decimals" 0 "172\n" "" 1 EUR JPY
c "from no decimals cuts the typed point" 0 "0.07\n" "" 12.5 JPY USD
c "three decimals" 0 "0.223\n" "" 1000 KRW KWD
c "typed decimals past the currency's are cut" 0 "1.00\n" "" 1.009 USD USD
c "zero" 0 "0.00\n" "" 0 USD EUR
c "beyond the numbers that can be shown" 1 "" "beyond the numbers this program can show" "$(printf '9%.0s' {1..310})" USD EUR
c "unknown code" 2 "" "unknown currency code 'XYZ'" 1 USD XYZ
c "lower-case code" 2 "" "unknown currency code 'usd'" 1 usd EUR
c "malformed amount" 2 "" "bad AMOUNT '1,5'" 1,5 USD EUR
c "negative amount" 2 "" "bad AMOUNT '-1'" -1 USD EUR
c "too few arguments" 2 "" "wrong number of arguments for convert" 1 USD
expect "unknown verb" 2 "" "unknown verb 'rates'" -- currency rates
expect "no verb" 2 "" "needs list, convert or update" -- currency
expect "unknown option" 2 "" "unknown option '--fast'" -- currency list --fast
expect "documents without value" 2 "" "--documents needs a value" -- currency update --documents
expect "help" 0 "*Exit status: 0 on success; 1 when update*" "" -- currency --help
[ ! -e "$docs/currencyCodesData.db" ] || { echo "FAIL convert wrote the list"; failed=$((failed + 1)); }
expect "convert into a folder that is not there" 0 "93.43\n" "" -- currency convert 100 USD EUR --documents "$work/new/x/y"
[ ! -e "$work/new" ] || { echo "FAIL convert made the documents folder"; failed=$((failed + 1)); }
expect "update without a server" 1 "" "no rates server is configured" -- currency update --documents "$docs"

# The real endpoint, fed by the script that turns a euro reference-rate feed into the rates file.
/usr/bin/python3 "$root/server/rates/make-currency-db.py" "$root/server/rates/sample-eurofxref.xml" \
    "$work/currency.db" 2>/dev/null
for feed in '<Cube><Cube time="2024-06-28"><Cube currency="JPY" rate="170"/></Cube></Cube>' 'not xml' \
    '<Cube currency="USD" rate="-1"/>' \
    '<Cube><Cube time="2024-06-28"><Cube currency="USD" rate="1e-300"/><Cube currency="JPY" rate="1e300"/></Cube></Cube>' \
    '<Cube><Cube time="2024-06-28"><Cube currency="USD" rate="1.08"/><Cube currency="XAU" rate="1e-12"/></Cube></Cube>'; do
    if printf '%s' "$feed" | /usr/bin/python3 "$root/server/rates/make-currency-db.py" - "$work/bad.db" 2>/dev/null ||
        [ -e "$work/bad.db" ]; then
        echo "FAIL make-currency-db accepted '$feed'"
        failed=$((failed + 1))
    fi
done
cat >"$work/faults.php" <<'PHP'
<?php
$mode = trim(@file_get_contents(__DIR__ . '/mode') ?: 'ok');
if ($mode === 'ok') { return require getenv('VANTRO_ROUTER'); }
if ($mode === 'file') { header('Content-Type: application/x-plist'); readfile(__DIR__ . '/other.db'); return true; }
if ($mode === '500') { http_response_code(500); echo "oops\n"; return true; }
if ($mode === 'garbage') { echo "<plist><array><array><string>EUR"; return true; }
if ($mode === 'big') { $chunk = str_repeat('x', 1 << 20); for ($i = 0; $i < 100; $i++) { echo $chunk; flush(); } return true; }
if ($mode === 'slow') { sleep(12); return true; }
PHP
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
VANTRO_RATES_DB=$work/currency.db VANTRO_ROUTER=$root/server/rates/router.php \
    php -S "127.0.0.1:$port" "$work/faults.php" >"$work/php.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
status() { # the HTTP status of a path on the local server, 0 when nothing answers
    /usr/bin/python3 -c 'import sys, urllib.request, urllib.error
try: print(urllib.request.urlopen(sys.argv[1], timeout=2).status)
except urllib.error.HTTPError as e: print(e.code)
except OSError: print(0)' "http://127.0.0.1:$port$1"
}
for _ in $(seq 50); do [ "$(status /)" != 0 ] && break; sleep 0.1; done
export VANTRO_RATES_SERVER=http://127.0.0.1:$port
u() { echo "$1" >"$work/mode"; expect "update: $2" "$3" "$4" "$5" -- currency update --documents "$docs"; }

u ok "success" 0 "10 of 10 currencies updated\n" ""
c "the downloaded rates" 0 "80.00\n" "" 100 USD EUR
c "a code the list lacks takes the catalogue's rate" 0 "1060.00\n" "" 100 USD SEK
[ "$(status /currency/other)" = 404 ] ||
    { echo "FAIL endpoint: other paths"; failed=$((failed + 1)); }
printf '%s' '<plist><array><array><string>EUR</string><string>0.5</string></array><array><string>XYZ</string><real>2</real></array></array></plist>' >"$work/other.db"
u file "missing codes keep their rates" 0 "1 of 10 currencies updated\n" ""
c "the text rate applied" 0 "50.00\n" "" 100 USD EUR
c "the others kept" 0 "138\n" "" 1 USD JPY
printf '%s' '<plist><array><array><string>XYZ</string><real>2</real></array></array></plist>' >"$work/other.db"
u file "no code of the list" 1 "" "has no usable rate"
u 500 "server error" 1 "" "could not download"
u garbage "garbage" 1 "" "could not download"
u big "a body of 100 MB" 1 "" "could not download"
c "failures changed nothing" 0 "50.00\n" "" 100 USD EUR
u slow "time-out" 1 "" "could not download"

finish
