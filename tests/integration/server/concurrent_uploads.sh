# The backup endpoint under nginx and PHP-FPM (server/deploy/run-local.sh) with 8 clients sending 25 backups
# each at once (CLIENTS and UPLOADS set other loads; 8 x 50 takes a minute on two cores, alone), of mixed
# sizes, to identifiers they share and to their own: every upload is answered "200 stored", every stored
# backup is one upload's whole (payload and pictures carry the same marker), and nothing is left over in
# the store or PHP's upload folder. While they run, a checker looks at the shared backups again and
# again, holding the endpoint's lock of the identifier as an upload does: between two uploads a backup is
# always whole.
source "$(dirname "$0")/lib.bash"
clients=${CLIENTS:-8} uploads=${UPLOADS:-25}
port=$(free_port)
trap '"$root/server/deploy/run-local.sh" stop "$work/server" >/dev/null 2>&1; rm -rf "$work"' EXIT
"$root/server/deploy/run-local.sh" start "$work/server" "$port" || { echo "FAIL the servers did not start"; exit 1; }
base=http://127.0.0.1:$port
store=$work/server/store
wait_up "$base/" || exit 1

shared=(5A000000-0000-4000-8000-000000000001 5A000000-0000-4000-8000-000000000002
        5A000000-0000-4000-8000-000000000003)
# The kinds of backup, as "pictures bytes-each": none, a few small, many tiny, some large, two very large.
kinds=("0 0" "3 1000" "60 200" "5 300000" "2 3000000" "150 100")

# client C: sends $uploads backups, one at a time, alternating the shared identifiers and its own.
client() {
    local c=$1 u id kind marker own
    own=$(printf '6B000000-0000-4000-8000-%012d' "$c")
    for ((u = 1; u <= uploads; u++)); do
        if ((u % 3)); then id=${shared[(c + u) % ${#shared[@]}]}; else id=$own; fi
        kind=(${kinds[(c * 7 + u) % ${#kinds[@]}]})
        marker=c${c}u$u
        rm -rf "$work/c$c"
        make_upload "$work/c$c" "$marker" "${kind[0]}" "${kind[1]}"
        echo "$(upload "$base" "$id" "$work/c$c") $marker $id"
    done >"$work/client-$c.out"
}
# checker: checks the shared backups until the clients are done; writes "checks torn" to checker.out.
checker() {
    local checks=0 torn=0 id why
    export -f whole
    while [ ! -e "$work/done" ]; do
        for id in "${shared[@]}"; do
            [ -d "$store/${id:0:1}/$id" ] || continue
            checks=$((checks + 1))
            why=$(flock -s "$store/${id:0:1}/.$id.lock" bash -c 'whole "$@"' _ "$store" "$id") ||
                { torn=$((torn + 1)); echo "$id: $why" >>"$work/torn"; }
        done
    done
    echo "$checks $torn" >"$work/checker.out"
}
checker &
checking=$!
start=$(date +%s%N)
pids=()
for ((c = 1; c <= clients; c++)); do client "$c" & pids+=($!); done
wait "${pids[@]}"
elapsed=$((($(date +%s%N) - start) / 1000000))
touch "$work/done"
wait $checking
read -r checks torn <"$work/checker.out"
((checks > 0)) || fail "the checker checked nothing"
((torn == 0)) || fail "$torn of $checks checks during the load found a mixed backup: $(head -3 "$work/torn")"

answers=$(cat "$work"/client-*.out | wc -l)
refused=$(cat "$work"/client-*.out | grep -cv '^200 stored ')
[ "$answers" = $((clients * uploads)) ] || fail "$answers answers for $((clients * uploads)) uploads"
((refused == 0)) || fail "$refused uploads not stored: $(grep -hv '^200 stored ' "$work"/client-*.out | head -3)"
ids=0
for folder in "$store"/*/*; do
    id=${folder##*/}
    ids=$((ids + 1))
    why=$(whole "$store" "$id") || fail "$id: $why"
done
[ "$ids" = $((${#shared[@]} + clients)) ] || fail "$ids identifiers stored, expected $((${#shared[@]} + clients))"
leftovers=$(find "$store" -mindepth 2 -maxdepth 2 -name '.*' ! -name '*.lock'; ls -A "$work/server/uploads")
[ -z "$leftovers" ] || fail "left over: $leftovers"

# What else the deployment serves and refuses: the payload and the rates file, nothing else; the limits.
/usr/bin/python3 "$root/server/rates/make-currency-db.py" "$root/server/rates/sample-eurofxref.xml" \
    "$work/server/currency.db" || fail "no rates file"
id=${shared[0]}
folder=$store/${id:0:1}/$id
# address, status, the file the answer must equal ("-" for none)
while read -r address want file; do
    got=$(curl -s -o "$work/answer" -w '%{http_code}' "$base$address")
    [ "$got" = "$want" ] || fail "GET $address: $got, expected $want"
    [ "$file" = - ] || cmp -s "$work/answer" "$file" || fail "GET $address: not the stored file"
done <<CASES
/zentrixbackup/${id:0:1}/$id/$id 200 $folder/$id
/zentrixbackup/${id:0:1}/$id/photo-1 404 -
/zentrixbackup/${id:0:1}/$id/.$id.lock 404 -
/zentrixbackup/${id:0:1}/$id 404 -
/upload_data.php 405 -
/currency/currency.db 200 $work/server/currency.db
/server/backup/upload_data.php 404 -
CASES
make_upload "$work/many" many 1001 10
truncate -s 65M "$work/huge"
[[ $(upload "$base" "$id" "$work/many") == "413 "*max_file_uploads* ]] || fail "1002 files were not refused"
got=$(curl -s -w ' %{http_code}' -F "uuid=$id" -F "photos[0]=@$work/huge" "$base/upload_data.php")
[[ $got == *"larger than this server takes"*413 ]] || fail "a form over 64 MB: $got"
whole "$store" "$id" || fail "a refused upload changed the backup"

printf '%d uploads by %d clients in %d.%03d s, %d checks during the load, %d backups checked after\n' \
    "$answers" "$clients" $((elapsed / 1000)) $((elapsed % 1000)) "$checks" "$ids"
finish
