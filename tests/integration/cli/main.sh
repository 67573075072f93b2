# vantro-cli --help, --version and the dispatch to subcommands.
source "$(dirname "$0")/expect.bash"

expect version 0 "vantro-cli $version\n" "" -- --version
expect "help lists to-lunar" 0 "*vantro-cli lunar to-lunar DATE|-*" "" -- --help
expect "help lists to-solar" 0 "*vantro-cli lunar to-solar [--leap] DATE|-*" "" -- --help
expect "no command" 2 "" "usage: vantro-cli" --
expect "unknown command" 2 "" "unknown command 'sideways'" -- sideways

finish
