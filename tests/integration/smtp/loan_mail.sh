# The loan report delivered to a real local SMTP relay (aiosmtpd with STARTTLS and AUTH), checked header
# by header; then the failures: a wrong password, a certificate nobody vouches for, no relay listening.
# usage: loan_mail.sh VANTRO_CLI
set -u
cli=$1
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
work=$(mktemp -d)
# A session's runtime folder, as a desktop has one (Qt warns without it).
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
server=""
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() {
    echo "FAIL $*"
    failed=$((failed + 1))
}

free_port() { "$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

certificate() { # NAME: a self-signed certificate for 127.0.0.1
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=127.0.0.1" \
        -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" \
        -keyout "$work/$1.key" -out "$work/$1.pem" 2>/dev/null
}
certificate relay
certificate stranger

port=$(free_port)
mkdir "$work/out"
"$python" "$here/smtp_server.py" "$port" "$work/relay.pem" "$work/relay.key" 'loan(0[1-9]|[1-3][0-9]|4[0-5])@example\.org' \
    "s3cret pass" "$work/out" 2>"$work/server.log" &
server=$!
for _ in $(seq 100); do
    [ -f "$work/out/ready" ] && break
    sleep 0.1
done
[ -f "$work/out/ready" ] || { cat "$work/server.log"; echo "FAIL the relay did not start"; exit 1; }

export LC_ALL=en_US.UTF-8 TZ=UTC XDG_CONFIG_HOME="$work/config"
export VANTRO_SMTP_RELAY="127.0.0.1:$port" VANTRO_SENDER_ADDRESS_PATTERN='loan%02d@example.org'
export VANTRO_SMTP_PASSWORD="s3cret pass" VANTRO_SMTP_CA_FILE="$work/relay.pem" QT_QPA_PLATFORM=offscreen
loan=(--amount 100000 --rate 6 --years 30 --start 2010-01-31)

"$cli" loan schedule "${loan[@]}" >"$work/schedule"

# Delivered: .tsv by default, .txt on request.
n=0
for kind in .tsv .txt; do
    extra=()
    [ "$kind" = .txt ] && extra=(--txt)
    if "$cli" loan mail --to me@example.net "${loan[@]}" "${extra[@]}" >"$work/stdout" 2>"$work/stderr"; then
        n=$((n + 1))
        "$python" "$here/check_report.py" "$work/out/message-$n.eml" "$work/out/message-$n.envelope" \
            me@example.net "$work/schedule" "$kind" || fail "report $kind"
        grep -q "Mail sent successfully!" "$work/stdout" || fail "report $kind: no success line"
        # Nothing else to say: no noise from the drawing library as the program ends.
        [ ! -s "$work/stderr" ] || fail "report $kind: standard error '$(cat "$work/stderr")'"
    else
        fail "report $kind: exit $?: $(cat "$work/stderr")"
    fi
done

# Refused: the failure message, exit 1, no password anywhere in what was written.
failure() { # NAME, then environment assignments
    local name=$1
    shift
    env "$@" "$cli" loan mail --to me@example.net "${loan[@]}" >"$work/stdout" 2>"$work/stderr"
    local status=$?
    [ "$status" -eq 1 ] || fail "$name: exit $status"
    grep -q "Mail send failed!" "$work/stderr" || fail "$name: stderr '$(cat "$work/stderr")'"
    if grep -q "s3cret\|wrong pass" "$work/stdout" "$work/stderr" "$work/server.log"; then
        fail "$name: a password was written"
    fi
}
failure "wrong password" VANTRO_SMTP_PASSWORD="wrong pass"
failure "unknown certificate" VANTRO_SMTP_CA_FILE="$work/stranger.pem"
failure "nobody listening" VANTRO_SMTP_RELAY="127.0.0.1:$(free_port)"
[ ! -f "$work/out/message-3.eml" ] || fail "a refused report was delivered"

if [ "$failed" -eq 0 ]; then
    echo "all passed"
fi
[ "$failed" -eq 0 ]
