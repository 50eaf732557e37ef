#!/usr/bin/env python3
"""Writes the small inputs of CheckHostCommandLine.cmake: a 32 x 24 RGB image whose samples name
their place, a grey mask that selects its left half, and a 12-byte EXIF block (a TIFF header and
an empty first IFD)."""
import os
import struct
import zlib


def write_png(path, width, height, planes, sample):
    colour_type = 0 if planes == 1 else 2
    rows = b"".join(
        b"\0" + bytes(sample(x, y, p) for x in range(width) for p in range(planes)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
                   chunk(b"IEND", b""))


here = os.path.dirname(os.path.abspath(__file__))
write_png(os.path.join(here, "host-cli-input.png"), 32, 24, 3, lambda x, y, p: (x * 7 + y * 3 + p * 50) % 256)
write_png(os.path.join(here, "host-cli-mask.png"), 32, 24, 1, lambda x, y, p: 255 if x < 16 else 0)
with open(os.path.join(here, "host-cli-exif.bin"), "wb") as file:
    file.write(b"II*\0" + struct.pack("<I", 8) + struct.pack("<H", 0) + b"\0\0")
