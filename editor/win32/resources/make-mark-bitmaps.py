#!/usr/bin/env python3
"""Draws the editor's default bookmark images as 24-bit bitmaps: DD00-DD09 (8 x 11, the digits
0-9 on a tab, red transparent) and DM00-DM05 (11 x 11, six marks, white transparent)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts", "pictures"))
from bmp24 import write_bmp  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# 3 x 5 digit glyphs, rows top to bottom.
GLYPHS = {
    0: ["###", "#.#", "#.#", "#.#", "###"], 1: [".#.", "##.", ".#.", ".#.", "###"],
    2: ["###", "..#", "###", "#..", "###"], 3: ["###", "..#", ".##", "..#", "###"],
    4: ["#.#", "#.#", "###", "..#", "..#"], 5: ["###", "#..", "###", "..#", "###"],
    6: ["###", "#..", "###", "#.#", "###"], 7: ["###", "..#", ".#.", ".#.", ".#."],
    8: ["###", "#.#", "###", "#.#", "###"], 9: ["###", "#.#", "###", "..#", "###"],
}

RED = (255, 0, 0)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
NAVY = (0, 0, 128)


def write_named_bmp(name, pixels):
    write_bmp(os.path.join(HERE, name + ".bmp"), pixels)


def digit(n):
    # A navy tab with a white digit, on the transparent red.
    pixels = [[RED] * 8 for _ in range(11)]
    for y in range(0, 10):
        for x in range(0, 7):
            pixels[y][x] = NAVY
    for y, row in enumerate(GLYPHS[n]):
        for x, c in enumerate(row):
            if c == "#":
                pixels[y + 2][x + 2] = WHITE
    return pixels


def mark(n):
    colours = [(0, 128, 0), (192, 0, 0), (0, 0, 192), (192, 128, 0), (128, 0, 128), (0, 128, 128)]
    colour = colours[n]
    pixels = [[WHITE] * 11 for _ in range(11)]
    for y in range(11):
        for x in range(11):
            dx, dy = x - 5, y - 5
            inside = {
                0: dx * dx + dy * dy <= 20,                 # disc
                1: 1 <= x <= 9 and 1 <= y <= 9,              # square
                2: y >= 1 and abs(dx) <= (y - 1) // 2 + 0,   # triangle
                3: abs(dx) + abs(dy) <= 5,                   # diamond
                4: abs(dx) <= 1 or abs(dy) <= 1,             # cross
                5: abs(dx - dy) <= 1 or abs(dx + dy) <= 1,   # saltire
            }[n]
            if inside:
                pixels[y][x] = colour
    return pixels


for n in range(10):
    write_named_bmp("DD%02d" % n, digit(n))
for n in range(6):
    write_named_bmp("DM%02d" % n, mark(n))
