#!/usr/bin/env python3
"""Lays the target column road tables from their rules files and writes them as C++ data.

    python3 tools/roads/make_roads.py [--out DIR] [--pictures DIR] [--only TABLE]
    python3 tools/roads/make_roads.py --airbase-columns [--out DIR]

Every *.rules file beside this program describes one road table (README.md gives the format). For each
table the road is laid from the table's own seed: the same rules always give the same lines. A table
that breaks one of its rules is not written: the program names the rule and stops. The C++ data goes to
src/data/ of the source tree (or to --out), one file per map family; --pictures draws each table on its
map area for review (SVG, and PNG when ImageMagick's convert is at hand)."""

import argparse
import pathlib
import random
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from check import Point, check_table, road_speed_text  # noqa: E402
from cpp_data import point_lines_array  # noqa: E402
from layout import Layout, LayoutError  # noqa: E402
from rules import read_rules  # noqa: E402
from turn_layout import TurnLayout  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE.parent.parent
ATTEMPTS = 60


def cm_text(v):
    return f"{v // 100}.{v % 100:02d}"


def sections_of(t, lines):
    """The laid lines of a table as points by chief, as the checks read them."""
    sections, chief = {}, None
    for line in lines:
        if line.startswith("["):
            chief = int(line[1:].split("_")[0])
            sections[chief] = []
        else:
            sections[chief].append(Point(len(sections[chief]) + 1, line.strip(" ").split(" ")))
    return sections


def table_lines(t, sections):
    lines = []
    indent = " " * t.indent
    for chief, points in sections.items():
        lines.append(f"[{chief}_Chief_Road]")
        for pos, (x, y) in enumerate(points, 1):
            quoted = t.quotes.get((chief, pos))
            if quoted is not None:
                lines.append(quoted)
                continue
            slot_key = t.keys.get((chief, pos))
            z = _z(t, chief, pos)
            fields = [cm_text(x), cm_text(y), z]
            if slot_key is not None:
                n = _n(t, chief, pos)
                fields += [str(slot_key.w), str(n), road_speed_text(slot_key.kmh)]
            lines.append(indent + " ".join(fields))
    return lines


def _z(t, chief, pos):
    for (c, p), z in t.pairs.items():
        if c == chief and pos in (p, p + 1):
            return z
    if t.sections[chief].train:
        return "20.00"
    last = pos == t.sections[chief].points
    return "120.00" if (chief, pos) in t.keys or last or (chief, pos) in t.interior else "20.00"


def _n(t, chief, pos):
    following = sorted(p for c, p in t.keys if c == chief and p > pos)
    closing = following[0] if following else t.sections[chief].points
    return closing - pos + 1


def lay_table(t, others=None):
    faults = []
    for attempt in range(ATTEMPTS):
        rng = random.Random(t.seed * 1000 + attempt)
        try:
            sections = (TurnLayout if t.turns45 else Layout)(t, rng).lay()
        except LayoutError as error:
            faults = [("layout", str(error))]
            continue
        lines = table_lines(t, sections)
        faults = check_table(t, lines, others)
        if not faults:
            if attempt:
                print(f"{t.name}: laid at attempt {attempt + 1}", file=sys.stderr)
            return lines, sections
    report = "\n".join(f"  {rule}: {text}" for rule, text in faults[:20])
    raise SystemExit(f"{t.name}: no layout keeps every rule after {ATTEMPTS} attempts; last faults:\n{report}")


# ---- C++ data

HEADER_NOTE = ("// Written by tools/roads/make_roads.py from the rules files in tools/roads/. Change the rules and\n"
               "// run it again rather than editing this file.\n")


def cpp_family(family, tables):
    out = [HEADER_NOTE, f"// The target column roads of {', '.join(sorted({t.map for t, _ in tables}))}.",
           '#include "data/target_column_roads.h"', "", '#include "targets/chief_road_section.h"', "",
           "namespace sortiva {", "namespace {", ""]
    for t, lines in tables:
        stem = t.name[len("AddChiefRoads"):]
        sections, current = [], None
        for line in lines:
            if line.startswith("["):
                current = (line, [])
                sections.append(current)
            else:
                current[1].append(line)
        for header, points in sections:
            chief = header[1:].split("_")[0]
            out.extend(point_lines_array(f"road{stem}_{chief}", points))
            out.append("")
        out.append(f"constexpr ChiefRoadSection table{stem}[] = {{")
        for header, _ in sections:
            chief = header[1:].split("_")[0]
            out.append(f'    {{"{header}", road{stem}_{chief}}},')
        out.append("};")
        out.append("")
    out.append("}  // namespace")
    out.append("")
    for t, _ in tables:
        stem = t.name[len("AddChiefRoads"):]
        out.append(f"void {t.name}(ui::ItemList& missionLineStore) {{")
        out.append(f"    AppendRoadTable(missionLineStore, table{stem});")
        out.append("}")
        out.append("")
    out.append("}  // namespace sortiva")
    return "\n".join(out) + "\n"


def cpp_header(tables):
    out = [HEADER_NOTE, "#pragma once", "", "namespace ui {", "class ItemList;", "}", "", "namespace sortiva {", "",
           "// The fixed roads of the target vehicle columns: one procedure per map (or pair of summer and",
           "// winter maps) and series, appending its Chief Road Sections to the Mission Line Store, one line",
           "// per append, in ascending chief order. They read nothing and always append the same lines."]
    for t in sorted(tables, key=lambda t: t.name):
        out.append(f"void {t.name}(ui::ItemList& missionLineStore);  // {t.map}")
    out += ["", "}  // namespace sortiva"]
    return "\n".join(out) + "\n"


# ---- review pictures

COLOURS = ["#d62728", "#1f77b4", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b"]


def svg_picture(t, sections):
    points = [p for pts in sections.values() for p in pts]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    pad = max(max(xs) - min(xs), max(ys) - min(ys)) * 0.06 + 50000
    x0, x1, y0, y1 = min(xs) - pad, max(xs) + pad, min(ys) - pad, max(ys) + pad
    size = 1400
    scale = size / max(x1 - x0, y1 - y0)
    width, height = int((x1 - x0) * scale), int((y1 - y0) * scale) + 40
    tx = lambda x: (x - x0) * scale
    ty = lambda y: (y1 - y) * scale + 40
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">',
           f'<rect width="{width}" height="{height}" fill="#f4f1e8"/>']
    step = 500000 if (x1 - x0) > 3000000 else 100000
    gx = (int(x0) // step + 1) * step
    while gx < x1:
        out.append(f'<line x1="{tx(gx):.1f}" y1="40" x2="{tx(gx):.1f}" y2="{height}" stroke="#ddd"/>')
        out.append(f'<text x="{tx(gx) + 2:.1f}" y="{height - 4}" font-size="11" fill="#888">{gx // 100000} km</text>')
        gx += step
    gy = (int(y0) // step + 1) * step
    while gy < y1:
        out.append(f'<line x1="0" y1="{ty(gy):.1f}" x2="{width}" y2="{ty(gy):.1f}" stroke="#ddd"/>')
        out.append(f'<text x="2" y="{ty(gy) - 2:.1f}" font-size="11" fill="#888">{gy // 100000} km</text>')
        gy += step
    for i, (chief, pts) in enumerate(sections.items()):
        colour = COLOURS[i % len(COLOURS)]
        width = 4 - i * 0.7
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            out.append(f'<line x1="{tx(xa):.1f}" y1="{ty(ya):.1f}" x2="{tx(xb):.1f}" y2="{ty(yb):.1f}" '
                       f'stroke="{colour}" stroke-width="{width:.1f}" stroke-opacity="0.75"/>')
        for pos, (x, y) in enumerate(pts, 1):
            key = (chief, pos) in t.keys
            z = _z(t, chief, pos)
            if key:
                out.append(f'<rect x="{tx(x) - 4:.1f}" y="{ty(y) - 4:.1f}" width="8" height="8" fill="none" '
                           f'stroke="{colour}" stroke-width="1.5"/>')
            elif z.startswith("-"):
                out.append(f'<circle cx="{tx(x):.1f}" cy="{ty(y):.1f}" r="4" fill="black"/>')
            elif z == "120.00" and pos != len(pts):
                out.append(f'<circle cx="{tx(x):.1f}" cy="{ty(y):.1f}" r="5" fill="none" stroke="black"/>')
            else:
                out.append(f'<circle cx="{tx(x):.1f}" cy="{ty(y):.1f}" r="1.8" fill="{colour}"/>')
        sx, sy = pts[0]
        out.append(f'<text x="{tx(sx) + 6:.1f}" y="{ty(sy) - 6 - 12 * i:.1f}" font-size="13" fill="{colour}">'
                   f'{chief} start</text>')
        ex, ey = pts[-1]
        out.append(f'<text x="{tx(ex) + 6:.1f}" y="{ty(ey) + 14 + 12 * i:.1f}" font-size="13" fill="{colour}">'
                   f'{chief} end</text>')
    legend = ", ".join(f"{c}" for c in sections)
    out.append(f'<text x="8" y="24" font-size="18">{t.name} ({t.map}): sections {legend}; '
               f'squares key lines, black dots negative pairs, rings plain 120.00 lines</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=pathlib.Path, default=SOURCE / "src" / "data")
    parser.add_argument("--pictures", type=pathlib.Path)
    parser.add_argument("--only")
    parser.add_argument("--airbase-columns", action="store_true", help="lay the airbase vehicle columns' roads")
    args = parser.parse_args()
    if args.airbase_columns:
        return __import__("airbase_column_roads").main(args.out)

    tables = [read_rules(path) for path in sorted(HERE.glob("*.rules"))]
    names = [t.name for t in tables]
    if len(set(names)) != len(names):
        raise SystemExit("two rules files name the same table")
    by_name = {t.name: t for t in tables}
    for t in tables:
        for other, *_ in t.aparts:
            if names.index(other) > names.index(t.name):
                raise SystemExit(f"{t.name} names {other}, which is laid after it")
    laid, others = {}, {}
    for t in tables:  # a table that names another is laid after it: the 30-series after the 20-series
        if args.only and t.name != args.only and not any(t.name == a[0] for a in by_name[args.only].aparts):
            continue
        laid[t.name] = lay_table(t, others)
        others[t.name] = sections_of(t, laid[t.name][0])
        print(f"{t.name}: {len(laid[t.name][0])} lines", file=sys.stderr)
    if args.only:
        draw_pictures(args.pictures, [t for t in tables if t.name == args.only], laid)
        return
    args.out.mkdir(parents=True, exist_ok=True)
    families = {}
    for t in tables:
        families.setdefault(t.family, []).append((t, laid[t.name][0]))
    for family, members in families.items():
        (args.out / f"column_roads_{family}.cpp").write_text(cpp_family(family, members), newline="\n")
    (args.out / "target_column_roads.h").write_text(cpp_header(tables), newline="\n")
    draw_pictures(args.pictures, tables, laid)


def draw_pictures(folder, tables, laid):
    if not folder:
        return
    folder.mkdir(parents=True, exist_ok=True)
    convert = shutil.which("convert")
    for t in tables:
        svg = folder / f"{t.name}.svg"
        svg.write_text(svg_picture(t, laid[t.name][1]))
        if convert and subprocess.run([convert, str(svg), str(svg.with_suffix(".png"))],
                                      stderr=subprocess.DEVNULL).returncode != 0:
            print(f"{svg.name}: no PNG (convert cannot read SVG here); the SVG stands", file=sys.stderr)


if __name__ == "__main__":
    main()
