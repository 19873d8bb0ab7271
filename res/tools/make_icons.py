#!/usr/bin/env python3
"""Draws icons 128 (the program's) and 129 (its document type) as 16-colour XPM images,
32 x 32 and 16 x 16, and writes them beside this folder. Run it again after a change."""
import math, os

PALETTE = {  # the standard 16 colours
    'k': '#000000', 'r': '#800000', 'g': '#008000', 'o': '#808000', 'b': '#000080',
    'p': '#800080', 't': '#008080', 's': '#C0C0C0', 'G': '#808080', 'R': '#FF0000',
    'L': '#00FF00', 'Y': '#FFFF00', 'B': '#0000FF', 'M': '#FF00FF', 'C': '#00FFFF',
    'w': '#FFFFFF', ' ': 'None',
}

def canvas(n, fill=' '):
    return [[fill] * n for _ in range(n)]

def disc(img, cx, cy, r, c):
    for y in range(len(img)):
        for x in range(len(img)):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                img[y][x] = c

def line(img, x0, y0, x1, y1, c):
    steps = int(max(abs(x1 - x0), abs(y1 - y0), 1))
    for i in range(steps + 1):
        x = round(x0 + (x1 - x0) * i / steps); y = round(y0 + (y1 - y0) * i / steps)
        if 0 <= x < len(img) and 0 <= y < len(img): img[y][x] = c

def network(img, s, ox=0, oy=0):
    n = [(ox + 6 * s, oy + 7 * s), (ox + 24 * s, oy + 9 * s), (ox + 12 * s, oy + 24 * s), (ox + 26 * s, oy + 25 * s)]
    for a, b in [(0, 1), (0, 2), (1, 2), (1, 3), (2, 3)]:
        line(img, *n[a], *n[b], 'k')
    for (x, y) in n:
        disc(img, x, y, 4.2 * s, 'k'); disc(img, x, y, 2.4 * s, 'w')
    px, py = (n[0][0] + n[1][0]) / 2, (n[0][1] + n[1][1]) / 2
    disc(img, px, py, 2.6 * s, 'R')

def app_icon(size):
    s = size / 32
    img = canvas(size, 't')
    for i in range(size):  # a dark frame
        img[0][i] = img[size - 1][i] = img[i][0] = img[i][size - 1] = 'b'
    network(img, s)
    return img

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

def write_xpm(path, name, img):
    used = sorted({c for row in img for c in row})
    with open(path, 'w') as f:
        f.write('/* XPM */\nstatic const char *%s[] = {\n' % name)
        f.write('"%d %d %d 1",\n' % (len(img), len(img), len(used)))
        for c in used:
            f.write('"%s c %s",\n' % (c, PALETTE[c]))
        f.write(',\n'.join('"%s"' % ''.join(row) for row in img))
        f.write('\n};\n')

here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
for size in (32, 16):
    write_xpm(os.path.join(here, 'icons', 'icon128_%d.xpm' % size), 'icon128_%d' % size, app_icon(size))
    write_xpm(os.path.join(here, 'icons', 'icon129_%d.xpm' % size), 'icon129_%d' % size, doc_icon(size))
