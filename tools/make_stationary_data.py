#!/usr/bin/env python3
"""Writes the stationary objects of the earlier maps as C++ data under src/data/:

- airbases_<family>.cpp: the Axis and the Allied airbase lines of one map family (planes in two parts
  around the class code, both truck sets, the light and the heavy guns, the sirens, the searchlights);
- anchored_shipping_table.cpp: the anchored ships of every map that has them;
- airbases_pacific_islands.cpp: the places of the Pacific airbases whose owner changes, with their ids and
  truck classes (these places are given; only the rules that go with them are checked);
- airbases_pacific_two_bases.cpp: the other bases of the two-base Pacific maps and both bases of The Slot
  1944 (tools/pacific_two_bases.py).
- airbases_channel_kt.cpp, airbases_falklands.cpp, airbases_darwin.cpp, airbases_malta.cpp,
  airbases_sardegna.cpp: the airbase tables of those add-on maps (tools/airbases_mod_maps.py).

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

import airbases_1946_east
import airbases_mod_maps
import traffic_circuits
import pacific_two_bases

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


def place_run(rng, placed, ids, heading, first=None, scattered=False, text=text2, margin=MARGIN):
    """A run of planes side by side with one heading (or scattered, each with its own heading). A given
    first plane stands where it is given; the others keep `margin` inside the area and `text` writes their
    numbers."""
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
        rest = points[1 if first is not None else 0:]
        if all(placed.inside(x, y, margin) for x, y in rest) and all(placed.free(x, y, room) for x, y in rest):
            break
    for x, y in points:
        placed.add(x, y, room)
    out = []
    for index, plane in enumerate(ids):
        x, y = points[index]
        xt = first[0] if (index == 0 and first is not None) else text(x)
        yt = first[1] if (index == 0 and first is not None) else text(y)
        out.append((plane, xt, yt, heading))
    return out


def place_truck_rows(rng, placed, count, first=None, text=text2, draw_heading=None):
    """Parking places in rows of six or seven, one heading a row; the first place may be given. `text`
    writes the numbers, `draw_heading` draws a row's heading (the earlier maps' range by default)."""
    sizes = [6] * (count // 6)
    for extra in range(count - 6 * len(sizes)):
        sizes[extra] += 1
    places = []
    room = CLEARANCE["truck"]
    for row, size in enumerate(sizes):
        given = first if (row == 0 and first is not None) else None
        for _ in tries():
            heading = given[2] if given else (draw_heading() if draw_heading else heading_text(rng))
            spacing = rng.uniform(*TRUCK_SPACING)
            angle = math.radians(float(heading) + 90.0) + (math.pi if rng.random() < 0.5 else 0.0)
            x0, y0 = (float(given[0]), float(given[1])) if given else random_point(rng, placed)
            points = [(round(x0 + i * spacing * math.cos(angle), 2),
                       round(y0 + i * spacing * math.sin(angle), 2)) for i in range(size)]
            rest = points[1 if given else 0:]
            if all(placed.inside(x, y) for x, y in rest) and all(placed.free(x, y, room + 4.0) for x, y in rest):
                break
        for index, (x, y) in enumerate(points):
            placed.add(x, y, room + 4.0)
            if index == 0 and given:
                places.append((given[0], given[1], heading))
            else:
                places.append((text(x), text(y), heading))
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


def cpp_line(text):
    """A line of a line array: the text and its line feed, as a string literal."""
    return cpp_string(text)[:-1] + '\\n"'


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
    """The lines as one character array, each ended by a line feed (read through core::TableLines)."""
    out = ["constexpr char %s[] =" % name]
    out += ["    %s" % cpp_line(line) for line in lines] or ['    ""']
    out[-1] += ";"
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
    members = ["Planes", "NationTrucks", "OtherTrucks", "LightGuns", "HeavyGuns",
               "Sirens" if sirens else None, "SearchLights"]
    return out + lines_struct(prefix, members)


def lines_struct(prefix, members):
    """The AirbaseLines of a table from its arrays, in the struct's order; None for an empty member."""
    out = ["// clang-format off", "constexpr AirbaseLines %sLines{" % prefix]
    out += ["    %s," % ((prefix + member) if member else "{}") for member in members]
    return out + ["};", "// clang-format on"]


def airbase_lines_file(title, header, tables):
    """A source file of airbase lines: (side, key, source lines) per table, then one accessor each."""
    out = [HEADER_NOTE.rstrip("\n"),
           "// The airbases of %s: the lines of the Axis and the Allied airbase table." % title,
           '#include "%s"' % header, "", "namespace sortiva {", "namespace {", ""]
    accessors = []
    for side, key, source in tables:
        out += source
        out.append("")
        accessors.append("const AirbaseLines& %s%sBaseLines() {\n    return %sLines;\n}"
                         % (side, key, camel(side + key)))
    out += ["}  // namespace", ""]
    out += ["\n\n".join(accessors), "", "}  // namespace sortiva", ""]
    return "\n".join(out)


def family_file(title, keys, bases):
    tables = [(side, key, base_source(side, key, bases[(side, key)]))
              for key in keys for side in ("Axis", "Allied") if (side, key) in bases]
    return airbase_lines_file(title, "data/earlier_airbase_lines.h", tables)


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


# ---- The Pacific airbases whose owner changes ----
# Wake Island, Palau, Midway, Tarawa, Guadalcanal and base 1 of New Guinea. Every place of these tables is
# given as it stands: x, y and heading are texts written exactly so ("8313.100", "469.100", "509.10"),
# never numbers. The rules below give each object its ids on an Axis-owned and on an Allied-owned base and
# each truck its class in the five truck sets; the generator refuses a table that breaks them.

PACIFIC_FILE = "airbases_pacific_islands.cpp"
PACIFIC_TRUCK_SETS = ("US", "Soviet", "German", "Japanese", "JapaneseSubstitute")
PACIFIC_TRUCK_IDS = list(range(252, 271))
# The class of each truck place in each set, as most of the bases have it.
PACIFIC_TRUCK_CLASSES = {
    "US": classes((252, 253, "DiamondT_US"), (254, 256, "Chevrolet_flatbed_US"),
                  (257, 259, "Chevrolet_medic_US"), (260, 265, "DiamondT_US"), (266, 270, "WillisMBt_US")),
    "Soviet": classes((252, 253, "StudebeckerTruck"), (254, 256, "ZIS5_PC"), (257, 260, "ZIS5_medic"),
                      (261, 265, "ZIS6_fuel"), (266, 270, "GAZ67t")),
    "German": classes((252, 256, "OpelBlitz6700A"), (257, 260, "OpelBlitz6700A_medic"),
                      (261, 266, "OpelBlitz6700A_fuel"), (267, 268, "OpelBlitz6700A"),
                      (269, 270, "OpelBlitz6700A_radio")),
    "Japanese": classes((252, 256, "Kurogane"), (257, 266, "Truck_Type94"), (267, 268, "Kurogane"),
                        (269, 270, "Truck_Type94")),
    "JapaneseSubstitute": classes((252, 256, "ZIS5_PC"), (257, 260, "ZIS5_medic"), (261, 266, "ZIS6_fuel"),
                                  (267, 268, "ZIS5_PC"), (269, 270, "OpelBlitz6700A_radio")),
}
# Where a base's set differs: (base, set) -> {truck id: class}.
PACIFIC_TRUCK_EXCEPTIONS = {
    ("WakeIsland", "Soviet"): {260: "ZIS6_fuel"},
    ("Tarawa", "Japanese"): {268: "ZIS5_PC"},
    ("Guadalcanal", "Japanese"): {268: "ZIS5_PC"},
    ("NewGuineaBase1", "Japanese"): classes((252, 257, "Truck_Type94"), (258, 258, "Kurogane"),
                                            (259, 262, "Truck_Type94"), (263, 263, "Kurogane"),
                                            (264, 265, "Truck_Type94"), (266, 267, "Kurogane"),
                                            (268, 268, "ZIS5_PC"), (269, 269, "Kurogane"),
                                            (270, 270, "Truck_Type94")),
}
# Ten parked fighters a base, but where given.
PACIFIC_FIGHTER_COUNTS = {"WakeIsland": 11}
# A truck place that the Japanese set writes otherwise: (base, truck id) -> place.
PACIFIC_JAPANESE_PLACES = {("NewGuineaBase1", 269): "22256.10 149611.86 465.00"}
# Objects that stand at one place: (base, kind, id, kind, id).
PACIFIC_SHARED_PLACES = {("Midway", "gun", 54, "gun", 56)}

# The id plans. A one-base map ("single") gives its objects the Axis ids on an Axis-owned base and trades
# the four target objects for the Allied ones on an Allied-owned base; base 1 of a two-base map ("base1")
# keeps one block whoever owns it. `targets`: the objects the flight groups bomb at a base of each owner.
# Fighters of a one-base map: 10 up, the last of them 25.
PACIFIC_ID_PLANS = {
    "single": dict(fighters=None, bombers=list(range(100, 110)), trucks=PACIFIC_TRUCK_IDS,
                   guns=list(range(51, 57)), siren=320, lights=list(range(58, 62)),
                   allied={15: 215, 25: 225, 105: 235}, axis={260: 45},
                   targets=dict(Axis={15, 25, 105, 45}, Allied={215, 225, 235, 260})),
    "base1": dict(fighters=list(range(210, 220)), second_fighters=list(range(220, 230)),
                  bombers=list(range(230, 240)), trucks=PACIFIC_TRUCK_IDS, guns=list(range(281, 287)),
                  siren=320, lights=list(range(298, 302)), allied={}, axis={},
                  targets=dict(Axis={215, 225, 235, 260}, Allied={215, 225, 235, 260})),
}

PACIFIC_BASES = [
    dict(key="WakeIsland", title="Wake Island", kind="single",
        fighters=["8280.92 4148.29 295.00", "8228.30 4168.29 290.00", "8174.38 4179.82 290.00",
            "8583.34 4174.06 469.100", "8604.31 4167.84 464.100", "8624.79 4161.48 464.100",
            "8443.43 4074.68 289.100", "8472.82 4064.22 289.100", "8499.54 4054.98 289.100",
            "8527.96 4045.61 289.100", "8554.73 4037.42 289.100"],
        bombers=["8719.07 4419.26 424.100", "8683.90 4401.17 424.100", "8651.38 4379.34 424.100",
            "8613.51 4362.86 419.100", "8579.65 4338.80 419.100", "8545.80 4316.08 419.100",
            "8512.16 4289.12 424.100", "8357.89 4257.27 464.100", "8313.100 4270.22 464.100",
            "8267.98 4286.42 464.100"],
        trucks=["8713.24 4408.36 390.00", "8550.03 4326.59 690.00", "8655.17 4388.63 690.00",
            "8713.10 4472.72 685.00", "8604.47 4364.52 515.00", "8720.91 4464.66 680.00",
            "8727.25 4457.17 675.00", "8723.78 4460.42 675.00", "8313.16 4134.36 650.00",
            "8555.90 4314.35 680.00", "8730.72 4415.24 380.00", "8318.56 4132.11 650.00",
            "8623.76 4358.71 380.00", "8307.41 4136.34 655.00", "8562.75 4031.26 620.00",
            "8709.57 4479.60 690.00", "8677.76 4194.99 650.00", "8711.74 4476.74 680.00",
            "8682.41 4192.48 655.00"],
        guns=["7708.00 4264.80 630.00", "8939.84 4360.68 630.00", "8808.92 3896.23 630.00",
            "8418.10 4244.14 630.00", "7677.70 4459.07 630.00", "8931.35 4926.59 630.00"],
        siren="8691.88 4142.04 360.00",
        lights=["8322.89 4097.27 360.00", "6466.04 7333.38 360.00", "8678.29 4210.50 360.00",
            "7544.16 6884.04 360.00"]),
    dict(key="Palau", title="Palau", kind="single",
        fighters=["33775.74 15870.50 405.00", "33757.02 15849.09 405.00", "33734.66 15831.87 405.00",
            "33663.51 15632.11 405.00", "33681.37 15650.42 405.00", "33699.70 15667.16 405.00",
            "33716.43 15683.89 405.00", "33734.50 15702.49 405.00", "33574.85 15714.71 400.00",
            "33557.80 15694.12 400.00"],
        bombers=["34031.50 15754.04 225.00", "34001.16 15722.03 225.00", "33965.77 15687.11 225.00",
            "33933.53 15653.93 225.00", "33900.37 15622.27 225.00", "33865.70 15588.88 225.00",
            "33832.74 15555.47 225.00", "33797.23 15519.96 225.00", "33758.77 15482.73 225.00",
            "33719.44 15446.37 225.00"],
        trucks=["33809.90 15521.39 690.00", "33848.70 15559.55 690.00", "33920.04 15627.54 690.00",
            "33863.83 15575.48 475.00", "33952.59 15655.16 530.00", "34120.60 16121.13 630.00",
            "34057.72 15868.73 435.00", "34066.26 15871.23 435.00", "34125.79 16121.42 625.00",
            "33818.01 15556.94 560.00", "33794.01 15888.77 495.00", "33900.38 15634.85 650.00",
            "33706.24 15447.62 560.00", "33797.87 15885.56 495.00", "33864.86 15602.63 620.00",
            "33789.59 15893.51 495.00", "33731.30 15448.21 675.00", "33478.23 15522.40 680.00",
            "33660.07 15772.58 415.00"],
        guns=["33978.35 15994.66 630.00", "33520.70 15541.09 630.00", "34353.82 15825.52 630.00",
            "33067.88 15462.13 630.00", "33565.58 15886.07 630.00", "33445.73 15192.88 630.00"],
        siren="33088.77 15088.89 360.00",
        lights=["33444.75 15226.71 360.00", "33013.33 15466.77 360.00", "34343.98 15814.91 360.00",
            "34000.90 16014.47 360.00"]),
    dict(key="Midway", title="Midway", kind="single",
        fighters=["124843.70 36089.23 519.100", "124852.30 36068.18 514.100", "124862.10 36045.13 514.100",
            "124662.31 35986.34 215.00", "124647.88 35967.64 220.00", "124633.88 35947.90 220.00",
            "124356.75 35908.40 400.00", "123746.55 35523.83 400.00", "123771.15 35534.24 400.00",
            "123795.16 35544.37 400.00"],
        bombers=["124442.86 35957.83 400.00", "124474.97 35988.52 405.00", "124508.72 36016.24 405.00",
            "124539.06 36046.57 400.00", "124384.41 35949.82 400.00", "124258.68 35800.50 400.00",
            "124227.94 35763.71 400.00", "124257.04 35740.11 400.00", "124287.23 35775.79 400.00",
            "124349.27 35847.16 400.00"],
        trucks=["124524.76 36088.91 500.00", "124519.23 36094.27 495.00", "123825.46 35551.09 435.00",
            "123830.64 35552.82 430.00", "123835.83 35553.98 430.00", "124920.58 36092.35 695.00",
            "124917.59 36099.56 695.00", "124919.05 36096.11 695.00", "124694.78 35985.82 665.00",
            "124699.81 35982.84 665.00", "124704.41 35979.17 665.00", "124662.01 35931.49 420.00",
            "124530.59 36083.37 500.00", "124514.58 36099.93 495.00", "124675.68 35939.92 440.00",
            "123852.35 35558.21 430.00", "123849.20 35557.17 430.00", "123846.27 35556.16 430.00",
            "123800.74 35543.39 435.00"],
        guns=["125141.81 35662.70 360.00", "120262.17 35714.61 630.00", "124745.01 36384.99 630.00",
            "123643.76 35528.78 630.00", "121419.72 36448.16 630.00", "123643.76 35528.78 630.00"],
        siren="124240.32 35529.31 360.00",
        lights=["120255.99 35687.93 360.00", "123660.58 35528.69 360.00", "125119.35 35669.58 360.00",
            "124754.11 36363.66 360.00"]),
    dict(key="Tarawa", title="Tarawa", kind="single",
        fighters=["30983.26 29643.09 444.100", "31010.86 29645.86 444.100", "31038.31 29648.63 444.100",
            "31085.71 29650.18 444.100", "31114.60 29654.91 444.100", "31140.51 29657.37 444.100",
            "30753.28 29585.13 405.00", "31390.19 29635.24 444.100", "31417.23 29638.36 444.100",
            "30715.26 29554.37 410.00"],
        bombers=["30825.29 29427.54 444.100", "30864.38 29429.64 449.100", "30925.45 29433.87 450.00",
            "30973.41 29435.30 449.100", "31017.48 29436.47 444.100", "31132.05 29443.25 444.100",
            "31174.23 29446.37 444.100", "31218.17 29449.10 444.100", "30781.72 29425.87 444.100",
            "31293.75 29456.53 444.100"],
        trucks=["31293.32 29629.47 535.00", "31293.70 29624.89 535.00", "30934.31 29440.32 710.00",
            "30774.20 29430.70 535.00", "30833.31 29434.14 700.00", "30702.76 29603.22 570.00",
            "30705.44 29607.98 570.00", "30700.10 29598.03 570.00", "30707.97 29612.83 570.00",
            "30851.95 29707.66 625.00", "30832.55 29418.81 380.00", "30786.32 29418.20 510.00",
            "30858.72 29708.25 625.00", "30918.16 29425.30 495.00", "31503.44 29593.29 570.00",
            "31332.33 29640.53 715.00", "31333.20 29633.88 715.00", "31505.04 29595.86 570.00",
            "31332.81 29637.11 715.00"],
        guns=["32097.81 29165.32 360.00", "31417.50 29298.68 630.00", "32367.78 29560.50 630.00",
            "30606.14 29100.60 630.00", "31113.93 29732.16 630.00", "30670.16 29711.35 630.00"],
        siren="32371.82 29528.45 360.00",
        lights=["30684.55 29711.54 360.00", "30592.39 29096.46 360.00", "32113.19 29165.02 360.00",
            "32385.09 29561.36 360.00"]),
    dict(key="Guadalcanal", title="Guadalcanal", kind="single",
        fighters=["62835.64 63331.54 425.00", "62853.79 63340.04 424.100", "62871.92 63348.97 424.100",
            "62890.34 63357.06 424.100", "62908.76 63365.14 424.100", "62899.81 63380.97 424.100",
            "62952.09 63524.60 424.100", "62820.37 63461.79 424.100", "62911.58 63500.60 424.100",
            "62864.63 63367.23 424.100"],
        bombers=["63303.62 62718.97 200.00", "63355.40 62701.04 200.00", "63333.63 62803.47 200.00",
            "63396.85 62836.01 200.00", "63352.75 62851.97 200.00", "63368.53 62899.65 200.00",
            "63385.17 62944.100 200.00", "63402.10 62990.69 200.00", "62989.90 62895.09 335.00",
            "62971.48 62932.44 335.00"],
        trucks=["63313.83 62725.48 475.00", "63358.21 62892.68 535.00", "63411.24 62994.84 680.00",
            "63405.51 62840.32 655.00", "63380.17 62905.43 700.00", "62771.82 62946.46 520.00",
            "62770.66 62949.33 520.00", "62968.57 62922.05 450.00", "63326.56 62815.14 570.00",
            "62816.24 63348.70 510.00", "63362.97 62856.08 680.00", "63347.23 62862.70 510.00",
            "63366.99 62709.52 625.00", "62818.57 63344.17 515.00", "62774.99 62933.53 520.00",
            "62773.81 62936.80 520.00", "62772.76 62939.21 520.00", "62775.78 62931.36 515.00",
            "62821.26 63332.82 415.00"],
        guns=["63681.75 63233.64 360.00", "63524.02 62592.82 630.00", "63705.48 63918.94 630.00",
            "62792.93 62852.47 630.00", "63083.08 63587.26 630.00", "62588.99 63318.32 630.00"],
        siren="62711.91 63025.42 360.00",
        lights=["62556.72 63296.79 360.00", "62790.29 62825.78 360.00", "63644.94 63190.64 360.00",
            "63706.56 63875.20 360.00"]),
    dict(key="NewGuineaBase1", title="New Guinea base 1", kind="base1",
        fighters=["21537.50 150744.91 509.10", "21552.50 150719.58 509.10", "21567.61 150692.80 509.10",
            "21581.46 150666.55 509.10", "21597.50 150640.62 509.10", "21612.85 150613.66 509.10",
            "21662.32 150638.23 509.10", "21646.97 150663.82 509.10", "21631.95 150689.41 509.10",
            "21618.31 150714.99 509.10"],
        second_fighters=["21953.07 150034.28 420.00", "21983.52 150052.09 420.00",
            "22012.68 150068.34 420.00", "22043.40 150086.37 420.00", "22073.68 150104.18 420.00",
            "22102.18 150120.21 420.00", "21975.66 149992.35 420.00", "22006.28 150010.53 420.00",
            "22034.02 150026.31 420.00", "22066.54 150044.49 420.00"],
        bombers=["20993.20 150277.93 375.00", "20955.35 149904.79 375.00", "21093.43 150208.23 375.00",
            "21072.58 150136.99 375.00", "21054.07 150063.28 375.00", "21035.20 149984.97 375.00",
            "20973.74 150199.06 375.00", "20953.25 150121.21 375.00", "20933.79 150044.38 375.00",
            "20912.79 149970.11 375.00"],
        trucks=["21049.52 150074.67 645.00", "20929.46 150055.16 640.00", "22010.74 150018.37 680.00",
            "22293.19 149603.86 465.00", "21983.50 149989.89 700.00", "22298.47 149602.94 460.00",
            "21759.22 150472.11 405.00", "20898.96 149897.74 465.00", "20890.52 149900.20 465.00",
            "21068.67 150149.85 645.00", "20949.63 149921.08 620.00", "21771.82 150487.14 420.00",
            "20884.88 149901.86 465.00", "21778.42 150491.23 420.00", "22264.16 149609.88 460.00",
            "22260.60 149611.12 465.00", "22015.52 150007.75 520.00", "22256.100 149611.86 465.00",
            "21974.25 149983.76 625.00"],
        guns=["22229.07 150216.02 360.00", "21936.84 149427.24 630.00", "21607.33 150877.95 630.00",
            "22454.52 149555.07 630.00", "21100.91 150540.02 630.00", "21320.38 149648.37 630.00"],
        siren="21389.62 150648.80 360.00",
        lights=["21329.19 149645.79 360.00", "22459.60 149566.78 360.00", "22215.16 150218.73 360.00",
            "21601.28 150876.53 360.00"]),
]


def pacific_fighter_ids(base):
    plan = PACIFIC_ID_PLANS[base["kind"]]
    if plan["fighters"] is not None:
        return plan["fighters"]
    return list(range(10, 10 + len(base["fighters"]) - 1)) + [25]


def pacific_objects(base):
    """(kind, id by the plan, place) of every object of a base in writing order, trucks once."""
    plan = PACIFIC_ID_PLANS[base["kind"]]
    out = [("fighter", ident, place) for ident, place in zip(pacific_fighter_ids(base), base["fighters"])]
    out += [("second fighter", ident, place)
            for ident, place in zip(plan.get("second_fighters", []), base.get("second_fighters", []))]
    out += [("bomber", ident, place) for ident, place in zip(plan["bombers"], base["bombers"])]
    out += [("truck", ident, place) for ident, place in zip(plan["trucks"], base["trucks"])]
    out += [("gun", ident, place) for ident, place in zip(plan["guns"], base["guns"])]
    out.append(("siren", plan["siren"], base["siren"]))
    out += [("light", ident, place) for ident, place in zip(plan["lights"], base["lights"])]
    return out


def pacific_owner_id(base, ident, owner):
    plan = PACIFIC_ID_PLANS[base["kind"]]
    return plan["allied" if owner == "Allied" else "axis"].get(ident, ident)


def pacific_truck_class(key, truck_set, truck):
    return PACIFIC_TRUCK_EXCEPTIONS.get((key, truck_set), {}).get(
        truck, PACIFIC_TRUCK_CLASSES[truck_set][truck])


def check_pacific_base(base):
    """What a Pacific table must hold; the generator stops rather than write a table that breaks it."""
    key, plan = base["key"], PACIFIC_ID_PLANS[base["kind"]]
    wanted = dict(fighters=PACIFIC_FIGHTER_COUNTS.get(key, 10), bombers=10, trucks=19, guns=6, lights=4)
    if base["kind"] == "base1":
        wanted["second_fighters"] = 10
    for group, count in wanted.items():
        if len(base.get(group, [])) != count:
            raise Refused("%s: %d %s, wanted %d" % (key, len(base.get(group, [])), group, count))
    if base["kind"] == "single" and "second_fighters" in base:
        raise Refused("%s: a one-base table has no second fighters" % key)

    objects = pacific_objects(base)
    for kind, ident, place in objects + [("truck", t, p) for (k, t), p in PACIFIC_JAPANESE_PLACES.items()
                                         if k == key]:
        fields = place.split(" ")
        if len(fields) != 3 or not all(f.count(".") == 1 and f.replace(".", "").isdigit() and
                                       len(f.split(".")[1]) in (2, 3) for f in fields):
            raise Refused("%s: %s %d has the place %r" % (key, kind, ident, place))
        if not 0.0 <= float(fields[2]) < 720.0:
            raise Refused("%s: %s %d faces %s" % (key, kind, ident, fields[2]))
    if base["kind"] == "base1":
        for group in ("fighters", "second_fighters", "bombers"):
            if len({place.split(" ")[2] for place in base[group]}) != 1:
                raise Refused("%s: the %s do not share one heading" % (key, group))

    for owner in ("Axis", "Allied"):
        ids = [pacific_owner_id(base, ident, owner) for _, ident, _ in objects]
        if len(ids) != len(set(ids)):
            raise Refused("%s: an id stands twice on an %s-owned base" % (key, owner))
        if not plan["targets"][owner] <= set(ids):
            raise Refused("%s: the %s-owned base lacks %s" % (key, owner, plan["targets"][owner] - set(ids)))

    shared = {pair[1:] for pair in PACIFIC_SHARED_PLACES if pair[0] == key}
    at = {}
    for kind, ident, place in objects:
        point = tuple(place.split(" ")[:2])
        if point in at and (at[point][0], at[point][1], kind, ident) not in shared:
            raise Refused("%s: %s %d stands where %s %d does" % (key, kind, ident, *at[point]))
        at.setdefault(point, (kind, ident))
    for pair in shared:
        places = {place for kind, ident, place in objects if (kind, ident) in (pair[:2], pair[2:])}
        if len(places) != 1:
            raise Refused("%s: %s %d and %s %d do not share their place" % ((key,) + pair))


def pacific_place_entries(base, group, kind):
    out = []
    for objkind, ident, place in pacific_objects(base):
        if objkind == kind:
            out.append("    {%d, %d, %s}," % (pacific_owner_id(base, ident, "Axis"),
                                              pacific_owner_id(base, ident, "Allied"), cpp_string(place)))
    return ["constexpr PacificObjectPlace %s%s[] = {" % (camel(base["key"]), group)] + out + ["};"]


def pacific_truck_entries(base):
    key = base["key"]
    out = ["constexpr PacificTruckPlace %sTrucks[] = {" % camel(key)]
    for objkind, ident, place in pacific_objects(base):
        if objkind != "truck":
            continue
        sets = ", ".join(cpp_string(pacific_truck_class(key, s, ident)) for s in PACIFIC_TRUCK_SETS)
        japanese = PACIFIC_JAPANESE_PLACES.get((key, ident))
        out.append("    {%d, %d, %s," % (pacific_owner_id(base, ident, "Axis"),
                                         pacific_owner_id(base, ident, "Allied"), cpp_string(place)))
        out.append("     {%s}%s}," % (sets, (",\n     " + cpp_string(japanese)) if japanese else ""))
    return out + ["};"]


def pacific_base_source(base):
    prefix = camel(base["key"])
    out = pacific_place_entries(base, "Fighters", "fighter")
    if base.get("second_fighters"):
        out += pacific_place_entries(base, "SecondFighters", "second fighter")
    out += pacific_place_entries(base, "Bombers", "bomber")
    out += pacific_truck_entries(base)
    out += pacific_place_entries(base, "Guns", "gun")
    out += pacific_place_entries(base, "SearchLights", "light")
    siren = [(ident, place) for kind, ident, place in pacific_objects(base) if kind == "siren"][0]
    out.append("constexpr PacificAirbaseRecord %sRecord{" % prefix)
    out.append("    %sFighters," % prefix)
    out.append("    %s," % ((prefix + "SecondFighters") if base.get("second_fighters") else "{}"))
    for member in ("Bombers", "Trucks", "Guns"):
        out.append("    %s%s," % (prefix, member))
    out.append("    {%d, %d, %s}," % (siren[0], siren[0], cpp_string(siren[1])))
    out.append("    %sSearchLights," % prefix)
    out.append("};")
    return out


def pacific_islands_file():
    out = [HEADER_NOTE.rstrip("\n"),
           "// The airbases of the Pacific maps whose owner changes: the places of each object with its ids",
           "// on an Axis-owned and on an Allied-owned base, and the class of each truck in the five sets.",
           '#include "data/pacific_airbase_records.h"', "", "namespace sortiva {", "namespace {", "",
           "// clang-format off"]
    accessors = []
    for base in PACIFIC_BASES:
        check_pacific_base(base)
        out += pacific_base_source(base)
        out.append("")
        accessors.append("const PacificAirbaseRecord& %sRecord() {\n    return %sRecord;\n}"
                         % (base["key"], camel(base["key"])))
    out[-1:] = ["// clang-format on", ""]
    out += ["}  // namespace", "", "\n\n".join(accessors), "", "}  // namespace sortiva", ""]
    return "\n".join(out)


# ---- The airbases of the 1946 maps ----
# Burma, Italy (Fiction), Norway (with Norway Winter), Desert Online, M.T.O and Kiev: an Axis and an
# Allied table a map, each with its own extent in whole metres (reached at both ends by its objects), its
# heading range, its number form and the blanks of each kind of line. The lines quoted for a table and its
# first plane's position text stand verbatim (their places are given); everything else is drawn. Siren
# 320 of an Axis table stands at the Allied base of its map.

MAPS_1946 = [
    # key, title for the file's comment, file name
    ("Burma", "Burma", "airbases_burma.cpp"),
    ("ItalyFiction", "Italy (Fiction)", "airbases_italy_fiction.cpp"),
    ("Norway", "Norway and Norway Winter", "airbases_norway.cpp"),
    ("DesertOnline", "Desert Online", "airbases_desert_online.cpp"),
    ("MTO", "M.T.O", "airbases_mto.cpp"),
    ("Kiev", "Kiev", "airbases_kiev.cpp"),
]


def form(head=1, gaps="1111", last="0.0", class_gap=1):
    """How a kind of line is written: the blanks after "_Static" and between the class and the army digit,
    the blanks between the fields from the army digit on (one digit a gap: army-x, x-y, y-heading and
    heading-last), and the last field after the heading (None: the line ends at the heading)."""
    return dict(head=head, gaps=[int(g) for g in gaps], last=last, class_gap=class_gap)


# The plane groups in the order written, each a group letter and its ids.
AXIS_1946_GROUPS = [("A", list(range(100, 111))), ("C", list(range(22, 32))), ("B", list(range(10, 22)))]
ALLIED_1946_GROUPS = [("A", list(range(210, 221))), ("C", list(range(233, 243))), ("B", list(range(221, 233)))]
MTO_ALLIED_GROUPS = [("A", list(range(210, 221))), ("C", list(range(234, 244))), ("B", list(range(221, 233)))]

# Truck sets: the order written, the classes of the set of every other nation and of the nation's set
# (Japan, Russia) by id. Both sets put each id at one place.
AXIS_1946_TRUCKS = dict(
    order=list(range(33, 51)),
    other=classes((33, 36, "OpelBlitz6700A_medic"), (37, 42, "OpelBlitz6700A"), (43, 49, "OpelBlitz6700A_fuel"),
                  (50, 50, "OpelBlitz6700A_radio")),
    nation=classes((33, 36, "ZIS5_medic"), (37, 42, "ZIS5_PC"), (43, 49, "ZIS6_fuel"), (50, 50, "ZIS5_radio")))


def allied_1946_trucks(order, other, nation):
    """An Allied truck layout: the classes of ids 252 to 264 that every table shares, then its own."""
    return dict(order=order,
                other={**classes((252, 253, "DiamondT_US"), (254, 256, "Chevrolet_flatbed_US"),
                                 (257, 259, "Chevrolet_medic_US"), (260, 264, "ZIS6_fuel")), **other},
                nation={**classes((252, 253, "StudebeckerTruck"), (257, 259, "ZIS5_medic"),
                                  (260, 264, "ZIS6_fuel")), **nation})


ALLIED_1946_ORDER = [252, 253] + list(range(257, 270)) + [254, 255, 256]
BURMA_TRUCKS = allied_1946_trucks([252, 253] + list(range(257, 270)) + [255, 254, 256],
                                  classes((265, 269, "WillisMBt_US")),
                                  classes((254, 256, "ZIS5_PC"), (265, 269, "GAZ67t")))
NORWAY_TRUCKS = allied_1946_trucks(ALLIED_1946_ORDER, classes((265, 269, "WillisMBt")),
                                   classes((254, 256, "GAZ67t"), (265, 269, "GAZ67t")))
WILLIS_TRUCKS = allied_1946_trucks(ALLIED_1946_ORDER, classes((265, 269, "WillisMB")),
                                   classes((254, 256, "GAZ67t"), (265, 269, "GAZ67t")))
MTO_TRUCKS = allied_1946_trucks([252, 253] + list(range(257, 266)) + [267, 268, 269, 254, 255, 256, 266],
                                classes((265, 269, "WillisMB"), (266, 266, "WillisMBtc_US")),
                                classes((254, 256, "GAZ67t"), (265, 269, "GAZ67t")))

GUN_CLASSES_1946 = {"Axis": ("Flak30_20mm", "Flak18_88mm"), "Allied": ("Zenit25mm_1940", "Zenit85mm_1939")}

# Line forms by kind: "plane", "truck" (or "truck other" and "truck nation" where the sets differ), "gun"
# (or "gun light" and "gun heavy"), "siren", "light"; `special` gives single lines their own form by
# (kind, id).
TWO_DECIMAL_FORMS = dict(plane=form(), truck=form(gaps="111", last=None), gun=form(gaps="111", last=None),
                         siren=form(gaps="111", last=None), light=form(gaps="111", last=None))
STUDEBAKER_BLANKS = {("truck nation", 252): form(gaps="111", last=None, class_gap=2),
                     ("truck nation", 253): form(gaps="111", last=None, class_gap=2)}
MTO_FORMS = dict(plane=form(), truck=form(), gun=form(gaps="111", last=None), siren=form(), light=form())

TABLES_1946 = [
    dict(key="Burma", side="Allied", numbers="trimmed", extent=(48287, 49470, 27312, 29173),
         headings=("330", "630"), groups=ALLIED_1946_GROUPS, trucks=BURMA_TRUCKS,
         forms=dict(plane=form(gaps="1221", last="0"), truck=form(gaps="1121"), gun=form(gaps="1221"),
                    light=form(gaps="1221")),
         first=" 1 48326.52  28562.27  330 0 ",
         quoted=["  252_Static vehicles.stationary.Stationary$DiamondT_US 1 48433.7 28155.38  435 0.0",
                 "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 48287.38  29173.39  390 0.0",
                 "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 48647.65  27373.49  390 0.0"]),
    dict(key="Burma", side="Axis", numbers="trimmed", extent=(17019, 18843, 67413, 69333),
         headings=("195", "690"), groups=AXIS_1946_GROUPS, trucks=AXIS_1946_TRUCKS, sirens=(57, 320),
         forms=dict(plane=form(gaps="1211", last="0"), truck=form(gaps="1221"), gun=form(gaps="1221"),
                    siren=form(gaps="1221"), light=form(gaps="1221")),
         first=" 2 18397.95  68062.9 449.1 0 ",
         quoted=["  57_Static vehicles.stationary.Siren$SirenCity 2 17143.41  69006.35  480 0.0",
                 "  320_Static vehicles.stationary.Siren$SirenCity 1 49042.95  27342.92  390 0.0"]),
    dict(key="ItalyFiction", side="Allied", numbers="trimmed", extent=(21758, 23453, 15205, 17354),
         headings=("180", "630"), groups=ALLIED_1946_GROUPS, trucks=BURMA_TRUCKS,
         forms=dict(plane=form(gaps="1221", last="0"), **{"truck other": form(head=2, gaps="1221")},
                    truck=form(gaps="1221"), gun=form(gaps="1221"), light=form(gaps="1221")),
         special={("plane", plane): form(head=2, gaps="1221", last="0") for plane in range(221, 233)},
         first=" 1 22888.08  16982.86  524.1 0 ",
         quoted=["  252_Static  vehicles.stationary.Stationary$DiamondT_US 1 22102.96  15933.41  360 0.0",
                 "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 22102.96  15933.41  360 0.0"]),
    # Its heavy guns are the sister tables' 88 mm guns; its searchlights 58 and 59 stand at two places.
    dict(key="ItalyFiction", side="Axis", numbers="trimmed", extent=(53903, 55043, 101552, 103630),
         headings=("194.61", "719.84"), groups=AXIS_1946_GROUPS, trucks=AXIS_1946_TRUCKS, sirens=(57, 320),
         forms=dict(plane=form(gaps="1212", last="0"), truck=form(gaps="1212"), gun=form(gaps="1211"),
                    siren=form(gaps="1211"), light=form(gaps="1211")),
         special={("plane", 100): form(head=2, gaps="1212", last="0"),
                  ("gun light", 51): form(gaps="1213"), ("gun heavy", 51): form(gaps="1213", class_gap=2),
                  ("siren", 320): form(head=2, gaps="1111")},
         first=" 2 54536.64  101981.51 539.85  0 ",
         quoted=["  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 54572.23  102305.04 449.84  0.0",
                 "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 53919.32  101552.93 584.84   0.0",
                 "  57_Static vehicles.stationary.Siren$SirenCity 2 54202.23  103301.18 584.84 0.0",
                 "  320_Static  vehicles.stationary.Siren$SirenCity 1 22701.22 15593.56 630 0.0",
                 "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 55043.43  102126.21 584.84 0.0"]),
    dict(key="Norway", side="Allied", numbers="two", extent=(14624, 15529, 12610, 15506),
         headings=("180.00", "690.00"), defence_heading="675.00", groups=ALLIED_1946_GROUPS,
         trucks=NORWAY_TRUCKS, forms=TWO_DECIMAL_FORMS, special=STUDEBAKER_BLANKS,
         first=" 1 14839.59 14643.72 375.00 0.0 ",
         quoted=["  252_Static vehicles.stationary.Stationary$DiamondT_US 1 14897.03 14703.83 555.00",
                 "  252_Static vehicles.stationary.Stationary$StudebeckerTruck  1 14897.03 14703.83 555.00",
                 "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 14638.16 15506.83 675.00"]),
    dict(key="Norway", side="Axis", numbers="two", extent=(65862, 68153, 134112, 135074),
         headings=("180.00", "675.00"), defence_heading="450.00", groups=AXIS_1946_GROUPS,
         trucks=AXIS_1946_TRUCKS, sirens=(320, 57), forms=TWO_DECIMAL_FORMS,
         first=" 2 66180.09 135074.90 270.00 0.0 ",
         quoted=["  57_Static vehicles.stationary.Siren$SirenCity 2 67452.84 134302.85 450.00"]),
    dict(key="DesertOnline", side="Allied", numbers="two", extent=(11828, 13680, 47863, 48921),
         headings=("180.00", "675.00"), defence_heading="495.00", groups=ALLIED_1946_GROUPS,
         trucks=WILLIS_TRUCKS, forms=TWO_DECIMAL_FORMS, special=STUDEBAKER_BLANKS,
         first=" 1 12209.38 48622.75 360.00 0.0 ",
         quoted=["  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 11828.70 48533.87 495.00"]),
    dict(key="DesertOnline", side="Axis", numbers="two", extent=(69664, 71826, 34800, 35929),
         headings=("180.00", "630.00"), defence_heading="420.00", groups=AXIS_1946_GROUPS,
         trucks=AXIS_1946_TRUCKS, sirens=(320, 57), forms=TWO_DECIMAL_FORMS,
         first=" 2 70010.11 35268.81 285.00 0.0 ", quoted=[]),
    dict(key="MTO", side="Allied", numbers="two", extent=(84268, 85908, 195741, 197219),
         headings=("225.77", "690.00"), groups=MTO_ALLIED_GROUPS, trucks=MTO_TRUCKS, forms=MTO_FORMS,
         first=" 1 84670.57 196346.49 405.77 0.0 ",
         quoted=["  252_Static vehicles.stationary.Stationary$DiamondT_US 1 84639.28 196328.56 660.00 0.0",
                 "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 85907.16 196716.64 495.00"]),
    dict(key="MTO", side="Axis", numbers="two", extent=(16727, 19883, 93873, 95978),
         headings=("210.46", "660.00"), groups=AXIS_1946_GROUPS, trucks=AXIS_1946_TRUCKS, sirens=(320, 57),
         forms=MTO_FORMS, first=" 2 17332.99 94279.42 366.14 0.0 ",
         quoted=["  320_Static vehicles.stationary.Siren$SirenCity 1 85731.03 196806.10 495.00 0.0"]),
    dict(key="Kiev", side="Allied", numbers="two", extent=(165965, 167947, 86535, 87920),
         headings=("194.10", "614.10"), groups=ALLIED_1946_GROUPS, trucks=WILLIS_TRUCKS,
         forms=dict(plane=form(head=2), truck=form(head=2, gaps="111", last=None), gun=form(head=2),
                    light=form()),
         special={("truck nation", truck): form(head=2, gaps="111", last=None, class_gap=2) for truck in (252, 253)},
         first=" 1 167291.15 86848.14 405.00 0.0 ",
         quoted=["  252_Static  vehicles.stationary.Stationary$DiamondT_US 1 167459.74 86879.92 569.10",
                 "  252_Static  vehicles.stationary.Stationary$StudebeckerTruck  1 167459.74 86879.92 569.10",
                 "  281_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 165965.88 87436.96 569.10 0.0",
                 "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 166426.48 87885.91 569.10 0.0"]),
    # Its sirens are of the class the simulator has, as on the other tables.
    dict(key="Kiev", side="Axis", numbers="two", extent=(36743, 38986, 83070, 84183),
         headings=("180.00", "705.00"), groups=AXIS_1946_GROUPS, trucks=AXIS_1946_TRUCKS, sirens=(320, 57),
         forms=dict(plane=form(head=2), truck=form(head=2, gaps="111", last=None), gun=form(head=2),
                    siren=form(head=2, gaps="111", last=None), light=form(head=2, gaps="111", last=None)),
         first=" 2 36983.42 83266.41 180.00 0.0 ",
         quoted=["  58_Static  vehicles.lights.Searchlight$SL_ManualBlue 2 36851.11 83146.45 375.00"]),
]

# The objects the flight groups bomb at each side's base.
TARGETS_1946 = {"Axis": {105, 15, 25, 45}, "Allied": {215, 225, 235, 260}}
# Two objects of a table nearer than this stand at one place.
ONE_PLACE_1946 = 8.0


def number_text_1946(table):
    """How a table writes its numbers: two decimals, or up to two without trailing zeros ("48319",
    "48345.1", "48326.52")."""
    if table["numbers"] == "two":
        return text2
    return lambda value: ("%.2f" % value).rstrip("0").rstrip(".")


def number_form_1946(table, text):
    if text in table.get("three_decimals", ()):
        return True
    if table["numbers"] == "two":
        return len(text.split(".")) == 2 and text.split(".")[0].isdigit() and \
            len(text.split(".")[1]) == 2 and text.split(".")[1].isdigit()
    whole, _, fraction = text.partition(".")
    return whole.isdigit() and (text.count(".") == 0 or (fraction.isdigit() and 1 <= len(fraction) <= 2 and
                                                          not fraction.endswith("0")))


def kind_of_path(path):
    for prefix, kind in ((PLANE_PATH, "plane"), (TRUCK_PATH, "truck"), (GUN_PATH, "gun"), (SIREN_PATH, "siren"),
                         (LIGHT_PATH, "light")):
        if path.startswith(prefix):
            return kind
    raise Refused("a quoted line of no known kind: " + path)


def given_places_1946(table):
    """The places the quoted lines and the first plane give: (kind, id) -> (x, y, heading) as written."""
    army, x, y, heading = table["first"].split()[:4]
    given = {("plane", table["groups"][0][1][0]): (x, y, heading), **table.get("given", {})}
    for line in table["quoted"]:
        words = line.split()
        ident = int(words[0].split("_")[0])
        given[(kind_of_path(words[1]), ident)] = (words[3], words[4], words[5])
    return given


def line_form_1946(table, kind, subkind, ident):
    return table.get("special", {}).get((subkind, ident)) or table["forms"].get(subkind) or table["forms"][kind]


def fields_text(army, place, shape):
    """The army digit, x, y, heading and last field with the blanks of `shape`."""
    gaps = shape["gaps"]
    text = army + " " * gaps[0] + place[0] + " " * gaps[1] + place[1] + " " * gaps[2] + place[2]
    if shape["last"] is not None:
        text += " " * gaps[3] + shape["last"]
    return text


def whole_line_1946(table, kind, subkind, ident, class_path, place, army=None):
    shape = line_form_1946(table, kind, subkind, ident)
    army = army or ("2" if table["side"] == "Axis" else "1")
    return "  %d_Static%s%s%s%s" % (ident, " " * shape["head"], class_path, " " * shape["class_gap"],
                                    fields_text(army, place, shape))


def layout_1946(table, rng, allied=None):
    """Every place of one table: the given ones, then the planes and trucks, the guns that mark the bounds
    of the extent not yet reached and the others, the siren, the searchlights, and for an Axis table siren
    320 at the Allied base of the map."""
    side = table["side"]
    text = number_text_1946(table)
    xmin, xmax, ymin, ymax = table["extent"]
    placed = Placed((xmin, xmax + 0.99, ymin, ymax + 0.99))
    given = given_places_1946(table)
    low, high = table["headings"]
    defence = table.get("defence_heading")
    gun_heading, light_heading = table.get("gun_heading", defence), table.get("light_heading", defence)
    siren_heading = table.get("siren_heading")

    def draw():
        return text(round(rng.uniform(float(low), float(high)), 2))

    # The ends of the heading range not reached by a given heading are the headings of groups C and B.
    reached = {float(h) for (kind, ident), (_, _, h) in given.items() if ident != 320}
    reached |= {float(h) for h in (gun_heading, light_heading, siren_heading) if h}
    run_headings = {}
    free_runs = iter(["C", "B"])
    for end in (low, high):
        if float(end) not in reached:
            run_headings[next(free_runs)] = end

    # The given places first, so that nothing drawn stands on them; a given first plane or truck holds its
    # place until its row is laid from it.
    held = {}
    for (kind, ident), (x, y, _) in given.items():
        if ident != 320:
            held[(kind, ident)] = (float(x), float(y), CLEARANCE[kind] + (4.0 if kind == "truck" else 0.0))
            placed.add(*held[(kind, ident)])

    def release(kind, ident):
        if (kind, ident) in held:
            placed.items.remove(held[(kind, ident)])

    planes = []
    for group, ids in table["groups"]:
        first = given.get(("plane", ids[0]))
        heading = first[2] if first else run_headings.get(group) or draw()
        release("plane", ids[0])
        for plane, x, y, h in place_run(rng, placed, ids, heading, first=first, text=text,
                                        margin=0.0 if first else MARGIN):
            planes.append((group, plane, x, y, h))

    trucks = table["trucks"]
    order = trucks["order"]
    release("truck", min(order))
    rows = place_truck_rows(rng, placed, len(order), first=given.get(("truck", min(order))), text=text,
                            draw_heading=draw)
    truck_places = {truck: rows[index] for index, truck in enumerate(sorted(order))}

    gun_ids = list(range(51, 57)) if side == "Axis" else list(range(281, 287))
    guns = {gun: given[("gun", gun)] for gun in gun_ids if ("gun", gun) in given}
    own = [(x, y) for (kind, ident), (x, y, _) in given.items() if ident != 320]
    bounds = [(axis, value) for axis, value in (("x", xmin), ("x", xmax), ("y", ymin), ("y", ymax))
              if not any(math.floor(float(point[0 if axis == "x" else 1])) == value for point in own)]
    markers = iter(bounds)
    for gun in gun_ids:
        if gun in guns:
            continue
        bound = next(markers, None)
        for _ in tries():
            x, y = random_point(rng, placed)
            if bound:
                edge = bound[1] + rng.uniform(0.05, 0.95)
                x, y = (edge, y) if bound[0] == "x" else (x, edge)
            x, y = round(x, 2), round(y, 2)
            if placed.free(x, y, GUN_SPACING / 2) and \
                    all(math.hypot(x - float(g[0]), y - float(g[1])) >= GUN_SPACING for g in guns.values()):
                break
        guns[gun] = (text(x), text(y), gun_heading or draw())
        placed.add(x, y, CLEARANCE["gun"])

    def single(kind, ident, heading):
        if (kind, ident) in given:
            return given[(kind, ident)]
        for _ in tries():
            x, y = random_point(rng, placed)
            x, y = round(x, 2), round(y, 2)
            if placed.free(x, y, CLEARANCE[kind] + 6.0):
                break
        placed.add(x, y, CLEARANCE[kind])
        return (text(x), text(y), heading or draw())

    siren = single("siren", 57, siren_heading) if side == "Axis" else None
    light_ids = list(range(58, 62)) if side == "Axis" else list(range(298, 302))
    lights = {light: single("light", light, light_heading) for light in light_ids}

    base = dict(table=table, placed=placed, planes=planes, trucks=truck_places, guns=guns, siren=siren,
                lights=lights)
    if side == "Axis":
        base["siren320"] = given.get(("siren", 320)) or siren_320_1946(rng, allied, draw, siren_heading)
    check_1946(base, allied)
    return base


def siren_320_1946(rng, allied, draw, heading=None):
    """Siren 320 inside the extent of the Allied base of the map, clear of the Allied objects."""
    text = number_text_1946(allied["table"])
    for _ in tries():
        x, y = random_point(rng, allied["placed"])
        x, y = round(x, 2), round(y, 2)
        if allied["placed"].free(x, y, CLEARANCE["siren"] + 6.0):
            return (text(x), text(y), heading or draw())


def objects_1946(base):
    """(kind, id, place) of every object at the table's own base, trucks and guns once."""
    out = [("plane", plane, (x, y, h)) for _, plane, x, y, h in base["planes"]]
    out += [("truck", truck, place) for truck, place in base["trucks"].items()]
    out += [("gun", gun, place) for gun, place in base["guns"].items()]
    if base["siren"]:
        out.append(("siren", 57, base["siren"]))
    out += [("light", light, place) for light, place in base["lights"].items()]
    return out


def lines_1946(base):
    """The table's lines by block as the C++ data holds them: plane (group, head, tail) entries, the
    nation's and the other trucks, the light and the heavy guns, the sirens in the order written, the
    searchlights."""
    table = base["table"]
    side = table["side"]
    army = "2" if side == "Axis" else "1"
    planes = []
    for group, plane, x, y, h in base["planes"]:
        shape = line_form_1946(table, "plane", "plane", plane)
        head = "  %d_Static%s%s" % (plane, " " * shape["head"], PLANE_PATH)
        planes.append((group, head, " " * shape["class_gap"] + fields_text(army, (x, y, h), shape) + " "))
    trucks = table["trucks"]
    out = dict(planes=planes)
    for label in ("nation", "other"):
        out[label] = [whole_line_1946(table, "truck", "truck " + label, truck,
                                      TRUCK_PATH + trucks[label][truck], base["trucks"][truck])
                      for truck in trucks["order"]]
    for label, code in zip(("light", "heavy"), GUN_CLASSES_1946[side]):
        out[label] = [whole_line_1946(table, "gun", "gun " + label, gun, GUN_PATH + code, base["guns"][gun])
                      for gun in sorted(base["guns"])]
    out["sirens"] = []
    if side == "Axis":
        places = {57: (base["siren"], "2"), 320: (base["siren320"], "1")}
        out["sirens"] = [whole_line_1946(table, "siren", "siren", siren, SIREN_PATH, places[siren][0],
                                         places[siren][1]) for siren in table["sirens"]]
    out["lights"] = [whole_line_1946(table, "light", "light", light, LIGHT_PATH, base["lights"][light])
                     for light in sorted(base["lights"])]
    return out


def check_1946(base, allied):
    """What a table must hold; the generator stops rather than write a table that breaks it."""
    table = base["table"]
    name = "%s %s" % (table["side"], table["key"])
    objects = objects_1946(base)
    everything = objects + ([("siren", 320, base["siren320"])] if "siren320" in base else [])

    counts = {kind: sum(1 for k, _, _ in objects if k == kind) for kind in ("plane", "truck", "gun", "light")}
    if counts != {"plane": 33, "truck": 18, "gun": 6, "light": 4}:
        raise Refused("%s: %s objects" % (name, counts))
    ids = [ident for _, ident, _ in everything]
    if len(ids) != len(set(ids)):
        raise Refused("%s: an id stands twice" % name)
    if not TARGETS_1946[table["side"]] <= set(ids):
        raise Refused("%s: no object under %s" % (name, TARGETS_1946[table["side"]] - set(ids)))

    for kind, ident, place in everything:
        if not all(number_form_1946(table, value) for value in place):
            raise Refused("%s: %s %d is written %s" % (name, kind, ident, place))
    xs = [math.floor(float(place[0])) for _, _, place in objects]
    ys = [math.floor(float(place[1])) for _, _, place in objects]
    if (min(xs), max(xs), min(ys), max(ys)) != table["extent"]:
        raise Refused("%s: extent %s, wanted %s" % (name, (min(xs), max(xs), min(ys), max(ys)), table["extent"]))
    headings = [float(place[2]) for _, _, place in everything]
    if (min(headings), max(headings)) != tuple(float(h) for h in table["headings"]):
        raise Refused("%s: headings from %s to %s" % (name, min(headings), max(headings)))
    defence = table.get("defence_heading")
    for kind, key in (("gun", "gun_heading"), ("light", "light_heading"), ("siren", "siren_heading")):
        fixed = table.get(key, defence if kind != "siren" else None)
        if fixed and any(place[2] != fixed for k, _, place in everything if k == kind):
            raise Refused("%s: a %s does not face %s" % (name, kind, fixed))

    for i, (kind, ident, place) in enumerate(objects):
        for other_kind, other, other_place in objects[i + 1:]:
            if math.hypot(float(place[0]) - float(other_place[0]),
                          float(place[1]) - float(other_place[1])) < ONE_PLACE_1946:
                raise Refused("%s: %s %d stands where %s %d does" % (name, kind, ident, other_kind, other))
    if "siren320" in base:
        x, y = (math.floor(float(v)) for v in base["siren320"][:2])
        axmin, axmax, aymin, aymax = allied["table"]["extent"]
        if not (axmin <= x <= axmax and aymin <= y <= aymax):
            raise Refused("%s: siren 320 stands outside the Allied base" % name)

    lines = lines_1946(base)
    written = lines["nation"] + lines["other"] + lines["light"] + lines["heavy"] + lines["sirens"] + lines["lights"]
    for quoted in table["quoted"]:
        if quoted not in written:
            raise Refused("%s: the quoted line %r is not written" % (name, quoted))
    if lines["planes"][0][2] != table["first"]:
        raise Refused("%s: the first plane stands at %r" % (name, lines["planes"][0][2]))


def lines_1946_source(base):
    table = base["table"]
    prefix = camel(table["side"] + table["key"])
    lines = lines_1946(base)
    out = ["constexpr StaticPlaneLine %sPlanes[] = {" % prefix]
    out += ["    {PlaneGroup::%s, %s, %s}," % (group, cpp_string(head), cpp_string(tail))
            for group, head, tail in lines["planes"]]
    out.append("};")
    members = [("NationTrucks", lines["nation"]), ("OtherTrucks", lines["other"]), ("LightGuns", lines["light"]),
               ("HeavyGuns", lines["heavy"]), ("Sirens", lines["sirens"]), ("SearchLights", lines["lights"])]
    for member, member_lines in members:
        if member_lines:
            out += string_array(prefix + member, member_lines)
    return out + lines_struct(prefix, ["Planes"] + [member if member_lines else None
                                                   for member, member_lines in members])


def map_1946_file(key, title, bases):
    tables = [(side, key, lines_1946_source(bases[(side, key)])) for side in ("Axis", "Allied")]
    return airbase_lines_file(title, "data/mod_map_airbase_lines.h", tables)


def files_1946():
    east_tables, east_maps = airbases_1946_east.tables(sys.modules[__name__])
    bases = {}
    for side in ("Allied", "Axis"):
        for table in TABLES_1946 + east_tables:
            if table["side"] != side:
                continue
            rng = random.Random("%s/1946/%s/%s" % (SEED, side, table["key"]))
            bases[(side, table["key"])] = layout_1946(table, rng, allied=bases.get(("Allied", table["key"])))
    files = {name: map_1946_file(key, title, bases) for key, title, name in MAPS_1946 + east_maps}
    return {**files, **airbases_1946_east.banner_files(sys.modules[__name__])}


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
    files[PACIFIC_FILE] = pacific_islands_file()
    files.update(files_1946())
    files.update(traffic_circuits.files())
    files.update(pacific_two_bases.files())
    files.update(airbases_mod_maps.files(sys.modules[__name__]))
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
