"""The airbase tables of Slovakia, Bessarabia, Manchuria, Murmansk and Singapore, and the banner houses of
Desert Online, for tools/make_stationary_data.py.

The airbase tables are records of the 1946 family of the main script (the same layout, checks and writer);
`tables(base)` gives them with the files they go to. The banners are a family of their own: two rows at
each airbase of Desert Online, laid by `banner_files(base)` and checked before they are written.
"""

import math
import random


def tables(base):
    """(table records, map files) of the five maps, on the main script's helpers."""
    form, classes = base.form, base.classes
    axis_groups, allied_groups = base.AXIS_1946_GROUPS, base.ALLIED_1946_GROUPS

    # Slovakia and Bessarabia: single blanks, every line ends in "0.0"; some gun lines hold two blanks
    # after "_Static".
    single = dict(plane=form(), truck=form(), gun=form(), siren=form(), light=form())
    guns_two = dict(single, gun=form(head=2))
    # Manchuria, Murmansk and Singapore: trucks, sirens and searchlights end at their heading.
    at_heading = dict(plane=form(), truck=form(gaps="111", last=None), gun=form(),
                      siren=form(gaps="111", last=None), light=form(gaps="111", last=None))

    # Bessarabia's Russian set keeps the Chevrolet flatbeds at 254 to 256.
    bessarabia_trucks = base.allied_1946_trucks(base.ALLIED_1946_ORDER, classes((265, 269, "WillisMB")),
                                                classes((254, 256, "Chevrolet_flatbed_US"),
                                                        (265, 269, "GAZ67t")))
    # Slovakia's and Bessarabia's Japanese set: id 50 is a fuel truck, not the radio truck.
    fuel_50_trucks = dict(base.AXIS_1946_TRUCKS,
                          nation={**base.AXIS_1946_TRUCKS["nation"], 50: "ZIS6_fuel"})

    def record(key, side, extent, headings, first, **rest):
        out = dict(key=key, side=side, numbers="two", extent=extent, headings=headings, first=first,
                   groups=axis_groups if side == "Axis" else allied_groups, quoted=[])
        if side == "Axis":
            out.update(trucks=base.AXIS_1946_TRUCKS, sirens=(320, 57))
        else:
            out.update(trucks=base.WILLIS_TRUCKS)
        out.update(rest)
        return out

    records = [
        # A truck row of each base starts at the place that carries the table's three-decimal value.
        record("Slovakia", "Allied", (13471, 14444, 49281, 50495), ("180.00", "719.10"),
               " 1 14227.85 50275.19 180.00 0.0 ", forms=single, gun_heading="569.10",
               light_heading="569.10", three_decimals={"49985.100"},
               given={("truck", 252): ("13702.46", "49985.100", "345.10")}),
        record("Slovakia", "Axis", (82693, 83907, 115210, 116371), ("180.00", "630.00"),
               " 2 83713.09 115429.60 180.00 0.0 ", forms=guns_two, trucks=fuel_50_trucks,
               gun_heading="375.00", light_heading="375.00", siren_heading="360.00",
               three_decimals={"534.100"}, given={("truck", 33): ("83160.27", "115802.64", "534.100")}),
        record("Bessarabia", "Allied", (216785, 218835, 203699, 206092), ("210.00", "690.00"),
               " 1 217498.00 205879.24 360.00 0.0 ", forms=guns_two, trucks=bessarabia_trucks,
               special={("plane", plane): form(class_gap=2) for plane in (238, 240, 241)},
               gun_heading="569.10", light_heading="569.10", three_decimals={"539.100"},
               given={("truck", 252): ("217815.36", "204640.81", "539.100")}),
        record("Bessarabia", "Axis", (67144, 68761, 62590, 63922), ("195.00", "660.00"),
               " 2 67586.51 63544.44 410.00 0.0 ", forms=guns_two, trucks=fuel_50_trucks,
               gun_heading="375.00", light_heading="375.00", siren_heading="360.00"),
        record("Manchuria", "Allied", (42497, 43907, 42832, 44236), ("194.10", "614.10"),
               " 1 43350.22 43439.24 404.10 0.0 ", forms=at_heading, special=base.STUDEBAKER_BLANKS),
        record("Manchuria", "Axis", (178149, 179545, 158617, 160068), ("224.10", "704.10"),
               " 2 178720.86 158837.88 314.10 0.0 ", forms=at_heading),
        # Group A parks in two rows: one row from the first plane would leave the base.
        record("Murmansk", "Allied", (81927, 83365, 114708, 115897), ("240.00", "690.00"),
               " 1 82153.97 114856.43 240.00 0.0 ", forms=at_heading, special=base.STUDEBAKER_BLANKS,
               groups=[("A", list(range(210, 216))), ("A", list(range(216, 221)))] + allied_groups[1:]),
        record("Murmansk", "Axis", (250846, 251747, 98369, 99436), ("209.10", "659.10"),
               " 2 251186.58 99345.70 539.10 0.0 ", forms=at_heading),
        record("Singapore", "Allied", (342824, 343926, 34419, 35774), ("225.00", "690.00"),
               " 1 343075.58 34921.28 315.00 0.0 ", forms=at_heading, special=base.STUDEBAKER_BLANKS,
               gun_heading="540.00", light_heading="360.00",
               given={("truck", 252): ("343410.52", "35180.37", "464.10")},
               quoted=["  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 343163.95 35774.48 540.00 0.0"]),
        # Its sirens are of the class the simulator has, as on the other tables.
        record("Singapore", "Axis", (323391, 324690, 158924, 160245), ("240.00", "660.00"),
               " 2 324641.61 159332.15 495.00 0.0 ", forms=at_heading, gun_heading="555.00",
               light_heading="555.00", given={("truck", 33): ("323902.18", "159604.73", "524.10")},
               quoted=["  320_Static vehicles.stationary.Siren$SirenCity 1 343619.66 34549.68 360.00",
                       "  57_Static vehicles.stationary.Siren$SirenCity 2 323488.72 160191.02 555.00"]),
    ]
    maps = [
        ("Slovakia", "Slovakia and Slovakia Winter", "airbases_slovakia.cpp"),
        ("Bessarabia", "Bessarabia", "airbases_bessarabia.cpp"),
        ("Manchuria", "Manchuria", "airbases_manchuria.cpp"),
        ("Murmansk", "Murmansk Summer and Murmansk Winter", "airbases_murmansk.cpp"),
        ("Singapore", "Singapore", "airbases_singapore.cpp"),
    ]
    return records, maps


# ---- The banner houses of Desert Online ----

BANNER_FILE = "desert_online_banner_lines.cpp"
BANNER_SEED = "banners"

# The banners as given: number -> (x, y, heading) as written.
GIVEN_BANNERS = {
    1000: ("12173.12", "48791.54", "360.00"),
    1053: ("13529.76", "48672.91", "540.00"),
    1054: ("70030.67", "35622.29", "375.00"),
    1087: ("71454.06", "35080.08", "375.00"),
}
# The one x written with three decimals.
BANNER_THREE_DECIMALS = {1043: "12933.100"}

# The Allied base: two rows of 27 along x; the rows' members from west to east, their y bands.
ALLIED_EXTENT = (12057, 13530, 48672, 48792)
ALLIED_NORTH = [1026, 1027, 1000, 1001] + list(range(1003, 1026))
ALLIED_SOUTH = [1002] + list(range(1028, 1054))
NORTH_BAND, SOUTH_BAND = (48784, 48792), (48672, 48687)
ALLIED_SPACING = 57.0          # about, between neighbours of one row
ALLIED_ROW_DISTANCE = 108.0    # about, between the rows' mean y

# The Axis base: two parallel rows of 17, turned from the x axis with y falling as x grows.
AXIS_EXTENT = (69998, 71494, 35080, 35622)
AXIS_NORTH = [1054, 1056, 1057, 1060, 1062, 1064, 1066, 1067, 1069, 1071, 1073, 1075, 1077, 1079, 1081, 1083,
              1085]
AXIS_SOUTH = sorted(set(range(1054, 1088)) - set(AXIS_NORTH))
AXIS_SPACING = 95.0
AXIS_ROW_DISTANCE = 145.0
AXIS_TURN = 15.0               # degrees

# What "about" admits for each measure.
SPACING_TOLERANCE = 4.0        # metres
ROW_DISTANCE_TOLERANCE = 12.0  # metres
TURN_TOLERANCE = 2.0           # degrees
ROW_STRAIGHTNESS = 3.0         # metres off the row's line


def banner_heading(banner):
    if banner >= 1054:
        return "375.00"
    return "360.00" if banner <= 1008 else "540.00"


def allied_row(rng, members, band, anchors):
    """x from west to east through the given anchors (index -> x), about evenly apart; y inside the band."""
    xs = [None] * len(members)
    for index, x in anchors.items():
        xs[index] = x
    known = sorted(anchors)
    for left, right in zip(known, known[1:]):
        step = (anchors[right] - anchors[left]) / (right - left)
        for index in range(left + 1, right):
            xs[index] = anchors[left] + (index - left) * step + rng.uniform(-0.3, 0.3)
    return [(x, rng.uniform(band[0] + 0.5, band[1] + 0.5)) for x in xs]


def lay_banners(rng):
    """Every banner's (x, y, heading) as written."""
    places = {}
    west, east = ALLIED_EXTENT[0] + 0.41, ALLIED_EXTENT[1] + 0.38
    north = allied_row(rng, ALLIED_NORTH, NORTH_BAND,
                       {0: west, ALLIED_NORTH.index(1000): 12173.12, len(ALLIED_NORTH) - 1: east})
    # The northern row reaches both ends of its band.
    north[5] = (north[5][0], NORTH_BAND[0] + 0.27)
    north[11] = (north[11][0], NORTH_BAND[1] + 0.63)
    south = allied_row(rng, ALLIED_SOUTH, SOUTH_BAND,
                       {0: west + 5.32, ALLIED_SOUTH.index(1043): 12933.1, len(ALLIED_SOUTH) - 1: 13529.76})
    south[8] = (south[8][0], SOUTH_BAND[1] + 0.44)
    for members, row in ((ALLIED_NORTH, north), (ALLIED_SOUTH, south)):
        for banner, (x, y) in zip(members, row):
            places[banner] = ("%.2f" % x, "%.2f" % y, banner_heading(banner))

    # Axis rows: the northern one from banner 1054 to the eastern bound, the southern one from the western
    # bound to banner 1087, both along one direction.
    n0 = (70030.67, 35622.29)
    s_end = (71454.06, 35080.08)
    turn = math.radians(AXIS_TURN + 0.4)
    along = (math.cos(turn), -math.sin(turn))
    north_length = (AXIS_EXTENT[1] + 0.52 - n0[0]) / along[0]
    south_length = (s_end[0] - (AXIS_EXTENT[0] + 0.36)) / along[0]
    for members, start, length in ((AXIS_NORTH, n0, north_length),
                                   (AXIS_SOUTH, (s_end[0] - south_length * along[0],
                                                 s_end[1] - south_length * along[1]), south_length)):
        step = length / (len(members) - 1)
        for index, banner in enumerate(members):
            jitter = 0.0 if index in (0, len(members) - 1) else rng.uniform(-0.8, 0.8)
            x = start[0] + (index * step + jitter) * along[0]
            y = start[1] + (index * step + jitter) * along[1]
            places[banner] = ("%.2f" % x, "%.2f" % y, banner_heading(banner))

    places.update(GIVEN_BANNERS)
    for banner, x in BANNER_THREE_DECIMALS.items():
        places[banner] = (x,) + places[banner][1:]
    check_banners(places)
    return places


def banner_line(banner, place):
    return "  %d_bld House$BannerLW 1 %s %s %s" % (banner, *place)


def check_banners(places):
    """What the banners must keep; nothing is written when one rule breaks."""
    def refuse(why):
        raise RuntimeError("banners: " + why)

    if sorted(places) != list(range(1000, 1088)):
        refuse("not the numbers 1000 to 1087")
    for banner, (x, y, heading) in places.items():
        for value in (x, y, heading):
            whole, _, fraction = value.partition(".")
            if not (whole.isdigit() and fraction.isdigit() and
                    (len(fraction) == 2 or BANNER_THREE_DECIMALS.get(banner) == value)):
                refuse("%d writes %s" % (banner, value))
        if heading != banner_heading(banner):
            refuse("%d faces %s" % (banner, heading))
    for banner, place in GIVEN_BANNERS.items():
        if places[banner] != place:
            refuse("%d is not where it is given" % banner)

    def point(banner):
        return float(places[banner][0]), float(places[banner][1])

    def extent(banners):
        xs = [math.floor(point(b)[0]) for b in banners]
        ys = [math.floor(point(b)[1]) for b in banners]
        return (min(xs), max(xs), min(ys), max(ys))

    if extent(ALLIED_NORTH + ALLIED_SOUTH) != ALLIED_EXTENT:
        refuse("the Allied banners span %s" % (extent(ALLIED_NORTH + ALLIED_SOUTH),))
    if extent(AXIS_NORTH + AXIS_SOUTH) != AXIS_EXTENT:
        refuse("the Axis banners span %s" % (extent(AXIS_NORTH + AXIS_SOUTH),))
    for members, band in ((ALLIED_NORTH, NORTH_BAND), (ALLIED_SOUTH, SOUTH_BAND)):
        ys = [math.floor(point(b)[1]) for b in members]
        if (min(ys), max(ys)) != band:
            refuse("a row spans y %s, not %s" % ((min(ys), max(ys)), band))

    def spacing(members, wanted, along_x):
        """Neighbours apart along their row: along x at the Allied base, where a row's y wanders inside its
        band; in a straight line at the Axis base."""
        for a, b in zip(members, members[1:]):
            gap = point(b)[0] - point(a)[0] if along_x else math.dist(point(a), point(b))
            if abs(gap - wanted) > SPACING_TOLERANCE:
                refuse("%d and %d stand %.1f m apart" % (a, b, gap))

    spacing(ALLIED_NORTH, ALLIED_SPACING, True)
    spacing(ALLIED_SOUTH, ALLIED_SPACING, True)
    spacing(AXIS_NORTH, AXIS_SPACING, False)
    spacing(AXIS_SOUTH, AXIS_SPACING, False)
    mean = lambda members: sum(point(b)[1] for b in members) / len(members)
    if abs(mean(ALLIED_NORTH) - mean(ALLIED_SOUTH) - ALLIED_ROW_DISTANCE) > ROW_DISTANCE_TOLERANCE:
        refuse("the Allied rows stand %.1f m apart" % (mean(ALLIED_NORTH) - mean(ALLIED_SOUTH)))

    # The Axis rows: straight, turned about 15 degrees with y falling, parallel and about 145 m apart.
    def direction(members):
        (x0, y0), (x1, y1) = point(members[0]), point(members[-1])
        return math.degrees(math.atan2(y0 - y1, x1 - x0))

    for members in (AXIS_NORTH, AXIS_SOUTH):
        turn = direction(members)
        if abs(turn - AXIS_TURN) > TURN_TOLERANCE:
            refuse("an Axis row is turned %.1f degrees" % turn)
        (x0, y0), (x1, y1) = point(members[0]), point(members[-1])
        length = math.dist((x0, y0), (x1, y1))
        for banner in members:
            x, y = point(banner)
            if abs((x1 - x0) * (y0 - y) - (x0 - x) * (y1 - y0)) / length > ROW_STRAIGHTNESS:
                refuse("%d stands off its row" % banner)
    turn = math.radians(direction(AXIS_NORTH))
    normal = (math.sin(turn), math.cos(turn))
    (nx, ny), (sx, sy) = point(AXIS_NORTH[0]), point(AXIS_SOUTH[0])
    distance = (nx - sx) * normal[0] + (ny - sy) * normal[1]
    if abs(distance - AXIS_ROW_DISTANCE) > ROW_DISTANCE_TOLERANCE:
        refuse("the Axis rows stand %.1f m apart" % distance)


def banner_files(base):
    places = lay_banners(random.Random("%s/%s" % (base.SEED, BANNER_SEED)))
    out = [base.HEADER_NOTE.rstrip("\n"),
           "// The banner houses at the two airbases of Desert Online, in the order written.",
           '#include "data/desert_online_banners.h"', "", "namespace sortiva {", "namespace {", ""]
    out += base.string_array("bannerLines", [banner_line(b, places[b]) for b in range(1000, 1088)])
    out += ["", "}  // namespace", "",
            "core::TableLines DesertOnlineBannerLines() {", "    return bannerLines;", "}", "",
            "}  // namespace sortiva", ""]
    return {BANNER_FILE: "\n".join(out)}
