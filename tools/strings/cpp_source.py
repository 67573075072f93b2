"""C++ source as tokens, enough to find calls, their arguments and the string constants they name.

    source = CppSource.read(path)
    for call in source.calls({"localized"}):
        print(call.line, [t.value for t in call.args[0]])

Comments and preprocessor lines are dropped; adjacent string literals are joined into one token whose
value is the decoded text. Nothing here knows which calls look texts up or show them."""

from __future__ import annotations

import bisect
import functools
import re
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple


class Token(NamedTuple):
    kind: str  # "string", "char", "ident", "number" or "punct"
    value: str
    line: int


@dataclass(frozen=True)
class Call:
    name: str  # the callee's last name ("show" for AlertView::show)
    qualifier: str  # the name before "::", or ""
    line: int
    args: list[list[Token]]  # the arguments' tokens, split at top-level commas
    start: int  # index of the opening parenthesis or brace
    end: int  # index of the matching closing one


_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "0": "\0", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
            "\\": "\\", '"': '"', "'": "'", "?": "?"}
_TOKEN = re.compile(
    r"""(?P<space>\s+)
      | (?P<linecomment>//[^\n]*)
      | (?P<blockcomment>/\*.*?\*/)
      | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?P<rawbody>.*?)\)(?P=delim)")
      | (?P<string>(?:u8|u|U|L)?"(?P<body>(?:[^"\\\n]|\\.)*)")
      | (?P<char>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
      | (?P<number>\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.'])*)
      | (?P<ident>[A-Za-z_][A-Za-z_0-9]*)
      | (?P<punct>::|->|&&|\|\||<<|>>|[<>=!+\-*/%&|^]=|.)""",
    re.VERBOSE | re.DOTALL,
)


def decode_escapes(body: str) -> str:
    """The text of a C string literal's body ("a\\tb" → "a<tab>b")."""
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        e = body[i + 1]
        if e in "uU":
            width = 4 if e == "u" else 8
            out.append(chr(int(body[i + 2:i + 2 + width], 16)))
            i += 2 + width
        elif e == "x":
            m = re.match(r"[0-9A-Fa-f]+", body[i + 2:])
            out.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        elif e in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(chr(int(m.group(0), 8)))
            i += 1 + len(m.group(0))
        else:
            out.append(_ESCAPES.get(e, e))
            i += 2
    return "".join(out)


def _without_preprocessor(text: str) -> str:
    """Blanks preprocessor lines (with their continuations), keeping the line count."""
    lines = text.split("\n")
    inside = False
    for i, line in enumerate(lines):
        if inside or line.lstrip().startswith("#"):
            inside = line.endswith("\\")
            lines[i] = ""
    return "\n".join(lines)


def tokenize(text: str) -> list[Token]:
    text = _without_preprocessor(text)
    newlines = [m.start() for m in re.finditer("\n", text)]
    tokens: list[Token] = []
    for m in _TOKEN.finditer(text):
        kind = m.lastgroup
        if kind in ("space", "linecomment", "blockcomment"):
            continue
        line = bisect.bisect_left(newlines, m.start()) + 1
        if kind in ("raw", "string"):
            value = m.group("rawbody") if kind == "raw" else decode_escapes(m.group("body"))
            if tokens and tokens[-1].kind == "string":  # "a" "b" is one literal
                tokens[-1] = Token("string", tokens[-1].value + value, tokens[-1].line)
                continue
            tokens.append(Token("string", value, line))
        else:
            tokens.append(Token(kind, m.group(0), line))
    return tokens


_KEYWORDS = {"const", "constexpr", "else", "try", "do", "override", "noexcept", "mutable", "final"}
_OPEN = {"(": ")", "[": "]", "{": "}"}
# Words that may stand before a call; any other name before "name(" makes it a declaration.
_BEFORE_CALL = {"new", "return", "co_return", "co_yield", "throw", "case", "else", "do"}


@functools.lru_cache(maxsize=None)
def _calling(names: frozenset) -> re.Pattern:
    return re.compile(r"\b(?:" + "|".join(sorted(names)) + r")\s*[({]")


def matching(tokens: list[Token], start: int) -> int:
    """The index of the bracket closing the one at `start` (the last token when unbalanced)."""
    depth = 0
    for i in range(start, len(tokens)):
        v = tokens[i].value if tokens[i].kind == "punct" else ""
        if v in _OPEN:
            depth += 1
        elif v in (")", "]", "}"):
            depth -= 1
            if depth == 0:
                return i
    return len(tokens) - 1


def split_top_level(tokens: list[Token], separator: str = ",") -> list[list[Token]]:
    parts: list[list[Token]] = [[]]
    depth = 0
    for t in tokens:
        if t.kind == "punct":
            if t.value in _OPEN:
                depth += 1
            elif t.value in (")", "]", "}"):
                depth -= 1
            elif t.value == separator and depth == 0:
                parts.append([])
                continue
        parts[-1].append(t)
    return parts if parts != [[]] else []


class Constant(NamedTuple):
    types: frozenset  # the names in its declared type ("std", "array", "PageTexts")
    tokens: list  # its initialiser


class CppSource:
    """One file; its tokens are made when first asked for."""

    def __init__(self, path: Path, text: str):
        self.path = path
        self.text = text

    @classmethod
    def read(cls, path: Path) -> "CppSource":
        return cls(path, path.read_text(encoding="utf-8"))

    @functools.cached_property
    def tokens(self) -> list[Token]:
        return tokenize(self.text)

    @functools.cached_property
    def constants(self) -> dict[str, list[Constant]]:
        return self._find_constants()

    @functools.cached_property
    def structs(self) -> dict[str, list[str]]:
        """Each struct or class defined here, with its data members' names in order."""
        toks = self.tokens
        found: dict[str, list[str]] = {}
        for i, t in enumerate(toks[:-2]):
            if t.kind != "ident" or t.value not in ("struct", "class") or toks[i + 1].kind != "ident":
                continue
            j = i + 2
            while j < len(toks) and toks[j].value not in ("{", ";", "(", ")", "="):
                j += 1
            if j >= len(toks) or toks[j].value != "{":
                continue
            members = []
            for declaration in split_top_level(toks[j + 1:matching(toks, j)], ";"):
                names = [u.value for u in declaration if u.kind == "ident"]
                if not names or {"static", "using", "struct", "class", "enum", "friend"} & set(names) \
                        or any(u.value == "(" for u in declaration):
                    continue
                end = next((k for k, u in enumerate(declaration) if u.value in ("=", "{", "[", ":")),
                           len(declaration))
                idents = [u.value for u in declaration[:end] if u.kind == "ident"]
                if idents:
                    members.append(idents[-1])
            found[toks[i + 1].value] = members
        return found

    def returns_of(self, name: str) -> list[list[Token]] | None:
        """The expressions returned by the functions called `name` defined here (None when none is)."""
        toks = self.tokens
        found = None
        for i, t in enumerate(toks[:-1]):
            if t.kind != "ident" or t.value != name or toks[i + 1].value != "(" \
                    or (i > 0 and toks[i - 1].value in (".", "->")):
                continue
            j = matching(toks, i + 1) + 1
            while j < len(toks) and (toks[j].kind == "ident" or toks[j].value in ("->", "::", "&", "*", "<", ">")):
                j += 1
            if j >= len(toks) or toks[j].value != "{":
                continue
            found = found or []
            body_end = matching(toks, j)
            for k in range(j, body_end):
                if toks[k].kind == "ident" and toks[k].value == "return":
                    end = k + 1
                    while end < body_end and toks[end].value != ";":
                        end = matching(toks, end) + 1 if toks[end].value in _OPEN else end + 1
                    found.append(toks[k + 1:end])
        return found

    def mentions(self, names: set[str]) -> bool:
        """Whether the text may call one of `names` (a quick test before tokenising)."""
        return _calling(frozenset(names)).search(self.text) is not None

    def calls(self, names: set[str], braces: bool = False, members: bool = False) -> list[Call]:
        """Every call of one of `names` (also `Type{...}` when `braces`, also `x.name(...)` and
        `x->name(...)` when `members`), declarations left out."""
        found = []
        toks = self.tokens
        for i, t in enumerate(toks[:-1]):
            if t.kind != "ident" or t.value not in names:
                continue
            opener = toks[i + 1].value if toks[i + 1].kind == "punct" else ""
            if opener != "(" and not (braces and opener == "{"):
                continue
            qualifier = ""
            before = i - 1
            if before >= 1 and toks[before].value == "::":
                qualifier = toks[before - 1].value
                before -= 2
            if before >= 0 and toks[before].value in (".", "->"):
                if not members:
                    continue
                before = -1
            if opener == "(" and before >= 0 and toks[before].kind == "ident" \
                    and toks[before].value not in _BEFORE_CALL:
                continue
            end = matching(toks, i + 1)
            found.append(Call(t.value, qualifier, t.line, split_top_level(toks[i + 2:end]), i + 1, end))
        return found

    def _find_constants(self) -> dict[str, list[Constant]]:
        """Names declared const or constexpr with an initialiser (`kX = "..."`, `kX{"..."}`,
        `words[] = {"a", "b"}`, `std::array<...> kX{...}`), each with its declared type and
        initialisers."""
        constants: dict[str, list[Constant]] = {}
        toks = self.tokens
        for i, t in enumerate(toks[:-1]):
            if t.kind != "ident":
                continue
            j = i + 1
            while j < len(toks) and toks[j].value == "[":
                j = matching(toks, j) + 1
            if j >= len(toks) or toks[j].value not in ("=", "{") or t.value in _KEYWORDS:
                continue
            types = self._const_type(i)
            if types is None:
                continue
            start = j + 1 if toks[j].value == "=" else j
            end = start
            depth = 0
            while end < len(toks):
                v = toks[end].value if toks[end].kind == "punct" else ""
                if v in _OPEN:
                    depth += 1
                elif v in (")", "]", "}"):
                    depth -= 1
                    if depth < 0:
                        break
                elif v in (";", ",") and depth == 0:
                    break
                end += 1
            constants.setdefault(t.value, []).append(Constant(types, toks[start:end]))
        return constants

    def _const_type(self, name_index: int) -> frozenset | None:
        """The names in the type of the declaration of the name at `name_index` when it says const or
        constexpr; None when it does not, or is no declaration."""
        angles = 0
        names = set()
        const = False
        i = name_index - 1
        while i >= 0:
            t = self.tokens[i]
            if t.value == ">" or t.value == ">>":
                angles += len(t.value)
            elif t.value == "<":
                angles -= 1
            elif t.value in (";", "{", "}", "(", ")", "=") or (t.value == "," and angles <= 0):
                break
            elif t.kind == "ident":
                const = const or t.value in ("const", "constexpr")
                names.add(t.value)
            i -= 1
        return frozenset(names) if const else None

    def enclosing_function(self, index: int) -> tuple[str, list[str]] | None:
        """The name and parameter names of the function or named lambda (`auto f = [](...) {`) whose
        body holds the token at `index`."""
        toks = self.tokens
        depth = 0
        i = index - 1
        while i >= 0:
            v = toks[i].value if toks[i].kind == "punct" else ""
            if v == "}":
                depth += 1
            elif v == "{":
                if depth > 0:
                    depth -= 1
                else:
                    header = self._function_header(i)
                    if header:
                        return header
            i -= 1
        return None

    def _function_header(self, brace: int) -> tuple[str, list[str]] | None:
        toks = self.tokens
        i = brace - 1
        while i >= 0 and (toks[i].kind == "ident" or toks[i].value in ("->", "::", "*", "&", "<", ">")):
            i -= 1
        if i < 0 or toks[i].value != ")":
            return None
        close = i
        depth = 0
        while i >= 0:
            if toks[i].value == ")":
                depth += 1
            elif toks[i].value == "(":
                depth -= 1
                if depth == 0:
                    break
            i -= 1
        if i < 1:
            return None
        params = split_top_level(toks[i + 1:close])
        names = []
        for p in params:
            idents = [t.value for t in p[:next((k for k, t in enumerate(p) if t.value == "="), len(p))]
                      if t.kind == "ident"]
            names.append(idents[-1] if idents else "")
        before = toks[i - 1]
        if before.kind == "ident" and before.value not in ("if", "for", "while", "switch", "catch"):
            return before.value, names
        if before.value == "]":  # a lambda: its name is the variable it initialises
            j = i - 2
            while j >= 0 and toks[j].value != "[":
                j -= 1
            if j >= 2 and toks[j - 1].value == "=" and toks[j - 2].kind == "ident":
                return toks[j - 2].value, names
        return None
