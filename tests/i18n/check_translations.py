#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translation sources are complete: every Japanese text of the program's sources has a
finished translation in each res/i18n/*.ts, keeping its placeholders (%1), its line breaks and
one mnemonic (&) where the source has one, and no translation is left over for a text that is
gone.
    check_translations.py SOURCE_DIR"""
import glob, os, re, sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from source_texts import source_texts

# Literals beyond ASCII that are never shown: the font names that the dialog templates ask for.
NOT_SHOWN = {'ＭＳ Ｐゴシック', 'ＭＳ ゴシック'}
CONTEXT = 'Kestrane'


def mnemonics(text):
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))


def problems_of(ts, texts):
    problems, seen = [], set()
    root = ET.parse(ts).getroot()
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            tr = message.find('translation')
            text = (tr.text or '') if tr is not None else ''
            where = '%s: %r' % (os.path.basename(ts), source)
            if name != CONTEXT:
                problems.append('%s: in context %r, not %r' % (where, name, CONTEXT)); continue
            seen.add(source)
            if tr is None or tr.get('type') in ('unfinished', 'obsolete', 'vanished') or not text.strip():
                problems.append('%s: no finished translation' % where); continue
            if sorted(re.findall(r'%\d', source)) != sorted(re.findall(r'%\d', text)):
                problems.append('%s: the placeholders differ in %r' % (where, text))
            if source.count('\n') != text.count('\n'):
                problems.append('%s: the line breaks differ in %r' % (where, text))
            if min(mnemonics(source), 1) != mnemonics(text):
                problems.append('%s: %r should have %s mnemonic' % (where, text, 'one' if mnemonics(source) else 'no'))
            if source not in texts:
                problems.append('%s: the text is no longer in the sources' % where)
    for text, where in texts.items():
        if text not in seen:
            problems.append('%s: %r (%s) has no translation' % (os.path.basename(ts), text, where))
    return problems


def main(top):
    texts = {t: w for t, w in source_texts(top).items() if t not in NOT_SHOWN}
    files = sorted(glob.glob(os.path.join(top, 'res', 'i18n', '*.ts')))
    if not files or not texts:
        sys.exit('check_translations: no translation sources or no texts found')
    problems = [p for ts in files for p in problems_of(ts, texts)]
    for p in problems:
        print(p)
    if problems:
        sys.exit('check_translations: %d problems (add the translations to res/i18n/*.ts)' % len(problems))
    print('check_translations: %d texts, each translated in %d file(s)' % (len(texts), len(files)))


if __name__ == '__main__':
    main(sys.argv[1])
