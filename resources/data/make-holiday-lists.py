#!/usr/bin/python3
"""Makes HolidayDisplayList.db and HolidayIndexLetters.db from the country catalogue.

The catalogue is read from `vantro-cli holidays --list-nations` (index, code, name per line). Names are
grouped under their initial letter (accents dropped: "Réunion Island" goes under R), letters in
alphabetical order, names within a letter in catalogue order.

With a language (de, ko) the names are the catalogue's names in that language and the lists go to
data/<language>/: Korean names are grouped under the initial consonant of their first syllable (ㄱ, ㄴ
... ㅎ, a doubled consonant under its single one), and names within a letter are sorted, since the
catalogue's order is the English one.

    resources/data/make-holiday-lists.py build/default/src/cli/vantro-cli
    resources/data/make-holiday-lists.py build/default/src/cli/vantro-cli de
"""
import plistlib
import subprocess
import sys
import unicodedata
from pathlib import Path


LEADS = "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
SINGLE = {"ㄲ": "ㄱ", "ㄸ": "ㄷ", "ㅃ": "ㅂ", "ㅆ": "ㅅ", "ㅉ": "ㅈ"}


def initial(name):
    first = name[0]
    if "가" <= first <= "힣":
        lead = LEADS[(ord(first) - ord("가")) // (21 * 28)]
        return SINGLE.get(lead, lead)
    base = unicodedata.normalize("NFD", first)[0]
    return base.upper()


def sort_key(name):
    return "".join(c for c in unicodedata.normalize("NFD", name) if not unicodedata.combining(c)).casefold()


def main():
    cli = sys.argv[1] if len(sys.argv) > 1 else "build/default/src/cli/vantro-cli"
    language = sys.argv[2] if len(sys.argv) > 2 else None
    out = Path(__file__).resolve().parent
    if language:
        out = out / language
        out.mkdir(exist_ok=True)
    locale = {"de": "de_DE.UTF-8", "ko": "ko_KR.UTF-8"}.get(language, "C.UTF-8")
    listing = subprocess.run([cli, "holidays", "--list-nations"], check=True, capture_output=True,
                             text=True, env={"LANG": locale}).stdout
    names = [line.split("\t", 2)[2] for line in listing.splitlines() if line.strip()]
    if len(names) != 84:
        sys.exit(f"expected 84 catalogue names, got {len(names)}")
    sections = {}
    for name in names:
        sections.setdefault(initial(name), []).append(name)
    letters = sorted(sections)
    if language:
        for names_of_letter in sections.values():
            names_of_letter.sort(key=sort_key)
    display = [{"letter": letter, "country": [{"country": name} for name in sections[letter]]}
               for letter in letters]
    for file, value in (("HolidayDisplayList.db", display), ("HolidayIndexLetters.db", letters)):
        with open(out / file, "wb") as f:
            plistlib.dump(value, f, fmt=plistlib.FMT_XML, sort_keys=False)


if __name__ == "__main__":
    main()
