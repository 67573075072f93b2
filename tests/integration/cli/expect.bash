# Sourced by the cli tests: `expect` runs vantro-cli and compares what it did with what it should do.
#   expect NAME STATUS STDOUT STDERR [STDIN] -- ARGUMENTS...
# STDOUT is compared whole (printf %b escapes allowed), or, written "*TEXT*", must contain TEXT; STDERR is a text that standard error must
# contain, or empty when nothing may be written there; STDIN (printf %b escapes allowed) is fed to the
# program. Call `finish` at the end.
set -u
cli=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

expect() {
    local name=$1 status=$2 out=$3 err=$4 input=""
    shift 4
    if [ "$1" != "--" ]; then
        input=$1
        shift
    fi
    shift
    printf '%b' "$input" >"$work/in"
    "$cli" "$@" <"$work/in" >"$work/out" 2>"$work/err"
    local got=$?
    local problems=()
    [ "$got" -eq "$status" ] || problems+=("exit status $got, expected $status")
    if [[ $out == \** && $out == *\* ]]; then
        out=${out:1:-1}
        grep -qF -- "$out" "$work/out" || problems+=("standard output lacks '$out'")
    else
        printf '%b' "$out" >"$work/want"
        cmp -s "$work/out" "$work/want" ||
            problems+=("standard output '$(cat "$work/out")', expected '$(cat "$work/want")'")
    fi
    if [ -z "$err" ]; then
        [ -s "$work/err" ] && problems+=("unexpected standard error '$(cat "$work/err")'")
    elif ! grep -qF -- "$err" "$work/err"; then
        problems+=("standard error '$(cat "$work/err")' lacks '$err'")
    fi
    if ((${#problems[@]})); then
        failed=$((failed + 1))
        echo "FAIL $name: vantro-cli $*"
        printf '    %s\n' "${problems[@]}"
    else
        passed=$((passed + 1))
    fi
}

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
