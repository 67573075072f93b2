# vantro-cli backup: uploads to the reference backup server (php -S serving server/backup/router.php)
# with photographs, reading the last backup's date back, the server's refusals, and a faulty server.
source "$(dirname "$0")/expect.bash"
root=$(cd "$(dirname "$0")/../../.." && pwd)
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data LANG=en_US.UTF-8
unset VANTRO_DOCUMENTS VANTRO_BACKUP_BASE_URL VANTRO_PROBE_HOST
docs=$work/docs
store=$work/store
prefs=$XDG_CONFIG_HOME/vantro-lite/preferences.plist
mkdir -p "$docs" "$store"
fail() { echo "FAIL $1"; failed=$((failed + 1)); }

expect "no verb" 2 "" "needs send or last" -- backup
expect "unknown verb" 2 "" "unknown verb 'restore'" -- backup restore
expect "unknown option" 2 "" "unknown option '--all'" -- backup send --all
expect "documents without value" 2 "" "--documents needs a value" -- backup send --documents
expect "extra argument" 2 "" "unexpected argument 'now'" -- backup send now
expect "last takes no options" 2 "" "last takes no options" -- backup last --no-photos
expect "help" 0 "*Exit status: 0 on success (send: a 2xx answer; last: a date or \"none\")*" "" -- backup --help
expect "send without a server" 1 "" "no backup server is configured" -- backup send --documents "$docs"
expect "last without a server" 1 "" "no backup server is configured" -- backup last

# The user's files: three Days Until entries, the second without a picture; a damaged holiday list.
/usr/bin/python3 - "$docs" <<'PY'
import datetime, plistlib, sys
d = sys.argv[1]
when = datetime.datetime(2024, 2, 14)
entries = [("a", "ddayimage2024-01-01010101"), ("b", ""), ("c", "ddayimage2024-01-03010101")]
with open(d + "/DDayData.db", "wb") as f:
    plistlib.dump([{"kKeyForDDayTitle": t, "kKeyForDDayDate": when, "kKeyForDDayImageFilename": p}
                   for t, p in entries], f)
with open(d + "/currencyCodesData.db", "wb") as f:
    plistlib.dump([["USD", "US Dollar", "1", when, "flag_USD"]], f)
for name in ("ddayimage2024-01-01010101", "ddayimage2024-01-03010101"):
    with open(d + "/" + name, "wb") as f:
        f.write(b"\x89PNG " + name.encode())
with open(d + "/holidayNations.db", "w") as f:
    f.write("<plist><array><string>KR")
PY

cat >"$work/faults.php" <<'PHP'
<?php
$mode = trim(@file_get_contents(__DIR__ . '/mode') ?: 'ok');
if ($mode === 'ok') { return require getenv('VANTRO_ROUTER'); }
if ($mode === '500') { http_response_code(500); echo "oops\n"; return true; }
if ($mode === 'garbage') { echo "<plist><dict><key>kZentrixBackupDate"; return true; }
if ($mode === 'nodate') { echo '<plist><dict><key>kZentrixBackupDate</key><string>2024-01-01</string></dict></plist>'; return true; }
if ($mode === 'slow') { sleep(25); return true; }
PHP
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
VANTRO_BACKUP_STORE=$store VANTRO_ROUTER=$root/server/backup/router.php \
    php -S "127.0.0.1:$port" -d upload_max_filesize=10M -d post_max_size=64M -d max_file_uploads=1002 \
    "$work/faults.php" >"$work/php.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
base=http://127.0.0.1:$port
# post FIELDS... : a multipart POST to the endpoint, each FIELD "name=value" or "name@file"; prints the status.
post() {
    /usr/bin/python3 - "$base/upload_data.php" "$@" <<'PY'
import sys, urllib.request, urllib.error
url, parts, body = sys.argv[1], sys.argv[2:], b""
for part in parts:
    if "@" in part:
        name, path = part.split("@", 1)
        data = open(path, "rb").read()
        body += (b'--B\r\nContent-Disposition: form-data; name="%s"; filename="%s"\r\n\r\n' %
                 (name.encode(), path.rsplit("/", 1)[-1].encode())) + data + b"\r\n"
    else:
        name, value = part.split("=", 1)
        body += b'--B\r\nContent-Disposition: form-data; name="%s"\r\n\r\n%s\r\n' % (name.encode(), value.encode())
body += b"--B--\r\n"
request = urllib.request.Request(url, body, {"Content-Type": "multipart/form-data; boundary=B"})
try: print(urllib.request.urlopen(request, timeout=10).status)
except urllib.error.HTTPError as e: print(e.code)
except OSError: print(0)
PY
}
status() { # the HTTP status of a GET on the local server, 0 when nothing answers
    /usr/bin/python3 -c 'import sys, urllib.request, urllib.error
try: print(urllib.request.urlopen(sys.argv[1], timeout=2).status)
except urllib.error.HTTPError as e: print(e.code)
except OSError: print(0)' "$base$1"
}
for _ in $(seq 50); do [ "$(status /)" != 0 ] && break; sleep 0.1; done
export VANTRO_BACKUP_BASE_URL=$base
echo ok >"$work/mode"

expect "no backup yet" 0 "none\n" "" -- backup last
id=$(/usr/bin/python3 -c 'import plistlib, sys; print(plistlib.load(open(sys.argv[1], "rb"))["kBackupDeviceIdentifier"])' "$prefs")
[[ $id =~ ^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$ ]] || fail "device identifier '$id'"
folder=$store/${id:0:1}/$id

expect "send with photographs" 0 "HTTP 200\n" "" -- backup send --documents "$docs"
# The payload holds the period history: it does not stay in the documents once sent.
[ ! -e "$docs/$id" ] || fail "the payload file stayed after the upload"
cmp -s "$folder/photo-1" "$docs/ddayimage2024-01-01010101" || fail "photos[1] not stored"
cmp -s "$folder/photo-3" "$docs/ddayimage2024-01-03010101" || fail "photos[3] not stored"
[ ! -e "$folder/photo-2" ] || fail "an entry without a picture sent photos[2]"
/usr/bin/python3 - "$folder/$id" <<'PY' || fail "payload keys"
import plistlib, sys
p = plistlib.load(open(sys.argv[1], "rb"))
assert list(p) == ["kBackupDataKeyCurrencyList", "kBackupDataKeyDaysUntilList", "kZentrixBackupDate",
                   "kBackupDataKeyApplicationName"], list(p)
assert p["kBackupDataKeyApplicationName"] == "Zentrix" and len(p["kBackupDataKeyDaysUntilList"]) == 3
PY
stamp=$(/usr/bin/python3 -c 'import plistlib, sys; print(plistlib.load(open(sys.argv[1], "rb"))["kZentrixBackupDate"].strftime("%Y-%m-%dT%H:%M:%SZ"))' "$folder/$id")
expect "the last backup's moment" 0 "$stamp\n" "" -- backup last
[ "$(status "/zentrixbackup/${id:0:1}/$id/photo-1")" = 404 ] || fail "a stored photo is served"

# A picture that is a link sends nothing from where it points.
echo "a file from elsewhere" >"$work/elsewhere"
mv "$docs/ddayimage2024-01-03010101" "$work/picture-3"
ln -s "$work/elsewhere" "$docs/ddayimage2024-01-03010101"
expect "send with a linked picture" 0 "HTTP 200\n" "" -- backup send --documents "$docs"
[ ! -e "$folder/photo-3" ] || fail "a linked picture was sent: $(cat "$folder/photo-3")"
cmp -s "$folder/photo-1" "$docs/ddayimage2024-01-01010101" || fail "photos[1] not stored beside the link"
rm "$docs/ddayimage2024-01-03010101"
mv "$work/picture-3" "$docs/ddayimage2024-01-03010101"

# The switches of the preference store decide; --no-photos drops the pictures of the last backup.
/usr/bin/python3 - "$prefs" <<'PY'
import plistlib, sys
p = plistlib.load(open(sys.argv[1], "rb"))
p["kDefaultBackupAndRestoreTransferCurrencyList"] = False
plistlib.dump(p, open(sys.argv[1], "wb"))
PY
expect "send without photographs" 0 "HTTP 200\n" "" -- backup send --documents "$docs" --no-photos
[ ! -e "$folder/photo-1" ] || fail "--no-photos kept the old photographs"
grep -q kBackupDataKeyCurrencyList "$folder/$id" && fail "the currency switch off still sent the list"

# The endpoint's refusals; nothing is stored for them (the device's own folder may start with 4 too).
printf '<plist><dict/></plist>' >"$work/payload"
printf '<?php echo "ran"; ?>' >"$work/evil.php"
head -c 1100000 /dev/zero | tr '\0' ' ' >"$work/big"
printf '<plist>' >>"$work/big"; printf '</plist>' >>"$work/big"
ok=4F2504E0-4F89-41D3-9A0C-0305E82C3301
r() { local want=$1 name=$2; shift 2; local got; got=$(post "$@"); [ "$got" = "$want" ] || fail "endpoint $name: $got, expected $want"; }
r 400 "traversal identifier" "uuid=../../../tmp/x" "photos[0]@$work/payload"
r 400 "identifier with a newline" "uuid=$ok
" "photos[0]@$work/payload"
r 400 "photos[1001]" "uuid=$ok" "photos[0]@$work/payload" "photos[1001]@$docs/ddayimage2024-01-01010101"
r 400 "another file field" "uuid=$ok" "photos[0]@$work/payload" "file@$work/payload"
r 400 "no payload" "uuid=$ok" "photos[1]@$work/payload"
r 400 "a payload that is no property list" "uuid=$ok" "photos[0]@$docs/ddayimage2024-01-01010101"
r 413 "a payload over 1 MB" "uuid=$ok" "photos[0]@$work/big"
[ -z "$(ls "$store" | grep -v "^${id:0:1}$")" ] && [ ! -e "$store/4/$ok" ] || fail "a refused upload stored something: $(ls -la "$store")"
r 200 "a photo named as a script" "uuid=$ok" "photos[0]@$work/payload" "photos[1000]@$work/evil.php"
[ "$(ls -A "$store/4/$ok")" = "$(printf '%s\n' "$ok" photo-1000)" ] || fail "stored names: $(ls -A "$store/4/$ok")"
[ "$(status "/zentrixbackup/4/$ok/photo-1000")" = 404 ] || fail "the script photo is served"
[ "$(status "/zentrixbackup/./../$ok")" = 404 ] || fail "a traversal address is served"
[ "$(status "/upload_data.php")" = 405 ] || fail "GET on the endpoint"

# A faulty server: the failure path, nothing else changes.
before=$(cat "$folder/$id")
m() { echo "$1" >"$work/mode"; }
m 500; expect "HTTP 500" 1 "HTTP 500\n" "Backup failed. Try again later." -- backup send --documents "$docs"
expect "last with HTTP 500" 1 "" "cannot fetch the last backup" -- backup last
m garbage; expect "last with garbage" 1 "" "cannot fetch the last backup" -- backup last
m nodate; expect "last with a date that is not one" 0 "none\n" "" -- backup last
[ ! -e "$docs/$id" ] || fail "the payload file stayed after a failure"
m slow; expect "time-out" 1 "" "no answer from" -- backup send --documents "$docs"
kill $server; wait $server 2>/dev/null
expect "server down" 1 "" "Backup failed. Try again later." -- backup send --documents "$docs"
expect "last with the server down" 1 "" "cannot fetch the last backup" -- backup last
[ "$(cat "$folder/$id")" = "$before" ] || fail "a failed upload changed the stored backup"

finish
