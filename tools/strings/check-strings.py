#!/usr/bin/env python3
"""No text in the user's language goes missing.

    tools/strings/check-strings.py [--verbose] [REPO]

Lists every key the code looks up (`StringTable::lookup(key, table)`, `localized(key, table)`) that
has no translation in resources/strings/de/<table>.po or resources/strings/ko/<table>.po, and every text
the screens show straight from a literal instead of looking it up. Texts kept as they are on purpose
are listed, each with its reason, in tools/strings/not-looked-up.txt. Exits 1 when anything is found
(an exception that no longer matches anything counts too).

Keys handed to a class that looks them up later (KEY_TAKERS) and keys read from the program's data files
(DATA_KEYS) are checked too. The rest of the keys known only at run time are checked by the engine's
tests, which ask the engine itself for them: holiday titles and country names (HolidayTitles) and unit
names (UnitNames). --verbose lists the lookups this check cannot follow."""

from __future__ import annotations

import csv
import json
import re
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from cpp_source import CppSource, Token, decode_escapes, matching  # noqa: E402
from po_catalogue import read_catalogue  # noqa: E402
from text_values import SourceTree, Texts  # noqa: E402

LANGUAGES = ("de", "ko")
DEFAULT_TABLE = "vantro"

# Calls whose arguments are shown: a literal with letters in them is a text not looked up. Pictures,
# sounds and the like are recognised by their names (PICTURE) and the calls that take them (NOT_SHOWN).
SHOWING_UI = {"setTitle", "setBackButtonTitle", "setText", "setPlaceholderText", "setToolTip",
              "setWindowTitle", "setCaption", "setDetailText", "setFittedText", "setAccessibleName",
              "setTabText", "addTab", "addItem", "drawText", "drawShadowedText", "drawStrip", "drawButton",
              "drawRowHeading", "drawCaption", "drawPeriod", "fitLine", "show", "showAlert", "BarButton",
              "PictureButton", "QLabel", "QPushButton", "QToolButton", "QCheckBox", "QRadioButton",
              "LauncherButton", "ArrangeListViewController", "getOpenFileName", "getSaveFileName"}
SHOWING_CORE = {"showAlert", "showUpdating"}
NOT_SHOWN = {"imageNamed", "setStyleSheet", "setObjectName", "play", "arg", "QUrl", "QColor",
             "qCInfo", "qCDebug", "qCWarning", "drawPicture", "drawStretchedPixmap"}
LOOKUPS = {"localized", "lookup"}
# Calls that take keys (in the default table) for a lookup made later: every literal among their
# arguments is such a key.
KEY_TAKERS = {"IdleHelp"}
PICTURE = re.compile(r"\.(png|jpe?g|svg|caf|wav)$", re.IGNORECASE)
PLACEHOLDER = re.compile(r"%(\d+|@|[-+ #0]*\d*(\.\d+)?[sdfiu])")


@dataclass(frozen=True)
class Finding:
    where: str  # file:line
    text: str
    what: str


def is_lookup(call) -> bool:
    if call.name == "lookup":
        return call.qualifier == "StringTable"
    return call.qualifier in ("", "ui")


def has_letters(text: str) -> bool:
    return any(c.isalpha() for c in PLACEHOLDER.sub("", text))


def launcher_captions(path: Path) -> list[str]:
    return [button["caption"] for button in json.loads(path.read_text(encoding="utf-8"))["buttons"]]


def currency_names(path: Path) -> list[str]:
    rows = csv.reader((line for line in path.read_text(encoding="utf-8").splitlines()
                       if line and not line.startswith("#")), delimiter="\t")
    return [row[1] for row in rows if len(row) > 1]


# Data files whose texts are looked up: file (from the repository's top), how to read its keys, table.
DATA_KEYS = [("resources/data/RootView.json", launcher_captions, DEFAULT_TABLE),
             ("resources/data/currencies.tsv", currency_names, "currency")]


class Check:
    def __init__(self, repo: Path):
        self.repo = repo
        self.tree = SourceTree.read(repo / "src")
        self.catalogues: dict[tuple[str, str], dict[str, str]] = {}
        self.unresolved: list[str] = []

    def catalogue(self, language: str, table: str) -> dict[str, str]:
        if (language, table) not in self.catalogues:
            path = self.repo / "resources" / "strings" / language / f"{table}.po"
            self.catalogues[(language, table)] = read_catalogue(path)
        return self.catalogues[(language, table)]

    def where(self, source: CppSource, line: int) -> str:
        return f"{source.path.relative_to(self.repo)}:{line}"

    def missing_entries(self) -> list[Finding]:
        findings = []
        for source in self.tree.sources:
            if not source.mentions(LOOKUPS):
                continue
            for call in source.calls(LOOKUPS):
                if not is_lookup(call) or not call.args or self.in_lookup_wrapper(source, call):
                    continue
                keys = self.tree.texts(source, call.args[0], call.start + 1)
                tables = self.tables(source, call)
                if not keys.complete or not tables.complete:
                    self.unresolved.append(f"{self.where(source, call.line)}: "
                                           + " ".join(t.value for t in call.args[0]))
                for key in sorted(keys.values):
                    for language in LANGUAGES:
                        if not any(key in self.catalogue(language, t) for t in tables.values):
                            where = " or ".join(sorted(tables.values))
                            findings.append(Finding(self.where(source, call.line), key,
                                                    f"no {language} entry in {where}"))
        return findings

    def handed_over_keys(self) -> list[Finding]:
        findings = []
        for source in self.tree.sources:
            if not source.mentions(KEY_TAKERS):
                continue
            for call in source.calls(KEY_TAKERS, braces=True):
                for token in (t for arg in call.args for t in arg if t.kind == "string"):
                    findings += self.entries_of(self.where(source, token.line), token.value, DEFAULT_TABLE)
        return findings

    def data_file_keys(self) -> list[Finding]:
        findings = []
        for name, read, table in DATA_KEYS:
            path = self.repo / name
            if not path.exists():
                continue
            for key in read(path):
                findings += self.entries_of(name, key, table)
        return findings

    def entries_of(self, where: str, key: str, table: str) -> list[Finding]:
        return [Finding(where, key, f"no {language} entry in {table}") for language in LANGUAGES
                if key not in self.catalogue(language, table)]

    def in_lookup_wrapper(self, source: CppSource, call) -> bool:
        """Whether `call` is the body of a lookup function itself (`localized` calling `lookup`)."""
        enclosing = source.enclosing_function(call.start)
        return enclosing is not None and enclosing[0] in LOOKUPS

    def tables(self, source: CppSource, call) -> Texts:
        if len(call.args) < 2:
            return Texts({DEFAULT_TABLE})
        tables = self.tree.texts(source, call.args[1], 0)
        tables.values = {t or DEFAULT_TABLE for t in tables.values} or {DEFAULT_TABLE}
        return tables

    def shown_literals(self) -> list[Finding]:
        findings = []
        for source in self.tree.sources:
            part = source.path.relative_to(self.repo).parts[1]
            showing = SHOWING_UI if part == "ui" else SHOWING_CORE if part == "core" else set()
            if not showing or not source.mentions(showing):
                continue
            seen: set[int] = set()
            for call in source.calls(showing, braces=True, members=True):
                for token, index in self.shown_tokens(source, call.start + 1, call.end):
                    if index in seen:
                        continue
                    seen.add(index)
                    for text in self.shown_texts(source, token, index):
                        callee = f"{call.qualifier}::{call.name}" if call.qualifier else call.name
                        findings.append(Finding(self.where(source, token.line), text,
                                                f"shown by {callee}() without a lookup"))
        return findings

    def shown_tokens(self, source: CppSource, start: int, end: int):
        """The literals and names among tokens[start:end], outside lookups and calls that take no
        shown text."""
        toks = source.tokens
        i = start
        while i < end:
            t = toks[i]
            if t.kind == "ident" and i + 1 < end and toks[i + 1].value == "(" \
                    and (t.value in NOT_SHOWN or t.value in LOOKUPS):
                i = matching(toks, i + 1) + 1
                continue
            if t.kind == "string" or (t.kind == "ident" and re.match(r"k[A-Z]", t.value)
                                      and toks[i - 1].value not in (".", "->")):
                yield t, i
            i += 1

    def shown_texts(self, source: CppSource, token: Token, index: int) -> list[str]:
        if token.kind == "string":
            texts = {token.value}
        else:  # a named text constant (kName = "...") given to the showing call
            texts = self.tree.named_text(source, token.value)
        return sorted(t for t in texts if has_letters(t) and not PICTURE.search(t))


def read_exceptions(path: Path) -> tuple[dict[tuple[str, str], str], list[str]]:
    """The texts kept as they are, by (file or "" for anywhere, text), each with its reason; and the
    lines that are not `[FILE] "TEXT" REASON`."""
    exceptions, errors = {}, []
    entry = re.compile(r'^(?:(\S+)\s+)?"((?:[^"\\]|\\.)*)"\s+(\S.*)$')
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        m = entry.match(line)
        if not m:
            errors.append(f"{path.name}:{number}: not [FILE] \"TEXT\" REASON: {line}")
            continue
        exceptions[(m.group(1) or "", decode_escapes(m.group(2)))] = m.group(3)
    return exceptions, errors


def exception_for(finding: Finding, exceptions: dict[tuple[str, str], str]) -> tuple[str, str] | None:
    for key in ((finding.where.split(":")[0], finding.text), ("", finding.text)):
        if key in exceptions:
            return key
    return None


def quoted(text: str, longest: int = 100) -> str:
    """The text as the code writes it, cut with "…" when long."""
    if len(text) > longest:
        text = text[:longest] + "…"
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\r", "\\r").replace("\n", "\\n") + '"'


def main(argv: list[str]) -> int:
    verbose = "--verbose" in argv
    args = [a for a in argv if a != "--verbose"]
    repo = Path(args[0]).resolve() if args else Path(__file__).resolve().parents[2]
    exceptions_file = repo / "tools" / "strings" / "not-looked-up.txt"
    exceptions, errors = read_exceptions(exceptions_file)

    check = Check(repo)
    missing = check.missing_entries() + check.handed_over_keys() + check.data_file_keys()
    shown = check.shown_literals()
    used = {exception_for(f, exceptions) for f in missing + shown}
    missing = [f for f in missing if exception_for(f, exceptions) is None]
    shown = [f for f in shown if exception_for(f, exceptions) is None]
    stale = sorted(set(exceptions) - used)

    if missing:
        print(f"Looked-up keys without a translation ({len(missing)}):")
        for f in missing:
            print(f"  {f.where}: {quoted(f.text)}: {f.what}")
    if shown:
        print(f"Shown texts that are not looked up ({len(shown)}):")
        for f in shown:
            print(f"  {f.where}: {quoted(f.text)}: {f.what}")
    if stale:
        print(f"Exceptions in {exceptions_file.relative_to(repo)} that match nothing any more ({len(stale)}):")
        for file, text in stale:
            print(f"  {file} {quoted(text, 1000)}".replace("   ", "  "))
    for error in errors:
        print(error)
    if verbose and check.unresolved:
        print(f"Lookups whose key or table is known only at run time ({len(check.unresolved)}): their keys are"
              " checked through KEY_TAKERS, DATA_KEYS or the engine's tests:")
        for line in check.unresolved:
            print(f"  {line}")
    if missing or shown or stale or errors:
        print("Add the entries to resources/strings/<de|ko>/<table>.po, look the texts up, or list a "
              f"deliberate exception with its reason in {exceptions_file.relative_to(repo)}.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
