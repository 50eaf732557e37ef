#!/usr/bin/env python3
"""Draws the maker's logo for the About box: 150 x 83 pixels, 256 colours (8-bit BMP).

A dark-blue field with a lens (three rings of light) on the left and a bar of colour
under it; the palette holds a blue ramp and an amber ramp. Run from this folder:
    python3 make_logo.py   ->  Logo.bmp
"""
import math
import struct

WIDTH, HEIGHT = 150, 83


def palette():
    colours = []
    for i in range(128):  # blue ramp: night blue to pale sky
        t = i / 127.0
        colours.append((int(20 + 200 * t), int(30 + 190 * t), int(70 + 185 * t)))
    for i in range(128):  # amber ramp
        t = i / 127.0
        colours.append((int(120 + 135 * t), int(60 + 150 * t), int(10 + 60 * t)))
    return colours


def pixel(x, y):
    cx, cy = 42.0, 38.0
    r = math.hypot(x - cx, y - cy)
    for radius, width in ((30.0, 3.0), (21.0, 2.5), (12.0, 2.0)):
        if abs(r - radius) < width:
            return 128 + int(127 * (1.0 - abs(r - radius) / width))
    if r < 6.0:
        return 127
    if 70 <= y <= 74 and 12 <= x <= 138:
        return 128 + int(127 * (x - 12) / 126.0)
    # Diagonal sheen over the field.
    return int(10 + 40 * (x + y) / float(WIDTH + HEIGHT))


def write_bmp(path):
    row_bytes = (WIDTH + 3) // 4 * 4
    image_bytes = row_bytes * HEIGHT
    colours = palette()
    offset = 14 + 40 + 4 * len(colours)
    with open(path, "wb") as f:
        f.write(struct.pack("<2sIHHI", b"BM", offset + image_bytes, 0, 0, offset))
        f.write(struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 0, image_bytes, 2835, 2835, 256, 0))
        for red, green, blue in colours:
            f.write(struct.pack("<BBBB", blue, green, red, 0))
        for y in range(HEIGHT - 1, -1, -1):  # bottom-up rows
            row = bytes(pixel(x, y) for x in range(WIDTH))
            f.write(row + b"\0" * (row_bytes - WIDTH))


if __name__ == "__main__":
    write_bmp("Logo.bmp")
