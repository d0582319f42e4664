#!/usr/bin/python3
"""Fails when the help quotes an interface text the program does not show in that language.

Every text in quotation marks in a help page (Russian «…», English “…”) must be one the program
shows in the page's language: a caption, a menu item, a button, a message or one of its lines,
the part of a window title after "Vortella - ". The Russian program shows the sources of the
translation file and the other texts of the code; the English one the translations and the
texts of the code that have no Cyrillic letter (the command line's, in cli/, are not counted). A quotation that is a figure of speech, not an
interface text, stands in <span class="word">; text in <code> is not read.
Compared without accelerator marks (&), with every kind of quotation mark alike, blanks folded
and trailing ":", "=", "!", "?", "." dropped.
Usage: check_help_quotes.py SRC_DIR TS_FILE HELP_DIR
"""
import html.parser
import os
import re
import sys

import check_translations as ct

QUOTE_MARKS = str.maketrans({c: '"' for c in '“”„‘’«»\''})
# A quotation may hold one inside it: „…“ in Russian, ‘…’ in English.
QUOTED = {'ru': re.compile('«((?:[^«»„]|„[^“]*“|«[^»]*»)*)»'),
          'en': re.compile('“((?:[^”‘]|‘[^’]*’)*)”')}


def norm(text):
    text = text.replace('&&', '\0').replace('&', '').replace('\0', '&')
    text = ' '.join(text.translate(QUOTE_MARKS).split())
    return text.rstrip(':=!?. ')


def variants(text):
    """The text, each of its lines and each part of a "Vortella - ..." title."""
    found = {norm(text)}
    for line in re.split('[\r\n]+', text):
        found.add(norm(line))
        found.update(norm(part) for part in line.split(' - '))
    found.discard('')
    return found


def shown_texts(src_dir, ts_path):
    texts = {'ru': set(), 'en': set()}
    for _, message in ct.messages(ts_path):
        texts['ru'] |= variants(ct.text_of(message.find('source')))
        translation = message.find('translation')
        forms = translation.findall('numerusform') if message.get('numerus') == 'yes' \
            else [translation]
        for form in forms:
            texts['en'] |= variants(ct.text_of(form))
    for folder, _, files in os.walk(src_dir):
        # The command line's words are not the windows'.
        if os.path.relpath(folder, src_dir).split(os.sep)[0] == 'cli':
            continue
        for name in files:
            if name.endswith(('.cpp', '.h')):
                for literal in ct.literals(os.path.join(folder, name)):
                    texts['ru'] |= variants(literal)
                    if not ct.CYRILLIC.search(literal):
                        texts['en'] |= variants(literal)
    return texts


class PageText(html.parser.HTMLParser):
    """The text a reader sees, without <code>, <head> and quotations marked as words."""

    SKIPPED = {'code', 'head'}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
        self.open = []  # per open element: whether it is skipped

    def handle_starttag(self, tag, attrs):
        if tag in ('br', 'img', 'meta', 'link'):
            return
        word = tag == 'span' and ('class', 'word') in attrs
        self.open.append(tag in self.SKIPPED or word)

    def handle_endtag(self, tag):
        if tag in ('br', 'img', 'meta', 'link'):
            return
        if self.open:
            self.open.pop()
        # A block ends a sentence: a quotation never runs across blocks.
        self.parts.append('\n')

    def handle_data(self, data):
        if not any(self.open):
            self.parts.append(data)


def page_problems(path, language, shown):
    reader = PageText()
    reader.feed(open(path, encoding='utf-8').read())
    text = ''.join(reader.parts)
    return ['%s: %s' % (os.path.basename(path), quote)
            for quote in QUOTED[language].findall(text) if norm(quote) not in shown]


def main():
    src_dir, ts_path, help_dir = sys.argv[1:4]
    shown = shown_texts(src_dir, ts_path)
    found = []
    for language, folder in (('ru', help_dir), ('en', os.path.join(help_dir, 'en'))):
        for name in sorted(os.listdir(folder)):
            if name.endswith('.html'):
                found += ['%s help, not shown by the program: %s' % (language, p)
                          for p in page_problems(os.path.join(folder, name), language,
                                                 shown[language])]
    return ct.report(found)


if __name__ == '__main__':
    sys.exit(main())
