"""Lays the roads of the airbase vehicle columns from their profile and writes them as C++ data.

    python3 tools/roads/make_roads.py --airbase-columns [--out DIR]

The profiles (airbase_columns_earlier.profile and airbase_columns_1946.profile beside this program, their
format in their heads) give each map block's sections with their point lines, line kinds, heights, count fields, speeds, the three-decimal
texts and the verbatim lines; the points themselves are ours. Each section is laid from its own seed (a
checksum of its side, block and chief), so the same profile always gives the same lines. A section that
breaks a rule of the profile is laid again from the next seed; a profile that cannot be met stops the
program with the rule named."""

import math
import pathlib
import random
import shlex
import zlib
from dataclasses import dataclass, field

from check import road_speed_text
from cpp_data import point_lines_array
from map_extent import map_extent

HERE = pathlib.Path(__file__).resolve().parent
# Each profile and what its files are called and say: the data of the earlier maps, then of the 1946, add-on
# and two-base maps. The blocks of side "both" (the two-base maps' shared roads) go to a file of their own.
PROFILES = [
    ("earlier", "the maps of the earlier editions"),
    ("1946", "the 1946 and add-on maps and on the two-base maps"),
]
ATTEMPTS = 200

# Our own geography, with a margin so that a road shared by two maps keeps it on both.
REACH_CM = 1_450_000          # every point within 14.5 km of the take-off point
CLOSING_CM = 170_000          # the closing line within 1.7 km of it
START_KM = (4.0, 11.0)        # where a column starts, from the take-off point
GRID_CM = 20_000              # plain lines stand on the centres of the 200 m grid
EDGE_CM = 1_000               # and every point at least 10 m inside the part of the map its picture shows


@dataclass
class Section:
    chief: int
    points: int
    kmh: str


@dataclass
class Block:
    side: str
    stem: str
    map: str
    origin: tuple
    lines: int
    sections: dict = field(default_factory=dict)   # chief -> Section, in order
    plains: dict = field(default_factory=dict)     # (chief, pos) -> height text
    counts: dict = field(default_factory=dict)     # (chief, pos) -> n
    kmhs: dict = field(default_factory=dict)       # (chief, pos) -> km/h text
    texts: dict = field(default_factory=dict)      # (chief, pos) -> (0 for x or 1 for y, text)
    fourths: dict = field(default_factory=dict)    # (chief, pos) -> fourth field text
    patches: set = field(default_factory=set)      # chiefs whose points stay within a patch under 200 m
    indent: int = 2
    digits: int = 4
    base: int = 0                                  # 1 or 2 on a two-base map
    quotes: dict = field(default_factory=dict)     # (chief, pos) -> line
    sames: dict = field(default_factory=dict)      # chief -> (side, stem, chief, except pos or None)
    maps: dict = field(default_factory=dict)       # chief -> the maps its section lies on (its copies' too)


def cm(text):
    whole, _, decimals = text.partition(".")
    return int(whole) * 100 + int((decimals + "00")[:2])


def cm_text(v):
    return f"{v // 100}.{v % 100:02d}"


def read_profile(path):
    blocks, totals, block, digits = [], {}, None, 4
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        words = shlex.split(raw, comments=True)
        if not words:
            continue
        word, args = words[0], words[1:]
        try:
            if word == "totals":
                totals[args[0]] = tuple(int(a) for a in args[1:])
            elif word == "digits":
                digits = int(args[0])
            elif word == "block":
                block = Block(args[0], args[1], args[2], (cm(args[3]), cm(args[4])), int(args[5]), digits=digits)
                blocks.append(block)
            elif word == "section":
                block.sections[int(args[0])] = Section(int(args[0]), int(args[1]), args[2])
            elif word == "plain":
                chief, first, last = int(args[0]), int(args[1]), int(args[2])
                heights = args[3:] or ["20.00"]
                if len(heights) == 1:
                    heights = heights * (last - first + 1)
                if len(heights) != last - first + 1:
                    raise ValueError("one height per plain line, or one for all")
                for pos, height in zip(range(first, last + 1), heights):
                    block.plains[(chief, pos)] = height
            elif word == "count":
                block.counts[(int(args[0]), int(args[1]))] = int(args[2])
            elif word == "kmh":
                block.kmhs[(int(args[0]), int(args[1]))] = args[2]
            elif word == "text":
                block.texts[(int(args[0]), int(args[1]))] = ("xy".index(args[2]), args[3])
            elif word == "indent":
                block.indent = int(args[0])
            elif word == "base":
                block.base = int(args[0])
            elif word == "fourth":
                block.fourths[(int(args[0]), int(args[1]))] = args[2]
            elif word == "patch":
                block.patches.add(int(args[0]))
            elif word == "quote":
                block.quotes[(int(args[0]), int(args[1]))] = args[2]
            elif word == "same":
                except_pos = int(args[5]) if len(args) > 5 and args[4] == "except" else None
                block.sames[int(args[0])] = (args[1], args[2], int(args[3]), except_pos)
            else:
                raise ValueError(f"unknown statement {word}")
        except (ValueError, IndexError, AttributeError) as error:
            raise SystemExit(f"{path.name}:{number}: {error}")
    return blocks, totals


# ---- the structure of a section: line kinds, heights, count fields and speeds

def kinds(block, chief):
    """'key', 'plain' or 'closing' for each point line, from line 1."""
    points = block.sections[chief].points
    return ["closing" if pos == points else "plain" if (chief, pos) in block.plains else "key"
            for pos in range(1, points + 1)]


def count_field(kind_list, index):
    following = next((i for i in range(index + 1, len(kind_list)) if kind_list[i] != "plain"), len(kind_list) - 1)
    return following - index + 1


def check_structure(block):
    faults = []
    for chief, section in block.sections.items():
        kind_list = kinds(block, chief)
        if kind_list[0] != "key":
            faults.append(f"section {chief} does not begin with a key line")
        for index, kind in enumerate(kind_list):
            if kind != "key":
                continue
            n = count_field(kind_list, index)
            if n != block.counts.get((chief, index + 1), 2):
                faults.append(f"section {chief} line {index + 1}: count field {n} by the rule, "
                              f"{block.counts.get((chief, index + 1), 2)} in the profile")
    total = sum(s.points + 1 for s in block.sections.values())
    if total != block.lines:
        faults.append(f"{total} lines, the profile says {block.lines}")
    if faults:
        raise SystemExit(f"{block.side} {block.stem}: " + "; ".join(faults))


def line_text(block, chief, pos, kind_list, x, y):
    fields = [cm_text(x), cm_text(y)]
    text = block.texts.get((chief, pos))
    if text:
        fields[text[0]] = text[1]
    kind = kind_list[pos - 1]
    blanks = " " * block.indent
    if kind == "plain":
        return blanks + " ".join(fields + [block.plains[(chief, pos)]])
    if kind == "closing":
        return blanks + " ".join(fields + ["120.00"])
    kmh = block.kmhs.get((chief, pos), block.sections[chief].kmh)
    n = count_field(kind_list, pos - 1)
    fourth = block.fourths.get((chief, pos), "0")
    return blanks + " ".join(fields + ["120.00", fourth, str(n), road_speed_text(float(kmh))])


# ---- laying the points

def distance(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def on_grid(v):
    return v % GRID_CM == GRID_CM // 2


def snap(v):
    """The centre of the grid cell that holds v."""
    return v // GRID_CM * GRID_CM + GRID_CM // 2


def lay_patch(block, chief, rng):
    """A slow column shunting to and fro: key points alternately near the two ends of a stretch of 80 to
    120 m, within 1.5 km of the take-off point, so that every point stays within a patch under 200 m."""
    ox, oy = block.origin
    angle, reach = rng.uniform(0, 2 * math.pi), rng.uniform(0.3, 1.5) * 100_000
    centre = (ox + reach * math.cos(angle), oy + reach * math.sin(angle))
    heading, half = rng.uniform(0, math.pi), rng.uniform(4_000, 6_000)
    points = []
    for index in range(block.sections[chief].points):
        end = half if index % 2 == 0 else -half
        point = (round(centre[0] + end * math.cos(heading)) + rng.randint(-1_200, 1_200),
                 round(centre[1] + end * math.sin(heading)) + rng.randint(-1_200, 1_200))
        if on_grid(point[0]) and on_grid(point[1]):
            point = (point[0] + 7, point[1])
        points.append(point)
    return points


def lay_points(block, chief, rng):
    """Points in cm from a start 4 to 11 km out to a closing point near the take-off point, winding a
    little; plain points on the grid centres, key points off them."""
    if chief in block.patches:
        return lay_patch(block, chief, rng)
    kind_list = kinds(block, chief)
    count = len(kind_list)
    ox, oy = block.origin
    angle = rng.uniform(0, 2 * math.pi)
    reach = rng.uniform(*START_KM) * 100_000
    start = (ox + reach * math.cos(angle), oy + reach * math.sin(angle))
    end_angle = rng.uniform(0, 2 * math.pi)
    end_reach = rng.uniform(0.3, 1.5) * 100_000
    end = (ox + end_reach * math.cos(end_angle), oy + end_reach * math.sin(end_angle))
    dx, dy = end[0] - start[0], end[1] - start[1]
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length, dx / length
    sway, waves, phase = rng.uniform(20_000, 90_000), rng.uniform(0.5, 2.0), rng.uniform(0, math.pi)
    points = []
    for index, kind in enumerate(kind_list):
        t = index / (count - 1) if count > 1 else 1.0
        bend = sway * math.sin(math.pi * waves * t + phase) * math.sin(math.pi * t)
        x = start[0] + dx * t + nx * bend
        y = start[1] + dy * t + ny * bend
        if kind == "plain":
            points.append((snap(round(x)), snap(round(y))))
        else:
            point = (round(x) + rng.randint(-40, 40), round(y) + rng.randint(-40, 40))
            if on_grid(point[0]) and on_grid(point[1]):
                point = (point[0] + 7, point[1])
            points.append(point)
    # A three-decimal text fixes one coordinate: the whole section moves by whole grid steps so that its
    # point lies near that value, and the point takes it.
    for (c, pos), (axis, text) in block.texts.items():
        if c != chief:
            continue
        wanted = cm(text)
        shift = round((wanted - points[pos - 1][axis]) / GRID_CM) * GRID_CM
        points = [(p[0] + shift, p[1]) if axis == 0 else (p[0], p[1] + shift) for p in points]
        fixed = list(points[pos - 1])
        fixed[axis] = wanted
        points[pos - 1] = tuple(fixed)
    return points


def point_faults(block, chief, points):
    kind_list = kinds(block, chief)
    faults = []
    least = 10 ** (block.digits - 1) * 100
    for index, point in enumerate(points):
        if not all(least <= v < 100_000_000 for v in point):
            faults.append(f"line {index + 1} outside {block.digits} to six digits")
        if distance(point, block.origin) > REACH_CM:
            faults.append(f"line {index + 1} farther than the reach")
        if index and point == points[index - 1]:
            faults.append(f"line {index + 1} repeats the line before")
        named = (chief, index + 1) in block.texts
        if kind_list[index] == "plain" and not named and not (on_grid(point[0]) and on_grid(point[1])):
            faults.append(f"plain line {index + 1} off the grid")
    for name in block.maps.get(chief, [block.map]):
        xmin, xmax, ymin, ymax = (round(v * 100) for v in map_extent(name))
        outside = [i + 1 for i, (x, y) in enumerate(points)
                   if not (xmin + EDGE_CM <= x <= xmax - EDGE_CM and ymin + EDGE_CM <= y <= ymax - EDGE_CM)]
        if outside:
            faults.append(f"lines {outside} outside the picture of {name}")
    if distance(points[-1], block.origin) > CLOSING_CM:
        faults.append("closing line too far from the take-off point")
    if chief in block.patches and max(distance(a, b) for a in points for b in points) >= 19_000:
        faults.append("the patch is 190 m across or more")
    return faults


def lay_section(block, chief):
    seed = zlib.crc32(f"{block.side}:{block.stem}:{chief}".encode())
    kind_list = kinds(block, chief)
    faults = []
    for attempt in range(ATTEMPTS):
        points = lay_points(block, chief, random.Random(seed + attempt))
        faults = point_faults(block, chief, points)
        if not faults:
            return [line_text(block, chief, pos, kind_list, *points[pos - 1]) for pos in range(1, len(points) + 1)]
    raise SystemExit(f"{block.side} {block.stem} section {chief}: no layout keeps every rule: {faults[:3]}")


def moved_copy(line, rng):
    """A line of another section with its point moved a few metres (its other fields kept)."""
    fields = line.lstrip(" ").split(" ")
    blanks = line[:len(line) - len(line.lstrip(" "))]
    x, y = cm(fields[0]) + rng.randint(300, 2500), cm(fields[1]) - rng.randint(300, 2500)
    return blanks + " ".join([cm_text(x), cm_text(y)] + fields[2:])


def lay_block(block, laid):
    check_structure(block)
    sections = {}
    for chief in block.sections:
        if (chief, 1) in block.quotes:
            sections[chief] = [block.quotes[(chief, pos)] for pos in range(1, block.sections[chief].points + 1)]
        elif chief in block.sames:
            side, stem, other, except_pos = block.sames[chief]
            lines = list(laid[(side, stem)][other])
            if except_pos:
                rng = random.Random(zlib.crc32(f"{block.side}:{block.stem}:{chief}".encode()))
                lines[except_pos - 1] = moved_copy(lines[except_pos - 1], rng)
            sections[chief] = lines
        else:
            sections[chief] = lay_section(block, chief)
            for pos, quote in block.quotes.items():
                if pos[0] == chief:
                    sections[chief][pos[1] - 1] = quote
    return sections


# ---- C++ data

def note(name):
    return (f"// Written by tools/roads/make_roads.py --airbase-columns from tools/roads/airbase_columns_{name}.profile.\n"
            "// Change the profile and run it again rather than editing this file.\n")


def function_name(side, stem):
    return f"TwoBaseRoads{stem}" if side == "both" else f"{side.capitalize()}BaseRoads{stem}"


def cpp_side(name, about, side, blocks, laid, sources):
    """A side's tables. A section that repeats one of the other side's whole takes that section's lines
    rather than a copy; its table is then filled when the program starts instead of at compile time."""
    whose = "both sides'" if side == "both" else f"the {side.capitalize()}"
    out = [note(name), f"// The roads of {whose} airbase vehicle columns on {about}.",
           f'#include "data/airbase_columns/airbase_column_roads_{name}.h"', "", "namespace sortiva {",
           "namespace {", ""]
    for block in blocks:
        borrowed = {chief: same for chief, same in block.sames.items() if same[3] is None}
        for chief, lines in laid[(side, block.stem)].items():
            if chief in borrowed:
                continue
            out += point_lines_array(f"road{block.stem}_{chief}", lines) + [""]
        out.append(f"{'const' if borrowed else 'constexpr'} ChiefRoadSection table{block.stem}[] = {{")
        for chief in block.sections:
            if chief in borrowed:
                other_side, stem, other, _ = borrowed[chief]
                index = list(sources[(other_side, stem)].sections).index(other)
                lines = f"{function_name(other_side, stem)}()[{index}].lines"
            else:
                lines = f"road{block.stem}_{chief}"
            out.append(f'    {{"[{chief}_Chief_Road]", {lines}}},')
        out += ["};", ""]
    out += ["}  // namespace", ""]
    for block in blocks:
        out += [f"TargetColumnRoadTable {function_name(side, block.stem)}() {{", f"    return table{block.stem};", "}", ""]
    out.append("}  // namespace sortiva")
    return "\n".join(out) + "\n"


def cpp_header(name, about, blocks):
    out = [note(name), "#pragma once", "", '#include "targets/chief_road_section.h"', "", "namespace sortiva {", "",
           f"// The road sections of the airbase vehicle columns on {about}: one table",
           "// per map block and side, its sections in ascending chief order, each line as the mission holds it."]
    if any(block.base for block in blocks):
        out[-2:] = [f"// The road sections of the airbase vehicle columns on {about}:",
                    "// one table per map block and side (on a two-base map one per base, shared by both sides where",
                    "// both have it), its sections in their order, each line as the mission holds it."]
    for block in blocks:
        out.append(f"TargetColumnRoadTable {function_name(block.side, block.stem)}();  // {block.map}"
                   + (f" base {block.base}" if block.base else ""))
    out += ["", "}  // namespace sortiva"]
    return "\n".join(out) + "\n"


def check_totals(blocks, totals, laid):
    for side, (sections, points, keys, plains, twos) in totals.items():
        mine = [b for b in blocks if b.side == side]
        found = [0, 0, 0, 0, 0]
        for block in mine:
            for chief, section in block.sections.items():
                kind_list = kinds(block, chief)
                found[0] += 1
                found[1] += section.points
                found[2] += kind_list.count("key")
                found[3] += kind_list.count("plain")
                found[4] += sum(1 for line in laid[(side, block.stem)][chief] if len(line.split()) == 6
                                and line.split()[4] == "2")
        if tuple(found) != (sections, points, keys, plains, twos):
            raise SystemExit(f"{side}: the blocks hold {found}, the totals say {[sections, points, keys, plains, twos]}")


def check_unique(blocks, laid):
    """No section repeats all the point lines of another, but those the profile says are the same."""
    owner = {}
    for block in blocks:
        for chief in block.sections:
            same = block.sames.get(chief)
            owner[(block.side, block.stem, chief)] = same[:3] if same and same[3] is None else (block.side, block.stem, chief)
    seen = {}
    for (side, stem), sections in laid.items():
        for chief, lines in sections.items():
            points = tuple(line.lstrip(" ") for line in lines)
            seen.setdefault(points, set()).add(owner[(side, stem, chief)])
    for owners in seen.values():
        if len(owners) > 1:
            raise SystemExit(f"sections repeat each other: {sorted(owners)}")


def file_name(name, side):
    return "two_base_column_roads.cpp" if side == "both" else f"{side}_column_roads_{name}.cpp"


def note_maps(blocks):
    """Each section lies on its block's map and on the map of every block that repeats it."""
    by_stem = {(block.side, block.stem): block for block in blocks}
    for block in blocks:
        for chief in block.sections:
            block.maps.setdefault(chief, [block.map])
    for block in blocks:
        for chief, (side, stem, other, _) in block.sames.items():
            maps = by_stem[(side, stem)].maps[other]
            if block.map not in maps:
                maps.append(block.map)


def main(out_dir):
    laid, every, files = {}, [], {}
    folder = pathlib.Path(out_dir) / "airbase_columns"
    folder.mkdir(parents=True, exist_ok=True)
    for name, about in PROFILES:
        blocks, totals = read_profile(HERE / f"airbase_columns_{name}.profile")
        note_maps(blocks)
        for block in blocks:  # the Axis blocks first: the Allied ones copy some of their sections
            laid[(block.side, block.stem)] = lay_block(block, laid)
        check_totals(blocks, totals, laid)
        every += blocks
        sources = {(b.side, b.stem): b for b in every}
        for side in ("axis", "allied", "both"):
            members = [b for b in blocks if b.side == side]
            if members:
                files[file_name(name, side)] = cpp_side(name, about, side, members, laid, sources)
        files[f"airbase_column_roads_{name}.h"] = cpp_header(name, about, blocks)
    check_unique(every, laid)
    for file, text in files.items():
        (folder / file).write_text(text, newline="\n")
