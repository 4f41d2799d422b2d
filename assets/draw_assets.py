#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""Draws Rulvane's pictures: the splash logo (134x152, 24-bit BMP, and twice
that for high-density screens), the application icon (32x32, 16 colours, as
ICO and as PNG) and the same icon drawn smooth at 64 to 256 pixels for
desktops and high-density screens: one picture at every size. Windows
takes the program's icon for Explorer, the Start menu and the taskbar from
one ICO of every size it draws (16 to 48 pixels, and 256 as PNG).

The picture is a die seen from one corner, so that three faces show.
Run it from anywhere; it writes next to itself.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The 16 colours of the classic VGA palette; the icon uses only these.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# Pips of each visible face, in the face's own (u, v) square.
PIPS = {
    "top": [(0.5, 0.5)],
    "left": [(0.27, 0.27), (0.73, 0.73)],
    "right": [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
}


# The die in full colour, for the logo.
FACE_COLOURS = {"top": (250, 246, 236), "left": (214, 206, 190), "right": (178, 168, 150)}
PIP_COLOURS = {"top": (196, 24, 32), "left": (30, 30, 40), "right": (30, 30, 40)}


def cube_faces(cx, cy, a):
    """The three visible faces as (name, origin, edge1, edge2)."""
    dx, dy = a * math.cos(math.pi / 6), a / 2
    centre = (cx, cy)
    return [
        ("top", (cx, cy - a), (-dx, dy), (dx, dy)),
        ("left", (cx - dx, cy - dy), (dx, dy), (0, a)),
        ("right", centre, (dx, -dy), (0, a)),
    ]


def face_hit(faces, x, y):
    """Which face a point falls on and where: (name, u, v) or None."""
    for name, (ox, oy), (ax, ay), (bx, by) in faces:
        det = ax * by - ay * bx
        px, py = x - ox, y - oy
        u = (px * by - py * bx) / det
        v = (ax * py - ay * px) / det
        if 0 <= u <= 1 and 0 <= v <= 1:
            return name, u, v
    return None


def die_colour(hit, face_colours, pip_colours, edge_colour, pip_radius, edge):
    name, u, v = hit
    if min(u, v, 1 - u, 1 - v) < edge:
        return edge_colour
    for pu, pv in PIPS[name]:
        if (u - pu) ** 2 + (v - pv) ** 2 < pip_radius ** 2:
            return pip_colours[name]
    return face_colours[name]


def draw_logo(scale=1, samples=4):
    width, height = 134 * scale, 152 * scale
    faces = cube_faces(67 * scale, 80 * scale, 50 * scale)
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            acc = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    fx = x + (sx + 0.5) / samples
                    fy = y + (sy + 0.5) / samples
                    hit = face_hit(faces, fx, fy)
                    if hit:
                        c = die_colour(hit, FACE_COLOURS, PIP_COLOURS, (60, 40, 30), 0.12, 0.025)
                    else:
                        t = fy / height
                        c = (int(20 + 60 * t), int(24 + 20 * t), int(90 - 30 * t))
                        # a soft shadow under the die
                        d = ((fx / scale - 67) / 52) ** 2 + ((fy / scale - 134) / 9) ** 2
                        if d < 1:
                            k = 0.55 + 0.45 * d
                            c = tuple(int(ch * k) for ch in c)
                    for i in range(3):
                        acc[i] += c[i]
            n = samples * samples
            row.append(tuple(round(ch / n) for ch in acc))
        rows.append(row)
    return rows


# The icon's die, as VGA palette indices: the small icon's colours, which
# the larger sizes keep.
ICON_FACES = {"top": 15, "left": 7, "right": 8}
ICON_PIPS = {"top": 9, "left": 0, "right": 0}
ICON_EDGE, ICON_PIP_RADIUS, ICON_EDGE_WIDTH = 0, 0.16, 0.07


def draw_icon():
    """32x32 pixels, each a VGA palette index or None for transparent."""
    faces = cube_faces(16, 16.5, 15)
    rows = []
    for y in range(32):
        row = []
        for x in range(32):
            hit = face_hit(faces, x + 0.5, y + 0.5)
            row.append(die_colour(hit, ICON_FACES, ICON_PIPS, ICON_EDGE, ICON_PIP_RADIUS, ICON_EDGE_WIDTH)
                       if hit else None)
        rows.append(row)
    return rows


def draw_smooth_icon(size, samples=4):
    """The icon drawn anti-aliased at a larger size, in its own colours:
    rows of (r, g, b, a)."""
    k = size / 32
    faces = cube_faces(16 * k, 16.5 * k, 15 * k)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            acc, hits = [0, 0, 0], 0
            for sy in range(samples):
                for sx in range(samples):
                    hit = face_hit(faces, x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                    if hit:
                        c = VGA[die_colour(hit, ICON_FACES, ICON_PIPS, ICON_EDGE, ICON_PIP_RADIUS, ICON_EDGE_WIDTH)]
                        hits += 1
                        for i in range(3):
                            acc[i] += c[i]
            if hits:
                row.append(tuple(round(ch / hits) for ch in acc) + (round(255 * hits / samples ** 2),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def write_bmp(path, rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        pixels += line + bytes(stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def write_ico(path, rows):
    size = 32
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA)
    colours = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        for x in range(0, size, 2):
            hi, lo = row[x] or 0, row[x + 1] or 0
            colours.append((hi << 4) | lo)
        bits = 0
        for x in range(size):
            bits = (bits << 1) | (row[x] is None)
        mask += struct.pack(">I", bits)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(colours) + len(mask), 0, 0, 16, 0)
    image = info + palette + colours + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(directory + entry + image)


def write_icon_sizes(path, images):
    """An ICO of smooth pictures, one an entry: 32-bit BMPs, and PNG from
    256 pixels, as Windows reads them since Vista."""
    entries = []
    for rows in images:
        size = len(rows)
        if size >= 256:
            entries.append((size, png_bytes(rows)))
            continue
        pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
        # The AND mask, all clear: the alpha says what shows.
        mask = bytes(((size + 31) // 32 * 4) * size)
        info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
        entries.append((size, info + pixels + mask))
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    table, data = b"", b""
    for size, image in entries:
        table += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset + len(data))
        data += image
    with open(path, "wb") as f:
        f.write(directory + table + data)


def write_png(path, rows):
    with open(path, "wb") as f:
        f.write(png_bytes(rows))


def png_bytes(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for pixel in row:
            if isinstance(pixel, tuple):
                raw += bytes(pixel)
            else:
                raw += bytes(VGA[pixel]) + b"\xff" if pixel is not None else b"\0\0\0\0"
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


if __name__ == "__main__":
    write_bmp(os.path.join(HERE, "logo.bmp"), draw_logo())
    write_bmp(os.path.join(HERE, "logo@2x.bmp"), draw_logo(scale=2))
    for size in (64, 128, 256):
        write_png(os.path.join(HERE, "rulvane-%d.png" % size), draw_smooth_icon(size))
    icon = draw_icon()
    write_ico(os.path.join(HERE, "rulvane.ico"), icon)
    write_png(os.path.join(HERE, "rulvane.png"), icon)
    write_icon_sizes(os.path.join(HERE, "rulvane-windows.ico"),
                     [draw_smooth_icon(size) for size in (16, 24, 32, 48, 256)])
