#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws icons 128 (the program's) and 129 (its document type) as 16-colour XPM images,
32 x 32 and 16 x 16, and writes them beside this folder; from the same drawing of icon 128 it
writes the desktop icons of the hicolor theme: PNG images of 16, 32, 48 and 256 pixels and a
scalable SVG. Run it again after a change (tests check that the files are up to date)."""
import math, os, struct, sys, zlib

PALETTE = {  # the standard 16 colours
    'k': '#000000', 'r': '#800000', 'g': '#008000', 'o': '#808000', 'b': '#000080',
    'p': '#800080', 't': '#008080', 's': '#C0C0C0', 'G': '#808080', 'R': '#FF0000',
    'L': '#00FF00', 'Y': '#FFFF00', 'B': '#0000FF', 'M': '#FF00FF', 'C': '#00FFFF',
    'w': '#FFFFFF', ' ': 'None',
}

# The network of the icons, on a 32-unit grid: four nodes, five links, a packet on the first.
NODES = [(6, 7), (24, 9), (12, 24), (26, 25)]
LINKS = [(0, 1), (0, 2), (1, 2), (1, 3), (2, 3)]
NODE_RADIUS, NODE_HOLE, PACKET_RADIUS = 4.2, 2.4, 2.6

def canvas(n, fill=' '):
    return [[fill] * n for _ in range(n)]

def disc(img, cx, cy, r, c):
    n = len(img)
    for y in range(max(0, math.floor(cy - r)), min(n, math.ceil(cy + r) + 1)):
        for x in range(max(0, math.floor(cx - r)), min(n, math.ceil(cx + r) + 1)):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                img[y][x] = c

def line(img, x0, y0, x1, y1, c, width=1):
    steps = int(max(abs(x1 - x0), abs(y1 - y0), 1))
    for i in range(steps + 1):
        x = round(x0 + (x1 - x0) * i / steps); y = round(y0 + (y1 - y0) * i / steps)
        if width > 1:
            disc(img, x, y, width / 2, c)
        elif 0 <= x < len(img) and 0 <= y < len(img):
            img[y][x] = c

def network(img, s, ox=0, oy=0):
    n = [(ox + x * s, oy + y * s) for (x, y) in NODES]
    width = round(s) if s >= 1.5 else 1  # a one-pixel line at the small sizes, as drawn there
    for a, b in LINKS:
        line(img, *n[a], *n[b], 'k', width)
    for (x, y) in n:
        disc(img, x, y, NODE_RADIUS * s, 'k'); disc(img, x, y, NODE_HOLE * s, 'w')
    px, py = (n[0][0] + n[1][0]) / 2, (n[0][1] + n[1][1]) / 2
    disc(img, px, py, PACKET_RADIUS * s, 'R')

def app_icon(size):
    s = size / 32
    img = canvas(size, 't')
    frame = max(1, round(s))  # a dark frame
    for i in range(size):
        for j in range(frame):
            img[j][i] = img[size - 1 - j][i] = img[i][j] = img[i][size - 1 - j] = 'b'
    network(img, s)
    return img

def app_icon_svg():
    """Icon 128 as a vector drawing on the same 32-unit grid."""
    px, py = (NODES[0][0] + NODES[1][0]) / 2, (NODES[0][1] + NODES[1][1]) / 2
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
             '  <rect x="0.5" y="0.5" width="31" height="31" fill="%s" stroke="%s" stroke-width="1"/>'
             % (PALETTE['t'], PALETTE['b'])]
    parts += ['  <line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="1"/>'
              % (*NODES[a], *NODES[b], PALETTE['k']) for a, b in LINKS]
    for (x, y) in NODES:
        parts.append('  <circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x, y, NODE_RADIUS, PALETTE['k']))
        parts.append('  <circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x, y, NODE_HOLE, PALETTE['w']))
    parts.append('  <circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (px, py, PACKET_RADIUS, PALETTE['R']))
    parts.append('</svg>')
    return '\n'.join(parts) + '\n'

def doc_icon(size):
    s = size / 32
    img = canvas(size)
    l, r, t, b, fold = round(5 * s), round(26 * s), round(1 * s), round(30 * s), round(7 * s)
    for y in range(t, b + 1):
        for x in range(l, r + 1):
            if x - (r - fold) > y - t: continue
            edge = x in (l, r) or y in (t, b) or x - (r - fold) == y - t
            img[y][x] = 'k' if edge else 'w'
    for y in range(t, t + fold + 1):
        img[y][r - fold] = 'k'
    for x in range(r - fold, r + 1):
        img[t + fold][x] = 'k'
    small = canvas(size)
    network(small, s * 0.55, round(8 * s), round(10 * s))
    for y in range(size):
        for x in range(size):
            if small[y][x] != ' ' and img[y][x] == 'w': img[y][x] = small[y][x]
    return img

def xpm_text(name, img):
    used = sorted({c for row in img for c in row})
    out = '/* XPM */\nstatic const char *%s[] = {\n' % name
    out += '"%d %d %d 1",\n' % (len(img), len(img), len(used))
    for c in used:
        out += '"%s c %s",\n' % (c, PALETTE[c])
    out += ',\n'.join('"%s"' % ''.join(row) for row in img)
    return out + '\n};\n'

def png_bytes(img):
    """An RGBA PNG of the image; the blank colour is transparent."""
    def rgba(c):
        v = PALETTE[c]
        return b'\0\0\0\0' if v == 'None' else bytes.fromhex(v[1:]) + b'\xff'
    raw = b''.join(b'\0' + b''.join(rgba(c) for c in row) for row in img)
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    header = struct.pack('>IIBBBBB', len(img[0]), len(img), 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))

def outputs():
    """Every file this script writes, by path relative to res/, with its contents."""
    files = {}
    for size in (32, 16):
        files['icons/icon128_%d.xpm' % size] = xpm_text('icon128_%d' % size, app_icon(size)).encode()
        files['icons/icon129_%d.xpm' % size] = xpm_text('icon129_%d' % size, doc_icon(size)).encode()
    for size in (16, 32, 48, 256):
        files['icons/hicolor/%dx%d/apps/kestrane.png' % (size, size)] = png_bytes(app_icon(size))
    files['icons/hicolor/scalable/apps/kestrane.svg'] = app_icon_svg().encode()
    return files

here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if __name__ == '__main__':
    check = '--check' in sys.argv[1:]  # compare with the files instead of writing them
    stale = []
    for rel, data in outputs().items():
        path = os.path.join(here, rel)
        if check:
            if not os.path.exists(path) or open(path, 'rb').read() != data: stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f: f.write(data)
    if stale:
        sys.exit('out of date (run res/tools/make_icons.py): ' + ', '.join(stale))
