#!/usr/bin/env python3
"""Three-way merge of gettext catalogues by msgid: po-merge.py OUT BASE OURS THEIRS.

The header and entries of OURS come first, then the entries only THEIRS has. An entry both sides hold
takes the side that changed it from BASE; changed on both sides to different texts it keeps OURS, is
printed with both texts, and the exit status is 1 so that git reports the file as conflicted (the header
keeps OURS without a conflict). An entry one side dropped stays: entries are only ever added."""
import sys


def parse(text):
    entries, comments, ctxt = [], [], []
    lines = text.split('\n')
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith('#'):
            comments.append(line)
            i += 1
            continue
        if line.startswith('msgctxt '):
            ctxt = [line]
            i += 1
            while i < len(lines) and lines[i].startswith('"'):
                ctxt.append(lines[i])
                i += 1
            continue
        if line.startswith('msgid '):
            mid = [line[6:]]
            i += 1
            while i < len(lines) and lines[i].startswith('"'):
                mid.append(lines[i])
                i += 1
            strs = []
            while i < len(lines) and lines[i].startswith('msgstr'):
                s = [lines[i]]
                i += 1
                while i < len(lines) and lines[i].startswith('"'):
                    s.append(lines[i])
                    i += 1
                strs.append(s)
            key = ''.join(x.strip()[1:-1] for x in mid)
            if ctxt:  # an entry with a context is another entry than the same msgid without
                key = ''.join(x.strip()[1:-1] for x in [ctxt[0][8:]] + ctxt[1:]) + '\x04' + key
            text_lines = comments + ctxt + ['msgid ' + mid[0]] + mid[1:] + [x for s in strs for x in s]
            entries.append((key, text_lines))
            comments, ctxt = [], []
            continue
        i += 1
    return entries


def read(path):
    with open(path, encoding='utf-8') as f:
        return parse(f.read())


def merge(base, ours, theirs):
    """The merged entries in order and the msgids changed differently on both sides."""
    base_of, theirs_of = dict(base), dict(theirs)
    merged, conflicts = {}, []
    for key, mine in ours:
        other = theirs_of.get(key, mine)
        if other == mine or other == base_of.get(key) or key == '':
            merged[key] = mine
        elif mine == base_of.get(key):
            merged[key] = other
        else:
            merged[key] = mine
            conflicts.append(key)
    for key, other in theirs:
        merged.setdefault(key, other)
    return merged, conflicts


def main():
    out, base, ours, theirs = sys.argv[1:5]
    merged, conflicts = merge(read(base), read(ours), read(theirs))
    with open(out, 'w', encoding='utf-8') as f:
        f.write('\n\n'.join('\n'.join(lines) for lines in merged.values()) + '\n')
    theirs_of = dict(read(theirs))
    for key in conflicts:
        print(f"{ours}: {key!r} changed on both sides; kept ours:\n  " + '\n  '.join(merged[key]) +
              "\ntheirs:\n  " + '\n  '.join(theirs_of[key]), file=sys.stderr)
    return 1 if conflicts else 0


if __name__ == '__main__':
    sys.exit(main())
