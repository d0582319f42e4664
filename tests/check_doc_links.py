#!/usr/bin/python3
"""Fails when a relative link or picture in README.md or docs/*.md points to a file, a folder
or an anchor that does not exist. Links with a scheme (https:, mailto:) are not followed.
Anchors are the headings' names as the repository's web view forms them: lower case, spaces
to hyphens, punctuation dropped, a repeated heading numbered -1, -2 ...

Usage: check_doc_links.py SOURCE_DIR"""

import os
import re
import sys
from urllib.parse import unquote

LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")
FENCE = re.compile(r"^\s*(```|~~~)")


def prose_lines(text):
    """The lines outside fenced code blocks, with inline code spans blanked out."""
    fenced = False
    for number, line in enumerate(text.split("\n"), 1):
        if FENCE.match(line):
            fenced = not fenced
            continue
        if not fenced:
            yield number, re.sub(r"`[^`]*`", lambda m: " " * len(m.group(0)), line)


def prose(text):
    """The whole text with code blanked out, line for line, so a link may span lines."""
    lines = text.split("\n")
    kept = dict(prose_lines(text))
    return "\n".join(kept.get(number, "") for number in range(1, len(lines) + 1))


def slug(heading):
    text = re.sub(r"`([^`]*)`", r"\1", heading)
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"[^\w\- ]", "", text.strip().lower())
    return text.replace(" ", "-")


def anchors(path, cache={}):
    if path not in cache:
        seen = {}
        names = set()
        with open(path, encoding="utf-8") as f:
            for _, line in prose_lines(f.read()):
                m = HEADING.match(line)
                if not m:
                    continue
                base = slug(m.group(2))
                count = seen.get(base, 0)
                seen[base] = count + 1
                names.add(base if count == 0 else f"{base}-{count}")
        cache[path] = names
    return cache[path]


def check(path, top):
    faults = []
    with open(path, encoding="utf-8") as f:
        text = f.read()
    body = prose(text)
    for m in LINK.finditer(body):
        number = body.count("\n", 0, m.start()) + 1
        target = m.group(1)
        if re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:", target):
            continue
        file_part, _, anchor = target.partition("#")
        where = os.path.normpath(
            os.path.join(os.path.dirname(path), unquote(file_part)) if file_part else path)
        shown = f"{os.path.relpath(path, top)}:{number}: {target}"
        if not os.path.exists(where):
            faults.append(f"{shown}: no such file or folder")
        elif not os.path.realpath(where).startswith(os.path.realpath(top) + os.sep):
            faults.append(f"{shown}: outside the repository")
        elif anchor:
            if not where.endswith(".md") or os.path.isdir(where):
                faults.append(f"{shown}: an anchor into a file without headings")
            elif unquote(anchor) not in anchors(where):
                faults.append(f"{shown}: no heading with this anchor")
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    top = os.path.abspath(sys.argv[1])
    docs = os.path.join(top, "docs")
    files = [os.path.join(top, "README.md")] + sorted(
        os.path.join(docs, name) for name in os.listdir(docs) if name.endswith(".md"))
    faults = [fault for path in files for fault in check(path, top)]
    for fault in faults:
        print(fault)
    links = sum(len(LINK.findall(prose(open(path, encoding="utf-8").read()))) for path in files)
    print(f"{len(files)} files, {links} links, {len(faults)} broken")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
