# vantro-cli --help, --version and the dispatch to subcommands.
source "$(dirname "$0")/expect.bash"

expect version 0 "vantro-cli $version\n" "" -- --version
expect "help lists to-lunar" 0 "*vantro-cli lunar to-lunar DATE|-*" "" -- --help
expect "help lists to-solar" 0 "*vantro-cli lunar to-solar [--leap] DATE|-*" "" -- --help
expect "no command" 2 "" "usage: vantro-cli" --
expect "unknown command" 2 "" "unknown command 'sideways'" -- sideways

# Output that cannot be written is a failure for every command, never a success.
unwritten() {
    local name=$1
    shift
    "$cli" "$@" >/dev/full 2>"$work/err"
    local got=$?
    if [ "$got" -eq 1 ] && grep -qF "cannot write the output" "$work/err"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL $name: vantro-cli $* >/dev/full: exit status $got, standard error '$(cat "$work/err")'"
    fi
}
unwritten "full disk: help" --help
unwritten "full disk: version" --version
unwritten "full disk: holidays" holidays --year 2010 --nations US
unwritten "full disk: holidays help" holidays --help
unwritten "full disk: lunar" lunar to-lunar 2010-02-14
unwritten "full disk: units" units --locale de_DE --category Length --from m --to cm 2.5
unwritten "full disk: tip" tip --locale de_DE --tax-rate 12.5 100
unwritten "full disk: price" price --locale de_DE 2.99 12 4.99 24
mkdir -p "$work/docs"
unwritten "full disk: dday" dday list --documents "$work/docs"
# Said once, not once by the command and again by the program.
"$cli" dday list --documents "$work/docs" >/dev/full 2>"$work/err"
if [ "$(grep -c "cannot write the output" "$work/err")" = 1 ]; then passed=$((passed + 1)); else
    failed=$((failed + 1)); echo "FAIL dday >/dev/full says it $(grep -c "cannot write" "$work/err") times"; fi

# An option given twice is refused, whichever way it is written.
expect "option twice" 2 "" "--locale given twice" -- tip --locale de_DE --locale=en_US 100
expect "flag twice" 2 "" "--no-photos given twice" -- backup send --no-photos --no-photos

# The command line draws the mailed picture with Qt Gui alone: the screens' libraries are not loaded.
if widgets=$(ldd "$cli" | grep -i "Qt6Widgets"); then
    failed=$((failed + 1))
    echo "FAIL vantro-cli loads Qt Widgets: $widgets"
else
    passed=$((passed + 1))
fi

finish
