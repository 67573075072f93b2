#!/usr/bin/env bash
# Compares our holiday tables with the public holidays of the npm package date-holidays, a second
# opinion on public holiday law (a team tool, not a test: the package is no dependency of the product).
#   tools/holidays/compare-date-holidays.sh build/law/src/cli/vantro-cli [FIRST LAST] [NATIONS]
# FIRST LAST default to 2024 2027; NATIONS is a comma-separated list of our codes (default: all but
# the Jewish calendar). Prints, per country and year, the days only one side has:
#   "- DATE  their name"  a public holiday of date-holidays that none of our rows gives as DATE or ACTUAL
#   "+ DATE  our title"   one of our rows whose DATE and ACTUAL are no public holiday there (our tables
#                         also list observances and regional days, so many of these are on purpose)
# and a closing summary line with the share of their public-holiday days that we match.
# The package goes into a scratch folder (DATE_HOLIDAYS_DIR, default /tmp/vantro-date-holidays).
set -euo pipefail
cli=$(realpath "${1:?usage: $0 VANTRO-CLI [FIRST LAST] [NATIONS]}")
first=${2:-2024}
last=${3:-2027}
nations=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=${DATE_HOLIDAYS_DIR:-/tmp/vantro-date-holidays}
if [[ ! -d $scratch/node_modules/date-holidays ]]; then
  mkdir -p "$scratch"
  (cd "$scratch" && npm install --silent --no-audit --no-fund date-holidays@3 >&2)
fi
catalogue=$(mktemp)
ours=$(mktemp)
trap 'rm -f "$catalogue" "$ours"' EXIT
"$cli" holidays --list-nations >"$catalogue"
if [[ -z $nations ]]; then
  nations=$(cut -f2 "$catalogue" | grep -vx IL | paste -sd, -)
fi
for year in $(seq "$first" "$last"); do
  "$cli" holidays --year "$year" --nations "$nations" --sort date --format tsv
done >"$ours"
NODE_PATH="$scratch/node_modules" node "$here/compare-date-holidays.js" "$catalogue" "$ours" "$first" "$last" "$nations"
