"""The texts an expression of the sources can stand for, as far as the sources say.

    tree = SourceTree.read(Path("src"))
    texts = tree.texts(source, call.args[0], call.start + 1)
    texts.values    # {"Settings"}
    texts.complete  # False when part of the expression is known only at run time

Followed: string literals (joined, also inside QStringLiteral and friends), `a ? b : c`, names declared
const or constexpr with string initialisers (in the same file; kNames also in its header or anywhere in
the tree), elements of such arrays (`kTitles[i]`), the variable of a range-for over them (also one name
of a structured binding), a parameter of a function of the same file through every call of it there,
what a function returns (`meter.unitButtonTitle()`), and a field of a row table
(`page(mode).heading`, where a constant array of the row struct holds the rows)."""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from pathlib import Path

from cpp_source import CppSource, Token, matching, split_top_level

# Calls that hand their argument's text through unchanged.
_WRAPPERS = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "fromLatin1", "fromUtf8", "string",
             "string_view", "QString", "fromStdString", "toStdString"}
_CONSTANT = re.compile(r"\b(k[A-Z]\w*)\s*(?:\[[^\]]*\]\s*)*[={]")
_MAX_DEPTH = 8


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
        self._by_path = {s.path: s for s in sources}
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
        if depth > _MAX_DEPTH:
            return _unknown()
        if not tokens:
            return Texts()
        while tokens[0].value == "(" and matching(tokens, 0) == len(tokens) - 1:
            tokens = tokens[1:-1]
        branches = _ternary(tokens)
        if branches:
            return self._union(source, branches, index, depth)
        if len(tokens) == 1 and tokens[0].kind == "string":
            return Texts({tokens[0].value})
        if len(tokens) == 1 and tokens[0].value == "nullptr":
            return Texts()
        if tokens[0].value == "{" and matching(tokens, 0) == len(tokens) - 1:  # a list: any of its items
            return self._union(source, [e for e in split_top_level(tokens[1:-1]) if e], index, depth)
        inner = _wrapped(tokens)
        if inner is not None:
            return self.texts(source, inner, index, depth + 1)
        if len(tokens) >= 3 and tokens[-2].value in (".", "->") and tokens[-1].kind == "ident":
            return self._field(source, tokens[-1].value, depth)
        if len(tokens) >= 3 and tokens[-1].value == ")":
            return self._returned(source, tokens, depth)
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

    def named_text(self, source: CppSource, name: str) -> set[str]:
        """The text of a constant that is one string (`kName = "..."`), seen from `source`."""
        texts = set()
        for owner, initialiser in self._definitions(source, name):
            inner = initialiser[1:-1] if initialiser and initialiser[0].value == "{" else initialiser
            while _wrapped(inner) is not None:
                inner = _wrapped(inner)
            if len(inner) == 1 and inner[0].kind == "string":
                texts.add(inner[0].value)
        return texts

    def _union(self, source: CppSource, parts: list[list[Token]], index: int, depth: int) -> Texts:
        result = Texts()
        for part in parts:
            result.add(self.texts(source, part, index, depth + 1))
        return result

    def _definitions(self, source: CppSource, name: str) -> list[tuple[CppSource, list[Token]]]:
        if name in source.constants:
            return [(source, c.tokens) for c in source.constants[name]]
        if not re.match(r"k[A-Z]", name):  # other names are local to their file
            return []
        places = [s for s in self._by_name.get(name, []) if name in s.constants]
        header = [s for s in places if s in self._near(source)]
        return [(s, c.tokens) for s in header or places for c in s.constants[name]]

    def _elements(self, source: CppSource, initialiser: list[Token], position: int | str | None,
                  depth: int) -> Texts:
        """Every leaf element of an array initialiser (`{{"a", "b"}, {"c"}}`); with `position`, the
        element at that position (or designated `.name =`) of each row of the innermost brace groups."""
        if depth > _MAX_DEPTH:
            return _unknown()
        if not initialiser or initialiser[0].value != "{" or matching(initialiser, 0) != len(initialiser) - 1:
            if position is None:
                return self.texts(source, initialiser, 0, depth + 1)
            name, _ = _name(initialiser)
            definitions = self._definitions(source, name) if name else []
            if not definitions:
                return _unknown()
            result = Texts()
            for owner, tokens in definitions:
                result.add(self._elements(owner, tokens, position, depth + 1))
            return result
        elements = [e for e in split_top_level(initialiser[1:-1]) if e]
        if position is not None and not all(e[0].value == "{" for e in elements):
            chosen = _element(elements, position)
            return self.texts(source, chosen, 0, depth + 1) if chosen is not None else _unknown()
        result = Texts()
        for element in elements:
            result.add(self._elements(source, element, position, depth + 1))
        return result

    def _range_for(self, source: CppSource, name: str, index: int, depth: int) -> Texts | None:
        toks = source.tokens
        found = None
        for i, t in enumerate(toks[:index]):
            if t.kind == "ident" and t.value == "for" and toks[i + 1].value == "(":
                inner = toks[i + 2:matching(toks, i + 1)]
                colon = next((k for k, u in enumerate(inner) if u.value == ":"), None)
                if colon is None:
                    continue
                declared = inner[:colon]
                if name not in [u.value for u in declared if u.kind == "ident"]:
                    continue
                position = None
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
        callers = [c for c in source.calls({function}) if c.start != index]
        result = Texts()
        for call in callers:
            if position < len(call.args):
                result.add(self.texts(source, call.args[position], call.start + 1, depth + 1))
        return result if callers else _unknown()

    def _returned(self, source: CppSource, tokens: list[Token], depth: int) -> Texts:
        """What the function called at the end of `tokens` (`f(x)`, `a.f()`, `A::f()`) returns: the one
        of that name in this file or its header, else the only one in the tree or in the files whose
        headers this file includes."""
        opening = _opening(tokens)
        if opening < 1 or tokens[opening - 1].kind != "ident":
            return _unknown()
        name = tokens[opening - 1].value
        near = self._near(source)
        defined = [s for s in near if s.returns_of(name) is not None]
        if not defined:
            pattern = re.compile(r"\b" + name + r"\s*\(")
            defined = [s for s in self.sources if s not in near and pattern.search(s.text)
                       and s.returns_of(name) is not None]
        if len(defined) > 1 and defined[0] not in near:  # the one whose header this file includes
            included = {stem for s in near
                        for stem in re.findall(r'#include\s+"(?:[^"]*/)?([^"/]+)\.h(?:pp)?"', s.text)}
            defined = [s for s in defined if s.path.stem in included]
        if len(defined) != 1 and not (defined and defined[0] in near):
            return _unknown()
        result = Texts()
        for expression in defined[0].returns_of(name):
            result.add(self.texts(defined[0], expression, 0, depth + 1))
        return result

    def _field(self, source: CppSource, name: str, depth: int) -> Texts:
        """`row.name`: the field `name` of every row in the constant tables of a struct with that field,
        struct and tables in this file or its header."""
        result, found = Texts(), False
        for s in self._near(source):
            for struct, members in s.structs.items():
                if name not in members:
                    continue
                for table_source in self._near(source):
                    for constants in table_source.constants.values():
                        for constant in constants:
                            if struct in constant.types:
                                found = True
                                result.add(self._elements(table_source, constant.tokens,
                                                          (members.index(name), name), depth + 1))
        return result if found else _unknown()

    def _near(self, source: CppSource) -> list[CppSource]:
        """The file and its header."""
        header = self._by_path.get(source.path.with_suffix(".hpp"))
        return [source] + ([header] if header is not None and header is not source else [])


def _element(elements: list[list[Token]], position) -> list[Token] | None:
    """The element of a row at `position`: an index, or (index, name) matching `.name = ...` first."""
    if isinstance(position, tuple):
        index, name = position
        for e in elements:
            if len(e) > 2 and e[0].value == "." and e[1].value == name and e[2].value == "=":
                return e[3:]
        if any(e[0].value == "." for e in elements):
            return None
        position = index
    return elements[position] if position < len(elements) else None


def _opening(tokens: list[Token]) -> int:
    """The index of the parenthesis that the last token closes."""
    depth = 0
    for i in range(len(tokens) - 1, -1, -1):
        if tokens[i].value == ")":
            depth += 1
        elif tokens[i].value == "(":
            depth -= 1
            if depth == 0:
                return i
    return -1


def _ternary(tokens: list[Token]) -> list[list[Token]] | None:
    """The two branches of a top-level `a ? b : c`, or None."""
    depth, question, nested = 0, None, 0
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
    """The text inside `QStringLiteral(x)`, `QString::fromLatin1(x)`, `std::string(x)`,
    `x.toStdString()` and the like."""
    if len(tokens) > 4 and tokens[-4].value == "." and tokens[-3].value in _WRAPPERS \
            and tokens[-2].value == "(" and tokens[-1].value == ")":
        return tokens[:-4]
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
