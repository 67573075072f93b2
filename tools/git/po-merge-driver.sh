#!/usr/bin/env bash
# A git merge driver for the string catalogues: keeps every entry of both sides (ours first), by msgid.
#   git config merge.poentries.driver "tools/git/po-merge-driver.sh %O %A %B"
set -euo pipefail
here=$(dirname "$0")
"$here/po-merge.py" "$2.merged" "$2" "$3" >&2
mv "$2.merged" "$2"
