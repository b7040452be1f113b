#!/usr/bin/env python3
"""Draws the decoration of the script result pane (48 x 98 pixels: a night-blue band with a
prompt sign and three output lines) and prints it as the stored picture of the main window's
Image1: the "Picture.Data" block of forms/MainForm.dfm.in, the JPEG file's bytes after the
picture class name. JPEG encoding by ImageMagick's convert."""
import subprocess
import sys

WIDTH, HEIGHT = 48, 98


def pixel(x, y):
    # A vertical gradient from deep blue to black.
    shade = 1.0 - y / (HEIGHT - 1)
    background = (int(10 + 20 * shade), int(20 + 40 * shade), int(50 + 90 * shade))
    # The prompt sign ">" at the top left, then three short output lines.
    if 10 <= y <= 20 and abs((x - 8) - (5 - abs(y - 15))) <= 1 and 8 <= x <= 14:
        return (120, 230, 120)
    for top, length in ((30, 30), (40, 22), (50, 26)):
        if top <= y <= top + 2 and 8 <= x < 8 + length:
            return (200, 200, 210)
    return background


def jpeg_bytes():
    ppm = b"P6 %d %d 255\n" % (WIDTH, HEIGHT) + bytes(c for y in range(HEIGHT) for x in range(WIDTH) for c in pixel(x, y))
    return subprocess.run(["convert", "ppm:-", "-quality", "90", "-strip", "jpeg:-"], input=ppm, check=True,
                          capture_output=True).stdout


def main():
    data = bytes([len("TJPEGImage")]) + b"TJPEGImage" + jpeg_bytes()
    text = data.hex().upper()
    print("      Picture.Data = {")
    lines = [text[i:i + 64] for i in range(0, len(text), 64)]
    for i, line in enumerate(lines):
        print("        " + line + ("}" if i == len(lines) - 1 else ""))


if __name__ == "__main__":
    sys.exit(main())
