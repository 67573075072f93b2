# The backup endpoint under PHP's built-in server when things go wrong: a store that fills up midway,
# two uploads for one identifier at once, and forms cut short by PHP's limits. None may leave a mixed or
# partial backup, and none may be answered 2xx unless the whole backup is stored.
source "$(dirname "$0")/lib.bash"
servers=()
# stop PID: ends a server and its workers (php -S leaves them running when only it is ended).
stop() { kill "$1" $(ps -o pid= --ppid "$1") 2>/dev/null; wait "$1" 2>/dev/null; }
trap 'for p in "${servers[@]}"; do stop "$p"; done; rm -rf "$work"' EXIT
mkdir -p "$work/tmp"

# serve NAME STORE [PHP -d SETTINGS...]: starts php -S on the endpoint with four workers; sets $base.
# With FULL_AT=SIZE the store is a tmpfs of that size in a mount namespace of the server's own.
serve() {
    local name=$1 store=$2 port; shift 2
    port=$(free_port)
    mkdir -p "$store"
    local php=(php -S "127.0.0.1:$port" -d upload_tmp_dir="$work/tmp" -d sys_temp_dir="$work/tmp" "$@"
               "$root/server/backup/router.php")
    if [ -n "${FULL_AT:-}" ]; then
        local ns=(unshare -m); [ "$(id -u)" = 0 ] || ns=(unshare -rm)
        PHP_CLI_SERVER_WORKERS=4 VANTRO_BACKUP_STORE=$store "${ns[@]}" sh -c \
            'mount -t tmpfs -o size="$1" tmpfs "$2" && shift 2 && exec "$@"' sh "$FULL_AT" "$store" "${php[@]}" \
            >"$work/$name.log" 2>&1 &
    else
        PHP_CLI_SERVER_WORKERS=4 VANTRO_BACKUP_STORE=$store "${php[@]}" >"$work/$name.log" 2>&1 &
    fi
    servers+=($!)
    base=http://127.0.0.1:$port
    wait_up "$base/" || exit 1
}
id=0A11CE00-4F89-41D3-9A0C-0305E82C3301
roomy=(-d upload_max_filesize=10M -d post_max_size=64M -d max_file_uploads=1002)
# snapshot STORE: every file of the store with its checksum, the lock files left out.
snapshot() { (cd "$1" && find . -type f ! -name '*.lock' -exec md5sum {} + | sort -k2); }

# 1. The store fills up while the new backup is written: the old one stays as it was, nothing is left over.
# The test sees the small store through the server's own view of the file system.
FULL_AT=1m serve full "$work/full" "${roomy[@]}"
full=/proc/${servers[-1]}/root$work/full
make_upload "$work/old" old 2
make_upload "$work/huge" huge 3 $((2 * 1024 * 1024))
[ "$(upload "$base" $id "$work/old")" = "200 stored" ] || fail "the first backup was not stored"
whole "$full" $id || fail "the first backup is not whole"
before=$(snapshot "$full")
got=$(upload "$base" $id "$work/huge")
[[ $got == 5* ]] || fail "a store that fills up answered '$got'"
[ "$(snapshot "$full")" = "$before" ] || fail "a failed upload changed the previous backup: $(snapshot "$full")"
left=$(ls -A "$full/0" | grep -v '\.lock$')
[ "$left" = "$id" ] || fail "left in the store: $left"
# What an upload ended between its renames or while staging leaves is put right by the next one, even one
# that fails: the previous backup back in its place, the staging folder gone.
mv "$full/0/$id" "$full/0/.$id.old-ended"
mkdir "$full/0/.$id.new-ended"
got=$(upload "$base" $id "$work/huge")
[[ $got == 5* ]] || fail "a store that fills up answered '$got' after an ended upload"
[ "$(snapshot "$full")" = "$before" ] || fail "after an ended upload: $(snapshot "$full")"
left=$(ls -A "$full/0" | grep -v '\.lock$')
[ "$left" = "$id" ] || fail "left in the store after an ended upload: $left"
make_upload "$work/next" next 3
[ "$(upload "$base" $id "$work/next")" = "200 stored" ] || fail "the store is not usable after a failure"
whole "$full" $id || fail "the backup after a failure"
unset FULL_AT

# 2. Uploads for one identifier at the same moment: whichever comes last is stored whole.
serve race "$work/race" "${roomy[@]}"
for tag in a b; do make_upload "$work/race-$tag" "race$tag" $([ $tag = a ] && echo 200 || echo 180) 100; done
mixed=0
for round in $(seq 20); do
    upload "$base" $id "$work/race-a" >"$work/race-a.out" &
    a=$!
    upload "$base" $id "$work/race-b" >"$work/race-b.out"
    wait $a
    for tag in a b; do
        [ "$(cat "$work/race-$tag.out")" = "200 stored" ] || fail "round $round: upload $tag: $(cat "$work/race-$tag.out")"
    done
    whole "$work/race" $id >"$work/race.why" || { mixed=$((mixed + 1)); cat "$work/race.why"; }
done
((mixed == 0)) || fail "$mixed of 20 rounds of two uploads at once left a mixed backup"
# The most a backup has, 1000 pictures and the payload, stays under max_file_uploads = 1002.
make_upload "$work/most" most 1000 10
[ "$(upload "$base" $id "$work/most")" = "200 stored" ] && whole "$work/race" $id || fail "a backup of 1000 pictures"

# 3. PHP's limits: a form they would cut short is refused whole, and says which limit it hit.
serve limits "$work/limits" -d upload_max_filesize=1M -d post_max_size=2M -d max_file_uploads=20
other=0B0B0B0B-4F89-41D3-9A0C-0305E82C3301
make_upload "$work/kept" kept 3
[ "$(upload "$base" $other "$work/kept")" = "200 stored" ] || fail "a small backup under low limits"
before=$(snapshot "$work/limits")
# pictures, bytes each, the status and a piece of the message
while read -r pictures bytes want message; do
    make_upload "$work/limit-$pictures-$bytes" "limit$pictures" "$pictures" "$bytes"
    got=$(upload "$base" $other "$work/limit-$pictures-$bytes")
    if [ "$want" = 200 ]; then
        [ "$got" = "200 stored" ] || fail "$pictures pictures of $bytes bytes: '$got'"
        whole "$work/limits" $other || fail "$pictures pictures of $bytes bytes: not whole"
    else
        [[ $got == "$want "*"$message"* ]] || fail "$pictures pictures of $bytes bytes: '$got', expected $want ...$message..."
        [ "$(snapshot "$work/limits")" = "$before" ] || fail "$pictures pictures of $bytes bytes changed the store"
    fi
done <<'CASES'
25 64 413 max_file_uploads
19 64 413 max_file_uploads
3 900000 413 (post_max_size)
18 64 200 -
CASES

finish
