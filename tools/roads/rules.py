"""Reading the road rules files (one per road table, plain lines, see README.md)."""

import shlex
from dataclasses import dataclass, field


@dataclass
class Key:
    n: int
    kmh: float
    kmh_text: str
    w: int = 0


@dataclass
class Section:
    chief: int
    points: int
    train: bool = False


@dataclass
class Table:
    path: str
    name: str = ""
    map: str = ""
    family: str = ""
    seed: int = 0
    lines: int = 0
    indent: int = 2
    grid: bool = False
    legs45: bool = False
    turns45: bool = False
    runs_straight: bool = False
    turns_beside_keys: bool = False                       # beside a key or 120.00 line: straight on or 45 degrees
    steps: tuple = None                                   # (least, most) metres along an axis on a grid leg
    approaches: list = field(default_factory=list)        # [(chief, pos, metres, within)]
    ends_apart: tuple = None                              # (least, most) metres between two last lines
    leg_free: list = field(default_factory=list)          # [(point text, point text)]
    sections: dict = field(default_factory=dict)          # chief -> Section, in table order
    keys: dict = field(default_factory=dict)              # (chief, pos) -> Key
    pairs: dict = field(default_factory=dict)             # (chief, first pos) -> z text
    interior: set = field(default_factory=set)            # {(chief, pos)}
    quotes: dict = field(default_factory=dict)            # (chief, pos) -> line
    offgrid: set = field(default_factory=set)             # {(chief, pos)}
    shared_road: tuple = None                             # (own after start, own before end)
    own: list = field(default_factory=list)               # [(chief, point text)]
    detours: list = field(default_factory=list)           # [(point text, point text)]
    common: int = None
    bounds: tuple = None                                  # (xmin, xmax, ymin, ymax) texts
    lengths: list = field(default_factory=list)           # [([chiefs], lo text, hi text)]
    longest_leg: str = None
    pair_spacing: tuple = None
    staggered: list = None
    start_distances: list = field(default_factory=list)   # [(a, b, min, max)]
    end_distances: list = field(default_factory=list)
    starts_within: float = None
    ends_within: float = None
    boxes: list = field(default_factory=list)             # [(chief, pos, xmin, xmax, ymin, ymax)] (None: open)
    gaps: list = field(default_factory=list)              # [(chief, pos1, pos2, min, max)]
    nears: list = field(default_factory=list)             # [(chief, pos, x, y, dist)]
    shared_sections: list = field(default_factory=list)   # [(chief, other table, other chief)]
    anchors: list = field(default_factory=list)           # [(chief, pos or 'last', x, y, min, max)]
    markers: list = field(default_factory=list)           # [('start' or 'finish', twips x, twips y)]
    keys_stand_in: float = None                           # metres within which a key line stands for a grid point
    aparts: list = field(default_factory=list)            # [(other table, min km, max km or None, chiefs, other chiefs)]
    crossings: list = field(default_factory=list)         # [(chief, other chief, count)]
    clearances: list = field(default_factory=list)        # [(chief, other chief, from, to, min, max or None)]
    betweens: list = field(default_factory=list)          # [(chief, pos, chief2, pos2, min, max)]
    alongs: list = field(default_factory=list)            # [(chief, pos, min km, max km, from the end)]
    # Our own layout of the free coordinates (read by the generator only).
    corners: list = field(default_factory=list)           # [((x, y) metres, [key numbers], (dx, dy) before, (dx, dy) after)]
    corner_keys: tuple = None                             # (pair first min, max, second min, max, off the leg, single within)
    key_copies: tuple = None                              # (first key number, last key number, metres)
    self_clearance: tuple = None                          # (lines, metres)
    layout_box: tuple = None
    layout_same: list = field(default_factory=list)       # [(chief, from, to, chief2, from2)]
    layout_via: dict = field(default_factory=dict)        # (chief, pos) -> (x text, y text)
    layout_length: dict = field(default_factory=dict)     # chief -> km
    layout_stretch: list = field(default_factory=list)    # [(chief, from, to, km)]
    layout_stand_in: set = field(default_factory=set)     # {(chief, pos)}: key lines laid as a grid point, then moved off it


def _number_or_open(text):
    return None if text == "-" else float(text)


def _position(text):
    return text if text == "last" else int(text)


def _chief_list(text):
    return None if text == "all" else [int(c) for c in text.split(",")]


def read_rules(path):
    table = Table(path=str(path))
    with open(path, encoding="utf-8") as file:
        for number, raw in enumerate(file, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            try:
                _read_statement(table, shlex.split(line))
            except (ValueError, IndexError, KeyError) as error:
                raise SystemExit(f"{path}:{number}: cannot read '{line}': {error}")
    return table


def _read_statement(t, words):
    word, args = words[0], words[1:]
    if word == "table":
        t.name = args[0]
    elif word == "map":
        t.map = " ".join(args)
    elif word == "family":
        t.family = args[0]
    elif word == "seed":
        t.seed = int(args[0])
    elif word == "lines":
        t.lines = int(args[0])
    elif word == "indent":
        t.indent = int(args[0])
    elif word == "grid":
        t.grid = True
    elif word == "legs":
        if args != ["axis45"]:
            raise ValueError("legs takes axis45")
        t.legs45 = True
    elif word == "turns":
        if args != ["45"]:
            raise ValueError("turns takes 45")
        t.turns45 = True
    elif word == "runs":
        if args != ["straight"]:
            raise ValueError("runs takes straight")
        t.runs_straight = True
    elif word == "turns-beside-keys":
        t.turns_beside_keys = True
    elif word == "corner":
        t.corners.append(((int(args[0]), int(args[1])), [int(k) for k in args[2].split(",")],
                          (int(args[3]), int(args[4])), (int(args[5]), int(args[6]))))
    elif word == "corner-keys":
        t.corner_keys = tuple(float(a) for a in args[:6])
    elif word == "key-copies":
        t.key_copies = (int(args[0]), int(args[1]), float(args[2]))
    elif word == "self-clearance":
        t.self_clearance = (int(args[0]), float(args[1]))
    elif word == "steps":
        t.steps = (float(args[0]), float(args[1]))
    elif word == "approach":
        within = float(args[3]) if len(args) > 3 else 0.5
        t.approaches.append((int(args[0]), int(args[1]), float(args[2]), within))
    elif word == "ends-apart":
        t.ends_apart = (int(args[0]), int(args[1]))
    elif word == "leg-free":
        t.leg_free.append((args[0], args[1]))
    elif word == "section":
        if args[1] != "points":
            raise ValueError("section <chief> points <n> [train]")
        chief = int(args[0])
        t.sections[chief] = Section(chief, int(args[2]), len(args) > 3 and args[3] == "train")
    elif word == "key":
        w = int(args[4]) if len(args) > 4 else 0
        t.keys[(int(args[0]), int(args[1]))] = Key(int(args[2]), float(args[3]), args[3], w)
    elif word == "pair":
        t.pairs[(int(args[0]), int(args[1]))] = args[2]
    elif word == "interior":
        t.interior.add((int(args[0]), int(args[1])))
    elif word == "quote":
        t.quotes[(int(args[0]), int(args[1]))] = args[2]
    elif word == "offgrid":
        t.offgrid.add((int(args[0]), int(args[1])))
    elif word == "shared-road":
        t.shared_road = (int(args[0]), int(args[1]))
    elif word == "own":
        t.own.append((int(args[0]), args[1]))
    elif word == "detour":
        t.detours.append((args[0], args[1]))
    elif word == "common":
        t.common = int(args[0])
    elif word == "bounds":
        t.bounds = tuple(args[:4])
    elif word == "length":
        chiefs = [int(c) for c in args[0].split(",")]
        t.lengths.append((chiefs, args[1], args[2]))
    elif word == "longest-leg":
        t.longest_leg = args[0]
    elif word == "pair-spacing":
        t.pair_spacing = (float(args[0]), float(args[1]))
    elif word == "staggered":
        t.staggered = [int(c) for c in args]
    elif word == "start-distance":
        t.start_distances.append((int(args[0]), int(args[1]), float(args[2]), float(args[3])))
    elif word == "end-distance":
        t.end_distances.append((int(args[0]), int(args[1]), float(args[2]), float(args[3])))
    elif word == "starts-within":
        t.starts_within = float(args[0])
    elif word == "ends-within":
        t.ends_within = float(args[0])
    elif word == "box":
        t.boxes.append((int(args[0]), int(args[1])) + tuple(_number_or_open(a) for a in args[2:6]))
    elif word == "gap":
        t.gaps.append((int(args[0]), int(args[1]), int(args[2]), float(args[3]), float(args[4])))
    elif word == "near":
        t.nears.append((int(args[0]), int(args[1]), float(args[2]), float(args[3]), float(args[4])))
    elif word == "shared-section":
        t.shared_sections.append((int(args[0]), args[1], int(args[2])))
    elif word == "anchor":
        pos = args[1] if args[1] == "last" else int(args[1])
        t.anchors.append((int(args[0]), pos, float(args[2]), float(args[3]), float(args[4]), float(args[5])))
    elif word == "marker":
        if args[0] not in ("start", "finish"):
            raise ValueError("marker start|finish <x> <y>")
        t.markers.append((args[0], float(args[1]), float(args[2])))
    elif word == "keys-stand-in":
        t.keys_stand_in = float(args[0])
    elif word == "apart":
        chiefs = _chief_list(args[3]) if len(args) > 3 else None
        other = _chief_list(args[4]) if len(args) > 4 else None
        t.aparts.append((args[0], args[1], None if args[2] == "-" else args[2], chiefs, other))
    elif word == "crosses":
        t.crossings.append((int(args[0]), int(args[1]), int(args[2])))
    elif word == "clearance":
        t.clearances.append((int(args[0]), int(args[1]), int(args[2]), int(args[3]), float(args[4]),
                             _number_or_open(args[5])))
    elif word == "between":
        t.betweens.append((int(args[0]), _position(args[1]), int(args[2]), _position(args[3]), float(args[4]),
                           float(args[5])))
    elif word == "along":
        from_end = len(args) > 4 and args[4] == "from-end"
        t.alongs.append((int(args[0]), _position(args[1]), float(args[2]), float(args[3]), from_end))
    elif word == "layout":
        _read_layout(t, args[0], args[1:])
    else:
        raise ValueError(f"unknown statement {word}")


def _read_layout(t, word, args):
    if word == "box":
        t.layout_box = tuple(float(a) for a in args[:4])
    elif word == "same":
        t.layout_same.append(tuple(int(a) for a in args[:5]))
    elif word == "via":
        t.layout_via[(int(args[0]), int(args[1]))] = (args[2], args[3])
    elif word == "length":
        t.layout_length[int(args[0])] = float(args[1])
    elif word == "stretch":
        t.layout_stretch.append((int(args[0]), int(args[1]), int(args[2]), float(args[3])))
    elif word == "stand-in":
        t.layout_stand_in.add((int(args[0]), int(args[1])))
    else:
        raise ValueError(f"unknown layout statement {word}")
