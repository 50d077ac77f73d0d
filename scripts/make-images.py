#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's own pictures: the icon (an SVG and the PNGs rendered from it), the hand
pointer and the drag pointer.

Run it from the repository root after changing a drawing; the results are committed, so building
the program needs none of the tools used here."""
import os
import struct
import subprocess
import zlib

def png(width, height, pixels):
    """pixels: rows of (r, g, b, a)."""
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

def icon_file(kind, size, pixels, hotspot=(0, 0)):
    """A one-image .ico (kind 1) or .cur (kind 2) with a 32-bit BGRA bitmap and an AND mask."""
    xor = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask_row = (size + 31) // 32 * 4
    and_mask = b""
    for row in reversed(pixels):
        bits = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        and_mask += bytes(bits)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    image = header + xor + and_mask
    a, b = (1, 32) if kind == 1 else hotspot
    entry = struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, a, b, len(image), 6 + 16)
    return struct.pack("<HHH", 0, kind, 1) + entry + image

def outlined(size, inside, fill, line=(0, 0, 0, 255)):
    """Fills the shape 'inside(x, y)' and draws a one-pixel outline around it."""
    grid = [[inside(x, y) for x in range(size)] for y in range(size)]
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            if grid[y][x]:
                row.append(fill)
            elif any(0 <= y + dy < size and 0 <= x + dx < size and grid[y + dy][x + dx]
                     for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1))):
                row.append(line)
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1

def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)

# The hand: a raised index finger, three folded fingers, a thumb and the palm.
hand = union(rect(10, 1, 13, 15), rect(14, 8, 17, 16), rect(18, 9, 21, 16), rect(22, 10, 24, 17),
             rect(6, 13, 9, 19), rect(8, 15, 24, 24), rect(10, 25, 22, 28),
             lambda x, y: 7 <= x <= 9 and 18 <= y <= 22)
hand_pixels = outlined(32, hand, (255, 255, 255, 255))

# The drag pointer: a double arrow up and down with a bar, for moving an entry in the list.
def arrows(x, y):
    up = 2 <= y <= 9 and abs(x - 15.5) <= (y - 1)
    down = 22 <= y <= 29 and abs(x - 15.5) <= (30 - y)
    bar = 14 <= x <= 17 and 9 <= y <= 22
    return up or down or bar
drag_pixels = outlined(32, arrows, (255, 255, 255, 255))

# The program's icon, one drawing in SVG: a page of text lines crossed out by a red circle. The
# PNGs of the window icon and of the desktop's icon theme are rendered from it by rsvg-convert
# (Debian's librsvg2-bin), one for each size the theme uses.
ICON_SVG = """<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <rect x="10.5" y="4.5" width="35" height="52" fill="#fafafa" stroke="#283c6e" stroke-width="2"/>
  <path d="M16 14.5h24M16 20.5h24M16 26.5h24M16 32.5h24M16 38.5h24M16 44.5h24M16 50.5h24"
        stroke="#5a78be" stroke-width="2"/>
  <circle cx="44" cy="45" r="14" fill="none" stroke="#c81e28" stroke-width="5"/>
  <path d="M34 35L54 55" stroke="#c81e28" stroke-width="5"/>
</svg>
"""
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
ICON_FOLDER = "app/resources/icons"

os.makedirs(ICON_FOLDER, exist_ok=True)
with open(f"{ICON_FOLDER}/vantorel.svg", "w") as f:
    f.write(ICON_SVG)
for size in ICON_SIZES:
    os.makedirs(f"{ICON_FOLDER}/{size}", exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                    f"{ICON_FOLDER}/{size}/vantorel.png", f"{ICON_FOLDER}/vantorel.svg"], check=True)

with open("app/files/HAND-M.CUR", "wb") as f:
    f.write(icon_file(2, 32, hand_pixels, hotspot=(11, 1)))
with open("app/files/drag.ico", "wb") as f:
    f.write(icon_file(1, 32, drag_pixels))
