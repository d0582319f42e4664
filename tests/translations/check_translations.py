#!/usr/bin/python3
"""Fails when a user-visible text lacks a finished English translation.

Checks the kept translation file, and a copy of it brought up to date from the sources with
lupdate (so a text added to the code without its translation shows as unfinished):
- no entry is unfinished, vanished or obsolete, and every translation is non-empty;
- a translation keeps the placeholders (%1, %2 ..., %n) of its source, has no more line breaks
  ("\\r", "\\n") than it (it may join lines the source breaks in mid-sentence), and holds no
  Cyrillic letter; a text with plural forms, in each form;
- every string literal in the sources with a Cyrillic letter is part of a source text of the
  translation file, so no Russian text reaches the user untranslated.
Usage: check_translations.py LUPDATE SRC_DIR TS_FILE
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CYRILLIC = re.compile('[\u0400-\u04ff]')
PLACEHOLDER = re.compile(r'%(\d+)')
# Files whose Cyrillic literals are data, not texts shown as such.
DATA_FILES = {'views/core/codepage1251.cpp'}


def text_of(element):
    """An element's text, with the control characters lupdate writes as <byte value="xd"/>."""
    if element is None:
        return ''
    parts = [element.text or '']
    for child in element:
        if child.tag == 'byte':
            parts.append(chr(int(child.get('value').lstrip('x'), 16)))
        parts.append(child.tail or '')
    return ''.join(parts)


def messages(ts_path):
    root = ET.parse(ts_path).getroot()
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            yield name, message


def problems_of(ts_path):
    found = []
    for context, message in messages(ts_path):
        source = text_of(message.find('source'))
        translation = message.find('translation')
        text = text_of(translation)
        kind = translation.get('type') if translation is not None else 'missing'
        where = '%s: %r' % (context, source[:60])
        if kind in ('unfinished', 'vanished', 'obsolete', 'missing'):
            found.append('%s: %s' % (kind, where))
            continue
        # A text with plural forms (%n) is checked form by form.
        forms = [text_of(form) for form in translation.findall('numerusform')] \
            if message.get('numerus') == 'yes' else [text]
        for text in forms:
            if not text:
                found.append('empty translation: ' + where)
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                found.append('placeholders differ: ' + where)
            if source.count('%n') != text.count('%n'):
                found.append('plural placeholder differs: ' + where)
            # A translation may join lines that the source breaks in mid-sentence, never add
            # a break.
            for mark in ('\r', '\n'):
                if text.count(mark) > source.count(mark):
                    found.append('line breaks %r differ: %s' % (mark, where))
            if CYRILLIC.search(text):
                found.append('Cyrillic in translation: ' + where)
    return found


def literals(path):
    """The string literals of a C++ file, comments removed, adjacent ones joined."""
    text = open(path, encoding='utf-8').read()
    token = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', re.S)
    for match in token.finditer(text):
        piece = match.group(0)
        if piece.startswith('"'):
            yield piece[1:-1].replace('\\r', '\r').replace('\\n', '\n').replace('\\"', '"') \
                .replace('\\\\', '\\')


def untranslated_literals(src_dir, ts_path):
    sources = [text_of(message.find('source')) for _, message in messages(ts_path)]
    found = []
    for folder, _, files in os.walk(src_dir):
        for name in sorted(files):
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, src_dir)
            if relative in DATA_FILES:
                continue
            for literal in literals(path):
                if CYRILLIC.search(literal) and not any(literal in s for s in sources):
                    found.append('not in the translation file: %s: %r' % (relative, literal))
    return found


def report(found):
    """Prints the problems and their count; the exit status."""
    for problem in found:
        print(problem)
    print('%d problem(s)' % len(found))
    return 1 if found else 0


def main():
    lupdate, src_dir, ts_path = sys.argv[1:4]
    found = ['kept file: ' + p for p in problems_of(ts_path)]
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, os.path.basename(ts_path))
        shutil.copy(ts_path, copy)
        subprocess.run([lupdate, '-silent', '-locations', 'none', src_dir, '-ts', copy],
                       check=True, stdout=subprocess.DEVNULL)
        found += ['after lupdate: ' + p for p in problems_of(copy)]
    found += untranslated_literals(src_dir, ts_path)
    return report(found)


if __name__ == '__main__':
    sys.exit(main())
