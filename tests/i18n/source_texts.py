#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's Japanese texts: every string literal with a character beyond ASCII in the
sources of the program (res/ and src/, tests left out), comments skipped. Run alone it prints
them, one a line, escapes as written."""
import os, re, sys

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\', "'": "'", 'r': '\r'}


def unescape(text):
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(0)), text)


def code_of(line, in_block):
    """The line without its comments, and whether a block comment is still open after it."""
    out, i = [], 0
    while i < len(line):
        if in_block:
            end = line.find('*/', i)
            if end < 0: return ''.join(out), True
            i, in_block = end + 2, False
            continue
        c = line[i]
        if c == '"':
            m = LITERAL.match(line, i)
            if m:
                out.append(m.group(0)); i = m.end(); continue
        if line.startswith('//', i): break
        if line.startswith('/*', i):
            in_block = True; i += 2; continue
        if c == "'" and line[i:i + 4].startswith("'\\"):
            out.append(line[i:i + 4]); i += 4; continue
        out.append(c); i += 1
    return ''.join(out), in_block


def source_texts(top):
    texts = {}
    for folder in ('res', 'src'):
        for root, _, files in os.walk(os.path.join(top, folder)):
            for name in sorted(files):
                if not name.endswith(('.cpp', '.h')) or name.endswith(('_test.cpp', '_test.h')):
                    continue
                if 'test' in name.split('.')[0].split('_'):
                    continue
                path = os.path.join(root, name)
                in_block = False
                for number, line in enumerate(open(path, encoding='utf-8'), 1):
                    code, in_block = code_of(line, in_block)
                    for m in LITERAL.finditer(code):
                        if any(ord(ch) > 127 for ch in m.group(1)):
                            texts.setdefault(unescape(m.group(1)), '%s:%d' % (os.path.relpath(path, top), number))
    return texts


if __name__ == '__main__':
    top = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
    for text, where in source_texts(top).items():
        print('%s\t%r' % (where, text))
