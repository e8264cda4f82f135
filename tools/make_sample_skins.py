#!/usr/bin/env python3
"""Draws the skin pictures of the sample simulator (tests/fixtures/simulator/PaintSchemes/Skins).

The sample simulator that scripts/run starts the program against has a skin folder for the default
aircraft of each plane list's first map and for its one aircraft the catalogue does not know, so that the
skins windows show something there. Each skin is a small 24-bit bitmap of a camouflage drawn from two or
three colours; the output is the same on every run and is committed.

Run from anywhere:  python3 tools/make_sample_skins.py
"""

import math
import os
import struct

SKINS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures", "simulator",
                     "PaintSchemes", "Skins")
SIZE = 64

# Folder, file, colours (red, green, blue) from the ground up, and how large the pattern's patches are.
PAINT_SCHEMES = [
    ("A-20C", "Olive Drab.bmp", [(0x5b, 0x5e, 0x3a), (0x4a, 0x4d, 0x30), (0x8c, 0x8c, 0x84)], 9.0),
    ("A-20C", "Desert Scheme.bmp", [(0xc2, 0xa2, 0x6e), (0x8a, 0x6a, 0x45), (0xa8, 0xb4, 0xc0)], 12.0),
    ("A-20G", "Olive Drab.bmp", [(0x55, 0x5a, 0x38), (0x44, 0x48, 0x2c), (0x90, 0x92, 0x8a)], 10.0),
    ("A-20G", "Pacific Blue.bmp", [(0x3b, 0x52, 0x6c), (0x2c, 0x3e, 0x55), (0xd8, 0xd8, 0xd2)], 8.0),
    ("B-25J-1NA", "Natural Metal.bmp", [(0xb4, 0xb8, 0xbc), (0x9c, 0xa0, 0xa6), (0xc8, 0xcc, 0xd0)], 14.0),
    ("B-25J-1NA", "Olive Drab.bmp", [(0x58, 0x5c, 0x39), (0x47, 0x4a, 0x2e), (0x8e, 0x8e, 0x86)], 11.0),
    ("FaireyBattle", "Dark Earth.bmp", [(0x6b, 0x5a, 0x3c), (0x4a, 0x55, 0x33), (0xa0, 0xa8, 0xa0)], 10.0),
    ("FaireyBattle", "Night.bmp", [(0x1c, 0x1c, 0x1e), (0x2a, 0x2a, 0x2c), (0x3a, 0x3a, 0x3e)], 7.0),
]


def colour_at(x, y, colours, patch):
    """The upper side's camouflage over the lower side's colour below the picture's last quarter."""
    if y >= SIZE * 3 // 4:
        return colours[2]
    wave = math.sin(x / patch) + math.sin((x + 2 * y) / (patch * 1.7)) + math.cos(y / (patch * 0.8))
    return colours[0] if wave > 0 else colours[1]


def bmp_bytes(pixel):
    """A 24-bit bottom-up BMP of SIZE by SIZE pixels."""
    rows = bytearray()
    for y in range(SIZE - 1, -1, -1):
        for x in range(SIZE):
            r, g, b = pixel(x, y)
            rows += bytes((b, g, r))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return header + info + bytes(rows)


def main():
    for folder, name, colours, patch in PAINT_SCHEMES:
        os.makedirs(os.path.join(SKINS, folder), exist_ok=True)
        with open(os.path.join(SKINS, folder, name), "wb") as out:
            out.write(bmp_bytes(lambda x, y: colour_at(x, y, colours, patch)))


if __name__ == "__main__":
    main()
