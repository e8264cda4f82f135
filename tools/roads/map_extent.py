"""The part of a map that its route-map picture shows, in map metres: the picture's size from the program's
picture geometry (src/generator/map_choice/map_picture_geometry.*) converted with the map's calibration
row (src/generator/route_map/map_calibration.cpp), as the route map converts the picture's corners. Both
tables are read from the program's sources, so the roads are laid on the maps the program shows."""

import pathlib
import re

from check import air_calibration, _single

SOURCE = pathlib.Path(__file__).resolve().parent.parent.parent
GEOMETRY = SOURCE / "src/generator/map_choice/map_picture_geometry.cpp"
GEOMETRY_HEADER = SOURCE / "src/generator/map_choice/map_picture_geometry.h"
STRINGS = SOURCE / "resources/strings.txt"

_rows = None


def _string_entries():
    entries = {}
    for line in STRINGS.read_text(encoding="utf-8").splitlines():
        number, tab, text = line.partition("\t")
        if tab and number.isdigit():
            entries[int(number)] = text
    return entries


def _names(members, groups, entries):
    """The map names of a row's group: string entries, fixed names, or a named group of the file."""
    members = members.strip()
    if re.fullmatch(r"\w+", members) and not members.isdigit():
        return _names(groups[members], groups, entries)
    names = []
    for member in re.findall(r'"[^"]+"|\d+', members):
        names.append(member.strip('"') if member.startswith('"') else entries[int(member)])
    return names


def _picture_rows():
    """(map names, width, height) in twips for every row; the last row, with no names, serves every other
    map. A size that a row leaves open is the frame's."""
    global _rows
    if _rows is None:
        header = GEOMETRY_HEADER.read_text()
        frame = {name: int(value) for name, value in
                 re.findall(r"constexpr int MapFrame(Width|Height) = (\d+);", header)}
        source = GEOMETRY.read_text()
        entries = _string_entries()
        groups = {name: members for name, members in re.findall(r"constexpr MapGroup (\w+)\{([^}]*)\};", source)}
        row = re.compile(r"^\s*\{(\{[^}]*\}|\w+), (\w+), -?\d+, (\w+), -?\d+,", re.MULTILINE)
        _rows = []
        for m in row.finditer(source):
            names = _names(m.group(1).strip("{}"), groups, entries)
            width = int(m.group(2)) if m.group(2).isdigit() else frame["Width"]
            height = int(m.group(3)) if m.group(3).isdigit() else frame["Height"]
            _rows.append((names, width, height))
    return _rows


def picture_size(map_name):
    for names, width, height in _picture_rows():
        if not names or map_name in names:
            return width, height
    raise KeyError(map_name)


def map_extent(map_name):
    """(x min, x max, y min, y max) in metres of the part of the map its picture shows."""
    fx, fy, origin_rows, x_offset, y_offset = air_calibration(map_name)
    width, height = picture_size(map_name)
    return (x_offset, width * _single(fx) + x_offset,
            max(0.0, origin_rows - height) * _single(fy) + y_offset, origin_rows * _single(fy) + y_offset)
