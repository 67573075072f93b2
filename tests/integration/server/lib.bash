# Shared pieces of the backup server tests: a scratch folder, a free port, uploads made with curl whose
# parts all carry one marker, and the check that a stored backup is whole.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/vantro-server-test.XXXXXX")
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
finish() {
    if ((failed)); then echo "$failed check(s) failed"; exit 1; fi
    echo "all checks passed"
}
free_port() {
    /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
# wait_up URL: waits until something answers at URL (any status), at most 10 s.
wait_up() {
    local i
    for i in $(seq 100); do
        [ "$(curl -s -o /dev/null -w '%{http_code}' "$1")" != 000 ] && return 0
        sleep 0.1
    done
    echo "no server at $1"; return 1
}

# make_upload DIR MARKER PICTURES [PICTURE_BYTES]: writes DIR/payload and DIR/photo-1.. so that every part
# starts with MARKER, and DIR/args with the curl arguments of that form for the identifier in $id.
make_upload() {
    local dir=$1 marker=$2 count=$3 bytes=${4:-64} n filler
    mkdir -p "$dir"
    filler=$(head -c "$bytes" /dev/zero | tr '\0' x)
    printf '<plist><dict><key>marker</key><string>%s</string><key>pictures</key><integer>%d</integer></dict></plist>' \
        "$marker" "$count" >"$dir/payload"
    : >"$dir/args"
    echo "-F" >>"$dir/args"; echo "photos[0]=@$dir/payload" >>"$dir/args"
    for ((n = 1; n <= count; n++)); do
        printf '%s picture %d %s' "$marker" "$n" "$filler" >"$dir/photo-$n"
        echo "-F" >>"$dir/args"; echo "photos[$n]=@$dir/photo-$n" >>"$dir/args"
    done
}
# upload BASE ID DIR: POSTs the form made by make_upload; prints "status body".
upload() {
    local args=()
    mapfile -t args <"$3/args"
    curl -s --max-time 60 -w ' %{http_code}' -F "uuid=$2" "${args[@]}" "$1/upload_data.php" |
        tr -d '\n' | awk '{ status = $NF; $NF = ""; sub(/ $/, ""); print status " " $0 }'
}
# whole STORE ID: succeeds when the stored backup of ID is one upload's: the payload's marker starts every
# picture, the pictures are photo-1 .. photo-<its count>, and nothing else lies in the folder.
whole() {
    local folder=$1/${2:0:1}/$2 marker count n first
    [ -f "$folder/$2" ] || { echo "no payload"; return 1; }
    marker=$(sed -n 's|.*<key>marker</key><string>\([^<]*\)</string>.*|\1|p' "$folder/$2")
    count=$(sed -n 's|.*<key>pictures</key><integer>\([0-9]*\)</integer>.*|\1|p' "$folder/$2")
    [ -n "$marker" ] && [ -n "$count" ] || { echo "payload without marker"; return 1; }
    local want=("$2") got=()
    for ((n = 1; n <= count; n++)); do
        want+=("photo-$n")
        first=
        IFS= read -r -N $((${#marker} + 1)) first 2>/dev/null <"$folder/photo-$n"
        [ "$first" = "$marker " ] ||
            { echo "photo-$n is not from upload $marker"; return 1; }
    done
    mapfile -t got < <(ls -A "$folder" | sort)
    [ "$(printf '%s\n' "${want[@]}" | sort)" = "$(printf '%s\n' "${got[@]}")" ] ||
        { echo "folder holds $(echo "${got[@]}" | head -c 300), upload $marker has $count pictures"; return 1; }
}
