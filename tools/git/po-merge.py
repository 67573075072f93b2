#!/usr/bin/env python3
"""Entry-level union of gettext catalogues: po-merge.py OUT IN1 IN2 ...; the header and entries of IN1
first, then the entries of later inputs whose msgid is new. Prints msgids whose translations differ."""
import sys
def parse(text):
    entries, cur, comments = [], None, []
    lines = text.split('\n')
    i = 0
    while i < len(lines):
        l = lines[i]
        if l.startswith('#'):
            comments.append(l); i += 1; continue
        if l.startswith('msgid '):
            mid = [l[6:]]; i += 1
            while i < len(lines) and lines[i].startswith('"'):
                mid.append(lines[i]); i += 1
            strs = []
            while i < len(lines) and lines[i].startswith('msgstr'):
                s = [lines[i]]; i += 1
                while i < len(lines) and lines[i].startswith('"'):
                    s.append(lines[i]); i += 1
                strs.append(s)
            key = ''.join(x.strip()[1:-1] for x in mid)
            text_lines = comments + ['msgid ' + mid[0]] + mid[1:] + [x for s in strs for x in s]
            entries.append((key, text_lines)); comments = []
            continue
        i += 1
    return entries
out, inputs = sys.argv[1], sys.argv[2:]
seen, order = {}, []
for path in inputs:
    for key, lines in parse(open(path).read()):
        if key in seen:
            if seen[key] != lines and key != '':
                print(f"{out}: {key!r} differs in {path}; first kept")
            continue
        seen[key] = lines; order.append(key)
open(out, 'w').write('\n\n'.join('\n'.join(seen[k]) for k in order) + '\n')
