#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""Every link of the tree's Markdown files that points into the tree leads
somewhere: to a file or folder that is there and, with a #part, to a heading
of that file (as GitHub names headings). Links out of the tree are not
followed: the tests use no network.

    links_test.py TREE
"""

import os
import re
import sys

LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
OUTSIDE = re.compile(r"^[a-z][a-z0-9+.-]*:", re.I)


def markdown_files(top):
    for root, dirs, names in os.walk(top):
        dirs[:] = [d for d in dirs if not d.startswith((".", "build"))]
        for name in names:
            if name.endswith(".md"):
                yield os.path.join(root, name)


def anchors(path):
    """The names GitHub gives a file's headings."""
    names = set()
    code = False
    for line in open(path, encoding="utf-8"):
        if line.startswith("```"):
            code = not code
        heading = re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
        if heading and not code:
            text = re.sub(r"[`*_]|\[([^\]]*)\]\([^)]*\)", r"\1", heading.group(1)).lower()
            names.add(re.sub(r"[^\w\- ]", "", text).replace(" ", "-"))
    return names


def main():
    top = os.path.abspath(sys.argv[1])
    broken = []
    for path in sorted(markdown_files(top)):
        code = False
        for number, line in enumerate(open(path, encoding="utf-8"), 1):
            if line.startswith("```"):
                code = not code
            if code:
                continue
            for target in LINK.findall(re.sub(r"`[^`]*`", "", line)):
                if OUTSIDE.match(target):
                    continue
                file_part, _, part = target.partition("#")
                where = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) if file_part else path
                place = "%s:%d: %s" % (os.path.relpath(path, top), number, target)
                if not os.path.exists(where):
                    broken.append(place + " (no such file)")
                elif part and os.path.isfile(where) and part not in anchors(where):
                    broken.append(place + " (no such heading)")
    if broken:
        print("links: %d lead nowhere:\n  %s" % (len(broken), "\n  ".join(broken)))
        return 1
    print("links: every link into the tree leads somewhere")
    return 0


if __name__ == "__main__":
    sys.exit(main())
