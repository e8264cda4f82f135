#!/usr/bin/env python3
"""Writes the stationary objects of the earlier maps as C++ data under src/data/:

- airbases_<family>.cpp: the Axis and the Allied airbase lines of one map family (planes in two parts
  around the class code, both truck sets, the light and the heavy guns, the sirens, the searchlights);
- anchored_shipping_table.cpp: the anchored ships of every map that has them.

The rules below fix what each table is: its ids, groups and truck classes, the area its objects fill,
the lines that must stand as given. Positions and headings inside those rules are drawn from a seeded
random generator, so every run writes the same files. The generator refuses to write a table that
breaks a rule it knows of.

Run:        python3 tools/make_stationary_data.py
Check only: python3 tools/make_stationary_data.py --check   (exit status 1 when a file would change)
"""

import math
import os
import random
import sys

SEED = "sortiva-stationary-1"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "src", "data")
GENERATOR = "tools/make_stationary_data.py"
COLUMNS = 110

PLANE_PATH = "vehicles.planes.Plane$"
TRUCK_PATH = "vehicles.stationary.Stationary$"
GUN_PATH = "vehicles.artillery.Artillery$"
SIREN_PATH = "vehicles.stationary.Siren$SirenCity"
LIGHT_PATH = "vehicles.lights.Searchlight$SL_ManualBlue"
SHIP_PATH = "ships.Ship$Tramp"

HEADING_MIN, HEADING_MAX = 200.0, 715.0
SHIP_HEADING_MIN, SHIP_HEADING_MAX = 360.0, 715.0

# ---- Plane layouts: runs in the order written, each a group and its ids ----

PLANE_LAYOUTS = {
    "P1": [("A", list(range(10, 20))), ("B", list(range(20, 32))), ("C", list(range(100, 111)))],
    "P2": [("C", list(range(100, 111))), ("B", list(range(10, 22))), ("A", list(range(22, 32)))],
    "P3": [("B", list(range(100, 111)) + [10]), ("A", list(range(11, 21))), ("C", list(range(21, 32)))],
    "P4": [("C", list(range(100, 111))), ("B", list(range(10, 22)))],
    "G1": [("A", list(range(210, 221))), ("B", list(range(221, 233))), ("C", list(range(233, 243)))],
    "G2": [("A", list(range(210, 221))), ("B", list(range(221, 231))), ("C", list(range(231, 243)))],
    "G3": [("A", list(range(210, 221))), ("B", list(range(221, 233)))],
}


def classes(*runs):
    """Truck classes by id from (first id, last id, class) runs."""
    out = {}
    for first, last, code in runs:
        for truck in range(first, last + 1):
            out[truck] = code
    return out


# Truck layouts: the classes of the nation's set (Japan, Russia) and of the other set by id, and how the
# two sets share their places: "same" (each id at one place in both), "reordered" (the same places given
# to the ids in another order, one place shifted by `shift`), and the order the lines are written in.
AXIS_TRUCK_IDS = list(range(33, 51))
ALLIED_TRUCK_IDS = list(range(252, 271))
U_SETS = (classes((252, 253, "StudebeckerTruck"), (254, 256, "ZIS5_PC"), (257, 259, "ZIS5_medic"),
                  (260, 264, "ZIS6_fuel"), (265, 269, "GAZ67t"), (270, 270, "ZIS6_fuel")),
          classes((252, 253, "DiamondT_US"), (254, 256, "Chevrolet_flatbed_US"),
                  (257, 259, "Chevrolet_medic_US"), (260, 264, "ZIS6_fuel"), (265, 269, "WillisMBt_US"),
                  (270, 270, "ZIS6_fuel")))
TRUCK_LAYOUTS = {
    "T1": dict(nation=classes((33, 37, "ZIS6_fuel"), (38, 41, "ZIS5_medic"), (42, 47, "ZIS5_PC"),
                              (48, 48, "ZIS5_radio"), (49, 50, "ZIS6_fuel")),
               other=classes((33, 36, "OpelBlitz6700A_medic"), (37, 42, "OpelBlitz6700A"),
                             (43, 49, "OpelBlitz6700A_fuel"), (50, 50, "OpelBlitz6700A_radio")),
               places="reordered", shift=(0.07, 0.0), order=AXIS_TRUCK_IDS),
    "T2": dict(nation=classes((33, 38, "ZIS5_PC"), (39, 42, "ZIS5_medic"), (43, 49, "ZIS6_fuel"),
                              (50, 50, "ZIS5_radio")),
               other=classes((33, 38, "OpelBlitz6700A"), (39, 42, "OpelBlitz6700A_medic"),
                             (43, 49, "OpelBlitz6700A_fuel"), (50, 50, "OpelBlitz6700A_radio")),
               places="same", order=AXIS_TRUCK_IDS),
    "T3": dict(nation=classes((33, 36, "ZIS5_medic"), (37, 42, "ZIS5_PC"), (43, 49, "ZIS6_fuel"),
                              (50, 50, "ZIS5_radio")),
               other=classes((33, 36, "OpelBlitz6700A_medic"), (37, 42, "OpelBlitz6700A"),
                             (43, 49, "OpelBlitz6700A_fuel"), (50, 50, "OpelBlitz6700A_radio")),
               places="same", order=AXIS_TRUCK_IDS),
    "U1": dict(nation=classes((252, 257, "ZIS6_fuel"), (258, 260, "ZIS5_PC"), (261, 262, "StudebeckerTruck"),
                              (263, 265, "ZIS5_medic"), (266, 270, "GAZ67t")),
               other=U_SETS[1], places="reordered", shift=(0.41, 0.27), order=ALLIED_TRUCK_IDS),
    "U2": dict(nation=U_SETS[0], other=U_SETS[1], places="same", order=ALLIED_TRUCK_IDS),
    "U3": dict(nation={**U_SETS[0], **classes((265, 265, "ZIS6_fuel"), (266, 270, "GAZ67t"))},
               other={**U_SETS[1], **classes((265, 265, "ZIS6_fuel"), (266, 270, "WillisMBt_US"))},
               places="same", order=ALLIED_TRUCK_IDS),
    "U4": dict(nation=U_SETS[0], other=U_SETS[1], places="same",
               order=[252, 253] + list(range(257, 271)) + [255, 254, 256]),
}

# ---- The airbase tables ----
# key, side, plane layout, truck layout, base area (x min, x max, y min, y max as the table writes them).
# `scattered`: the planes stand one by one with headings of their own instead of in rows.

AXIS_TABLES = [
    ("Pacific", "P1", "T1", ("35579.11", "37331.59", "43405.87", "44523.47")),
    ("Ardennes", "P1", "T2", ("25395.69", "26776.27", "36081.73", "37627.78")),
    ("Berlin", "P1", "T2", ("65061.90", "66896.03", "72478.23", "73117.64")),
    ("Crimea", "P2", "T2", ("44697.48", "46147.26", "106080.100", "107428.02")),
    ("GulfOfFinland", "P2", "T3", ("11969.21", "13104.09", "89856.95", "91483.70")),
    ("Kuban", "P3", "T3", ("9931.68", "11644.45", "174406.79", "175898.72")),
    ("Moscow", "P2", "T3", ("120758.85", "122364.10", "74294.02", "75208.46")),
    ("Normandy", "P2", "T3", ("73666.11", "74928.11", "61254.53", "62626.41")),
    ("ConcentricIslands", "P2", "T3", ("37952.04", "39588.65", "26011.55", "26969.32")),
    ("Online3", "P2", "T3", ("14250.91", "16242.74", "14738.43", "16141.43")),
    ("Stalingrad", "P2", "T3", ("10000.70", "11910.18", "141284.48", "142095.20")),
    ("Smolensk", "P2", "T3", ("57559.50", "58904.73", "134696.42", "135846.53")),
    ("Desert", "P4", "T3", ("42069.83", "43353.14", "14399.18", "15391.70")),
]
ALLIED_TABLES = [
    ("Pacific", "G1", "U1", ("10120.45", "11299.66", "10091.95", "11791.35")),
    ("Ardennes", "G1", "U2", ("7310.42", "8577.43", "2592.12", "3184.78")),
    ("Berlin", "G1", "U2", ("28478.36", "29924.38", "3683.74", "4402.01")),
    ("Crimea", "G1", "U3", ("72500.75", "73849.33", "36155.10", "37798.76")),
    ("GulfOfFinland", "G1", "U2", ("61788.80", "63554.82", "22436.66", "24882.82")),
    ("Kuban", "G2", "U2", ("92765.34", "94621.94", "105635.38", "106560.00")),
    ("Moscow", "G1", "U4", ("32479.81", "33633.30", "72293.63", "73636.55")),
    ("Normandy", "G1", "U4", ("13762.69", "14953.13", "95426.29", "96644.59")),
    ("NormandyBrit", "G1", "U4", ("71429.66", "72739.44", "97970.61", "99094.94")),
    ("ConcentricIslands", "G1", "U4", ("10894.45", "12990.84", "26086.54", "26687.48")),
    ("Online3", "G1", "U4", ("30759.34", "32341.38", "42104.41", "43893.41")),
    ("Stalingrad", "G1", "U4", ("86918.07", "88383.84", "86272.99", "87360.71")),
    ("Smolensk", "G1", "U4", ("135409.27", "137358.67", "107337.16", "108023.61")),
    ("Desert", "G3", "U4", ("5340.33", "6785.25", "46944.01", "47705.15")),
]
SCATTERED = {("Allied", "NormandyBrit")}

# One source file per map family; the Brit Base table lives with Normandy.
FAMILIES = [
    ("pacific", "Pacific", ["Pacific"]),
    ("ardennes", "Ardennes", ["Ardennes"]),
    ("berlin", "Berlin", ["Berlin"]),
    ("crimea", "Crimea", ["Crimea"]),
    ("gulf_of_finland", "Gulf of Finland", ["GulfOfFinland"]),
    ("kuban", "Kuban", ["Kuban"]),
    ("moscow", "Moscow", ["Moscow"]),
    ("normandy", "Normandy", ["Normandy", "NormandyBrit"]),
    ("concentric_islands", "Online Concentric Islands", ["ConcentricIslands"]),
    ("online3", "Online 3", ["Online3"]),
    ("stalingrad", "Stalingrad", ["Stalingrad"]),
    ("smolensk", "Smolensk", ["Smolensk"]),
    ("desert", "Desert", ["Desert"]),
]

# Lines given as they stand: (side, table) -> {(kind, id): (x, y, heading)}. Kinds: plane, truck (a place
# of the other set), gun (light and heavy), siren, light.
GIVEN = {
    ("Axis", "Pacific"): {("plane", 10): ("36641.80", "43551.66", "270.00"),
                          ("truck", 33): ("35637.72", "43657.45", "535.00"),
                          ("gun", 51): ("36309.85", "44523.47", "630.00"),
                          ("siren", 57): ("35579.11", "43883.56", "360.00"),
                          ("light", 58): ("35878.25", "43672.62", "360.00")},
    ("Allied", "Pacific"): {("plane", 210): ("10895.73", "11334.76", "519.10"),
                            ("gun", 282): ("10934.16", "11210.39", "360.00")},
    ("Allied", "Ardennes"): {("gun", 281): ("8064.67", "2706.89", "360.00")},
}
# Gun lines that carry one further field after "0.0", light and heavy alike.
GUN_SUFFIX = {("Allied", "Ardennes", 281): " 0"}
# The few values written with three digits after the point, and where they stand. The Crimea Axis base's
# smallest y is one of them and is placed by its area.
THREE_DECIMALS = {
    ("Axis", "Desert", "siren y"): "14694.100",
    ("Axis", "Crimea", "gun 52 heading"): "404.100",
}
# Plane runs whose heading is fixed, so that the tables reach both ends of the heading range.
RUN_HEADINGS = {("Axis", "Kuban", "A"): "200.00", ("Allied", "Smolensk", "C"): "715.00"}

# ---- Geometry ----

PLANE_SPACING = (34.0, 42.0)     # side by side, wing tip to wing tip with room
TRUCK_SPACING = (9.0, 12.0)
CLEARANCE = {"plane": 20.0, "truck": 6.0, "gun": 10.0, "siren": 4.0, "light": 4.0}
MARGIN = 25.0                     # objects that do not mark the area's bounds keep this far inside
GUN_SPACING = 120.0
LIGHT_NEAR_GUN = (25.0, 55.0)     # an Allied searchlight beside a gun
SIREN_320_FROM_PLANE = (150.0, 300.0)


def text2(value):
    return "%.2f" % value


def heading_text(rng, low=HEADING_MIN, high=HEADING_MAX):
    return text2(rng.uniform(low, high))


class Refused(Exception):
    pass


class Placed:
    """Objects already standing at a base, with the room each needs."""

    def __init__(self, area):
        self.area = tuple(float(v) for v in area)
        self.items = []

    def inside(self, x, y, margin=MARGIN):
        xmin, xmax, ymin, ymax = self.area
        return xmin + margin <= x <= xmax - margin and ymin + margin <= y <= ymax - margin

    def within(self, x, y):
        xmin, xmax, ymin, ymax = self.area
        return xmin < x < xmax and ymin < y < ymax

    def free(self, x, y, room):
        return all(math.hypot(px - x, py - y) >= room + proom for (px, py, proom) in self.items)

    def add(self, x, y, room):
        self.items.append((x, y, room))


def random_point(rng, placed):
    xmin, xmax, ymin, ymax = placed.area
    return (rng.uniform(xmin + MARGIN, xmax - MARGIN), rng.uniform(ymin + MARGIN, ymax - MARGIN))


def tries(count=20000):
    for attempt in range(count):
        yield attempt
    raise Refused("no room found")


def place_run(rng, placed, ids, heading, first=None, scattered=False):
    """A run of planes side by side with one heading (or scattered, each with its own heading)."""
    room = CLEARANCE["plane"]
    if scattered:
        out = []
        for plane in ids:
            for _ in tries():
                x, y = random_point(rng, placed)
                x, y = round(x, 2), round(y, 2)
                if placed.free(x, y, room + 10.0):
                    break
            own = heading_text(rng)
            placed.add(x, y, room + 10.0)
            out.append((plane, text2(x), text2(y), own))
        return out
    for _ in tries():
        spacing = rng.uniform(*PLANE_SPACING)
        angle = math.radians(float(heading) + 90.0) + (math.pi if rng.random() < 0.5 else 0.0)
        x0, y0 = (float(first[0]), float(first[1])) if first is not None else random_point(rng, placed)
        points = [(round(x0 + i * spacing * math.cos(angle), 2),
                   round(y0 + i * spacing * math.sin(angle), 2)) for i in range(len(ids))]
        if all(placed.inside(x, y) for x, y in points) and all(placed.free(x, y, room) for x, y in points):
            break
    for x, y in points:
        placed.add(x, y, room)
    out = []
    for index, plane in enumerate(ids):
        x, y = points[index]
        xt = first[0] if (index == 0 and first is not None) else text2(x)
        yt = first[1] if (index == 0 and first is not None) else text2(y)
        out.append((plane, xt, yt, heading))
    return out


def place_truck_rows(rng, placed, count, first=None):
    """Parking places in rows of six or seven, one heading a row; the first place may be given."""
    sizes = [6] * (count // 6)
    for extra in range(count - 6 * len(sizes)):
        sizes[extra] += 1
    places = []
    room = CLEARANCE["truck"]
    for row, size in enumerate(sizes):
        given = first if (row == 0 and first is not None) else None
        for _ in tries():
            heading = given[2] if given else heading_text(rng)
            spacing = rng.uniform(*TRUCK_SPACING)
            angle = math.radians(float(heading) + 90.0) + (math.pi if rng.random() < 0.5 else 0.0)
            x0, y0 = (float(given[0]), float(given[1])) if given else random_point(rng, placed)
            points = [(round(x0 + i * spacing * math.cos(angle), 2),
                       round(y0 + i * spacing * math.sin(angle), 2)) for i in range(size)]
            if all(placed.inside(x, y) for x, y in points[1 if given else 0:]) and \
                    all(placed.free(x, y, room + 4.0) for x, y in points):
                break
        for index, (x, y) in enumerate(points):
            placed.add(x, y, room + 4.0)
            if index == 0 and given:
                places.append((given[0], given[1], heading))
            else:
                places.append((text2(x), text2(y), heading))
    return places


def layout_base(side, key, planes_layout, trucks_layout, area, rng, allied_planes=None):
    """Every place of one airbase table."""
    given = GIVEN.get((side, key), {})
    placed = Placed(area)
    xmin_t, xmax_t, ymin_t, ymax_t = area
    gun_ids = list(range(51, 57)) if side == "Axis" else list(range(281, 287))
    light_ids = list(range(58, 62)) if side == "Axis" else list(range(298, 302))
    guns = {}
    lights = {}
    siren = None

    # Given objects first.
    for (kind, ident), (x, y, h) in given.items():
        if kind == "gun":
            guns[ident] = (x, y, h)
            placed.add(float(x), float(y), CLEARANCE["gun"])
        elif kind == "siren":
            siren = (x, y, h)
            placed.add(float(x), float(y), CLEARANCE["siren"])
        elif kind == "light":
            lights[ident] = (x, y, h)
            placed.add(float(x), float(y), CLEARANCE["light"])

    # The bounds of the area: each is the position of one gun (or of a given object already there).
    standing = list(guns.values()) + ([siren] if siren else []) + list(lights.values())
    roles = [(role, value) for role, value in (("x", xmin_t), ("x", xmax_t), ("y", ymin_t), ("y", ymax_t))
             if value not in {place[0 if role == "x" else 1] for place in standing}]
    free_guns = [g for g in gun_ids if g not in guns]
    for (role, value), gun in zip(roles, free_guns):
        for _ in tries():
            x, y = random_point(rng, placed)
            x, y = round(x, 2), round(y, 2)
            xt, yt = (value, text2(y)) if role == "x" else (text2(x), value)
            fx, fy = float(xt), float(yt)
            if placed.free(fx, fy, GUN_SPACING / 2) and \
                    all(math.hypot(fx - float(g[0]), fy - float(g[1])) >= GUN_SPACING for g in guns.values()):
                break
        heading = THREE_DECIMALS.get((side, key, "gun %d heading" % gun)) or heading_text(rng)
        guns[gun] = (xt, yt, heading)
        placed.add(fx, fy, CLEARANCE["gun"])
    for gun in gun_ids:
        if gun in guns:
            continue
        for _ in tries():
            x, y = random_point(rng, placed)
            x, y = round(x, 2), round(y, 2)
            if placed.free(x, y, GUN_SPACING / 2) and \
                    all(math.hypot(x - float(g[0]), y - float(g[1])) >= GUN_SPACING for g in guns.values()):
                break
        heading = THREE_DECIMALS.get((side, key, "gun %d heading" % gun)) or heading_text(rng)
        guns[gun] = (text2(x), text2(y), heading)
        placed.add(x, y, CLEARANCE["gun"])

    # Planes.
    planes = []
    scattered = (side, key) in SCATTERED
    for group, ids in PLANE_LAYOUTS[planes_layout]:
        first = given.get(("plane", ids[0]))
        heading = first[2] if first else RUN_HEADINGS.get((side, key, group)) or heading_text(rng)
        run = place_run(rng, placed, ids, heading, first=first, scattered=scattered)
        planes.extend((group,) + item for item in run)

    # Trucks: the places, then the ids of each set on them.
    layout = TRUCK_LAYOUTS[trucks_layout]
    order = layout["order"]
    first_truck = given.get(("truck", order[0]))
    places = place_truck_rows(rng, placed, len(order), first=first_truck)
    other_places = {truck: places[index] for index, truck in enumerate(sorted(order))}
    if layout["places"] == "same":
        nation_places = dict(other_places)
    else:
        ids = sorted(order)
        shuffled = ids[:]
        while shuffled == ids:
            rng.shuffle(shuffled)
        nation_places = {truck: other_places[shuffled[index]] for index, truck in enumerate(ids)}
        moved = rng.choice(ids)
        x, y, h = nation_places[moved]
        dx, dy = layout["shift"]
        nation_places[moved] = (text2(float(x) + dx), text2(float(y) + dy), h)

    # Siren 57 of an Axis base.
    if side == "Axis" and siren is None:
        wanted_y = THREE_DECIMALS.get((side, key, "siren y"))
        for _ in tries():
            x, y = random_point(rng, placed)
            x, y = round(x, 2), round(y, 2)
            if wanted_y:
                y = float(wanted_y)
            if placed.free(x, y, CLEARANCE["siren"] + 6.0):
                break
        siren = (text2(x), wanted_y or text2(y), "360.00")
        placed.add(x, y, CLEARANCE["siren"])

    # Searchlights: beside four of the guns at an Allied base, anywhere at an Axis base.
    beside = [g for g in gun_ids]
    rng.shuffle(beside)
    for light in light_ids:
        if light in lights:
            continue
        for _ in tries():
            if side == "Allied":
                gun = guns[beside[light_ids.index(light)]]
                distance = rng.uniform(*LIGHT_NEAR_GUN)
                bearing = rng.uniform(0, 2 * math.pi)
                x = round(float(gun[0]) + distance * math.cos(bearing), 2)
                y = round(float(gun[1]) + distance * math.sin(bearing), 2)
                ok = placed.within(x, y) and placed.inside(x, y, 2.0)
            else:
                x, y = random_point(rng, placed)
                x, y = round(x, 2), round(y, 2)
                ok = True
            if ok and placed.free(x, y, CLEARANCE["light"] + 6.0):
                break
        lights[light] = (text2(x), text2(y), "360.00")
        placed.add(x, y, CLEARANCE["light"])

    base = dict(planes=planes, nation_trucks=nation_places, other_trucks=other_places, guns=guns,
                lights=lights, siren=siren, truck_order=order, layout=layout)
    if side == "Axis":
        base["siren320"] = place_siren_320(rng, allied_planes)
    check_base(side, key, area, base)
    return base


def place_siren_320(rng, allied):
    """Siren 320 stands beside the Allied base of the map, a few hundred metres from its planes."""
    points = [(float(x), float(y)) for (_, _, x, y, _) in allied["planes"]]
    others = points + [(float(x), float(y)) for (x, y, _) in allied["guns"].values()] + \
        [(float(x), float(y)) for (x, y, _) in allied["other_trucks"].values()] + \
        [(float(x), float(y)) for (x, y, _) in allied["lights"].values()]
    for _ in tries():
        px, py = rng.choice(points)
        distance = rng.uniform(*SIREN_320_FROM_PLANE)
        bearing = rng.uniform(0, 2 * math.pi)
        x, y = round(px + distance * math.cos(bearing), 2), round(py + distance * math.sin(bearing), 2)
        if all(math.hypot(x - ox, y - oy) >= 60.0 for ox, oy in others):
            return (text2(x), text2(y), "360.00")


def check_base(side, key, area, base):
    """What the tables must hold; the generator stops rather than write a table that breaks it."""
    positions = [(x, y) for (_, _, x, y, _) in base["planes"]] + \
        [(x, y) for (x, y, _) in base["nation_trucks"].values()] + \
        [(x, y) for (x, y, _) in base["other_trucks"].values()] + \
        [(x, y) for (x, y, _) in base["guns"].values()] + [(x, y) for (x, y, _) in base["lights"].values()]
    if base["siren"]:
        positions.append(base["siren"][:2])
    xs = sorted(positions, key=lambda p: float(p[0]))
    ys = sorted(positions, key=lambda p: float(p[1]))
    got = (xs[0][0], xs[-1][0], ys[0][1], ys[-1][1])
    if got != tuple(area):
        raise Refused("%s %s: area %s, wanted %s" % (side, key, got, area))


# ---- Anchored shipping ----
# Anchorages by name: the base the ships lie off (a point of the base) and the first ship when it is given.
BASE_POINTS = {
    "Pacific Axis": (36458, 43914), "Pacific Allied": (10765, 11106),
    "Darwin Axis": (9754, 71312), "Darwin Allied": (68734, 40261),
    "Falklands Axis": (21789, 188009), "Falklands Allied": (174984, 187022),
    "Crimea Axis": (45533, 106978), "Crimea Allied": (73151, 36938),
    "Gulf of Finland Axis": (12439, 90898), "Gulf of Finland Allied": (62990, 23463),
    "Kuban Axis": (11049, 175158), "Kuban Allied": (93755, 106215),
    "Normandy Axis": (74270, 62016), "Normandy Allied": (14281, 96010),
    "Normandy Brit Base Allied": (72080, 98366),
    "Concentric Islands Axis": (38890, 26642), "Concentric Islands Allied": (11964, 26362),
    "Online 3 Axis": (15588, 15521), "Online 3 Allied": (31224, 42718),
    "Desert Online Axis": (70721, 35335), "Desert Online Allied": (12794, 48743),
    "M.T.O Axis": (18305, 94926), "M.T.O Allied": (85118, 196548),
    "Italy Axis": (54373, 102637), "Italy Allied": (22518, 16341),
    "Manchuria Axis": (178984, 159255), "Manchuria Allied": (43094, 43538),
    "Norway Axis": (66944, 134354), "Norway Allied": (15095, 14002),
    "Wake Island": (8436, 4162), "Palau": (33592, 15469), "Midway": (124458, 35779),
    "Tarawa": (31347, 29491), "Guadalcanal": (63229, 63082),
    "The Slot base 1": (331800, 204950), "The Slot base 2": (190081, 340972),
    "New Guinea base 1": (21807, 149931), "New Guinea base 2": (156072, 231470),
    "Sakishima base 1": (103777, 142873), "Sakishima base 2": (212727, 186198),
    "Okinawa base 1": (101624, 26055), "Okinawa base 2": (111800, 80721),
}
GIVEN_SHIPS = {
    "Pacific Axis": ("39224.97", "39204.42", "680.00"),
    "Darwin Axis": ("12060.26", "69625.33", "690.00"),
    "Falklands Axis": ("19386.79", "189159.38", "540.00"),
    "New Guinea base 1": ("19072.16", "143754.90", "620.00"),
}
ANCHORAGE_DISTANCE = (3000.0, 6000.0)
SHIP_SPACING = (260.0, 380.0)

AXIS_GROUP = (range(70, 74), "2")
ALLIED_GROUP = (range(310, 314), "1")
NONE, FLAGS, ZERO = "", " 0 2 1.0", " 0"

def fixed(label, maps, suffix, anchorage=None):
    """A map whose Axis group, then Allied group, lie at "<anchorage> Axis" and "<anchorage> Allied"."""
    anchorage = anchorage or label
    return ("Fixed", label, maps, [(AXIS_GROUP, anchorage + " Axis", suffix),
                                   (ALLIED_GROUP, anchorage + " Allied", suffix)])


# Rows in the order they are tested: the kind, a label for the names of the C++ arrays, the maps, then
# for fixed maps [(group, anchorage, suffix), ...] in line order; for one-base maps the anchorage and
# the suffix; for two-base maps the anchorages of base 1 and base 2 and the suffix.
SHIPPING_ROWS = [
    fixed("Pacific", [216, 217], NONE),
    fixed("Darwin", ["Darwin"], FLAGS),
    ("Fixed", "Channel", ["Channel - kt"],
     [(ALLIED_GROUP, "Pacific Axis", NONE), (AXIS_GROUP, "Pacific Allied", NONE)]),
    ("Fixed", "Falklands", ["Malvinas/Falklands"],
     [(ALLIED_GROUP, "Falklands Allied", NONE), (AXIS_GROUP, "Falklands Axis", ZERO)]),
    fixed("Crimea", [204], NONE),
    fixed("Gulf of Finland", [207], NONE),
    fixed("Kuban", [208], NONE),
    fixed("Normandy", [213], NONE),
    ("Fixed", "Normandy Brit Base", ["Normandy March (Brit Base)", "Normandy January (Brit Base)"],
     [(AXIS_GROUP, "Normandy Axis", NONE), (ALLIED_GROUP, "Normandy Brit Base Allied", NONE)]),
    fixed("Concentric Islands", [215], NONE),
    fixed("Online 3", [214], NONE),
    fixed("Desert Online", ["Desert Online"], FLAGS),
    fixed("MTO", ["M.T.O"], FLAGS, "M.T.O"),
    fixed("Italy", ["Italy (Fiction)"], FLAGS),
    fixed("Manchuria", ["Manchuria"], FLAGS),
    fixed("Norway", ["Norway Winter", "Norway"], FLAGS),
    ("OneBase", "Wake Island", [223], "Wake Island", NONE),
    ("OneBase", "Palau", [218], "Palau", NONE),
    ("OneBase", "Midway", [209], "Midway", FLAGS),
    ("OneBase", "Tarawa", [222], "Tarawa", FLAGS),
    ("OneBase", "Guadalcanal", [206], "Guadalcanal", FLAGS),
    ("TwoBases", "The Slot", ["The Slot 1944"], "The Slot base 1", "The Slot base 2", FLAGS),
    ("TwoBases", "New Guinea", [212], "New Guinea base 1", "New Guinea base 2", FLAGS),
    ("TwoBases", "Sakishima", ["Sakishima"], "Sakishima base 1", "Sakishima base 2", FLAGS),
    ("TwoBases", "Okinawa", ["Okinawa"], "Okinawa base 1", "Okinawa base 2", FLAGS),
]
MAP_NAMES = {204: "Crimea", 206: "Guadalcanal", 207: "Gulf of Finland", 208: "Kuban", 209: "Midway",
             212: "New Guinea", 213: "Normandy", 214: "Online 3", 215: "Online Concentric Islands",
             216: "Pacific", 217: "Pacific (Reduced Palms)", 218: "Palau", 222: "Tarawa", 223: "Wake Island"}


def anchorages():
    """Four ships of every anchorage, each at a place of its own, in a line off the base."""
    rng = random.Random(SEED + "/anchorages")
    made = {}
    standing = []
    for name in sorted(BASE_POINTS):
        bx, by = BASE_POINTS[name]
        given = GIVEN_SHIPS.get(name)
        for _ in tries():
            if given:
                x0, y0, h0 = float(given[0]), float(given[1]), given[2]
            else:
                distance = rng.uniform(*ANCHORAGE_DISTANCE)
                bearing = rng.uniform(0, 2 * math.pi)
                x0 = round(bx + distance * math.cos(bearing), 2)
                y0 = round(by + distance * math.sin(bearing), 2)
                h0 = heading_text(rng, SHIP_HEADING_MIN, SHIP_HEADING_MAX)
            spacing = rng.uniform(*SHIP_SPACING)
            along = rng.uniform(0, 2 * math.pi)
            ships = [(given[0], given[1], h0)] if given else [(text2(x0), text2(y0), h0)]
            for index in range(1, 4):
                x = round(x0 + index * spacing * math.cos(along) + rng.uniform(-40, 40), 2)
                y = round(y0 + index * spacing * math.sin(along) + rng.uniform(-40, 40), 2)
                heading = min(SHIP_HEADING_MAX, max(SHIP_HEADING_MIN, float(h0) + rng.uniform(-25, 25)))
                ships.append((text2(x), text2(y), text2(heading)))
            points = [(float(x), float(y)) for x, y, _ in ships]
            if all(x > 500 and y > 500 for x, y in points) and \
                    all(math.hypot(x - sx, y - sy) >= 1000.0 for x, y in points for sx, sy in standing):
                break
        standing.extend((float(x), float(y)) for x, y, _ in ships)
        made[name] = ships
    return made


def ship_lines(group, ships, suffix, army=None):
    ids, own_army = group
    return ["  %d_Static %s %s %s %s %s 0.0%s" % (ident, SHIP_PATH, army or own_army, x, y, h, suffix)
            for ident, (x, y, h) in zip(ids, ships)]


# ---- C++ output ----

HEADER_NOTE = "// Written by %s from its rules and seed; run it again instead of editing.\n" % GENERATOR


def cpp_string(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def plane_entries(side, base):
    army = "2" if side == "Axis" else "1"
    out = []
    for group, plane, x, y, h in base["planes"]:
        head = "  %d_Static %s" % (plane, PLANE_PATH)
        tail = " %s %s %s %s 0.0 " % (army, x, y, h)
        out.append("    {PlaneGroup::%s, %s, %s}," % (group, cpp_string(head), cpp_string(tail)))
    return out


def truck_lines(side, places, classes_by_id, order):
    army = "2" if side == "Axis" else "1"
    return ["  %d_Static %s%s %s %s %s %s 0.0" % (truck, TRUCK_PATH, classes_by_id[truck], army,
                                                *places[truck]) for truck in order]


def gun_lines(side, key, base, light):
    army = "2" if side == "Axis" else "1"
    code = ("Flak30_20mm" if light else "Flak18_88mm") if side == "Axis" else \
        ("Zenit25mm_1940" if light else "Zenit85mm_1939")
    out = []
    for gun in sorted(base["guns"]):
        x, y, h = base["guns"][gun]
        suffix = GUN_SUFFIX.get((side, key, gun), "")
        out.append("  %d_Static %s%s %s %s %s %s 0.0%s" % (gun, GUN_PATH, code, army, x, y, h, suffix))
    return out


def siren_lines(side, base):
    if side != "Axis":
        return []
    x, y, h = base["siren"]
    x320, y320, h320 = base["siren320"]
    return ["  57_Static %s 2 %s %s %s 0.0" % (SIREN_PATH, x, y, h),
            "  320_Static %s 1 %s %s %s 0.0" % (SIREN_PATH, x320, y320, h320)]


def light_lines(side, base):
    army = "2" if side == "Axis" else "1"
    return ["  %d_Static %s %s %s %s %s 0.0" % (light, LIGHT_PATH, army, *base["lights"][light])
            for light in sorted(base["lights"])]


def string_array(name, lines):
    out = ["constexpr std::string_view %s[] = {" % name]
    out += ["    %s," % cpp_string(line) for line in lines]
    out.append("};")
    return out


def camel(text):
    return text[0].lower() + text[1:]


def base_source(side, key, base):
    prefix = camel(side + key)
    layout = base["layout"]
    out = ["constexpr StaticPlaneLine %sPlanes[] = {" % prefix] + plane_entries(side, base) + ["};"]
    out += string_array(prefix + "NationTrucks", truck_lines(side, base["nation_trucks"], layout["nation"],
                                                             base["truck_order"]))
    out += string_array(prefix + "OtherTrucks", truck_lines(side, base["other_trucks"], layout["other"],
                                                            base["truck_order"]))
    out += string_array(prefix + "LightGuns", gun_lines(side, key, base, True))
    out += string_array(prefix + "HeavyGuns", gun_lines(side, key, base, False))
    sirens = siren_lines(side, base)
    if sirens:
        out += string_array(prefix + "Sirens", sirens)
    out += string_array(prefix + "SearchLights", light_lines(side, base))
    members = ["Planes", "NationTrucks", "OtherTrucks", "LightGuns", "HeavyGuns"]
    out.append("// clang-format off")
    out.append("constexpr AirbaseLines %sLines{" % prefix)
    out += ["    %s%s," % (prefix, member) for member in members]
    out.append("    %s," % ((prefix + "Sirens") if sirens else "{}"))
    out.append("    %sSearchLights," % prefix)
    out.append("};")
    out.append("// clang-format on")
    return out


def family_file(title, keys, bases):
    out = [HEADER_NOTE.rstrip("\n"),
           "// The airbases of %s: the lines of the Axis and the Allied airbase table." % title,
           '#include "data/earlier_airbase_lines.h"', "", "namespace sortiva {", "namespace {", ""]
    accessors = []
    for key in keys:
        for side in ("Axis", "Allied"):
            if (side, key) not in bases:
                continue
            out += base_source(side, key, bases[(side, key)])
            out.append("")
            accessors.append("const AirbaseLines& %s%sBaseLines() {\n    return %sLines;\n}"
                             % (side, key, camel(side + key)))
    out += ["}  // namespace", ""]
    out += ["\n\n".join(accessors), "", "}  // namespace sortiva", ""]
    return "\n".join(out)


def map_name_cpp(name):
    if isinstance(name, int):
        return "{%d}" % name
    return "{%s}" % cpp_string(name)


def map_comment(name):
    return "  // %s" % MAP_NAMES[name] if isinstance(name, int) else ""


def ident(text):
    """A C++ name from words: "Gulf of Finland Axis" gives gulfOfFinlandAxis."""
    words = [w for w in "".join(c if c.isalnum() else " " for c in text).split(" ") if w]
    return "".join((w.lower() if i == 0 else w[0].upper() + w[1:]) for i, w in enumerate(words))


def shipping_file(ships):
    out = [HEADER_NOTE.rstrip("\n"),
           "// The anchored ships of every map that has them: four ships a group, each line whole.",
           '#include "data/anchored_shipping_table.h"', "", "namespace sortiva {", "namespace {", ""]
    arrays = {}

    def array(name, lines):
        """The array of a group's lines; a group whose lines another group has already is that group."""
        for known, known_lines in arrays.items():
            if known_lines == lines:
                return known
        if name in arrays:
            raise Refused("two groups named " + name)
        arrays[name] = lines
        out.extend(string_array(name, lines))
        return name

    rows = []
    for row in SHIPPING_ROWS:
        kind, label = row[0], row[1]
        if kind == "Fixed":
            groups = [array(ident("%s %s" % (label, "Axis" if group is AXIS_GROUP else "Allied")),
                            ship_lines(group, ships[anchorage], suffix))
                      for group, anchorage, suffix in row[3]]
            groups += ["{}", "{}"]
        elif kind == "OneBase":
            anchorage, suffix = row[3], row[4]
            groups = [array(ident("%s %s owned" % (label, owner)),
                            ship_lines(group, ships[anchorage], suffix))
                      for owner, group in (("Axis", AXIS_GROUP), ("Allied", ALLIED_GROUP))] + ["{}", "{}"]
        else:
            base1, base2, suffix = row[3], row[4], row[5]
            groups = [array(ident("%s %d %s owned" % (label, base, owner)),
                            ship_lines(group, ships[anchorage], suffix, army))
                      for base, group, anchorage in ((1, ALLIED_GROUP, base1), (2, AXIS_GROUP, base2))
                      for owner, army in (("Axis", "2"), ("Allied", "1"))]
        for name in row[2]:
            line = "    {%s, ShippingMapKind::%s, {%s}},%s" % (map_name_cpp(name), kind, ", ".join(groups),
                                                            map_comment(name))
            if len(line) > COLUMNS:
                line = "    {%s, ShippingMapKind::%s,%s\n     {%s}}," % (
                    map_name_cpp(name), kind, map_comment(name), ", ".join(groups))
            rows.append(line)
        out.append("")
    out += ["// clang-format off", "constexpr AnchoredShippingRow rows[] = {"]
    out += rows
    out += ["};", "// clang-format on", "", "}  // namespace", "",
            "std::span<const AnchoredShippingRow> AnchoredShippingTable() {", "    return rows;", "}", "",
            "}  // namespace sortiva", ""]
    return "\n".join(out)


def generate():
    bases = {}
    for key, planes, trucks, area in ALLIED_TABLES:
        rng = random.Random("%s/Allied/%s" % (SEED, key))
        bases[("Allied", key)] = layout_base("Allied", key, planes, trucks, area, rng)
    for key, planes, trucks, area in AXIS_TABLES:
        rng = random.Random("%s/Axis/%s" % (SEED, key))
        bases[("Axis", key)] = layout_base("Axis", key, planes, trucks, area, rng,
                                           allied_planes=bases[("Allied", key)])
    files = {}
    for family, title, keys in FAMILIES:
        files["airbases_%s.cpp" % family] = family_file(title, keys, bases)
    files["anchored_shipping_table.cpp"] = shipping_file(anchorages())
    return files


def main():
    check = "--check" in sys.argv[1:]
    files = generate()
    changed = []
    for name, text in sorted(files.items()):
        path = os.path.join(DATA, name)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        changed.append(name)
        if not check:
            with open(path, "w", encoding="utf-8", newline="\n") as out:
                out.write(text)
    for name in changed:
        print(("differs: " if check else "wrote: ") + name)
    return 1 if (check and changed) else 0


if __name__ == "__main__":
    sys.exit(main())
