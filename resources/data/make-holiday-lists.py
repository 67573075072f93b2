#!/usr/bin/python3
"""Makes HolidayDisplayList.db and HolidayIndexLetters.db from the country catalogue.

The catalogue is read from `vantro-cli holidays --list-nations` (index, code, name per line). Names are
grouped under their initial letter (accents dropped: "Réunion Island" goes under R), letters in
alphabetical order, names within a letter in catalogue order.

    resources/data/make-holiday-lists.py build/default/src/cli/vantro-cli
"""
import plistlib
import subprocess
import sys
import unicodedata
from pathlib import Path


def initial(name):
    base = unicodedata.normalize("NFD", name)[0]
    return base.upper()


def main():
    cli = sys.argv[1] if len(sys.argv) > 1 else "build/default/src/cli/vantro-cli"
    out = Path(sys.argv[2]) if len(sys.argv) > 2 else Path(__file__).resolve().parent
    listing = subprocess.run([cli, "holidays", "--list-nations"], check=True, capture_output=True,
                             text=True, env={"LANG": "C.UTF-8"}).stdout
    names = [line.split("\t", 2)[2] for line in listing.splitlines() if line.strip()]
    if len(names) != 84:
        sys.exit(f"expected 84 catalogue names, got {len(names)}")
    sections = {}
    for name in names:
        sections.setdefault(initial(name), []).append(name)
    letters = sorted(sections)
    display = [{"letter": letter, "country": [{"country": name} for name in sections[letter]]}
               for letter in letters]
    for file, value in (("HolidayDisplayList.db", display), ("HolidayIndexLetters.db", letters)):
        with open(out / file, "wb") as f:
            plistlib.dump(value, f, fmt=plistlib.FMT_XML, sort_keys=False)


if __name__ == "__main__":
    main()
