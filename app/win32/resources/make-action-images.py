#!/usr/bin/env python3
"""Draws the pictures of the main window's actions as one 24-bit bitmap strip, ActionImages.bmp:
16 x 16 pixels per picture, side by side, magenta (255, 0, 255) transparent. The order of the
pictures is the order of PICTURES below; a picture's place is the action's ImageIndex."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts", "pictures"))
from bmp24 import write_bmp  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 16

CLEAR = (255, 0, 255)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
SILVER = (192, 192, 192)
NAVY = (0, 0, 128)
BLUE = (0, 64, 200)
TEAL = (0, 128, 128)
GREEN = (0, 128, 0)
RED = (192, 0, 0)
MAROON = (128, 0, 0)
YELLOW = (255, 210, 0)
BROWN = (160, 110, 30)
ORANGE = (230, 140, 0)
SKY = (150, 200, 255)


class Picture:
    def __init__(self):
        self.pixels = [[CLEAR] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.pixels[y][x] = colour

    def fill(self, left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.dot(x, y, colour)

    def frame(self, left, top, right, bottom, colour):
        for x in range(left, right + 1):
            self.dot(x, top, colour)
            self.dot(x, bottom, colour)
        for y in range(top, bottom + 1):
            self.dot(left, y, colour)
            self.dot(right, y, colour)

    def box(self, left, top, right, bottom, inside, edge=BLACK):
        self.fill(left, top, right, bottom, inside)
        self.frame(left, top, right, bottom, edge)

    def line(self, x0, y0, x1, y1, colour):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        error = dx + dy
        while True:
            self.dot(x0, y0, colour)
            if (x0, y0) == (x1, y1):
                return
            twice = 2 * error
            if twice >= dy:
                error += dy
                x0 += sx
            if twice <= dx:
                error += dx
                y0 += sy

    def ring(self, cx, cy, radius, colour, inside=None):
        for y in range(SIZE):
            for x in range(SIZE):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if inside is not None and d <= (radius - 1) ** 2:
                    self.dot(x, y, inside)
                elif (radius - 1) ** 2 < d <= radius ** 2 + radius:
                    self.dot(x, y, colour)

    def shape(self, rows, colours, left=0, top=0):
        """Draws rows of characters: '.' leaves the pixel, any other character is looked up."""
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                if c != ".":
                    self.dot(left + x, top + y, colours[c])


def page(p, left=2, right=12, top=1, bottom=14):
    # A sheet of paper with a folded top right corner.
    p.box(left, top, right, bottom, WHITE)
    for i in range(4):
        p.line(right - 3 + i, top, right, top + 3 - i, CLEAR)
    p.line(right - 4, top, right, top + 4, BLACK)
    p.line(right - 4, top, right - 4, top + 4, BLACK)
    p.line(right - 4, top + 4, right, top + 4, BLACK)


def text_lines(p, left, right, top, bottom, colour=GREY):
    for y in range(top, bottom + 1, 2):
        p.line(left, y, right, y, colour)


def magnifier(p, cx=6, cy=6):
    p.ring(cx, cy, 4, BLACK, SKY)
    p.line(cx + 3, cy + 3, cx + 7, cy + 7, BROWN)
    p.line(cx + 4, cy + 3, cx + 8, cy + 7, BROWN)


def arrow_down(p, x, top, bottom, colour):
    p.line(x, top, x, bottom, colour)
    for i in range(1, 4):
        p.line(x - i, bottom - i, x + i, bottom - i, colour)


def arrow_up(p, x, top, bottom, colour):
    p.line(x, top, x, bottom, colour)
    for i in range(1, 4):
        p.line(x - i, top + i, x + i, top + i, colour)


def new_page(p):
    page(p)
    p.shape([".Y.", "YYY", ".Y."], {"Y": YELLOW}, 11, 10)


def open_file(p):
    p.box(1, 5, 13, 13, YELLOW)
    p.box(1, 3, 6, 5, YELLOW)
    p.fill(2, 8, 14, 13, ORANGE)
    p.line(3, 8, 14, 8, BLACK)
    p.line(14, 8, 13, 13, BLACK)
    p.line(3, 8, 1, 13, BLACK)


def save(p):
    p.box(1, 1, 14, 14, NAVY)
    p.box(3, 1, 12, 7, WHITE)
    text_lines(p, 5, 10, 3, 5)
    p.box(4, 10, 11, 14, SILVER)
    p.fill(9, 11, 10, 13, NAVY)


def preview(p):
    page(p, 1, 11, 1, 14)
    text_lines(p, 3, 8, 6, 12)
    p.ring(10, 9, 3, BLACK, SKY)
    p.line(12, 11, 15, 14, BROWN)


def print_page(p):
    p.box(4, 1, 11, 6, WHITE)
    p.box(1, 6, 14, 12, SILVER)
    p.fill(2, 7, 13, 8, GREY)
    p.dot(12, 10, GREEN)
    p.box(4, 11, 11, 14, WHITE)
    text_lines(p, 5, 10, 12, 12)


def undo(p):
    # A curved arrow turning back to the left.
    p.shape([
        "....NNNNN.......",
        "..NNN...NNN.....",
        ".NN.......NN....",
        ".N.........NN...",
        "N...........N...",
        "N...........N...",
        "N...........N...",
        ".............N..",
    ], {"N": NAVY}, 1, 3)
    p.shape(["NNNNNNN", ".NNNNN.", "..NNN..", "...N..."], {"N": NAVY}, 0, 10)


def redo(p):
    undo(p)
    p.pixels = [list(reversed(row)) for row in p.pixels]


def cut(p):
    p.line(4, 1, 9, 9, GREY)
    p.line(11, 1, 6, 9, GREY)
    p.ring(4, 12, 2, NAVY)
    p.ring(11, 12, 2, NAVY)


def copy(p):
    page(p, 1, 9, 1, 10)
    text_lines(p, 3, 6, 5, 9)
    page(p, 6, 14, 5, 14)
    text_lines(p, 8, 12, 9, 13)


def paste(p):
    p.box(1, 2, 11, 14, BROWN)
    p.box(4, 1, 8, 3, SILVER)
    page(p, 6, 14, 6, 15)
    text_lines(p, 8, 12, 10, 14)


def find(p):
    magnifier(p)


def find_next(p):
    magnifier(p, 5, 5)
    arrow_down(p, 13, 1, 8, BLUE)


def find_back(p):
    magnifier(p, 5, 5)
    arrow_up(p, 13, 0, 7, BLUE)


def first_row(p):
    p.fill(1, 1, 14, 2, NAVY)
    arrow_up(p, 7, 4, 14, BLUE)
    arrow_up(p, 8, 4, 14, BLUE)


def last_row(p):
    p.fill(1, 13, 14, 14, NAVY)
    arrow_down(p, 7, 1, 11, BLUE)
    arrow_down(p, 8, 1, 11, BLUE)


def select_macro(p):
    p.box(1, 1, 14, 14, WHITE)
    for y in (4, 8, 12):
        p.fill(3, y - 1, 4, y, NAVY)
        p.line(6, y, 12, y, GREY)
    p.fill(2, 6, 13, 9, SKY)
    p.fill(3, 7, 4, 8, NAVY)
    p.line(6, 8, 12, 8, BLACK)


def run_script(p):
    page(p)
    text_lines(p, 4, 8, 5, 9)
    p.shape(["G...", "GG..", "GGG.", "GGGG", "GGG.", "GG..", "G..."], {"G": GREEN}, 9, 8)


def run_ruby(p):
    p.shape([
        "....RRRRRR......",
        "...RrrRRrrR.....",
        "..RrrRRRRrrR....",
        ".RRRRRRRRRRRR...",
        "..RRrRRRRrRR....",
        "...RRrRRrRR.....",
        "....RRrrRR......",
        ".....RRRR.......",
        "......RR........",
    ], {"R": RED, "r": (240, 90, 90)}, 0, 2)
    p.shape(["G..", "GG.", "GGG", "GG.", "G.."], {"G": GREEN}, 12, 10)


def option(p):
    # A cog wheel.
    p.ring(7, 7, 5, GREY, SILVER)
    for x, y in ((7, 0), (7, 14), (0, 7), (14, 7), (2, 2), (12, 2), (2, 12), (12, 12)):
        p.fill(x, y, x + 1, y + 1, GREY)
    p.ring(7, 7, 2, GREY, WHITE)


def close_page(p):
    page(p)
    p.line(8, 8, 14, 14, RED)
    p.line(9, 8, 15, 14, RED)
    p.line(14, 8, 8, 14, RED)
    p.line(15, 8, 9, 14, RED)


def goto_row(p):
    for y in range(2, 15, 3):
        p.line(7, y, 14, y, GREY)
    p.fill(6, 7, 15, 9, SKY)
    p.line(7, 8, 14, 8, BLACK)
    p.line(0, 8, 4, 8, BLUE)
    p.shape(["B..", "BB.", "BBB", "BB.", "B.."], {"B": BLUE}, 3, 6)


def calculator(p):
    p.box(2, 0, 13, 15, SILVER)
    p.box(4, 2, 11, 5, (200, 230, 200))
    for y in (8, 11, 14):
        for x in (4, 7, 10):
            p.fill(x, y - 1, x + 1, y, NAVY if x < 10 else RED)


def time_stamp(p):
    p.ring(7, 7, 6, NAVY, WHITE)
    p.line(7, 3, 7, 7, BLACK)
    p.line(7, 7, 10, 9, BLACK)


def replace(p):
    p.shape([".AA.", "A..A", "AAAA", "A..A", "A..A"], {"A": NAVY}, 0, 1)
    p.shape(["BBB.", "B..B", "BBB.", "B..B", "BBB."], {"B": RED}, 11, 10)
    p.line(3, 8, 10, 12, GREY)
    p.shape(["GGG", ".GG", "G.G"], {"G": GREY}, 8, 10)


def record_start(p):
    p.ring(7, 7, 5, MAROON, RED)


def record_stop(p):
    p.box(3, 3, 12, 12, NAVY)


# The pictures in ImageIndex order. The tool bar's actions come first.
PICTURES = [
    new_page,      # 0 acNewPage
    open_file,     # 1 acOpen
    save,          # 2 acSave
    preview,       # 3 acPreview
    undo,          # 4 acUndo
    redo,          # 5 acRedo
    copy,          # 6 acCopy
    cut,           # 7 acCut
    paste,         # 8 acPaste
    find,          # 9 acFind
    find_next,     # 10 acNextFind
    find_back,     # 11 acBackFind
    first_row,     # 12 acHome
    last_row,      # 13 acEnd
    select_macro,  # 14 acSelectMacro
    run_script,    # 15 acProgram
    run_ruby,      # 16 acRubyProgram
    option,        # 17 acOption
    print_page,    # 18 acPrint
    close_page,    # 19 acClose
    goto_row,      # 20 acGotoRow
    calculator,    # 21 acClalc
    time_stamp,    # 22 acTime
    replace,       # 23 acReplace
    record_start,  # 24 acMacroRec, while recording can start
    record_stop,   # 25 acMacroRec, while recording
]


def strip():
    rows = [[] for _ in range(SIZE)]
    for draw in PICTURES:
        p = Picture()
        draw(p)
        for y in range(SIZE):
            rows[y] += p.pixels[y]
    return rows


write_bmp(os.path.join(HERE, "ActionImages.bmp"), strip())
