"""The texts an expression of the sources can stand for, as far as the sources say.

    tree = SourceTree.read(Path("src"))
    texts = tree.texts(source, call.args[0], call.start + 1)
    texts.values    # {"Settings"}
    texts.complete  # False when part of the expression is known only at run time

Followed: string literals (joined, also inside QStringLiteral and friends), `a ? b : c`, names declared
const or constexpr with string initialisers (in the same file, then its header, then anywhere in the
tree), elements of such arrays (`kTitles[i]`), the variable of a range-for over them (also one name of a
structured binding), and a parameter of a function of the same file, through every call of it there."""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from pathlib import Path

from cpp_source import CppSource, Token, matching, split_top_level

# Calls that hand their argument's text through unchanged.
_WRAPPERS = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "fromLatin1", "fromUtf8", "string",
             "string_view", "QString", "u8", "fromStdString"}


_CONSTANT = re.compile(r"\b(k[A-Z]\w*)\s*(?:\[[^\]]*\]\s*)*[={]")


@dataclass
class Texts:
    values: set[str] = field(default_factory=set)
    complete: bool = True

    def add(self, other: "Texts") -> None:
        self.values |= other.values
        self.complete = self.complete and other.complete


def _unknown() -> Texts:
    return Texts(set(), False)


class SourceTree:
    def __init__(self, sources: list[CppSource]):
        self.sources = sources
        self._by_name: dict[str, list[CppSource]] = {}  # named constants (kName) and where they may be
        for s in sources:
            for name in set(_CONSTANT.findall(s.text)):
                self._by_name.setdefault(name, []).append(s)

    @classmethod
    def read(cls, root: Path) -> "SourceTree":
        paths = sorted(p for p in root.rglob("*") if p.suffix in (".cpp", ".hpp", ".h"))
        return cls([CppSource.read(p) for p in paths])

    def texts(self, source: CppSource, tokens: list[Token], index: int, depth: int = 0) -> Texts:
        """What `tokens` (an expression of `source`, starting at token `index`) may be."""
        if depth > 6 or not tokens:
            return Texts(set(), not tokens) if depth <= 6 else _unknown()
        while tokens[0].value == "(" and matching(tokens, 0) == len(tokens) - 1:
            tokens = tokens[1:-1]
        branches = _ternary(tokens)
        if branches:
            result = Texts()
            for branch in branches:
                result.add(self.texts(source, branch, index, depth + 1))
            return result
        if len(tokens) == 1 and tokens[0].kind == "string":
            return Texts({tokens[0].value})
        if len(tokens) == 1 and tokens[0].value == "nullptr":
            return Texts()
        if tokens[0].value == "{" and matching(tokens, 0) == len(tokens) - 1:
            elements = split_top_level(tokens[1:-1])
            if len(elements) == 1:
                return self.texts(source, elements[0], index, depth + 1)
        call = _wrapped(tokens)
        if call is not None:
            return self.texts(source, call, index, depth + 1)
        name, subscripted = _name(tokens)
        if name is None:
            return _unknown()
        definitions = self._definitions(source, name)
        if definitions:
            result = Texts()
            for owner, initialiser in definitions:
                if subscripted:
                    result.add(self._elements(owner, initialiser, None, depth + 1))
                else:
                    result.add(self.texts(owner, initialiser, 0, depth + 1))
            return result
        ranged = self._range_for(source, name, index, depth)
        if ranged is not None:
            return ranged
        return self._through_parameter(source, name, index, depth)

    def _definitions(self, source: CppSource, name: str) -> list[tuple[CppSource, list[Token]]]:
        if name in source.constants:
            return [(source, t) for t in source.constants[name]]
        if not re.match(r"k[A-Z]", name):  # other names are local to their file
            return []
        places = [s for s in self._by_name.get(name, []) if name in s.constants]
        header = [s for s in places if s.path == source.path.with_suffix(".hpp")]
        return [(s, t) for s in header or places for t in s.constants[name]]

    def _elements(self, source: CppSource, initialiser: list[Token], position: int | None,
                  depth: int) -> Texts:
        """Every leaf element of an array initialiser (`{{"a", "b"}, {"c"}}`); with `position`, the
        element at that position of each innermost brace group (a structured binding's name)."""
        if not initialiser or initialiser[0].value != "{":
            name, _ = _name(initialiser)
            definitions = self._definitions(source, name) if name else []
            if not definitions:
                return _unknown()
            result = Texts()
            for owner, tokens in definitions:
                result.add(self._elements(owner, tokens, position, depth + 1))
            return result
        result = Texts()
        elements = [e for e in split_top_level(initialiser[1:matching(initialiser, 0)]) if e]
        nested = all(e and e[0].value == "{" for e in elements)
        if position is not None and not nested:
            return self.texts(source, elements[position], 0, depth + 1) if position < len(elements) \
                else _unknown()
        for element in elements:
            if element and element[0].value == "{":
                result.add(self._elements(source, element, position, depth + 1))
            else:
                result.add(self.texts(source, element, 0, depth + 1))
        return result

    def _range_for(self, source: CppSource, name: str, index: int, depth: int) -> Texts | None:
        toks = source.tokens
        line = toks[min(index, len(toks) - 1)].line
        found = None
        for i, t in enumerate(toks[:index]):
            if t.kind == "ident" and t.value == "for" and toks[i + 1].value == "(":
                inner = toks[i + 2:matching(toks, i + 1)]
                colon = next((k for k, u in enumerate(inner) if u.value == ":"), None)
                if colon is None or inner[0].line > line:
                    continue
                declared = inner[:colon]
                position = None
                if name in [u.value for u in declared if u.kind == "ident"]:
                    if declared[-1].value == "]":
                        opening = max(k for k, u in enumerate(declared) if u.value == "[")
                        names = [p[0].value for p in split_top_level(declared[opening + 1:-1]) if p]
                        position = names.index(name)
                    elif declared[-1].value != name:
                        continue
                    found = (inner[colon + 1:], position)
        if found is None:
            return None
        tokens, position = found
        return self._elements(source, tokens, position, depth + 1)

    def _through_parameter(self, source: CppSource, name: str, index: int, depth: int) -> Texts:
        enclosing = source.enclosing_function(index)
        if enclosing is None or name not in enclosing[1]:
            return _unknown()
        function, parameters = enclosing
        position = parameters.index(name)
        result = Texts()
        callers = [c for c in source.calls({function}) if c.start != index]
        for call in callers:
            if position < len(call.args):
                result.add(self.texts(source, call.args[position], call.start + 1, depth + 1))
        return result if callers else _unknown()


def _ternary(tokens: list[Token]) -> list[list[Token]] | None:
    """The two branches of a top-level `a ? b : c`, or None."""
    depth, question = 0, None
    nested = 0
    for i, t in enumerate(tokens):
        v = t.value if t.kind == "punct" else ""
        if v in ("(", "[", "{"):
            depth += 1
        elif v in (")", "]", "}"):
            depth -= 1
        elif depth == 0 and v == "?":
            if question is None:
                question = i
            else:
                nested += 1
        elif depth == 0 and v == ":" and question is not None:
            if nested:
                nested -= 1
            else:
                return [tokens[question + 1:i], tokens[i + 1:]]
    return None


def _wrapped(tokens: list[Token]) -> list[Token] | None:
    """The argument of `QStringLiteral(x)`, `QString::fromLatin1(x)`, `std::string(x)` and the like."""
    for i, t in enumerate(tokens[:-1]):
        if tokens[i + 1].value == "(":
            if t.kind == "ident" and t.value in _WRAPPERS and matching(tokens, i + 1) == len(tokens) - 1 \
                    and all(u.kind == "ident" or u.value == "::" for u in tokens[:i]):
                args = split_top_level(tokens[i + 2:-1])
                return args[0] if len(args) == 1 else None
            return None
    return None


def _name(tokens: list[Token]) -> tuple[str | None, bool]:
    """The name of `a::b::name`, `name[i]` or `name[i][j]`, and whether it is subscripted."""
    i = 0
    while i + 1 < len(tokens) and tokens[i].kind == "ident" and tokens[i + 1].value == "::":
        i += 2
    if i >= len(tokens) or tokens[i].kind != "ident":
        return None, False
    name = tokens[i].value
    i += 1
    subscripted = False
    while i < len(tokens) and tokens[i].value == "[":
        i = matching(tokens, i) + 1
        subscripted = True
    return (name, subscripted) if i == len(tokens) else (None, False)
