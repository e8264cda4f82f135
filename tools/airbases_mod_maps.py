"""The airbase tables of the add-on maps Channel - kt, Malvinas/Falklands, Darwin, Malta and Sardegna for
tools/make_stationary_data.py, written to src/data/airbases_<map>.cpp.

Each table is given here by what is fixed for it: the first and the last place of every run, the places
and headings quoted for single objects, the extent of the base with the values no given place reaches,
the way each run stands (rows, scattered, beside another object) and how the two truck sets share their
places. Every other place is drawn from a seeded generator inside those rules, so every run writes the
same files; `check_table` refuses a table that breaks a rule.
"""

import math
import random

SEED = "sortiva-mod-map-airbases-1"

PLANE_PATH = "vehicles.planes.Plane$"
TRUCK_PATH = "vehicles.stationary.Stationary$"
GUN_PATH = "vehicles.artillery.Artillery$"
SIREN_PATH = "vehicles.stationary.Siren$SirenCity"
LIGHT_PATH = "vehicles.lights.Searchlight$SL_ManualBlue"
GUN_CLASSES = {"Axis": ("Flak30_20mm", "Flak18_88mm"), "Allied": ("Zenit25mm_1940", "Zenit85mm_1939")}
TARGETS = {"Axis": {15, 25, 105, 45}, "Allied": {215, 225, 235, 260}}

# Two planes of a run stand at least this far apart, any two objects written together at least APART.
PLANE_ROOM = 16.0
APART = 4.0


class Refused(Exception):
    pass


def runs(*spans):
    """{id: value} from (first id, last id, value) spans."""
    return {ident: value for first, last, value in spans for ident in range(first, last + 1)}


def text2(value):
    return "%.2f" % value


def num(text):
    return float(text)


def point(text):
    x, y = text.split()[:2]
    return num(x), num(y)


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


# ---- Truck classes ----

AXIS_JAPANESE = runs((33, 37, "ZIS6_fuel"), (38, 41, "ZIS5_medic"), (42, 48, "ZIS5_PC"), (49, 49, "ZIS5_radio"),
                     (50, 50, "ZIS6_fuel"))
AXIS_OPEL = runs((33, 36, "OpelBlitz6700A_medic"), (37, 42, "OpelBlitz6700A"), (43, 50, "OpelBlitz6700A_fuel"))
ALLIED_RUSSIAN = runs((252, 257, "ZIS6_fuel"), (258, 260, "ZIS5_PC"), (261, 262, "StudebeckerTruck"),
                      (263, 265, "ZIS5_medic"), (266, 269, "GAZ67t"))
ALLIED_US = runs((252, 253, "DiamondT_US"), (254, 256, "Chevrolet_flatbed_US"), (257, 259, "Chevrolet_medic_US"),
                 (260, 264, "ZIS6_fuel"), (265, 268, "WillisMBt_US"), (269, 269, "ZIS6_fuel"))

# ---- The tables ----
# A run: its ids, its plane group, its headings (one text per id), its first and last place ("x y"), the
# places given for other ids, and its shape: "line" (between first and last, gaps drawn from `gaps`),
# "scatter" (drawn around first and last within `pad` metres), "rows" (parallel rows, the first from the
# first place, the last ending at the last place) or a shape of its own named by the table.


def same(heading, ids):
    return {ident: heading for ident in ids}


def run(ids, group, headings, first, last, shape="scatter", **rest):
    ids = list(ids)
    if isinstance(headings, str):
        headings = same(headings, ids)
    return dict(ids=ids, group=group, headings=headings, first=first, last=last, shape=shape, **rest)


def each(*spans):
    """Headings from (first id, last id, heading) spans."""
    return runs(*spans)


CHANNEL_AXIS = dict(
    key="ChannelKt", title="Channel - kt", side="Axis",
    extent=("10120.45", "11299.66", "10091.95", "11791.35"), reach={"x": ["10120.45"]},
    planes=[run(range(10, 20), "A", "300.00", "10668.59 10578.28", "10567.25 10635.04",
                given={16: "10413.78 10598.87", 17: "10372.92 10627.65", 18: "10325.83 10657.79"}, pad=70),
            run(range(20, 32), "B", "390.00", "10172.62 11087.70", "10163.12 11070.02", pad=90, reach_x=True),
            run(range(100, 111), "C", "519.10", "10895.73 11334.76", "10976.02 11358.92", pad=80)],
    trucks=dict(shape="permuted", headings=("390.00", "510.00"),
                nation=dict(first="10845.31 11467.17", last="11294.66 10498.10", alone=(38, "10156.60 11065.75 440.00")),
                other=dict(first="10860.65 11480.47", last="11299.66 10507.57", alone=(46, "11292.94 10496.27 400.00")),
                classes=(AXIS_JAPANESE, runs((33, 36, "OpelBlitz6700A_medic"), (37, 42, "OpelBlitz6700A"),
                                            (43, 50, "OpelBlitz6700A_fuel")))),
    guns=dict(heading="360.00", places=["10313.58 11298.39", "10934.16 11210.39", "10341.99 10777.71",
                                        "11078.13 10619.43", "10754.87 11784.53", "10675.28 10091.95"]),
    sirens=[(57, "1", "35579.11 43883.56 360.00"), (320, "2", "11096.94 10277.13 360.00")],
    lights=dict(heading="360.00", places=["11059.91 10624.30", "10322.20 10781.64", "10776.38 11791.35",
                                          "10711.10 10095.88"], beside=[(4, 19), (3, 20), (5, 23), (6, 36)]),
)

CHANNEL_ALLIED = dict(
    key="ChannelKt", title="Channel - kt", side="Allied",
    extent=("35637.65", "37331.59", "43405.87", "44523.47"), reach={"y": ["43405.87"]},
    planes=[run(range(210, 221), "A", "500.00", "36729.64 44350.78", "36760.22 44376.21", pad=70),
            run(range(221, 233), "B", each((221, 221, "270.00"), (222, 222, "405.00"), (223, 231, "404.100"),
                                          (232, 232, "345.00")),
                "36959.76 43744.13", "35805.04 43556.22", shape="channel_far_ends"),
            run(range(233, 243), "C", "270.00", "36641.80 43551.66", "36851.07 43744.30",
                shape="channel_row_by_221")],
    trucks=dict(shape="permuted", headings=("465.00", "645.00"),
                nation=dict(first="36966.85 43741.60", last="36121.91 43408.63"),
                other=dict(first="35637.72 43657.45", last="36466.77 43903.21"),
                twin=(257, "35637.65 43657.45", 252), low_y="43405.87",
                classes=(ALLIED_RUSSIAN, ALLIED_US)),
    guns=dict(heading="630.00", places=["36309.85 44523.47", "36567.07 43443.75", "35642.28 43749.04",
                                        "36815.92 44334.83", "36492.09 44161.57", "37331.59 43695.41"]),
    sirens=[],
    lights=dict(heading="360.00", places=["35878.25 43672.62", "36486.29 44455.04", "36988.01 43752.17",
                                          "36494.70 44160.42"], beside=[(None, 0), (None, 0), (None, 0), (5, 3)]),
)

FALKLANDS_AXIS = dict(
    key="Falklands", title="Malvinas/Falklands", side="Axis",
    extent=("21016.70", "22840.77", "187046.48", "188775.31"), reach={"x": ["21016.70"]},
    planes=[run(range(10, 20), "A", "210.00", "22283.97 187459.36", "22311.68 187444.04", pad=60),
            run(range(20, 32), "B", each((20, 24, "300.00"), (25, 29, "210.00"), (30, 31, "300.00")),
                "21084.15 187842.00", "21234.08 188238.97", shape="falklands_pair_apart", reach_x=True),
            run(range(100, 111), "C", each((100, 102, "434.100"), (103, 110, "524.100")),
                "21835.52 188541.11", "21895.95 188485.20", pad=70)],
    trucks=dict(shape="shared", headings=("390.00", "685.00"), first="22387.13 187376.61",
                last="21783.78 188021.71", classes=(runs((33, 37, "ZIS6_fuel"), (38, 41, "ZIS5_medic"),
                                                        (42, 47, "ZIS5_PC"), (48, 48, "ZIS5_radio"),
                                                        (49, 50, "ZIS6_fuel")),
                                                   runs((33, 36, "OpelBlitz6700A_medic"), (37, 42, "OpelBlitz6700A"),
                                                        (43, 49, "OpelBlitz6700A_fuel"),
                                                        (50, 50, "OpelBlitz6700A_radio")))),
    guns=dict(heading="630.00", places=["21647.39 188734.80", "21978.07 187046.48", "21242.37 187308.31",
                                        "22205.79 188010.57", "21257.75 188444.21", "22781.26 187259.83"]),
    sirens=[(57, "2", "21611.46 188682.27 360.00"), (320, "1", "175549.22 186990.07 360.00")],
    lights=dict(heading="360.00", places=["21219.90 187341.14", "21634.91 188775.31", "22840.77 187306.55",
                                          "21200.48 188409.53"], beside=[(3, 40), (1, 42), (6, 76), (5, 67)]),
)

FALKLANDS_ALLIED = dict(
    key="Falklands", title="Malvinas/Falklands", side="Allied",
    extent=("173534.58", "175899.91", "186553.30", "187210.21"), reach={},
    planes=[run(range(210, 221), "A", each((210, 212, "360.00"), (213, 220, "270.00")),
                "174542.83 186955.36", "174702.39 186943.71", pad=70),
            run(range(221, 233), "B", "270.00", "175309.69 186988.70", "175479.24 186968.50", pad=70),
            run(range(233, 243), "C", {233: "360.00", 234: "390.00", 235: "405.00", 236: "420.00",
                                       237: "439.100", 238: "454.100", 239: "480.00", 240: "494.100",
                                       241: "524.100", 242: "539.100"},
                "174575.03 187069.100", "174763.88 187062.75", pad=60)],
    trucks=dict(shape="shared", headings=("365.00", "650.00"), first="174700.43 186923.62",
                last="174690.43 187138.47",
                classes=(runs((252, 256, "ZIS6_fuel"), (257, 259, "ZIS5_PC"), (260, 261, "StudebeckerTruck"),
                              (262, 264, "ZIS5_medic"), (265, 270, "GAZ67t")),
                         runs((252, 253, "DiamondT_US"), (254, 256, "Chevrolet_flatbed_US"),
                              (257, 259, "Chevrolet_medic_US"), (260, 264, "ZIS6_fuel"),
                              (265, 269, "WillisMBt_US"), (270, 270, "ZIS6_fuel")))),
    guns=dict(heading="360.00", places=["174049.51 187210.21", "175899.91 187036.16", "173561.24 186553.30",
                                        "175436.41 186892.59", "174748.15 187193.61", "174731.48 186757.75"]),
    sirens=[],
    lights=dict(heading="360.00", places=["175404.79 186895.75", "173534.58 186589.40", "174711.08 187208.53",
                                          "174774.45 186769.80"], beside=[(4, 32), (3, 45), (5, 40), (6, 45)]),
)

DARWIN_AXIS = dict(
    key="Darwin", title="Darwin", side="Axis", distinct=True,
    extent=("8671.55", "11127.61", "70351.35", "72128.29"), reach={"y": ["70351.35", "72128.29"]},
    outside={43, 44, 48},
    planes=[run(range(10, 20), "A", each((10, 11, "380.00"), (12, 12, "410.00"), (13, 13, "350.00"),
                                         (14, 15, "410.00"), (16, 16, "350.00"), (17, 17, "260.00"),
                                         (18, 19, "439.100")),
                "9016.35 70877.15", "9078.25 71186.75", pad=60),
            run(range(20, 32), "B", each((20, 22, "400.00"), (23, 24, "444.100"), (25, 25, "414.100"),
                                         (26, 26, "430.00"), (27, 28, "400.00"), (29, 29, "410.00"),
                                         (30, 30, "400.00"), (31, 31, "430.00")),
                "9549.96 71445.01", "9781.79 71659.83", pad=60),
            run(range(100, 111), "C", each((100, 103, "449.100"), (104, 107, "495.00"), (108, 110, "449.100")),
                "10180.51 71918.67", "10275.04 71973.11", pad=80)],
    trucks=dict(shape="darwin", first="9025.20 70982.17", last="10285.08 71961.60",
                headings=each((33, 33, "410.00"), (34, 37, "440.00"), (38, 41, "400.00"), (42, 42, "420.00"),
                              (43, 43, "480.00"), (44, 44, "470.00"), (45, 45, "480.00"), (46, 46, "690.00"),
                              (47, 47, "400.00"), (48, 48, "475.00"), (49, 49, "400.00"), (50, 50, "405.00")),
                shared={33, 34, 35, 37, 42, 45, 46, 47, 49, 50},
                given={43: ("13180.49 70143.27", "13183.39 70141.25"), 44: ("13188.89 70130.31", "13190.52 70128.87"),
                       48: ("13185.16 70136.70", "13187.05 70135.06")},
                classes=(AXIS_JAPANESE, runs((33, 36, "OpelBlitz6700A_fuel"), (37, 40, "OpelBlitz6700A_medic"),
                                             (41, 42, "OpelBlitz6700A"), (43, 45, "OpelBlitz6700A_fuel"),
                                             (46, 49, "OpelBlitz6700A"), (50, 50, "OpelBlitz6700A_fuel")))),
    guns=dict(heading="360.00", places=["8671.55 71399.48", None, None, None, None, "10383.67 70536.21"],
              reach_y=["70351.35", "72128.29"]),
    sirens=[(57, "1", "69180.73 39778.61 360.00"), (320, "2", "10421.08 71429.91 360.00")],
    lights=dict(heading="360.00", places=["11127.61 71477.02", None, None, "10345.21 70515.78"],
                beside=[(None, 0), (2, 40), (4, 40), (None, 0)]),
)

DARWIN_ALLIED = dict(
    key="Darwin", title="Darwin", side="Allied", distinct=True,
    extent=("67855.04", "69181.53", "39470.65", "41028.52"), reach={"x": ["67855.04"]},
    planes=[run(range(210, 221), "A", each((210, 213, "490.00"), (214, 215, "220.00"), (216, 220, "315.00")),
                "68796.100 40726.09", "68519.92 40597.78", pad=60),
            run(range(221, 233), "B", "400.00", "68517.86 40637.12", "68672.36 40612.83", pad=60),
            run(range(233, 243), "C", each((233, 233, "485.00"), (234, 237, "484.100"), (238, 241, "305.00"),
                                           (242, 242, "485.00")),
                "67926.63 40380.76", "67905.19 40394.35", pad=60)],
    trucks=dict(shape="shared", first="67858.90 40348.86", last="68825.97 40688.17",
                headings=each((252, 256, "385.00"), (257, 260, "525.00"), (261, 261, "495.00"), (262, 262, "465.00"),
                              (263, 263, "615.00"), (264, 264, "505.00"), (265, 265, "540.00"), (266, 266, "535.00"),
                              (267, 268, "645.00"), (269, 269, "495.00")),
                classes=(runs((252, 253, "StudebeckerTruck"), (254, 256, "GAZ67t"), (257, 259, "ZIS5_medic"),
                              (260, 264, "ZIS6_fuel"), (265, 268, "ZIS5_PC"), (269, 269, "ZIS6_fuel")), ALLIED_US)),
    # Gun 2 marks the east and the south end of the base, about 300 m from siren 57 of the Axis table.
    guns=dict(heading="630.00", places=["68221.89 41028.52", "69181.53 39470.65", None, None, None,
                                        "69094.100 40260.78"], reach_x=["67855.04"]),
    sirens=[],
    lights=dict(heading="360.00", places=["68615.51 39708.85", None, None, "68051.56 40524.70"],
                beside=[(None, 0), (3, 40), (4, 40), (None, 0)]),
)

MALTA_AXIS = dict(
    key="Malta", title="Malta", side="Axis",
    extent=("71737.00", "73532.99", "199298.00", "201285.99"), reach={},
    planes=[run(range(10, 20), "A", "534.10", "71981.80 200394.66", "72022.21 200322.16", shape="rows",
                rows=[(range(10, 17), (23, 35)), (range(17, 20), (23, 35))], offset=(30, 40)),
            run(range(20, 32), "B", "399.10", "72905.77 200643.27", "72720.02 200419.58", shape="line",
                gaps=(25, 28)),
            run(range(100, 111), "C", "404.10", "72088.02 200838.86", "72293.83 200923.48", shape="rows",
                rows=[(range(100, 103), (30, 40)), (range(103, 105), (30, 40)), (range(105, 111), (56, 62))],
                offset=(35, 45))],
    trucks=dict(shape="shared", headings=("370.00", "650.00"), first="72369.97 201080.12",
                last="72133.67 200753.79", classes=(AXIS_JAPANESE, AXIS_OPEL)),
    guns=dict(heading="360.00", heavy_ids=[52, 53, 54, 55, 56, 51],
              places=["72546.58 200751.76", "73531.86 200638.61", "71737.04 200141.45", "73381.89 199835.49",
                      "72984.95 201284.13", "72415.33 199298.45"]),
    sirens=[(57, "1", "61371.36 73195.85 360.00"), (320, "2", "73139.01 200938.64 360.00")],
    lights=dict(heading="360.00", places=["73390.46 199822.26", "71757.57 200152.54", "72963.32 201283.68",
                                          "72395.18 199304.44"], beside=[(4, 16), (3, 23), (5, 22), (6, 21)]),
)

MALTA_ALLIED = dict(
    key="Malta", title="Malta", side="Allied",
    extent=("60982.00", "62260.99", "72838.00", "74011.99"), reach={},
    planes=[run(range(210, 221), "A", {210: "315.00", 211: "310.00", 212: "309.100", 213: "309.100",
                                       214: "310.00", 215: "180.00", 216: "539.100", 217: "539.100",
                                       218: "539.100", 219: "539.100", 220: "450.00"},
                "61944.83 73156.66", "62001.41 72838.87", shape="malta_210", given={215: "61911.66 73112.52"}),
            run(range(221, 233), "B", each((221, 221, "405.00"), (222, 226, "404.100"), (227, 228, "495.00"),
                                           (229, 229, "500.00"), (230, 230, "495.00"), (231, 231, "500.00"),
                                           (232, 232, "539.100")),
                "61776.80 73700.54", "61946.86 73884.42", shape="malta_221"),
            run(range(233, 243), "C", each((233, 237, "270.00"), (238, 238, "405.00"), (239, 242, "404.100")),
                "61195.98 73400.36", "61331.02 73249.22", shape="malta_233", given={238: "61258.18 73178.81"})],
    trucks=dict(shape="shared", headings=("405.00", "705.00"), first="61929.27 73003.34",
                last="61908.33 72865.05", classes=(ALLIED_RUSSIAN, ALLIED_US)),
    guns=dict(heading="630.00", places=["61649.59 74010.96", "62029.94 72960.08", "60990.92 73529.33",
                                        "61790.34 73527.81", "62177.05 73318.56", "62259.45 73860.69"]),
    sirens=[],
    lights=dict(heading="360.00", places=["60982.65 73516.16", "61651.14 73995.44", "62257.94 73840.55",
                                          "62192.56 73320.88"], beside=[(3, 16), (1, 16), (6, 20), (5, 16)]),
)

SARDEGNA_AXIS_TRUCKS = [
    "46415.08 22844.87 585.00", "46412.04 22841.71 585.00", "46408.96 22838.75 585.00", "46798.78 22568.73 585.00",
    "46842.99 21873.68 360.00", "46668.06 22185.94 585.00", "46670.93 22189.20 590.00", "46674.15 22192.41 590.00",
    "46857.04 21891.18 710.00", "46901.25 21930.07 455.00", "46921.58 22781.97 440.00", "46878.60 22690.80 710.00",
    "46465.87 22374.58 650.00", "46635.48 22123.97 370.00", "46594.12 22086.15 405.00", "46407.28 22425.78 400.00",
    "46873.15 22611.84 375.00", "46753.62 22191.28 460.00"]
SARDEGNA_ALLIED_TRUCKS = [
    "56334.16 82437.84 385.00", "56273.92 82410.84 465.00", "56075.72 82929.69 685.00", "56040.05 83035.88 660.00",
    "56061.33 82965.14 375.00", "56373.33 82250.57 615.00", "56365.90 82257.91 705.00", "56377.81 82251.72 615.00",
    "56212.12 83064.55 675.00", "56302.61 82696.73 405.00", "56042.24 82960.30 465.00", "56053.40 82920.32 540.00",
    "56131.83 82651.55 505.00", "56358.92 82283.34 705.00", "55909.77 82415.37 630.00", "55917.100 82360.90 525.00",
    "56358.44 82285.50 705.00", "56244.22 82425.03 560.00"]

SARDEGNA_AXIS = dict(
    key="Sardegna", title="Sardegna", side="Axis",
    extent=("45839.06", "48166.38", "21552.23", "23160.12"), reach={},
    planes=[run(range(10, 13), "A", "449.10", "46918.71 22790.22", "46962.49 22789.91", shape="line"),
            run(range(13, 16), "A", "359.10", "46866.53 22613.52", "46866.82 22574.03", shape="line"),
            run([16], "A", "269.10", "46888.11 22566.52", "46888.11 22566.52", shape="line"),
            run(range(17, 20), "A", "359.10", "46870.67 22710.18", "46871.02 22668.00", shape="line"),
            run(range(20, 22), "B", "449.10", "46464.92 22564.79", "46405.84 22569.46", shape="line"),
            run([22], "B", "314.10", "46334.05 22365.92", "46334.05 22365.92", shape="line"),
            run(range(23, 29), "B", "269.10", "46355.09 22367.43", "46462.16 22367.36", shape="line"),
            run(range(29, 32), "B", "359.10", "46401.08 22477.73", "46401.28 22430.44", shape="line"),
            run(range(100, 106), "C", "494.10", "46755.87 22204.55", "46909.46 22049.29", shape="line"),
            run(range(106, 108), "C", "404.10", "46588.77 22094.42", "46623.91 22126.88", shape="line"),
            run(range(108, 111), "C", "224.10", "46829.80 21869.89", "46903.58 21943.46", shape="line")],
    trucks=dict(shape="listed", places=dict(zip(range(33, 51), SARDEGNA_AXIS_TRUCKS)),
                classes=(runs((33, 36, "ZIS5_medic"), (37, 42, "ZIS5_PC"), (43, 50, "ZIS6_fuel")), AXIS_OPEL)),
    guns=dict(heading="360.00", heavy_ids=[52, 53, 54, 55, 56, 51],
              places=["45839.06 22952.15", "47218.85 22698.21", "46393.58 22232.33", "46844.97 23156.15",
                      "48166.38 21899.79", "47083.06 21581.100"]),
    sirens=[(57, "1", "56178.92 82864.91 360.00"), (320, "2", "46312.89 22975.84 360.00")],
    lights=dict(heading="360.00", places=["46859.68 23160.12", "46407.71 22216.63", "48152.96 21882.31",
                                          "47056.76 21552.23"], beside=[(4, 25), (3, 25), (5, 25), (6, 40)]),
)

SARDEGNA_ALLIED = dict(
    key="Sardegna", title="Sardegna", side="Allied",
    extent=("55478.88", "56782.90", "81661.01", "83180.37"), reach={},
    planes=[run(range(210, 213), "C", "434.100", "56142.14 82663.73", "56290.42 82706.51", shape="line"),
            run(range(213, 215), "C", "255.00", "56258.53 82417.58", "56342.97 82452.65", shape="line"),
            run(range(215, 219), "C", "524.100", "56018.47 83068.40", "56066.59 82916.01", shape="line"),
            run(range(219, 221), "C", "345.00", "56194.94 83107.08", "56205.60 83053.64", shape="line"),
            run(range(221, 230), "B", "345.00", "55924.12 82341.63", "55867.56 82556.22", shape="line"),
            run([230], "B", "385.00", "55856.79 82604.59", "55856.79 82604.59", shape="line"),
            run([231], "B", "295.00", "55932.51 82319.94", "55932.51 82319.94", shape="line"),
            run([232], "B", "345.00", "55860.93 82579.99", "55860.93 82579.99", shape="line"),
            run(range(233, 243), "A", "524.100", "56542.13 82762.05", "56608.48 82508.42", shape="line")],
    trucks=dict(shape="listed", places=dict(zip(range(252, 270), SARDEGNA_ALLIED_TRUCKS)),
                classes=(runs((252, 256, "StudebeckerTruck"), (257, 259, "ZIS5_medic"), (260, 264, "ZIS6_fuel"),
                              (265, 268, "WillisMBt_US"), (269, 269, "ZIS6_fuel")),
                         runs((252, 253, "DiamondT_US"), (254, 256, "Chevrolet_flatbed_US"),
                              (257, 259, "Chevrolet_medic_US"), (260, 264, "ZIS6_fuel"),
                              (265, 268, "WillisMBt_US"), (269, 269, "ZIS6_fuel")))),
    guns=dict(heading="630.00", places=["55730.01 83154.64", "56144.78 82977.94", "55529.77 82162.77",
                                        "56494.35 81661.01", "56698.86 82209.89", "56782.90 83138.02"]),
    sirens=[],
    lights=dict(heading="360.00", places=["55478.88 82167.12", "55746.30 83180.37", "56765.80 83130.71",
                                          "56700.23 82239.22"], beside=[(3, 55), (1, 35), (6, 20), (5, 35)]),
)

TABLES = [CHANNEL_AXIS, CHANNEL_ALLIED, FALKLANDS_AXIS, FALKLANDS_ALLIED, DARWIN_AXIS, DARWIN_ALLIED,
          MALTA_AXIS, MALTA_ALLIED, SARDEGNA_AXIS, SARDEGNA_ALLIED]
MAPS = [("ChannelKt", "Channel - kt", "airbases_channel_kt.cpp"),
        ("Falklands", "Malvinas/Falklands", "airbases_falklands.cpp"),
        ("Darwin", "Darwin", "airbases_darwin.cpp"),
        ("Malta", "Malta", "airbases_malta.cpp"),
        ("Sardegna", "Sardegna", "airbases_sardegna.cpp")]


# ---- Layout ----

class Layout:
    """The places of one table as they are drawn."""

    def __init__(self, table, rng):
        self.table, self.rng = table, rng
        x0, x1, y0, y1 = (num(v) for v in table["extent"])
        self.extent = (x0, x1, y0, y1)
        self.points = []      # (x, y) of everything placed at the base
        self.planes = []      # (x, y) of every plane

    def inside(self, x, y):
        x0, x1, y0, y1 = self.extent
        return x0 <= x <= x1 and y0 <= y <= y1

    def free(self, x, y, plane=False):
        if any(dist((x, y), p) < APART * 2 for p in self.points):
            return False
        return not plane or all(dist((x, y), p) >= PLANE_ROOM for p in self.planes)

    def hold(self, x, y, plane=False):
        self.points.append((x, y))
        if plane:
            self.planes.append((x, y))

    def rounded(self, x, y):
        return round(x, 2), round(y, 2)


def unit(a, b):
    d = dist(a, b)
    return ((b[0] - a[0]) / d, (b[1] - a[1]) / d)


def along(start, u, length):
    return (start[0] + u[0] * length, start[1] + u[1] * length)


def line_between(rng, a, b, count, gaps=None):
    """`count` points strictly between a and b, spaced unevenly and a little off the straight line."""
    total = dist(a, b)
    u = unit(a, b)
    n = (-u[1], u[0])
    for _ in range(2000):
        if gaps:
            steps = [rng.uniform(*gaps) for _ in range(count + 1)]
        else:
            steps = [rng.uniform(0.7, 1.3) for _ in range(count + 1)]
        scale = total / sum(steps)
        steps = [s * scale for s in steps]
        if gaps and not all(gaps[0] <= s <= gaps[1] for s in steps):
            continue
        if max(steps) - min(steps) < 0.5:
            continue
        out, at = [], 0.0
        for s in steps[:-1]:
            at += s
            off = rng.uniform(-2.5, 2.5)
            out.append((a[0] + u[0] * at + n[0] * off, a[1] + u[1] * at + n[1] * off))
        return out
    raise Refused("no uneven row between %s and %s" % (a, b))


def place_run(layout, spec):
    """(id, x, y) of every plane of the run."""
    rng = layout.rng
    ids = spec["ids"]
    first, last = point(spec["first"]), point(spec["last"])
    given = {ident: point(p) for ident, p in spec.get("given", {}).items()}
    given[ids[0]], given[ids[-1]] = first, last
    for p in given.values():
        layout.hold(*p, plane=True)
    shape = spec["shape"]
    free_ids = [i for i in ids if i not in given]
    out = dict(given)
    for _ in range(400):
        drawn = SHAPES[shape](layout, spec, free_ids, out)
        if drawn is None:
            continue
        drawn = {i: layout.rounded(*p) for i, p in drawn.items()}
        pts = list(drawn.values())
        ok = all(layout.inside(*p) and layout.free(*p, plane=True) for p in pts) and all(
            dist(p, q) >= PLANE_ROOM for k, p in enumerate(pts) for q in pts[k + 1:])
        if ok:
            for p in pts:
                layout.hold(*p, plane=True)
            out.update(drawn)
            return [(i, out[i][0], out[i][1]) for i in ids]
    raise Refused("%s %s: no room for planes %s" % (layout.table["side"], layout.table["key"], ids))


def shape_line(layout, spec, free_ids, out):
    a, b = point(spec["first"]), point(spec["last"])
    if not free_ids:
        return {}
    return dict(zip(free_ids, line_between(layout.rng, a, b, len(free_ids), spec.get("gaps"))))


def shape_scatter(layout, spec, free_ids, out):
    rng = layout.rng
    a, b = point(spec["first"]), point(spec["last"])
    pad = spec.get("pad", 60)
    x0, x1 = min(a[0], b[0]) - pad, max(a[0], b[0]) + pad
    y0, y1 = min(a[1], b[1]) - pad, max(a[1], b[1]) + pad
    drawn = {}
    reach_x = spec.get("reach_x") and layout.table["reach"].get("x")
    for index, ident in enumerate(free_ids):
        for _ in range(500):
            x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
            if reach_x and index == len(free_ids) // 2:
                x = num(reach_x[0])
                y = rng.uniform(y0, y1)
            x, y = round(x, 2), round(y, 2)
            if layout.inside(x, y) and layout.free(x, y, plane=True) and all(
                    dist((x, y), p) >= PLANE_ROOM for p in drawn.values()):
                drawn[ident] = (x, y)
                break
        else:
            return None
    return drawn


def rows_from(layout, first, last, rows, offset):
    """Parallel rows: the first from `first`, the last ending at `last`, the others between them."""
    rng = layout.rng
    w = (last[0] - first[0], last[1] - first[1])
    total = math.hypot(*w)
    d = rng.uniform(*offset) * (len(rows) - 1)
    if d >= total:
        return None
    angle = math.atan2(w[1], w[0]) + rng.choice((-1, 1)) * math.asin(d / total)
    u = (math.cos(angle), math.sin(angle))
    n = (w[0] - u[0] * (w[0] * u[0] + w[1] * u[1]), w[1] - u[1] * (w[0] * u[0] + w[1] * u[1]))
    nl = math.hypot(*n) or 1.0
    n = (n[0] / nl, n[1] / nl)
    out = {}
    for r, (ids, gaps) in enumerate(rows):
        ids = list(ids)
        if r == len(rows) - 1:
            at, pos = 0.0, {}
            for ident in reversed(ids):
                pos[ident] = along(last, u, -at)
                at += rng.uniform(*gaps)
            out.update(pos)
        else:
            start = (first[0] + n[0] * d * r / (len(rows) - 1), first[1] + n[1] * d * r / (len(rows) - 1))
            at = 0.0
            for ident in ids:
                out[ident] = along(start, u, at)
                at += rng.uniform(*gaps)
    return out


def shape_rows(layout, spec, free_ids, out):
    drawn = rows_from(layout, point(spec["first"]), point(spec["last"]), spec["rows"], spec["offset"])
    if drawn is None:
        return None
    return {i: drawn[i] for i in free_ids}


def shape_channel_far_ends(layout, spec, free_ids, out):
    """Channel - kt's 221 to 232: ten planes in a row east of the field, 232 about 600 m from them."""
    rng = layout.rng
    last = point(spec["last"])
    a = rng.uniform(-0.25, 0.25)
    start = along(last, (math.cos(a), math.sin(a)), rng.uniform(592, 606))
    angle = a + rng.uniform(-0.35, 0.35)
    u = (math.cos(angle), math.sin(angle))
    out, at = {}, 0.0
    for ident in free_ids:
        out[ident] = along(start, u, at)
        at += rng.uniform(22, 30)
    nearest = min(dist(last, p) for p in list(out.values()) + layout.planes if p != last)
    if not 590 <= nearest <= 610:
        return None
    return out


def shape_channel_row_by_221(layout, spec, free_ids, out):
    """Channel - kt's 233 to 242: a row from 233, and 238 to 242 in a row that 221 stands 22 m beside."""
    rng = layout.rng
    p221 = point("36959.76 43744.13")
    p242 = point(spec["last"])
    u = unit(p242, p221)
    p238 = along(p221, u, -22.0 * rng.uniform(0.95, 1.05))
    p238 = (p238[0], p238[1] + rng.uniform(-2, 2))
    drawn = {238: p238}
    drawn.update(zip([239, 240, 241], line_between(rng, p238, p242, 3)))
    start = point(spec["first"])
    angle = rng.uniform(0.2, 0.9)
    v = (math.cos(angle), math.sin(angle))
    at = 0.0
    for ident in [234, 235, 236, 237]:
        at += rng.uniform(24, 32)
        drawn[ident] = along(start, v, at)
    return drawn


def shape_falklands_pair_apart(layout, spec, free_ids, out):
    """Malvinas/Falklands' 20 to 31: ten planes about the first, 30 and 31 about 230 m from them."""
    rng = layout.rng
    first, last = point(spec["first"]), point(spec["last"])
    drawn = {30: along(last, (math.cos(a := rng.uniform(0, 2 * math.pi)), math.sin(a)), rng.uniform(25, 35))}
    reach_x = num(layout.table["reach"]["x"][0])
    for index, ident in enumerate(range(21, 30)):
        for _ in range(500):
            x, y = rng.uniform(reach_x, first[0] + 150), rng.uniform(first[1] - 60, first[1] + 200)
            if index == 4:
                x = reach_x
            p = (x, y)
            if min(dist(p, drawn[30]), dist(p, last)) < 222:
                continue
            if dist(p, first) < PLANE_ROOM or any(dist(p, q) < PLANE_ROOM for q in drawn.values()):
                continue
            drawn[ident] = p
            break
        else:
            return None
    ten = [first] + [drawn[i] for i in range(21, 30)]
    gap = min(dist(p, q) for p in ten for q in (drawn[30], last))
    if not 222 <= gap <= 238:
        return None
    return drawn


def shape_malta_210(layout, spec, free_ids, out):
    """Malta's 210 to 220: 210 to 214 in a row, 215 at the head of the row 216 to 219, 220 beside 219."""
    rng = layout.rng
    first, last, p215 = point(spec["first"]), point(spec["last"]), point("61911.66 73112.52")
    drawn = {}
    angle = rng.uniform(0, 2 * math.pi)
    u = (math.cos(angle), math.sin(angle))
    at = 0.0
    for ident in range(211, 215):
        at += rng.uniform(58, 70)
        drawn[ident] = along(first, u, at)
    b = rng.uniform(0, 2 * math.pi)
    p219 = along(last, (math.cos(b), math.sin(b)), rng.uniform(78, 86))
    if not 150 <= dist(p215, p219) <= 230:
        return None
    drawn[219] = p219
    drawn.update(zip([216, 217, 218], line_between(rng, p215, p219, 3)))
    return drawn


def shape_malta_221(layout, spec, free_ids, out):
    """Malta's 221 to 232: 221 to 226 and 227 to 231 in two rows, 232 about 67 m beyond 231."""
    rng = layout.rng
    first, last = point(spec["first"]), point(spec["last"])
    w = (last[0] - first[0], last[1] - first[1])
    total = math.hypot(*w)
    d = rng.uniform(30, 50)
    angle = math.atan2(w[1], w[0]) + rng.choice((-1, 1)) * math.asin(d / total)
    u = (math.cos(angle), math.sin(angle))
    drawn, at = {}, 0.0
    for ident in range(222, 227):
        at += rng.uniform(23, 25)
        drawn[ident] = along(first, u, at)
    p231 = along(last, u, -rng.uniform(65, 69))
    drawn[231] = p231
    at = 0.0
    for ident in range(230, 226, -1):
        at += rng.uniform(23, 26)
        drawn[ident] = along(p231, u, -at)
    return drawn


def shape_malta_233(layout, spec, free_ids, out):
    """Malta's 233 to 242: 233 to 237 in a row, 238 at the head of the row 239 to 242."""
    rng = layout.rng
    first, last, p238 = point(spec["first"]), point(spec["last"]), point("61258.18 73178.81")
    angle = rng.uniform(0, 2 * math.pi)
    u = (math.cos(angle), math.sin(angle))
    drawn, at = {}, 0.0
    for ident in range(234, 238):
        at += rng.uniform(29, 32)
        drawn[ident] = along(first, u, at)
    drawn.update(zip([239, 240, 241], line_between(rng, p238, last, 3)))
    return drawn


SHAPES = dict(line=shape_line, scatter=shape_scatter, rows=shape_rows, channel_far_ends=shape_channel_far_ends,
              channel_row_by_221=shape_channel_row_by_221, falklands_pair_apart=shape_falklands_pair_apart,
              malta_210=shape_malta_210, malta_221=shape_malta_221, malta_233=shape_malta_233)


def range_headings(rng, count, low, high):
    """`count` heading texts from low to high in steps of 5, both ends among them."""
    out = [low, high] + ["%d.00" % rng.randrange(int(num(low)) // 5 * 5 + 5, int(num(high)), 5)
                         for _ in range(count - 2)]
    rng.shuffle(out)
    return out


def draw_near(layout, centre, low, high, count_room=True):
    for _ in range(2000):
        a = layout.rng.uniform(0, 2 * math.pi)
        r = layout.rng.uniform(low, high)
        x, y = layout.rounded(centre[0] + r * math.cos(a), centre[1] + r * math.sin(a))
        if layout.inside(x, y) and (not count_room or layout.free(x, y)):
            return x, y
    raise Refused("no room near %s" % (centre,))


def draw_in(layout, box, fixed_x=None, fixed_y=None):
    rng = layout.rng
    for _ in range(5000):
        x = num(fixed_x) if fixed_x else rng.uniform(box[0], box[1])
        y = num(fixed_y) if fixed_y else rng.uniform(box[2], box[3])
        x, y = layout.rounded(x, y)
        if layout.inside(x, y) and layout.free(x, y):
            return x, y
    raise Refused("no room in %s" % (box,))


def place_trucks(layout, spec, ids):
    """{"nation": {id: "x y h"}, "other": {...}}: the places of both truck sets."""
    rng = layout.rng
    shape = spec["shape"]
    if shape == "listed":
        places = spec["places"]
        for p in places.values():
            layout.hold(*point(p))
        return dict(nation=dict(places), other=dict(places))
    first, last = point(spec["first"]) if "first" in spec else None, point(spec["last"]) if "last" in spec else None
    if shape in ("shared", "darwin"):
        inner = [i for i in ids if shape != "darwin" or i not in spec["given"]]
        pts = {inner[0]: first, inner[-1]: last}
        between = inner[1:-1]
        # Trucks park in short rows between the first and the last truck.
        for _ in range(200):
            candidate = dict(pts)
            path = line_between(rng, first, last, len(between))
            ok = True
            for ident, p in zip(between, path):
                q = (p[0] + rng.uniform(-30, 30), p[1] + rng.uniform(-30, 30))
                q = layout.rounded(*q)
                if not (layout.inside(*q) and layout.free(*q)) or any(dist(q, o) < 8 for o in candidate.values()):
                    ok = False
                    break
                candidate[ident] = q
            if ok:
                break
        else:
            raise Refused("%s %s: no room for the trucks" % (layout.table["side"], layout.table["key"]))
        headings = spec["headings"]
        if isinstance(headings, tuple):
            drawn = range_headings(rng, len(ids), *headings)
            headings = dict(zip(ids, drawn))
        nation, other = {}, {}
        for ident in inner:
            x, y = candidate[ident]
            layout.hold(x, y)
            nation[ident] = "%s %s %s" % (text2(x), text2(y), headings[ident])
            other[ident] = nation[ident]
        if shape == "darwin":
            for ident in inner:
                if ident in spec["shared"] or ident in (inner[0], inner[-1]):
                    continue
                x, y = candidate[ident]
                for _ in range(200):
                    a, r = rng.uniform(0, 2 * math.pi), rng.uniform(1.0, 4.5)
                    q = layout.rounded(x + r * math.cos(a), y + r * math.sin(a))
                    if all(dist(q, o) >= 8 for k, o in candidate.items() if k != ident):
                        break
                other[ident] = "%s %s %s" % (text2(q[0]), text2(q[1]), headings[ident])
            for ident, (japanese, default) in spec["given"].items():
                nation[ident] = "%s %s" % (japanese, headings[ident])
                other[ident] = "%s %s" % (default, headings[ident])
        if first_text := spec["first"]:
            nation[inner[0]] = "%s %s" % (first_text, headings[inner[0]])
            other[inner[0]] = nation[inner[0]]
            nation[inner[-1]] = "%s %s" % (spec["last"], headings[inner[-1]])
            other[inner[-1]] = nation[inner[-1]]
        return dict(nation=nation, other=other)
    # "permuted": the sets share their places under other ids.
    nation_spec, other_spec = spec["nation"], spec["other"]
    alone = {}
    for label in ("nation", "other"):
        if "alone" in spec[label]:
            ident, place = spec[label]["alone"]
            alone[label] = (ident, place)
            layout.hold(*point(place))
    twin = spec.get("twin")
    fixed = [point(nation_spec["first"]), point(nation_spec["last"]), point(other_spec["first"]),
             point(other_spec["last"])]
    for p in fixed:
        layout.hold(*p)
    count = len(ids) - (1 if alone else 0)
    extra = count - len(fixed)
    xs = [p[0] for p in fixed]
    ys = [p[1] for p in fixed]
    box = (min(xs), max(xs), min(ys), max(ys))
    drawn = []
    low_y = spec.get("low_y")
    for index in range(extra):
        p = draw_in(layout, box, fixed_y=low_y if (low_y and index == 0) else None)
        layout.hold(*p)
        drawn.append(p)
    shared = fixed + drawn
    shared_h = range_headings(rng, len(shared), *spec["headings"])
    shared_places = ["%s %s %s" % (text2(p[0]), text2(p[1]), h) for p, h in zip(shared, shared_h)]
    # The first and the last id of each set stand where the Part puts them.
    nation_ids = [i for i in ids if alone.get("nation", (None,))[0] != i]
    other_ids = [i for i in ids if alone.get("other", (None,))[0] != i]
    for _ in range(5000):
        nation = {nation_ids[0]: shared_places[0], nation_ids[-1]: shared_places[1]}
        free_places = [p for p in shared_places if p not in nation.values()]
        rng.shuffle(free_places)
        nation.update(zip(nation_ids[1:-1], free_places))
        other = {other_ids[0]: shared_places[2], other_ids[-1]: shared_places[3]}
        free_other = [p for p in shared_places if p not in other.values()]
        rng.shuffle(free_other)
        other.update(zip(other_ids[1:-1], free_other))
        if twin:
            ident, place, of = twin
            # The nation's truck `ident` stands where the other set's `of` stands, a few centimetres off.
            target = other[of]
            holder = [k for k, v in nation.items() if v == target][0]
            if holder in (nation_ids[0], nation_ids[-1]):
                continue
            nation[holder], nation[ident] = nation[ident], nation[holder]
            nation[ident] = "%s %s" % (place, target.split()[2])
        by_place_n = {v.split()[0] + v.split()[1]: k for k, v in nation.items()}
        clash = any(by_place_n.get(v.split()[0] + v.split()[1]) == k for k, v in other.items())
        if not clash:
            break
    else:
        raise Refused("%s %s: the truck sets keep an id at one place" % (layout.table["side"], layout.table["key"]))
    for label, (ident, place) in alone.items():
        (nation if label == "nation" else other)[ident] = place
    return dict(nation=nation, other=other)


def place_defences(layout, table):
    guns, lights = table["guns"], table["lights"]
    gun_places = list(guns["places"])
    for p in gun_places:
        if p:
            layout.hold(*point(p))
    light_places = list(lights["places"])
    for p in light_places:
        if p:
            layout.hold(*point(p))
    x0, x1, y0, y1 = layout.extent
    marks = [("y", v) for v in guns.get("reach_y", [])] + [("x", v) for v in guns.get("reach_x", [])]
    marks = [m for m in marks if not any(p and num(p.split()[0 if m[0] == "x" else 1]) == num(m[1])
                                         for p in gun_places)]
    for index, p in enumerate(gun_places):
        if p:
            continue
        mark = marks.pop(0) if marks else None
        for _ in range(5000):
            x, y = draw_in(layout, (x0, x1, y0, y1), fixed_x=mark[1] if mark and mark[0] == "x" else None,
                           fixed_y=mark[1] if mark and mark[0] == "y" else None)
            if all(not q or dist((x, y), point(q)) > 250 for q in gun_places):
                break
        layout.hold(x, y)
        gun_places[index] = "%s %s" % (text2(x), text2(y))
    for index, p in enumerate(light_places):
        if p:
            continue
        gun, reach = lights["beside"][index]
        x, y = draw_near(layout, point(gun_places[gun - 1]), 15, reach * 0.8)
        layout.hold(x, y)
        light_places[index] = "%s %s" % (text2(x), text2(y))
    heading = guns["heading"]
    return (["%s %s" % (p, heading) for p in gun_places],
            ["%s %s" % (p, lights["heading"]) for p in light_places])


def layout_table(table):
    rng = random.Random("%s/%s/%s" % (SEED, table["side"], table["key"]))
    layout = Layout(table, rng)
    side = table["side"]
    # The defences and the sirens are given or drawn first, then the planes and the trucks between them.
    gun_places, light_places = place_defences(layout, table)
    for ident, army, place in table["sirens"]:
        if army == ("2" if side == "Axis" else "1"):
            layout.hold(*point(place))
    planes = []
    for spec in table["planes"]:
        for ident, x, y in place_run(layout, spec):
            planes.append((spec["group"], ident, "%s %s %s" % (text2(x) if not spec_text(spec, ident, 0)
                                                                else spec_text(spec, ident, 0),
                                                                text2(y) if not spec_text(spec, ident, 1)
                                                                else spec_text(spec, ident, 1),
                                                                spec["headings"][ident])))
    truck_ids = list(range(33, 51)) if side == "Axis" else sorted(table["trucks"]["classes"][0])
    trucks = place_trucks(layout, table["trucks"], truck_ids)
    base = dict(table=table, planes=planes, trucks=trucks, guns=gun_places, lights=light_places,
                truck_ids=truck_ids)
    check_table(base)
    return base


def spec_text(spec, ident, column):
    """The text a given place writes for `ident` ("68796.100" stays as it is given), or None."""
    given = dict(spec.get("given", {}))
    given[spec["ids"][0]] = spec["first"]
    given[spec["ids"][-1]] = spec["last"]
    return given[ident].split()[column] if ident in given else None


# ---- Lines ----

def army_of(table):
    return "2" if table["side"] == "Axis" else "1"


def lines(base):
    table = base["table"]
    side, army = table["side"], army_of(table)
    planes = [(group, "  %d_Static %s" % (ident, PLANE_PATH), " %s %s 0.0 " % (army, place))
              for group, ident, place in base["planes"]]
    nation_classes, other_classes = table["trucks"]["classes"]
    trucks = {}
    for label, classes in (("nation", nation_classes), ("other", other_classes)):
        trucks[label] = ["  %d_Static %s%s %s %s 0.0" % (ident, TRUCK_PATH, classes[ident], army,
                                                          base["trucks"][label][ident]) for ident in base["truck_ids"]]
    light_ids = list(range(51, 57)) if side == "Axis" else list(range(281, 287))
    heavy_ids = table["guns"].get("heavy_ids", light_ids)
    light_class, heavy_class = GUN_CLASSES[side]
    guns = {label: ["  %d_Static %s%s %s %s 0.0" % (ident, GUN_PATH, code, army, place)
                    for ident, place in zip(ids, base["guns"])]
            for label, ids, code in (("light", light_ids, light_class), ("heavy", heavy_ids, heavy_class))}
    sirens = ["  %d_Static %s %s %s 0.0" % (ident, SIREN_PATH, siren_army, place)
              for ident, siren_army, place in table["sirens"]]
    light_line_ids = list(range(58, 62)) if side == "Axis" else list(range(298, 302))
    search = ["  %d_Static %s %s %s 0.0" % (ident, LIGHT_PATH, army, place)
              for ident, place in zip(light_line_ids, base["lights"])]
    return dict(planes=planes, nation=trucks["nation"], other=trucks["other"], light=guns["light"],
                heavy=guns["heavy"], sirens=sirens, lights=search)


# ---- Checks ----

def evenly_on_a_line(points):
    if len(points) < 3:
        return False
    a, b = points[0], points[-1]
    u = unit(a, b) if dist(a, b) > 0 else (1.0, 0.0)
    off = [abs((p[0] - a[0]) * -u[1] + (p[1] - a[1]) * u[0]) for p in points]
    steps = [dist(p, q) for p, q in zip(points, points[1:])]
    return max(off) < 0.5 and max(steps) - min(steps) < 0.5


def check_table(base):
    table = base["table"]
    name = "%s %s" % (table["side"], table["key"])
    out = lines(base)
    if len(out["planes"]) != 33 or len(out["nation"]) != len(base["truck_ids"]) or len(out["light"]) != 6:
        raise Refused("%s: wrong counts" % name)
    x0, x1, y0, y1 = (num(v) for v in table["extent"])
    own = [p for _, _, p in base["planes"]] + list(base["trucks"]["nation"].values()) + \
        list(base["trucks"]["other"].values()) + base["guns"] + base["lights"]
    outside = table.get("outside", set())
    own_points = []
    for label in ("nation", "other"):
        for ident, place in base["trucks"][label].items():
            if ident in outside:
                continue
            own_points.append(point(place))
    own_points += [point(p) for _, _, p in base["planes"]] + [point(p) for p in base["guns"] + base["lights"]]
    for x, y in own_points:
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            raise Refused("%s: %s %s stands outside the base" % (name, x, y))
    for axis, values in table["reach"].items():
        column = 0 if axis == "x" else 1
        for value in values:
            if not any(p[column] == num(value) for p in own_points):
                raise Refused("%s: no object at %s %s" % (name, axis, value))
    for spec in table["planes"]:
        pts = [point(p) for g, ident, p in base["planes"] if ident in spec["ids"]]
        if evenly_on_a_line(pts):
            raise Refused("%s: planes %s stand evenly on a line" % (name, spec["ids"]))
    for index, (gun, reach) in enumerate(table["lights"]["beside"]):
        if gun and dist(point(base["lights"][index]), point(base["guns"][gun - 1])) > reach * 1.2:
            raise Refused("%s: searchlight %d stands away from gun %d" % (name, index + 1, gun))
    ids = [int(line.split("_")[0]) for line in out["nation"] + out["light"] + out["sirens"] + out["lights"]]
    ids += [int(head.split("_")[0]) for _, head, _ in out["planes"]]
    if len(ids) != len(set(ids)) or not TARGETS[table["side"]] <= set(ids):
        raise Refused("%s: the ids are not one block with its targets" % name)
    if table.get("distinct"):
        for label in ("nation", "other"):
            written = [point(p) for _, _, p in base["planes"]] + [point(p) for p in base["trucks"][label].values()]
            written += [point(p) for p in base["guns"] + base["lights"]]
            written += [point(p) for _, army, p in table["sirens"]]
            for i, p in enumerate(written):
                for q in written[i + 1:]:
                    if dist(p, q) < APART:
                        raise Refused("%s: two objects at %s" % (name, p))


# ---- Source ----

def table_source(base, camel, string_array, lines_struct, cpp_string):
    table = base["table"]
    prefix = camel(table["side"] + table["key"])
    out_lines = lines(base)
    out = ["constexpr StaticPlaneLine %sPlanes[] = {" % prefix]
    out += ["    {PlaneGroup::%s, %s, %s}," % (group, cpp_string(head), cpp_string(tail))
            for group, head, tail in out_lines["planes"]]
    out.append("};")
    members = [("NationTrucks", out_lines["nation"]), ("OtherTrucks", out_lines["other"]),
               ("LightGuns", out_lines["light"]), ("HeavyGuns", out_lines["heavy"]),
               ("Sirens", out_lines["sirens"]), ("SearchLights", out_lines["lights"])]
    for member, member_lines in members:
        if member_lines:
            out += string_array(prefix + member, member_lines)
    return out + lines_struct(prefix, ["Planes"] + [member if member_lines else None
                                                   for member, member_lines in members])


def files(base_module):
    bases = {(t["side"], t["key"]): layout_table(t) for t in TABLES}
    out = {}
    for key, title, name in MAPS:
        tables = [(side, key, table_source(bases[(side, key)], base_module.camel, base_module.string_array,
                                           base_module.lines_struct, base_module.cpp_string))
                  for side in ("Axis", "Allied")]
        out[name] = base_module.airbase_lines_file(title, "data/mod_map_airbase_lines.h", tables)
    return out
