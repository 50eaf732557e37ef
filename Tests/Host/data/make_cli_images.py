#!/usr/bin/env python3
"""Writes the small inputs of CheckHostCommandLine.cmake: a 32 x 24 RGB image whose samples name
their place (8-bit, and 16-bit), a grey mask that selects its left half, a 12-byte EXIF block (a
TIFF header and an empty first IFD), and the header of a 16-bit RGB image of 32767 x 32767 pixels
(far beyond a 32-bit process's memory) without its pixels."""
import os
import struct
import zlib


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def write_png(path, width, height, planes, sample, depth=8, pixels=True):
    colour_type = 0 if planes == 1 else 2
    pack = (lambda v: bytes([v])) if depth == 8 else (lambda v: struct.pack(">H", v))
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    data = b""
    if pixels:
        rows = b"".join(b"\0" + b"".join(pack(sample(x, y, p)) for x in range(width) for p in range(planes))
                        for y in range(height))
        data = chunk(b"IDAT", zlib.compress(rows))
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + data + chunk(b"IEND", b""))


here = os.path.dirname(os.path.abspath(__file__))
write_png(os.path.join(here, "host-cli-input.png"), 32, 24, 3, lambda x, y, p: (x * 7 + y * 3 + p * 50) % 256)
write_png(os.path.join(here, "host-cli-input16.png"), 32, 24, 3, lambda x, y, p: (x * 7 + y * 3 + p * 50) * 97,
          depth=16)
write_png(os.path.join(here, "host-cli-huge.png"), 32767, 32767, 3, None, depth=16, pixels=False)
write_png(os.path.join(here, "host-cli-mask.png"), 32, 24, 1, lambda x, y, p: 255 if x < 16 else 0)
with open(os.path.join(here, "host-cli-exif.bin"), "wb") as file:
    file.write(b"II*\0" + struct.pack("<I", 8) + struct.pack("<H", 0) + b"\0\0")
