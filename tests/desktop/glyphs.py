# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""What the screen shows: its pixels, how two colours stand apart, and
numbers read off it, the glyphs of a picture matched one by one against
the digits of the face the program draws "Arial" with."""

import os
import re
import subprocess

from waiting import Failure


def luminance(rgb):
    linear = [c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in rgb]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def screen_area(x, y, w, h, env=None):
    """The screen's pixels in a rectangle, as rows of (r, g, b)."""
    out = subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "-depth", "8",
                          "ppm:-"], capture_output=True, check=True, env=env).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", out)
    if not header:
        raise Failure("no pixels could be read at %d, %d" % (x, y))
    width = int(header.group(1))
    data = out[header.end():]
    return [[tuple(data[(r * width + c) * 3:(r * width + c) * 3 + 3]) for c in range(width)]
            for r in range(int(header.group(2)))]


def ink_boxes(png):
    """The boxes (x, y, w, h) of the separate dark shapes of a picture, from
    left to right: the glyphs of a number, which do not touch."""
    out = subprocess.run(["convert", png, "-colorspace", "Gray", "-threshold", "50%", "-negate",
                          "-define", "connected-components:verbose=true", "-connected-components", "8", "null:"],
                         capture_output=True, text=True).stdout
    boxes = []
    for line in out.splitlines():
        found = re.match(r"\s*\d+: (\d+)x(\d+)\+(\d+)\+(\d+) .* (?:srgb\(255,255,255\)|gray\(255\)|white)$", line)
        if found:
            w, h, x, y = map(int, found.groups())
            if w * h >= 12:
                boxes.append((x, y, w, h))
    return sorted(boxes)


def square_glyph(png, box, out):
    """One glyph cut out, scaled to a height of 40 on a 40-pixel square."""
    x, y, w, h = box
    subprocess.run(["convert", png, "-colorspace", "Gray", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                    "-resize", "x40", "-background", "white", "-gravity", "center", "-extent", "40x40",
                    "-threshold", "50%", out], capture_output=True)


def read_digits(png, scratch):
    """The number a picture shows, each glyph matched against the digits of
    the face the program draws "Arial" with. (Tesseract, tried first, misread
    one short number in six.)"""
    boxes = ink_boxes(png)
    if not boxes:
        return ""
    face = subprocess.run(["fc-match", "-f", "%{file}", "Liberation Sans"], capture_output=True, text=True).stdout
    size = 2 * max(h for _, _, _, h in boxes)
    digits = {}
    for digit in "0123456789":
        drawn = os.path.join(scratch, "digit-%s.png" % digit)
        subprocess.run(["convert", "-size", "%dx%d" % (size, size), "xc:white", "-font", face, "-pointsize", str(size),
                        "-fill", "black", "-gravity", "center", "-annotate", "+0+0", digit, drawn], capture_output=True)
        box = ink_boxes(drawn)[0]
        square_glyph(drawn, box, drawn)
        digits[digit] = (drawn, box[2] / box[3])
    read = ""
    for i, box in enumerate(boxes):
        glyph = os.path.join(scratch, "glyph-%d.png" % i)
        square_glyph(png, box, glyph)

        def unlike(digit):
            template, aspect = digits[digit]
            differ = subprocess.run(["compare", "-metric", "AE", glyph, template, "null:"],
                                    capture_output=True, text=True).stderr.split()
            # The pixels that differ, and how far the shapes' widths do.
            return (float(differ[0]) if differ else 1e9) + 400 * abs(box[2] / box[3] - aspect)

        read += min(digits, key=unlike)
    return read
