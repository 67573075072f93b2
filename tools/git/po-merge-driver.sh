#!/usr/bin/env bash
# A git merge driver for the string catalogues: a three-way merge by msgid that keeps every entry of
# both sides (ours first) and each side's changed translations; the same entry changed differently on
# both sides is a conflict.
#   git config merge.poentries.driver "tools/git/po-merge-driver.sh %O %A %B"
set -uo pipefail
here=$(dirname "$0")
"$here/po-merge.py" "$2.merged" "$1" "$2" "$3"
status=$?
mv "$2.merged" "$2" || exit 2
exit "$status"
