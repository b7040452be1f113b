#!/usr/bin/env python3
"""Draws the widgets' own pictures: the two 16 x 16 font-type icons and the eight 33 x 30 arrow
buttons with their shapes. Writes the icons as BMP files and the arrow buttons as a stored
description fragment (Glyph1, Glyph2 and the region data of Glyph1), ready to paste into a form.
Run it again only to change the pictures: the files it writes are kept in the tree."""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, '..', 'win32', 'resources')
FORMS = os.path.join(HERE, '..', 'win32', 'forms')

KEY = (255, 0, 255)
WIDTH, HEIGHT = 33, 30
# Each row's inside span of the rounded button face.
SPANS = [(5, 28), (3, 30), (2, 31), (1, 32)] + [(0, 33)] * 22 + [(1, 32), (1, 32), (2, 31), (4, 29)]
# Name, Tag (the keypad digit of the direction), direction.
ARROWS = [('rb1', 7, (-1, -1)), ('rb2', 8, (0, -1)), ('rb3', 9, (1, -1)), ('rb4', 4, (-1, 0)),
          ('rb5', 6, (1, 0)), ('rb6', 1, (-1, 1)), ('rb7', 2, (0, 1)), ('rb8', 3, (1, 1))]


def bmp24(pixels, width, height):
    stride = (width * 3 + 3) & ~3
    rows = b''
    for y in reversed(range(height)):
        row = b''.join(bytes((b, g, r)) for (r, g, b) in pixels[y])
        rows += row + b'\0' * (stride - len(row))
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return b'BM' + struct.pack('<IHHI', 14 + len(header) + len(rows), 0, 0, 14 + len(header)) + header + rows


def bmp4(pixels, width, height, palette):
    stride = ((width * 4 + 31) // 32) * 4
    rows = b''
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            row[x // 2] |= palette.index(pixels[y][x]) << (0 if x % 2 else 4)
        rows += bytes(row)
    table = b''.join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 4, 0, len(rows), 2835, 2835, 16, 0)
    offset = 14 + len(header) + len(table)
    return b'BM' + struct.pack('<IHHI', offset + len(rows), 0, 0, offset) + header + table + rows


def region_data(pixels, width, height):
    key = pixels[height - 1][0]
    bands = []
    for y in range(height):
        spans, x = [], 0
        while True:
            while x < width and pixels[y][x] == key:
                x += 1
            if x >= width:
                break
            start = x
            while x < width and pixels[y][x] != key:
                x += 1
            spans.append((start, x))
            x += 1
        if not spans:
            continue
        if bands and bands[-1][1] == y and bands[-1][2] == spans:
            bands[-1][1] = y + 1
        else:
            bands.append([y, y + 1, spans])
    rects = [(l, top, r, bottom) for top, bottom, spans in bands for (l, r) in spans]
    bounds = (min(r[0] for r in rects), min(r[1] for r in rects), max(r[2] for r in rects), max(r[3] for r in rects))
    data = struct.pack('<IIII', 32, 1, len(rects), 16 * len(rects)) + struct.pack('<iiii', *bounds)
    return data + b''.join(struct.pack('<iiii', *r) for r in rects)


def arrow_button(direction, pressed):
    face = (160, 160, 168) if pressed else (212, 208, 200)
    edge = (64, 64, 64)
    ink = (0, 0, 128)
    dx, dy = direction
    length = math.hypot(dx, dy)
    d = (dx / length, dy / length)
    n = (-d[1], d[0])
    cx, cy = 16 + (1 if pressed else 0), 15 + (1 if pressed else 0)
    pixels = []
    for y in range(HEIGHT):
        left, right = SPANS[y]
        row = []
        for x in range(WIDTH):
            if not left <= x < right:
                row.append(KEY)
                continue
            border = x in (left, right - 1) or y in (0, HEIGHT - 1) or not (SPANS[y - 1][0] <= x < SPANS[y - 1][1]) \
                or not (SPANS[y + 1][0] <= x < SPANS[y + 1][1])
            qx, qy = x - cx, y - cy
            t, s = qx * d[0] + qy * d[1], qx * n[0] + qy * n[1]
            shaft = -9 <= t <= 2 and abs(s) <= 2
            head = 2 <= t <= 10 and abs(s) <= (10 - t) * 0.9
            row.append(edge if border else ink if (shaft or head) else face)
        pixels.append(row)
    return pixels


def hex_block(data, indent):
    text = data.hex().upper()
    lines = [text[i:i + 64] for i in range(0, len(text), 64)]
    return '{\n' + '\n'.join(indent + line for line in lines) + '}'


def arrow_fragment():
    out = []
    for i, (name, tag, direction) in enumerate(ARROWS):
        normal, pressed = arrow_button(direction, False), arrow_button(direction, True)
        col, row = [(0, 0), (1, 0), (2, 0), (0, 1), (2, 1), (0, 2), (1, 2), (2, 2)][i]
        out.append(f'  object {name}: TRgnBtn\n'
                   f'    Tag = {tag}\n    Left = {8 + col * 40}\n    Top = {8 + row * 36}\n'
                   f'    Width = {WIDTH}\n    Height = {HEIGHT}\n    Cursor = crHandPoint\n    Visible = False\n'
                   f'    Glyph1.Data = {hex_block(bmp24(normal, WIDTH, HEIGHT), "      ")}\n'
                   f'    Glyph2.Data = {hex_block(bmp24(pressed, WIDTH, HEIGHT), "      ")}\n'
                   f'    RgnData = {hex_block(region_data(normal, WIDTH, HEIGHT), "      ")}\n'
                   f'  end\n')
    return ''.join(out)


def icon(kind):
    black, white, blue, grey = (0, 0, 0), (255, 255, 255), (0, 0, 255), (128, 128, 128)
    pixels = [[black] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            if kind == 'truetype':
                if (2 <= y <= 3 and 2 <= x <= 11) or (2 <= y <= 12 and 6 <= x <= 7):
                    pixels[y][x] = grey
                if (5 <= y <= 6 and 6 <= x <= 14) or (5 <= y <= 14 and 9 <= x <= 10):
                    pixels[y][x] = blue
            else:
                if 1 <= x <= 14 and 6 <= y <= 11:
                    pixels[y][x] = grey
                if 4 <= x <= 11 and (1 <= y <= 5 or 10 <= y <= 14):
                    pixels[y][x] = white
    palette = [black, white, blue, grey] + [(i * 16, i * 16, i * 16) for i in range(4, 16)]
    return bmp4(pixels, 16, 16, palette)


def main():
    os.makedirs(RESOURCES, exist_ok=True)
    os.makedirs(FORMS, exist_ok=True)
    with open(os.path.join(RESOURCES, 'TrueTypeIcon.bmp'), 'wb') as f:
        f.write(icon('truetype'))
    with open(os.path.join(RESOURCES, 'DeviceTypeIcon.bmp'), 'wb') as f:
        f.write(icon('device'))
    with open(os.path.join(FORMS, 'ArrowButtons.inc'), 'w', newline='\r\n') as f:
        f.write(arrow_fragment())


if __name__ == '__main__':
    main()
