#!/usr/bin/env bash
# Prints every distinct holiday title the engine produces for all nations in the years 1900-2100,
# sorted bytewise, one per line: the msgids of the "holidays" string table.
#   tools/holidays/list-holiday-titles.sh build/default/src/cli/vantro-cli > tools/holidays/holiday-titles.txt
#
# The engine looks a row's title up and then appends a running year to a few rows, "(NNNN)" with no
# space: the Hijri year on the Islamic New Year rows ("Islamic New Year(1431)") and the Hebrew year
# on Rosh HaShanah ("Rosh HaShanah*(5771)"). Those are cut off. Some titles end in a fixed year of
# their own ("Foundation of Quito (1534)", "Day of Re-establishment of the State of Lithuania(1918)")
# and keep it: a trailing "(digits)" counts as a running year only when the title shows up with more
# than one number over the years.
set -euo pipefail
cli=${1:?usage: $0 VANTRO-CLI}
nations=$("$cli" holidays --list-nations | cut -f1 | paste -sd, -)
# English keys: the C locale and an empty folder for the string tables, so no title gets translated.
noTables=$(mktemp -d)
trap 'rmdir "$noTables"' EXIT
for year in $(seq 1900 2100); do
  LC_ALL=C VANTRO_LOCALE_DIR="$noTables" "$cli" holidays --year "$year" --nations "$nations" --format tsv
done | cut -f3 | LC_ALL=C sort -u | awk '
  { titles[NR] = $0
    if (match($0, /\([0-9]+\)$/)) numbers[substr($0, 1, RSTART - 1)]++ }
  END {
    for (i = 1; i <= NR; i++) {
      t = titles[i]
      if (match(t, /\([0-9]+\)$/) && numbers[substr(t, 1, RSTART - 1)] > 1) t = substr(t, 1, RSTART - 1)
      print t
    }
  }' | LC_ALL=C sort -u
