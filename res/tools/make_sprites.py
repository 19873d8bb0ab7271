#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws bitmap 130, the view's sprite sheet, and writes it as res/bitmap130.bmp: 90 x 15
pixels, 4 bits per pixel, the standard 16-colour palette. Six 15 x 15 cells side by side,
each sprite a mask (white keeps the background, black clears it) and an image (black adds
nothing, a colour paints). Discs are given as the width of each pixel row, centred on
column 7. Standard library only; run it again after a change."""
import os
import struct

PALETTE = [  # index order of the standard 16-colour palette, as (r, g, b)
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, SILVER, RED, WHITE = 0, 7, 9, 15

CELL = 15
CENTRE = 7
NODE_INNER = (3, [3, 7, 7, 9, 9, 9, 7, 7, 3])  # first row, widths
NODE_OUTER = (0, [5, 9, 11, 13, 13, 15, 15, 15, 15, 15, 13, 13, 11, 9, 5])
PACKET = (2, [3, 7, 9, 9, 11, 11, 11, 9, 9, 7, 3])


def cell(background):
    return [[background] * CELL for _ in range(CELL)]


def disc(img, shape, colour):
    first, widths = shape
    for i, w in enumerate(widths):
        half = (w - 1) // 2
        for x in range(CENTRE - half, CENTRE + half + 1):
            img[first + i][x] = colour
    return img


def cells():
    node_image = disc(cell(BLACK), NODE_INNER, WHITE)
    node_mask = disc(disc(cell(WHITE), NODE_OUTER, BLACK), NODE_INNER, WHITE)
    packet_image = disc(cell(BLACK), PACKET, RED)
    packet_mask = disc(cell(WHITE), PACKET, BLACK)
    trail_image = disc(cell(BLACK), PACKET, SILVER)
    trail_mask = disc(cell(WHITE), PACKET, BLACK)
    # Left edges 0, 15, 30, 45, 60, 75.
    return [node_image, node_mask, packet_image, packet_mask, trail_image, trail_mask]


def sheet_rows():
    parts = cells()
    return [sum((p[y] for p in parts), []) for y in range(CELL)]


def bmp_bytes(rows):
    height, width = len(rows), len(rows[0])
    stride = ((width * 4 + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        packed = bytearray()
        for x in range(0, width, 2):
            hi = row[x]
            lo = row[x + 1] if x + 1 < width else 0
            packed.append((hi << 4) | lo)
        packed.extend(b"\0" * (stride - len(packed)))
        pixels.extend(packed)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels), 0, 0, 16, 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + palette + bytes(pixels)


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bitmap130.bmp")
    with open(out, "wb") as f:
        f.write(bmp_bytes(sheet_rows()))
    print(os.path.normpath(out))


if __name__ == "__main__":
    main()
