#!/usr/bin/env python3
"""Draws Sortiva's window pictures and writes them under resources/pictures/.

Everything is drawn from code with the standard library alone, so the output is the same on every run:
the main window's front picture, its corner icons, the picture-button faces, the advanced options'
attack-assignment picture and formation icons, the fleet editor's water, group icons and mouse pointer,
the pictures for screens that
are not at 96 pixels per inch ("120DPI Sup Files") and the mission background picture "background.tga".

Run from anywhere:  python3 tools/make_pictures.py
"""

import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "pictures")
HIGH_DENSITY = os.path.join(ROOT, "120DPI Sup Files")


# ---------------------------------------------------------------------------------------------- colours

def hexcolour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


NIGHT = hexcolour("#070b13")
NAVY = hexcolour("#0c1524")
PANEL = hexcolour("#0f1a2a")
STEEL = hexcolour("#2e4259")
STEEL_LIGHT = hexcolour("#6f8aa6")
SKY_TOP = hexcolour("#0b1830")
SKY_LOW = hexcolour("#23415c")
GROUND = hexcolour("#080d14")
AMBER = hexcolour("#d2a857")
SILVER = hexcolour("#d5dee8")
MUTED = hexcolour("#5f7a96")


# ---------------------------------------------------------------------------------------------- canvas

class Canvas:
    """An RGB picture with an optional alpha channel; colours are floats from 0 to 255."""

    def __init__(self, width, height, colour=(0, 0, 0), alpha=None):
        self.width = width
        self.height = height
        self.r = [float(colour[0])] * (width * height)
        self.g = [float(colour[1])] * (width * height)
        self.b = [float(colour[2])] * (width * height)
        self.a = None if alpha is None else [float(alpha)] * (width * height)

    def blend(self, index, colour, amount):
        """Paints `colour` over the pixel with the given opacity."""
        if amount <= 0:
            return
        amount = min(1.0, amount)
        if self.a is None:
            keep = 1 - amount
            self.r[index] = self.r[index] * keep + colour[0] * amount
            self.g[index] = self.g[index] * keep + colour[1] * amount
            self.b[index] = self.b[index] * keep + colour[2] * amount
            return
        below = self.a[index] / 255.0 * (1 - amount)
        total = amount + below
        self.r[index] = (colour[0] * amount + self.r[index] * below) / total
        self.g[index] = (colour[1] * amount + self.g[index] * below) / total
        self.b[index] = (colour[2] * amount + self.b[index] * below) / total
        self.a[index] = total * 255.0

    def gradient(self, x0, y0, x1, y1, top, bottom, amount=1.0):
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.width, int(math.ceil(x1))), min(self.height, int(math.ceil(y1)))
        span = max(1, y1 - y0 - 1)
        for y in range(y0, y1):
            colour = mix(top, bottom, (y - y0) / span)
            row = y * self.width
            for x in range(x0, x1):
                self.blend(row + x, colour, amount)

    def glow(self, cx, cy, rx, ry, colour, strength):
        x0, x1 = max(0, int(cx - rx)), min(self.width, int(cx + rx) + 1)
        y0, y1 = max(0, int(cy - ry)), min(self.height, int(cy + ry) + 1)
        for y in range(y0, y1):
            dy = (y + 0.5 - cy) / ry
            row = y * self.width
            for x in range(x0, x1):
                dx = (x + 0.5 - cx) / rx
                d = dx * dx + dy * dy
                if d < 1:
                    self.blend(row + x, colour, strength * (1 - d) ** 2)

    def polygons(self, shapes, colour, amount=1.0, sub=4):
        """Fills the union of polygons (even-odd rule) with anti-aliased edges. `colour` is a colour or a
        function giving the colour of a row from its y."""
        colour_at = colour if callable(colour) else (lambda y: colour)
        edges = []
        min_y, max_y = float("inf"), float("-inf")
        min_x, max_x = float("inf"), float("-inf")
        for points in shapes:
            for i, (xa, ya) in enumerate(points):
                xb, yb = points[(i + 1) % len(points)]
                if ya != yb:
                    edges.append((xa, ya, xb, yb))
                min_y, max_y = min(min_y, ya), max(max_y, ya)
                min_x, max_x = min(min_x, xa), max(max_x, xa)
        if not edges:
            return
        x0, x1 = max(0, int(math.floor(min_x))), min(self.width, int(math.ceil(max_x)) + 1)
        y0, y1 = max(0, int(math.floor(min_y))), min(self.height, int(math.ceil(max_y)) + 1)
        if x0 >= x1:
            return
        for y in range(y0, y1):
            cover = [0.0] * (x1 - x0)
            for k in range(sub):
                sy = y + (k + 0.5) / sub
                xs = []
                for xa, ya, xb, yb in edges:
                    if (ya <= sy < yb) or (yb <= sy < ya):
                        xs.append(xa + (sy - ya) * (xb - xa) / (yb - ya))
                xs.sort()
                for i in range(0, len(xs) - 1, 2):
                    a, b = max(xs[i], x0), min(xs[i + 1], x1)
                    if b <= a:
                        continue
                    ia, ib = int(math.floor(a)), int(math.floor(b))
                    if ia == ib:
                        cover[ia - x0] += (b - a) / sub
                        continue
                    cover[ia - x0] += (ia + 1 - a) / sub
                    for i2 in range(ia + 1, ib):
                        cover[i2 - x0] += 1.0 / sub
                    if ib < x1:
                        cover[ib - x0] += (b - ib) / sub
            row = y * self.width
            row_colour = colour_at(y + 0.5)
            for i, c in enumerate(cover):
                if c > 0:
                    self.blend(row + x0 + i, row_colour, amount * min(1.0, c))

    def polygon(self, points, colour, amount=1.0):
        self.polygons([points], colour, amount)

    def line(self, xa, ya, xb, yb, width, colour, amount=1.0):
        length = math.hypot(xb - xa, yb - ya)
        if length == 0:
            return
        nx, ny = -(yb - ya) / length * width / 2, (xb - xa) / length * width / 2
        self.polygon([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)], colour,
                     amount)

    def rect(self, x0, y0, x1, y1, colour, amount=1.0):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour, amount)

    def frame(self, x0, y0, x1, y1, width, colour, amount=1.0):
        outer = rounded_rect(x0, y0, x1, y1, 0)
        inner = rounded_rect(x0 + width, y0 + width, x1 - width, y1 - width, 0)
        self.polygons([outer, inner], colour, amount)

    def pixels_rgb(self):
        out = bytearray()
        for i in range(self.width * self.height):
            out += bytes((clamp(self.r[i]), clamp(self.g[i]), clamp(self.b[i])))
        return out


def clamp(value):
    return max(0, min(255, int(round(value))))


def rounded_rect(x0, y0, x1, y1, radius, steps=8):
    if radius <= 0:
        return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    points = []
    corners = [(x1 - radius, y0 + radius, -90), (x1 - radius, y1 - radius, 0), (x0 + radius, y1 - radius, 90),
               (x0 + radius, y0 + radius, 180)]
    for cx, cy, start in corners:
        for s in range(steps + 1):
            angle = math.radians(start + 90 * s / steps)
            points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def vertical(top, bottom, y0, y1):
    """A colour function running from `top` at y0 to `bottom` at y1."""
    return lambda y: mix(top, bottom, max(0.0, min(1.0, (y - y0) / (y1 - y0))))


def rounded_frame(canvas, x0, y0, x1, y1, radius, width, colour, amount=1.0):
    canvas.polygons([rounded_rect(x0, y0, x1, y1, radius),
                     rounded_rect(x0 + width, y0 + width, x1 - width, y1 - width, max(0, radius - width))],
                    colour, amount)


class Random:
    """A small linear congruential generator, so the scattered stars are the same on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % (1 << 31)
        return self.state / (1 << 31)


# ---------------------------------------------------------------------------------------------- lettering

GLYPHS = {
    "A": ".XXX.|X...X|X...X|XXXXX|X...X|X...X|X...X",
    "B": "XXXX.|X...X|X...X|XXXX.|X...X|X...X|XXXX.",
    "C": ".XXX.|X...X|X....|X....|X....|X...X|.XXX.",
    "D": "XXXX.|X...X|X...X|X...X|X...X|X...X|XXXX.",
    "E": "XXXXX|X....|X....|XXXX.|X....|X....|XXXXX",
    "F": "XXXXX|X....|X....|XXXX.|X....|X....|X....",
    "G": ".XXX.|X...X|X....|X.XXX|X...X|X...X|.XXXX",
    "H": "X...X|X...X|X...X|XXXXX|X...X|X...X|X...X",
    "I": ".XXX.|..X..|..X..|..X..|..X..|..X..|.XXX.",
    "J": "..XXX|...X.|...X.|...X.|...X.|X..X.|.XX..",
    "K": "X...X|X..X.|X.X..|XX...|X.X..|X..X.|X...X",
    "L": "X....|X....|X....|X....|X....|X....|XXXXX",
    "M": "X...X|XX.XX|X.X.X|X.X.X|X...X|X...X|X...X",
    "N": "X...X|X...X|XX..X|X.X.X|X..XX|X...X|X...X",
    "O": ".XXX.|X...X|X...X|X...X|X...X|X...X|.XXX.",
    "P": "XXXX.|X...X|X...X|XXXX.|X....|X....|X....",
    "Q": ".XXX.|X...X|X...X|X...X|X.X.X|X..X.|.XX.X",
    "R": "XXXX.|X...X|X...X|XXXX.|X.X..|X..X.|X...X",
    "S": ".XXXX|X....|X....|.XXX.|....X|....X|XXXX.",
    "T": "XXXXX|..X..|..X..|..X..|..X..|..X..|..X..",
    "U": "X...X|X...X|X...X|X...X|X...X|X...X|.XXX.",
    "V": "X...X|X...X|X...X|X...X|X...X|.X.X.|..X..",
    "W": "X...X|X...X|X...X|X.X.X|X.X.X|X.X.X|.X.X.",
    "X": "X...X|X...X|.X.X.|..X..|.X.X.|X...X|X...X",
    "Y": "X...X|X...X|.X.X.|..X..|..X..|..X..|..X..",
    "Z": "XXXXX|....X|...X.|..X..|.X...|X....|XXXXX",
    "0": ".XXX.|X...X|X..XX|X.X.X|XX..X|X...X|.XXX.",
    "1": "..X..|.XX..|..X..|..X..|..X..|..X..|.XXX.",
    "2": ".XXX.|X...X|....X|...X.|..X..|.X...|XXXXX",
    "3": "XXXX.|....X|....X|.XXX.|....X|....X|XXXX.",
    "4": "...X.|..XX.|.X.X.|X..X.|XXXXX|...X.|...X.",
    "5": "XXXXX|X....|XXXX.|....X|....X|X...X|.XXX.",
    "6": ".XXX.|X....|X....|XXXX.|X...X|X...X|.XXX.",
    "7": "XXXXX|....X|...X.|..X..|.X...|.X...|.X...",
    "8": ".XXX.|X...X|X...X|.XXX.|X...X|X...X|.XXX.",
    "9": ".XXX.|X...X|X...X|.XXXX|....X|....X|.XXX.",
    "-": ".....|.....|.....|.XXX.|.....|.....|.....",
    " ": ".....|.....|.....|.....|.....|.....|.....",
}


def text_shapes(text, x, y, cell, spacing=1):
    """The squares of a text in the block letters, `cell` wide each, starting at x, y."""
    shapes = []
    for character in text:
        rows = GLYPHS[character].split("|")
        for row, pattern in enumerate(rows):
            for column, mark in enumerate(pattern):
                if mark == "X":
                    left, top = x + column * cell, y + row * cell
                    shapes.append([(left, top), (left + cell, top), (left + cell, top + cell), (left, top + cell)])
        x += (5 + spacing) * cell
    return shapes


def text_width(text, cell, spacing=1):
    return len(text) * (5 + spacing) * cell - spacing * cell


def draw_text(canvas, text, x, y, cell, colour, shadow=None, amount=1.0):
    if shadow is not None:
        offset = max(1.0, cell * 0.3)
        canvas.polygons(text_shapes(text, x + offset, y + offset, cell), shadow, 0.8 * amount)
    canvas.polygons(text_shapes(text, x, y, cell), colour, amount)


# ---------------------------------------------------------------------------------------------- motifs

# A single-engine fighter seen from the side, nose to the right, in a box of 1 by 0.5.
FUSELAGE = [(1.00, 0.245), (0.97, 0.213), (0.93, 0.196), (0.80, 0.186), (0.70, 0.186), (0.52, 0.196),
            (0.30, 0.214), (0.06, 0.233), (0.00, 0.243), (0.03, 0.262), (0.30, 0.282), (0.55, 0.296),
            (0.60, 0.313), (0.68, 0.313), (0.72, 0.298), (0.90, 0.288), (0.97, 0.276)]
CANOPY = [(0.705, 0.190), (0.67, 0.150), (0.61, 0.138), (0.55, 0.150), (0.515, 0.197)]
FIN = [(0.02, 0.240), (0.035, 0.140), (0.06, 0.106), (0.10, 0.110), (0.14, 0.160), (0.17, 0.222)]
TAILPLANE = [(0.03, 0.250), (0.17, 0.245), (0.18, 0.258), (0.04, 0.263)]
WING = [(0.50, 0.280), (0.78, 0.274), (0.80, 0.290), (0.52, 0.306)]


def aircraft(canvas, x, y, length, colour, canopy_colour, amount=1.0, angle=0.0):
    """Draws the fighter with its nose to the right; `angle` in degrees climbs the nose."""
    turn = math.radians(-angle)
    cos_a, sin_a = math.cos(turn), math.sin(turn)

    def place(points):
        out = []
        for px, py in points:
            dx, dy = (px - 0.5) * length, (py - 0.25) * length * 1.35
            out.append((x + dx * cos_a - dy * sin_a, y + dx * sin_a + dy * cos_a))
        return out

    for part in (FUSELAGE, FIN, TAILPLANE, WING):
        canvas.polygons([place(part)], colour, amount)
    canvas.polygons([place(CANOPY)], canopy_colour, amount)
    # The turning propeller: a faint disc in front of the nose.
    nose = place([(1.005, 0.245)])[0]
    disc = [(nose[0] + 0.012 * length * math.cos(a * math.pi / 12),
             nose[1] + 0.11 * length * math.sin(a * math.pi / 12)) for a in range(24)]
    canvas.polygon(disc, canopy_colour, 0.35 * amount)


def stars(canvas, x0, y0, x1, y1, count, seed, amount):
    random = Random(seed)
    for _ in range(count):
        x = x0 + random.next() * (x1 - x0)
        y = y0 + random.next() * (y1 - y0)
        size = 0.6 + random.next() * 0.9
        canvas.rect(x, y, x + size, y + size, SILVER, amount * (0.3 + 0.7 * random.next()))


def ground_grid(canvas, x0, x1, horizon, bottom, vanish_x, colour, amount):
    """Perspective lines of a map grid running from the horizon to the bottom edge."""
    for i in range(-12, 13):
        canvas.line(vanish_x + i * 6, horizon, vanish_x + i * 70, bottom, 0.8, colour, amount)
    depth = 1.0
    while True:
        y = horizon + (bottom - horizon) * (1 - 1 / depth) + 2
        if y >= bottom:
            break
        canvas.line(x0, y, x1, y, 0.8, colour, amount * min(1.0, (y - horizon) / 40))
        depth *= 1.35


# ---------------------------------------------------------------------------------------------- pictures

def front_page(scale):
    """The main window's front picture: 742 by 522 pixels at 96 dpi, `scale` times that otherwise.

    The window's controls stand on it: the title bar across the top, the editor on the left (the
    Environment box, the plane list, the mission and the player's flight), the launcher commands on the
    right, and the version in the bottom right corner.
    """
    s = scale
    width, height = int(round(742 * s)), int(round(522 * s))
    c = Canvas(width, height, NIGHT)
    c.gradient(0, 0, width, height, NAVY, NIGHT)

    # Right: the sky over a map grid, with the program's name.
    horizon = 300 * s
    c.gradient(352 * s, 46 * s, width, horizon, SKY_TOP, SKY_LOW)
    c.gradient(352 * s, horizon, width, height, hexcolour("#101a26"), GROUND)
    c.glow(560 * s, horizon, 260 * s, 34 * s, AMBER, 0.35)
    stars(c, 356 * s, 50 * s, width - 4 * s, 230 * s, 70, 1946, 0.55)
    ground_grid(c, 352 * s, width, horizon, height, 560 * s, STEEL_LIGHT, 0.18)
    c.line(352 * s, horizon, width, horizon, 1.0 * s, AMBER, 0.45)
    for i in range(3):
        c.line(372 * s, (186 + i * 5) * s, 446 * s, (176 + i * 4) * s, (1.2 - 0.3 * i) * s, SILVER, 0.10)
    aircraft(c, 482 * s, 170 * s, 92 * s, hexcolour("#03060b"), hexcolour("#3d5b78"), 1.0, angle=6)

    # The pictures are the same in every interface language, so they carry no words but the program's
    # name: what the parts of the window are, their translated captions tell.
    name_cell = 7 * s
    name_x = 372 * s
    draw_text(c, "SORTIVA", name_x, 66 * s, name_cell, SILVER, shadow=hexcolour("#02040a"))
    c.line(name_x, 124 * s, name_x + text_width("SORTIVA", name_cell), 124 * s, 1.0 * s, STEEL_LIGHT, 0.6)

    # The launcher's panel behind the four commands.
    panel = rounded_rect(500 * s, 188 * s, 738 * s, 404 * s, 8 * s)
    c.polygon(panel, hexcolour("#060a11"), 0.72)
    rounded_frame(c, 500 * s, 188 * s, 738 * s, 404 * s, 8 * s, 1.0 * s, STEEL, 0.9)

    # Left: the editor's panel.
    c.polygon(rounded_rect(4 * s, 52 * s, 346 * s, 516 * s, 8 * s), PANEL, 0.92)
    rounded_frame(c, 4 * s, 52 * s, 346 * s, 516 * s, 8 * s, 1.0 * s, STEEL, 1.0)
    # The player's flight below the line.
    c.line(12 * s, 352 * s, 338 * s, 352 * s, 1.0 * s, STEEL, 0.9)

    # The title bar.
    c.gradient(0, 0, width, 44 * s, hexcolour("#16233a"), hexcolour("#0b1422"))
    c.line(0, 44.5 * s, width, 44.5 * s, 1.0 * s, STEEL, 1.0)
    draw_text(c, "SORTIVA", 42 * s, 15 * s, 2.0 * s, SILVER)
    return c


def corner_icon(french):
    """The badge in the top left corner, 36 by 55 pixels; the French one carries a tricolour bar."""
    c = Canvas(36, 55, (0, 0, 0), alpha=0)
    c.polygon(rounded_rect(4, 4, 34, 53, 5), vertical(hexcolour("#28415f"), hexcolour("#111c2c"), 4, 53))
    rounded_frame(c, 4, 4, 34, 53, 5, 1.2, STEEL_LIGHT)
    # A pair of wings around a disc.
    c.polygon([(8, 21), (17, 18), (17, 22), (10, 24)], SILVER)
    c.polygon([(30, 21), (21, 18), (21, 22), (28, 24)], SILVER)
    disc = [(19 + 4.2 * math.cos(a * math.pi / 16), 20 + 4.2 * math.sin(a * math.pi / 16)) for a in range(32)]
    c.polygon(disc, AMBER)
    if french:
        c.rect(9, 36, 15.5, 44, hexcolour("#2b4aa0"))
        c.rect(15.5, 36, 22.5, 44, SILVER)
        c.rect(22.5, 36, 29, 44, hexcolour("#b3343a"))
    else:
        c.rect(9, 37, 29, 39, STEEL_LIGHT)
        c.rect(12, 41, 26, 43, STEEL_LIGHT)
    return c


def button_face(red, pressed):
    """A picture button, 33 by 37 pixels (495 by 555 twips): a bevelled plate with a mark."""
    c = Canvas(33, 37, (0, 0, 0), alpha=0)
    light, dark = (hexcolour("#8a3434"), hexcolour("#3a1010")) if red else (hexcolour("#3f5b7a"), hexcolour("#16222f"))
    top, bottom = (dark, light) if pressed else (light, dark)
    c.polygon(rounded_rect(2, 3, 31, 34, 6), vertical(top, bottom, 3, 34))
    hi, lo = (hexcolour("#0a0f16"), STEEL_LIGHT) if pressed else (STEEL_LIGHT, hexcolour("#05080c"))
    if red:
        hi, lo = (hexcolour("#1d0606"), hexcolour("#c46a6a")) if pressed else (hexcolour("#c46a6a"), hexcolour("#1d0606"))
    c.polygons([rounded_rect(2, 3, 31, 34, 6), rounded_rect(3.2, 4.2, 31, 34, 5)], hi, 0.9)
    c.polygons([rounded_rect(2, 3, 31, 34, 6), rounded_rect(2, 3, 29.8, 32.8, 5)], lo, 0.9)
    shift = 1 if pressed else 0
    mark = SILVER
    if red:
        cx, cy = 16.5 + shift, 18.5 + shift
        c.line(cx - 5, cy - 5, cx + 5, cy + 5, 2.4, mark)
        c.line(cx - 5, cy + 5, cx + 5, cy - 5, 2.4, mark)
    else:
        c.polygon([(13 + shift, 12 + shift), (22 + shift, 18.5 + shift), (13 + shift, 25 + shift)], mark)
    return c


# The click areas of the eight flight groups on the attack-assignment picture, in twips: left, top, width.
ASSIGNMENT_ICONS = {
    "Plyr1": (5737, 2520, 480), "Plyr2": (5737, 990, 480), "Plyr3": (5737, 3960, 480), "Plyr4": (7747, 3330, 480),
    "AI1": (2730, 2520, 555), "AI2": (2730, 960, 555), "AI3": (2730, 3960, 555), "AI4": (997, 3330, 480),
}
PLAYER_RED = hexcolour("#de4b14")
AI_GREEN = hexcolour("#80ff80")

# A fighter seen from above, nose to the right, in a box of 1 by 1.
TOP_VIEW = [(1.00, 0.50), (0.92, 0.44), (0.66, 0.43), (0.60, 0.06), (0.50, 0.06), (0.46, 0.43), (0.16, 0.45),
            (0.10, 0.28), (0.03, 0.28), (0.05, 0.50), (0.03, 0.72), (0.10, 0.72), (0.16, 0.55), (0.46, 0.57),
            (0.50, 0.94), (0.60, 0.94), (0.66, 0.57), (0.92, 0.56)]


def top_view(canvas, x, y, size, colour, facing_left, amount=1.0):
    points = [((1 - px) if facing_left else px, py) for px, py in TOP_VIEW]
    canvas.polygon([(x + px * size, y + py * size) for px, py in points], colour, amount)


def attack_assign_panel():
    """The attack-assignment picture of the advanced options, 633 by 362 pixels: the AI's groups on the
    left facing right, the player's on the right facing left, each icon under its click area."""
    c = Canvas(633, 362, NIGHT)
    c.gradient(0, 0, 633, 362, hexcolour("#141d2b"), hexcolour("#090e16"))
    for x in range(0, 633, 25):
        c.line(x + 0.5, 0, x + 0.5, 362, 0.8, STEEL, 0.25)
    for y in range(0, 362, 25):
        c.line(0, y + 0.5, 633, y + 0.5, 0.8, STEEL, 0.25)
    c.rect(0, 0, 316, 362, hexcolour("#1f6a2e"), 0.12)
    c.rect(316, 0, 633, 362, hexcolour("#7a2020"), 0.12)
    c.line(316.5, 30, 316.5, 350, 1.0, STEEL_LIGHT, 0.35)
    for group, (left, top, width) in ASSIGNMENT_ICONS.items():
        player = group.startswith("Plyr")
        x, y, w = left / 15, top / 15, width / 15
        colour = PLAYER_RED if player else AI_GREEN
        c.polygon(rounded_rect(x, y, x + w, y + 32, 4), hexcolour("#05080c"), 0.7)
        rounded_frame(c, x, y, x + w, y + 32, 4, 1.0, colour, 0.8)
        top_view(c, x + (w - 26) / 2, y + 3, 26, colour, facing_left=player)
    c.frame(0, 0, 633, 362, 1.0, STEEL_LIGHT, 0.8)
    return c


def formation_icon(player, place):
    """A group of a formation frame, 32 by 32 pixels, seen from behind: "High" carries a climb mark above
    it, "Low" a level bar beneath it, the lead and group 4 neither."""
    colour = PLAYER_RED if player else AI_GREEN
    c = Canvas(32, 32, (0, 0, 0), alpha=0)
    c.polygon([(2, 17), (14, 15), (18, 15), (30, 17), (30, 19), (18, 19), (14, 19), (2, 19)], colour)
    disc = [(16 + 3.4 * math.cos(a * math.pi / 12), 17 + 3.4 * math.sin(a * math.pi / 12)) for a in range(24)]
    c.polygon(disc, colour)
    c.polygon([(15, 14), (16, 8), (17, 14)], colour)
    c.polygon([(11, 20), (21, 20), (21, 21.5), (11, 21.5)], colour, 0.8)
    if place == "High":
        c.polygon([(16, 1), (22, 6.5), (19, 6.5), (19, 7.5), (13, 7.5), (13, 6.5), (10, 6.5)], SILVER)
    elif place == "Low":
        c.rect(6, 27, 26, 29, SILVER)
    return c


def naval_water(scale):
    """The fleet editor's water, 950 by 545 pixels times `scale`: a pale grey sea with the rows of the swell
    and a few ships with their wakes, never darker than WATER_DARKEST so that the fleet drawn over it stays
    readable."""
    width, height = round(950 * scale), round(545 * scale)
    c = Canvas(width, height, (226, 226, 226))
    c.gradient(0, 0, width, height, (234, 234, 234), (214, 214, 214))
    random = Random(31)
    step = 14 * scale
    row = 0.0
    while row < height:
        phase = random.next() * 6.28
        points = [(x, row + 6 * scale + 2.2 * scale * math.sin(x / (37.0 * scale) + phase))
                  for x in range(0, width + 1, 10)]
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            c.line(xa, ya, xb, yb, 0.9 * scale, (196, 196, 196), 0.45)
        row += step
    # Ships at sea, bow to the left: (x, y, length) in pixels of the 950 by 545 picture.
    for sx, sy, length in ((120, 70, 90), (700, 95, 60), (380, 470, 120), (820, 420, 80), (210, 300, 50)):
        x, y, n = sx * scale, sy * scale, length * scale
        for k in range(3):
            c.line(x + n, y + k * 2 * scale, x + n * (2.2 + k * 0.4), y + (k - 1) * 6 * scale, 1.2 * scale,
                   (246, 246, 246), 0.8)
        c.polygon([(x, y), (x + n * 0.12, y - n * 0.06), (x + n, y - n * 0.06), (x + n * 0.96, y + n * 0.05),
                   (x + n * 0.1, y + n * 0.05)], WATER_SHIP)
        c.rect(x + n * 0.35, y - n * 0.14, x + n * 0.6, y - n * 0.06, WATER_SHIP)
        c.rect(x + n * 0.44, y - n * 0.22, x + n * 0.52, y - n * 0.14, WATER_SHIP)
    return c


# The darkest grey of the water picture (its ships); the water test checks no pixel is darker.
WATER_SHIP = (172, 172, 172)
WATER_DARKEST = 160


def group_icon(colour, facing_left):
    """A flight group's icon on the fleet picture, 32 by 32 pixels on a transparent background: an
    aircraft seen from above, its body in exactly `colour` with a black outline one pixel wide, hard-edged,
    the nose to the left or to the right."""
    c = Canvas(32, 32, (0, 0, 0), alpha=0)
    points = [(2 + ((1 - px) if facing_left else px) * 28, 2 + py * 28) for px, py in TOP_VIEW]

    def inside(x, y):
        crossings = False
        for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
            if (ya <= y < yb or yb <= y < ya) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                crossings = not crossings
        return crossings

    body = [[inside(x + 0.5, y + 0.5) for x in range(32)] for y in range(32)]
    for y in range(32):
        for x in range(32):
            near = any(body[y + dy][x + dx] for dy in (-1, 0, 1) for dx in (-1, 0, 1)
                       if 0 <= y + dy < 32 and 0 <= x + dx < 32)
            if body[y][x] or near:
                i = y * 32 + x
                c.r[i], c.g[i], c.b[i] = colour if body[y][x] else (0, 0, 0)
                c.a[i] = 255.0
    return c


def fleet_pointer():
    """The fleet editor's mouse pointer, 32 by 32 pixels: a black cross with a white rim whose centre is
    the pointer's spot, on a transparent background."""
    c = Canvas(32, 32, (0, 0, 0), alpha=0)
    for width, colour in ((4, (255, 255, 255)), (2, (0, 0, 0))):
        c.line(16, 3, 16, 29, width, colour)
        c.line(3, 16, 29, 16, width, colour)
    return c


def description_background():
    """The mission description's background, 480 by 360 pixels, in shades of one blue-grey."""
    c = Canvas(480, 360, (0, 0, 0))
    c.gradient(0, 0, 480, 360, (70, 70, 70), (18, 18, 18))
    for x in range(0, 480, 30):
        c.line(x + 0.5, 0, x + 0.5, 360, 0.8, (110, 110, 110), 0.25)
    for y in range(0, 360, 30):
        c.line(0, y + 0.5, 480, y + 0.5, 0.8, (110, 110, 110), 0.25)
    aircraft(c, 330, 250, 220, (40, 40, 40), (95, 95, 95), 0.8, angle=4)
    c.frame(0, 0, 480, 360, 2, (150, 150, 150))
    return c


def mission_background():
    """The background of the simulator's briefing for the program's missions, 512 by 384 pixels."""
    c = Canvas(512, 384, NIGHT)
    horizon = 250
    c.gradient(0, 0, 512, horizon, SKY_TOP, SKY_LOW)
    c.gradient(0, horizon, 512, 384, hexcolour("#101a26"), GROUND)
    c.glow(256, horizon, 300, 40, AMBER, 0.35)
    stars(c, 0, 0, 512, 200, 90, 44, 0.5)
    ground_grid(c, 0, 512, horizon, 384, 256, STEEL_LIGHT, 0.16)
    c.line(0, horizon, 512, horizon, 1.0, AMBER, 0.4)
    aircraft(c, 300, 150, 130, hexcolour("#03060b"), hexcolour("#3d5b78"), 1.0, angle=8)
    draw_text(c, "SORTIVA", 24, 336, 3, SILVER, shadow=hexcolour("#02040a"), amount=0.8)
    return c


PURE_RED = (255, 0, 0)
PURE_BLUE = (0, 0, 255)


# ---------------------------------------------------------------------------------------------- files

def png_bytes(canvas):
    rgba = canvas.a is not None
    raw = bytearray()
    for y in range(canvas.height):
        raw.append(0)
        for x in range(canvas.width):
            i = y * canvas.width + x
            raw += bytes((clamp(canvas.r[i]), clamp(canvas.g[i]), clamp(canvas.b[i])))
            if rgba:
                raw.append(clamp(canvas.a[i]))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6 if rgba else 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def tga_bytes(canvas):
    """Uncompressed 24-bit true-colour TGA, rows from the bottom up."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, canvas.width, canvas.height, 24, 0)
    data = bytearray()
    for y in range(canvas.height - 1, -1, -1):
        for x in range(canvas.width):
            i = y * canvas.width + x
            data += bytes((clamp(canvas.b[i]), clamp(canvas.g[i]), clamp(canvas.r[i])))
    return header + bytes(data)


def bmp_bytes_tinted(canvas, dark, light):
    """An 8-bit BMP whose palette runs from `dark` to `light`; the canvas's brightness picks the shade."""
    width, height = canvas.width, canvas.height
    stride = (width + 3) & ~3
    palette = bytearray()
    for i in range(256):
        r, g, b = mix(dark, light, i / 255)
        palette += bytes((clamp(b), clamp(g), clamp(r), 0))
    pixels = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            row.append(clamp(canvas.r[y * width + x]))
        row += bytes(stride - width)
        pixels += row
    offset = 14 + 40 + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels), 3780, 3780, 256, 256)
    return file_header + info + bytes(palette) + bytes(pixels)


# Baseline JPEG (sequential DCT, Huffman tables of the standard's annex, 4:4:4).

ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7,
          14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46,
          53, 60, 61, 54, 47, 55, 62, 63]

LUMA_QUANT = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17,
              22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92, 49, 64, 78,
              87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
CHROMA_QUANT = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99, 47,
                66, 99, 99, 99, 99, 99, 99] + [99] * 32

DC_LUMA_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_CHROMA_BITS = [0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0]
DC_VALUES = list(range(12))
AC_LUMA_BITS = [0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D]
AC_LUMA_VALUES = bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435"
    "363738393a434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a92939495969798"
    "999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4"
    "f5f6f7f8f9fa")
AC_CHROMA_BITS = [0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77]
AC_CHROMA_VALUES = bytes.fromhex(
    "00010203110405213106124151076171132232810814429 1a1b1c109233352f0156272d10a162434e125f11718191a2627282"
    "92a35363738393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a929394"
    "95969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9ea"
    "f2f3f4f5f6f7f8f9fa".replace(" ", ""))


def huffman_codes(bits, values):
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[values[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


def scaled_quant(table, quality):
    scale = 5000 / quality if quality < 50 else 200 - 2 * quality
    return [max(1, min(255, int((q * scale + 50) // 100))) for q in table]


COSINES = [[(math.sqrt(0.5) if u == 0 else 1.0) * 0.5 * math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)]
           for u in range(8)]


def fdct(block):
    rows = []
    for y in range(8):
        line = block[y * 8:y * 8 + 8]
        rows.append([sum(COSINES[u][x] * line[x] for x in range(8)) for u in range(8)])
    out = [0.0] * 64
    for u in range(8):
        column = [rows[y][u] for y in range(8)]
        for v in range(8):
            out[v * 8 + u] = sum(COSINES[v][y] * column[y] for y in range(8))
    return out


class BitWriter:
    def __init__(self):
        self.data = bytearray()
        self.buffer = 0
        self.count = 0

    def write(self, code, length):
        self.buffer = (self.buffer << length) | code
        self.count += length
        while self.count >= 8:
            byte = (self.buffer >> (self.count - 8)) & 0xFF
            self.data.append(byte)
            if byte == 0xFF:
                self.data.append(0)
            self.count -= 8
        self.buffer &= (1 << self.count) - 1

    def flush(self):
        if self.count:
            self.write((1 << (8 - self.count)) - 1, 8 - self.count)


def magnitude(value):
    length = 0 if value == 0 else int(abs(value)).bit_length()
    bits = value if value >= 0 else value + (1 << length) - 1
    return length, bits


def jpeg_bytes(canvas, quality=90):
    assert len(AC_LUMA_VALUES) == 162 and len(AC_CHROMA_VALUES) == 162
    width, height = canvas.width, canvas.height
    quants = [scaled_quant(LUMA_QUANT, quality), scaled_quant(CHROMA_QUANT, quality)]
    dc_codes = [huffman_codes(DC_LUMA_BITS, DC_VALUES), huffman_codes(DC_CHROMA_BITS, DC_VALUES)]
    ac_codes = [huffman_codes(AC_LUMA_BITS, AC_LUMA_VALUES), huffman_codes(AC_CHROMA_BITS, AC_CHROMA_VALUES)]

    planes = [[0.0] * (width * height) for _ in range(3)]
    for i in range(width * height):
        r, g, b = clamp(canvas.r[i]), clamp(canvas.g[i]), clamp(canvas.b[i])
        planes[0][i] = 0.299 * r + 0.587 * g + 0.114 * b - 128
        planes[1][i] = -0.168736 * r - 0.331264 * g + 0.5 * b
        planes[2][i] = 0.5 * r - 0.418688 * g - 0.081312 * b

    out = BitWriter()
    previous_dc = [0, 0, 0]
    for by in range(0, height, 8):
        for bx in range(0, width, 8):
            for component in range(3):
                table = 0 if component == 0 else 1
                plane = planes[component]
                block = [plane[min(height - 1, by + y) * width + min(width - 1, bx + x)] for y in range(8)
                         for x in range(8)]
                coefficients = fdct(block)
                quant = quants[table]
                zz = [int(round(coefficients[ZIGZAG[k]] / quant[ZIGZAG[k]])) for k in range(64)]
                diff = zz[0] - previous_dc[component]
                previous_dc[component] = zz[0]
                length, bits = magnitude(diff)
                out.write(*dc_codes[table][length])
                if length:
                    out.write(bits, length)
                run = 0
                for k in range(1, 64):
                    if zz[k] == 0:
                        run += 1
                        continue
                    while run > 15:
                        out.write(*ac_codes[table][0xF0])
                        run -= 16
                    length, bits = magnitude(zz[k])
                    out.write(*ac_codes[table][(run << 4) | length])
                    out.write(bits, length)
                    run = 0
                if run:
                    out.write(*ac_codes[table][0x00])
    out.flush()

    def segment(marker, payload):
        return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload

    jfif = segment(0xE0, b"JFIF\x00" + struct.pack(">BBBHHBB", 1, 1, 1, 96, 96, 0, 0))
    dqt = segment(0xDB, b"".join(bytes([t]) + bytes(quants[t][ZIGZAG[k]] for k in range(64)) for t in range(2)))
    sof = segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    dht = segment(0xC4, bytes([0x00]) + bytes(DC_LUMA_BITS) + bytes(DC_VALUES) + bytes([0x10]) +
                  bytes(AC_LUMA_BITS) + AC_LUMA_VALUES + bytes([0x01]) + bytes(DC_CHROMA_BITS) + bytes(DC_VALUES) +
                  bytes([0x11]) + bytes(AC_CHROMA_BITS) + AC_CHROMA_VALUES)
    sos = segment(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    return b"\xff\xd8" + jfif + dqt + sof + dht + sos + bytes(out.data) + b"\xff\xd9"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    print("wrote", os.path.relpath(path, os.path.join(ROOT, "..", "..")), len(data), "bytes")


def main():
    write(os.path.join(ROOT, "FrontPage.png"), png_bytes(front_page(1.0)))
    write(os.path.join(ROOT, "CornerIcon.png"), png_bytes(corner_icon(False)))
    write(os.path.join(ROOT, "CornerIconFR.png"), png_bytes(corner_icon(True)))
    for red in (False, True):
        for pressed in (False, True):
            name = "Button" + ("Down" if pressed else "Up") + ("Red" if red else "") + ".png"
            write(os.path.join(ROOT, name), png_bytes(button_face(red, pressed)))
    write(os.path.join(ROOT, "background.tga"), tga_bytes(mission_background()))
    write(os.path.join(ROOT, "AttackAssign.png"), png_bytes(attack_assign_panel()))
    for side, player in (("Plyr", True), ("AI", False)):
        for place in ("", "High", "Low"):
            write(os.path.join(ROOT, side + "Group" + place + ".png"), png_bytes(formation_icon(player, place)))
    write(os.path.join(ROOT, "NavalWater.png"), png_bytes(naval_water(1.0)))
    for name, colour, facing_left in (("PlyrRed", PURE_RED, True), ("PlyrBlue", PURE_BLUE, True),
                                      ("AIRed", PURE_RED, False), ("AIBlue", PURE_BLUE, False)):
        write(os.path.join(ROOT, name + ".png"), png_bytes(group_icon(colour, facing_left)))
    write(os.path.join(ROOT, "FleetPointer.png"), png_bytes(fleet_pointer()))
    write(os.path.join(HIGH_DENSITY, "SortivaFrontPage120DPI.jpg"), jpeg_bytes(front_page(1.25)))
    # The program measures in logical pixels on every screen: the high-density picture is the same one.
    write(os.path.join(HIGH_DENSITY, "AttackAssignDPI120.jpg"), jpeg_bytes(attack_assign_panel()))
    write(os.path.join(HIGH_DENSITY, "NavalPropBkGndDPI120.jpg"), jpeg_bytes(naval_water(1.25)))
    write(os.path.join(HIGH_DENSITY, "P-40 Description BackgroundDPI120.bmp"),
          bmp_bytes_tinted(description_background(), hexcolour("#04070c"), hexcolour("#c4d2e0")))


if __name__ == "__main__":
    main()
