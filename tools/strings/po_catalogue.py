"""The translated entries of a gettext catalogue (.po), as msgfmt compiles them.

    catalogue = read_catalogue(Path("resources/strings/de/vantro.po"))
    catalogue.get("Settings")  # "Einstellungen"; None when missing, empty or fuzzy

Entries marked fuzzy and entries with an empty translation are left out (msgfmt leaves them out of the
compiled catalogue); a plural entry counts under its singular key with its first form."""

from __future__ import annotations

import re
from pathlib import Path

from cpp_source import decode_escapes

_QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def _text(lines: list[str]) -> str:
    return "".join(decode_escapes(m.group(1)) for line in lines for m in _QUOTED.finditer(line))


def read_catalogue(path: Path) -> dict[str, str]:
    entries: dict[str, str] = {}
    if not path.is_file():
        return entries
    fields: dict[str, list[str]] = {}
    flags = ""
    current = None

    def finish():
        nonlocal fields, flags, current
        key = _text(fields.get("msgid", []))
        value = _text(fields.get("msgstr", fields.get("msgstr[0]", [])))
        if "msgid" in fields and "msgctxt" not in fields and key and value and "fuzzy" not in flags:
            entries[key] = value
        fields, flags, current = {}, "", None

    for line in path.read_text(encoding="utf-8").split("\n"):
        line = line.strip()
        if line.startswith("#,"):
            if "msgid" in fields:
                finish()
            flags += line
        elif line.startswith("#") or not line:
            if "msgstr" in fields or "msgstr[0]" in fields:
                finish()
        elif line.startswith('"'):
            if current is not None:
                fields[current].append(line)
        else:
            keyword = line.split(None, 1)[0]
            if keyword in ("msgid", "msgctxt") and ("msgstr" in fields or "msgstr[0]" in fields):
                finish()
            current = keyword
            fields[current] = [line[len(keyword):]]
    finish()
    return entries
