#!/usr/bin/env python3
"""Draws the route map's four overlay icons (not part of the build): the Allied and Axis airbase planes
and the take-off and landing marks, 32 x 32 pixels with a transparent background, into
resources/pictures. Run it again only to change the pixel art."""
import sys
from pathlib import Path

from make_pictures import Canvas, png_bytes, write

SIZE = 32
CLEAR, BLACK, WHITE = (0, 0, 0, 0), (0, 0, 0, 255), (255, 255, 255, 255)


def write_png(path, pixels):
    canvas = Canvas(SIZE, SIZE, alpha=0)
    for y, row in enumerate(pixels):
        for x, (r, g, b, a) in enumerate(row):
            i = y * SIZE + x
            canvas.r[i], canvas.g[i], canvas.b[i], canvas.a[i] = r, g, b, a
    write(str(path), png_bytes(canvas))


def plane_shape(x, y):
    """An aircraft seen from above, nose to the left."""
    fuselage = 14 <= y <= 17 and 3 <= x <= 28 or 15 <= y <= 16 and x == 2
    wings = 9 <= x <= 15 and abs(y - 15.5) <= 12 - (x - 9)
    tail = 23 <= x <= 27 and abs(y - 15.5) <= 2 + (x - 23) * 1.2
    return fuselage or wings or tail


def plane(fill):
    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if not plane_shape(x, y):
                continue
            edge = any(not (0 <= x + dx < SIZE and 0 <= y + dy < SIZE and plane_shape(x + dx, y + dy))
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            pixels[y][x] = BLACK if edge else fill
    return pixels


def mark(apex_up):
    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]
    for y in range(4, 28):
        for x in range(4, 28):
            border = x in (4, 5, 26, 27) or y in (4, 5, 26, 27)
            row = y - 9 if apex_up else 22 - y
            triangle = 0 <= row <= 13 and abs(x - 15.5) <= row * 0.5 + 0.5
            pixels[y][x] = BLACK if border or triangle else WHITE
    return pixels


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent / "resources" / "pictures")
    write_png(folder / "RedPlane.png", plane((255, 0, 0, 255)))
    write_png(folder / "BluePlane.png", plane((0, 0, 255, 255)))
    write_png(folder / "TakeOffMark.png", mark(apex_up=True))
    write_png(folder / "LandingMark.png", mark(apex_up=False))


if __name__ == "__main__":
    main()
