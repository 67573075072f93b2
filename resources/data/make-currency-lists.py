#!/usr/bin/python3
"""Makes allCurrencyCodesData.db, currencyDisplayList.db and currencyIndexLetters.db from currencies.tsv.

currencies.tsv holds one currency a line: code, English name, units per US dollar and the flag picture's
base name, separated by tabs; a "# date<TAB>YYYY-MM-DD" line gives the day of the rates. The catalogue
keeps the table's order (by code); the display list groups the rows under the code's first letter.

    resources/data/make-currency-lists.py [OUTPUT_FOLDER]
"""
import datetime
import plistlib
import re
import sys
from pathlib import Path

REQUIRED = ["USD", "EUR", "GBP", "CAD", "JPY", "MXN", "CNY", "AUD", "CHF", "KRW"]


def read_table(path):
    rows, day = [], None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("# date\t"):
            day = datetime.date.fromisoformat(line.split("\t")[1])
            continue
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4:
            sys.exit(f"{path}:{number}: expected 4 fields, got {len(fields)}")
        code, name, rate, flag = fields
        if not re.fullmatch(r"[A-Z]{3}", code) or not re.fullmatch(r"flag_[a-z]+", flag):
            sys.exit(f"{path}:{number}: bad code or flag name")
        if not float(rate) > 0:
            sys.exit(f"{path}:{number}: the rate must be positive")
        rows.append((code, name, float(rate), flag))
    if day is None:
        sys.exit(f"{path}: no date line")
    codes = [row[0] for row in rows]
    if len(set(codes)) != len(codes) or codes != sorted(codes):
        sys.exit(f"{path}: codes must be unique and sorted")
    missing = [code for code in REQUIRED if code not in codes]
    if missing:
        sys.exit(f"{path}: missing {', '.join(missing)}")
    return rows, datetime.datetime(day.year, day.month, day.day, tzinfo=datetime.timezone.utc)


def main():
    here = Path(__file__).resolve().parent
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else here
    rows, moment = read_table(here / "currencies.tsv")
    catalogue = [[code, name, rate, moment, flag] for code, name, rate, flag in rows]
    sections = {}
    for code, name, _, _ in rows:
        sections.setdefault(code[0], []).append({"currencyCode": code, "currencyName": name})
    letters = sorted(sections)
    display = [{"letter": letter, "currencyCode": sections[letter]} for letter in letters]
    for file, value in (("allCurrencyCodesData.db", catalogue), ("currencyDisplayList.db", display),
                        ("currencyIndexLetters.db", letters)):
        with open(out / file, "wb") as f:
            plistlib.dump(value, f, fmt=plistlib.FMT_XML, sort_keys=False)


if __name__ == "__main__":
    main()
