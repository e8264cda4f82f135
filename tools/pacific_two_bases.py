"""The other bases of the two-base Pacific maps for tools/make_stationary_data.py: base 2 of New Guinea and
both bases of Sakishima, Okinawa and Kyushu, written to src/data/airbases_pacific_two_bases.cpp.

Each base keeps one block of ids whoever owns it (base 1 the Allied block, base 2 the Axis block). Its
rules fix the frame of the whole base and of each group, the headings of each group, the places quoted
for it, and which gun each searchlight stands beside; every other place is drawn from a seeded generator
inside those rules, so every run writes the same file. The generator refuses a base that breaks a rule.
"""

import math
import random

SEED = "sortiva-pacific-two-bases-1"
FILE = "airbases_pacific_two_bases.cpp"
GENERATOR = "tools/make_stationary_data.py"
TRUCK_SETS = ("US", "Soviet", "German", "Japanese", "JapaneseSubstitute")
# Two objects of a base stand at least this far apart (metres); a searchlight this near its gun at least.
APART = 4.0
# A drawn searchlight stands within this share of the distance its rule allows from its gun.
NEAR_SHARE = 0.8


class Refused(Exception):
    pass


def runs(*spans):
    """{id: class} from (first id, last id, class) spans."""
    out = {}
    for first, last, name in spans:
        for ident in range(first, last + 1):
            out[ident] = name
    return out


# ---- Ids of the base slots ----

SLOT_IDS = {
    1: dict(group1=list(range(210, 220)), group2=list(range(220, 230)), group3=list(range(230, 240)),
            trucks=list(range(252, 271)), guns=list(range(281, 287)), siren=320, lights=list(range(298, 302))),
    2: dict(group1=list(range(10, 20)), group2=list(range(20, 30)), group3=list(range(100, 110)),
            trucks=list(range(33, 51)), guns=list(range(51, 57)), siren=57, lights=list(range(58, 62))),
}
# The objects the flight groups bomb at each base slot: they stand in every branch.
TARGETS = {1: {215, 225, 235, 260}, 2: {15, 25, 105, 45}}

# ---- Truck classes of each base slot, by set ----

BASE2_TRUCKS = {
    "US": runs((33, 34, "DiamondT_US"), (35, 37, "Chevrolet_flatbed_US"), (38, 40, "Chevrolet_medic_US"),
               (41, 46, "DiamondT_US"), (47, 47, "Chevrolet_flatbed_US"), (48, 48, "WillisMBt_US"),
               (49, 49, "Chevrolet_flatbed_US"), (50, 50, "WillisMBt_US")),
    "Soviet": runs((33, 34, "StudebeckerTruck"), (35, 37, "ZIS5_PC"), (38, 41, "ZIS5_medic"),
                   (42, 47, "ZIS6_fuel"), (48, 48, "GAZ67t"), (49, 49, "ZIS6_fuel"), (50, 50, "GAZ67t")),
    "German": runs((33, 37, "OpelBlitz6700A"), (38, 41, "OpelBlitz6700A_medic"), (42, 47, "OpelBlitz6700A_fuel"),
                   (48, 49, "OpelBlitz6700A"), (50, 50, "OpelBlitz6700A_radio")),
    "Japanese": runs((33, 33, "Truck_Type94"), (34, 34, "Kurogane"), (35, 36, "Truck_Type94"),
                     (37, 37, "Kurogane"), (38, 48, "Truck_Type94"), (49, 49, "ZIS5_PC"), (50, 50, "Truck_Type94")),
}
# New Guinea and Sakishima: the Japanese set for "Ace Expansion" is the German set, line for line.
BASE2_TRUCKS["JapaneseSubstitute"] = BASE2_TRUCKS["German"]

SAKISHIMA1_TRUCKS = {
    "US": runs((252, 253, "DiamondT_US"), (254, 256, "Chevrolet_flatbed_US"), (257, 259, "Chevrolet_medic_US"),
               (260, 265, "DiamondT_US"), (266, 270, "WillisMBt_US")),
    "Soviet": runs((252, 253, "StudebeckerTruck"), (254, 256, "ZIS5_PC"), (257, 260, "ZIS5_medic"),
                   (261, 265, "ZIS6_fuel"), (266, 270, "GAZ67t")),
    "German": runs((252, 256, "OpelBlitz6700A"), (257, 260, "OpelBlitz6700A_medic"),
                   (261, 266, "OpelBlitz6700A_fuel"), (267, 268, "OpelBlitz6700A"),
                   (269, 270, "OpelBlitz6700A_radio")),
    "Japanese": runs((252, 257, "Truck_Type94"), (258, 258, "Kurogane"), (259, 262, "Truck_Type94"),
                     (263, 263, "Kurogane"), (264, 265, "Truck_Type94"), (266, 267, "Kurogane"),
                     (268, 268, "ZIS5_PC"), (269, 269, "Kurogane"), (270, 270, "Truck_Type94")),
    "JapaneseSubstitute": runs((252, 256, "ZIS5_PC"), (257, 260, "ZIS5_medic"), (261, 266, "ZIS6_fuel"),
                               (267, 268, "ZIS5_PC"), (269, 270, "OpelBlitz6700A_radio")),
}

OKINAWA1_TRUCKS = dict(SAKISHIMA1_TRUCKS)
OKINAWA1_TRUCKS.update({
    "Soviet": runs((252, 253, "StudebeckerTruck"), (254, 256, "ZIS5_PC"), (257, 259, "ZIS5_medic"),
                   (260, 265, "ZIS6_fuel"), (266, 270, "GAZ67t")),
    "Japanese": runs((252, 256, "Kurogane"), (257, 266, "Truck_Type94"), (267, 268, "Kurogane"),
                     (269, 270, "Truck_Type94")),
})

OKINAWA2_TRUCKS = {
    "US": runs((33, 34, "DiamondT_US"), (35, 37, "Chevrolet_flatbed_US"), (38, 40, "Chevrolet_medic_US"),
               (41, 46, "DiamondT_US"), (47, 50, "WillisMBt_US")),
    "Soviet": runs((33, 34, "StudebeckerTruck"), (35, 37, "ZIS5_PC"), (38, 41, "ZIS5_medic"),
                   (42, 46, "ZIS6_fuel"), (47, 50, "GAZ67t")),
    "German": BASE2_TRUCKS["German"],
    "Japanese": runs((33, 37, "Kurogane"), (38, 47, "Truck_Type94"), (48, 48, "Kurogane"), (49, 49, "ZIS5_PC"),
                     (50, 50, "Truck_Type94")),
    "JapaneseSubstitute": runs((33, 37, "ZIS5_PC"), (38, 41, "ZIS5_medic"), (42, 47, "ZIS6_fuel"),
                               (48, 49, "ZIS5_PC"), (50, 50, "OpelBlitz6700A_radio")),
}

KYUSHU1_TRUCKS = dict(OKINAWA1_TRUCKS)
KYUSHU1_TRUCKS.update({
    "US": runs((252, 253, "DiamondT_US"), (254, 256, "Chevrolet_flatbed_US"), (257, 259, "Chevrolet_medic_US"),
               (260, 265, "ZIS6_fuel"), (266, 270, "WillisMBt_US")),
    "JapaneseSubstitute": runs((252, 256, "ZIS5_PC"), (257, 259, "ZIS5_medic"), (260, 265, "ZIS6_fuel"),
                               (266, 270, "GAZ67t")),
})

KYUSHU2_TRUCKS = dict(OKINAWA2_TRUCKS)
KYUSHU2_TRUCKS["US"] = runs((33, 34, "DiamondT_US"), (35, 37, "Chevrolet_flatbed_US"),
                            (38, 40, "Chevrolet_medic_US"), (41, 46, "ZIS6_fuel"), (47, 50, "WillisMBt_US"))

# ---- The bases ----
# A frame is (x from, x to, y from, y to) as texts. A group gives its frame ("reach": both ends of each
# range stand in the group), its headings (a text each, None where drawn from "draw": the lowest and the
# highest heading texts and the endings a drawn heading may take; both ends stand in the group) and its
# quoted places by position in the group. Guns and searchlights may fix x or y alone ("x", "y"); each
# searchlight names the gun it stands beside (1 to 6) and the distance it may stand from it.


def same(heading, count):
    return [heading] * count


BASES = [
    dict(key="NewGuineaBase2", title="New Guinea base 2 (Buna Mission)", slot=2, truck_classes=BASE2_TRUCKS,
         frame=("154918.00", "157411.75", "230672.02", "232268.37"),
         group1=dict(frame=("155350.00", "155800.00", "231550.00", "231900.00"), reach=False,
                     headings=["290.00", "340.00"] + same("309.100", 6) + ["315.00", "309.100"],
                     quoted={0: "155483.88 231756.82 290.00", 1: "155416.65 231821.57 340.00",
                             2: "155702.81 231619.61 309.100"}),
         group2=dict(frame=("155850.00", "156300.00", "231250.00", "231600.00"), reach=False,
                     headings=same("490.00", 5) + same("310.00", 5)),
         group3=dict(frame=("156250.00", "156750.00", "230850.00", "231250.00"), reach=False,
                     headings=same("310.00", 6) + same("490.00", 3) + ["310.00"]),
         trucks=dict(frame=("155060.00", "155500.00", "231700.00", "231960.00"), reach=False,
                     headings=[None] * 18, draw=("430.00", "680.00", [".00"]),
                     quoted={0: "155077.04 231896.62 630.00", 1: "155438.32 231789.03 505.00",
                             17: "155066.49 231937.21 450.00"}),
         guns=dict(frame=("154918.00", "157411.75", "230672.02", "232268.37"),
                   headings=["360.00"] + same("630.00", 5),
                   quoted={0: "154918.00 232268.37 360.00"}, x={1: "157411.75"}, y={4: "230672.02"}),
         siren="156581.69 231095.53 360.00",
         lights=dict(frame=("154918.00", "157411.75", "230672.02", "232268.37"), reach=False,
                     headings=same("360.00", 4),
                     beside=[(6, 12.0), (4, 12.0), (1, 12.0), (3, 12.0)],
                     quoted={0: "155839.97 231263.05 360.00"})),
    dict(key="SakishimaBase1", title="Sakishima base 1 (Miyara)", slot=1, truck_classes=SAKISHIMA1_TRUCKS,
         frame=("102641.12", "104291.09", "141642.16", "143805.89"),
         group1=dict(frame=("104147.99", "104239.54", "143199.43", "143272.64"),
                     headings=[None] * 10, draw=("219.10", "489.10", [".10"]),
                     quoted={0: "104228.32 143239.56 219.10", 1: "104239.54 143259.79 489.10",
                             2: "104182.91 143227.03 254.10"}),
         group2=dict(frame=("103377.17", "104169.28", "142703.65", "143305.36"),
                     headings=[None] * 10, draw=("189.100", "514.100", [".100"]), x={3: "103411.100"}),
         group3=dict(frame=("103600.74", "103803.93", "143066.93", "143323.59"),
                     headings=[None, None, "430.00", None, "285.00", None, "430.00", None, "430.00", None],
                     draw=("214.100", "519.100", [".100"])),
         trucks=dict(frame=("103609.83", "104249.39", "142992.40", "143314.63"),
                     headings=[None] * 19, draw=("390.00", "660.00", [".00"])),
         guns=dict(frame=("102641.65", "104281.53", "141642.16", "143805.89"),
                   headings=["360.00"] + same("630.00", 5), quoted={0: "104281.53 143061.82 360.00"},
                   x={5: "102641.65"}, y={1: "141642.16", 3: "143805.89"}),
         siren="103455.63 142191.46 360.00",
         lights=dict(frame=("102641.12", "104291.09", "141767.46", "143804.39"), headings=same("360.00", 4),
                     beside=[(6, 20.0), (4, 20.0), (1, 20.0), (3, 20.0)],
                     x={0: "102641.12", 2: "104291.09"}, y={1: "143804.39", 3: "141767.46"})),
    dict(key="SakishimaBase2", title="Sakishima base 2 (Nobara)", slot=2, truck_classes=BASE2_TRUCKS,
         frame=("211058.33", "213594.68", "185470.43", "187451.54"),
         group1=dict(frame=("211821.55", "213064.11", "186366.32", "187415.20"),
                     headings=["505.00", "504.100", "364.10"] + [None] * 7,
                     draw=("219.10", "505.00", [".10", ".100", ".00"]),
                     quoted={0: "212985.06 186487.67 505.00", 1: "213064.11 186542.57 504.100",
                             2: "211821.55 187008.73 364.10"}),
         group2=dict(frame=("211819.66", "213117.04", "186303.38", "187005.90"),
                     headings=[None] * 10, draw=("184.100", "520.00", [".100", ".00"])),
         group3=dict(frame=("211696.43", "211790.60", "186260.03", "186698.24"),
                     headings=["365.00", "365.00", "364.100", "370.00", "370.00", "520.00", "520.00", "364.100",
                               "365.00", "370.00"]),
         trucks=dict(frame=("211689.19", "212108.14", "186204.66", "186478.68"),
                     headings=[None, "545.00", "545.00", None, "545.00", "545.00", None, None, "545.00",
                               None, "545.00", None, "545.00", "545.00", None, None, None, None],
                     draw=("395.00", "690.00", [".00"])),
         guns=dict(frame=("211058.33", "213586.20", "185470.43", "187451.54"),
                   headings=["360.00"] + same("630.00", 5), quoted={0: "213586.20 186383.31 360.00"},
                   x={4: "211058.33"}, y={3: "185470.43", 5: "187451.54"}),
         siren="213196.18 186400.54 360.00",
         lights=dict(frame=("211068.71", "213594.68", "185470.62", "187450.48"), headings=same("360.00", 4),
                     beside=[(5, 200.0), (4, 200.0), (1, 200.0), (6, 200.0)], near=60.0,
                     x={0: "211068.71", 2: "213594.68"}, y={1: "185470.62", 3: "187450.48"})),
    dict(key="OkinawaBase1", title="Okinawa base 1 (Kakibana)", slot=1, truck_classes=OKINAWA1_TRUCKS,
         frame=("100928.64", "102084.96", "24998.66", "26461.48"),
         group1=dict(frame=("100947.83", "101516.11", "25343.98", "25721.84"),
                     headings=["330.00", "300.00", "290.00"] + same("400.00", 7),
                     quoted={0: "101412.37 25420.14 330.00", 1: "101479.48 25366.64 300.00",
                             2: "101516.11 25343.98 290.00"}),
         group2=dict(frame=("101911.67", "102084.96", "25201.10", "25542.59"),
                     headings=["400.00", "490.00", "485.00"] + same("444.100", 6) + ["355.00"]),
         group3=dict(frame=("101419.58", "101542.74", "25692.77", "25887.48"), headings=same("220.00", 10)),
         trucks=dict(frame=("101064.17", "102001.26", "25490.41", "25890.01"),
                     headings=[None] * 19, draw=("380.00", "710.00", [".00"])),
         guns=dict(frame=("100928.64", "102075.02", "24998.66", "26411.05"),
                   headings=["360.00"] + same("630.00", 5),
                   x={0: "102075.02", 4: "100928.64"}, y={1: "24998.66", 2: "26411.05"}),
         siren="101874.51 26461.48 360.00",
         lights=dict(frame=("101281.44", "102059.25", "25013.41", "26389.93"), headings=same("360.00", 4),
                     beside=[(1, 60.0), (2, 60.0), (3, 60.0), (4, 60.0)],
                     x={0: "102059.25", 3: "101281.44"}, y={1: "25013.41", 2: "26389.93"})),
    dict(key="OkinawaBase2", title="Okinawa base 2 (le Shima)", slot=2, truck_classes=OKINAWA2_TRUCKS,
         frame=("111294.26", "112461.96", "80157.79", "81617.14"),
         group1=dict(frame=("111358.42", "111541.81", "80898.39", "81051.38"),
                     headings=same("345.00", 3) + same("434.100", 3) + ["430.00"] + same("524.100", 3),
                     quoted={0: "111358.42 81022.48 345.00", 1: "111363.29 80994.22 345.00",
                             2: "111368.25 80966.66 345.00"}),
         group2=dict(frame=("112009.55", "112204.03", "80375.12", "80602.61"),
                     headings=["449.100", "480.00", "500.00", "504.100", "454.100"] + same("210.00", 5)),
         group3=dict(frame=("111336.20", "111739.37", "81417.01", "81617.14"),
                     headings=same("434.100", 5) + same("345.00", 2) + same("524.100", 2) + ["495.00"]),
         trucks=dict(frame=("111338.86", "112233.56", "80394.17", "81606.42"),
                     headings=[None] * 18, draw=("385.00", "635.00", [".00"])),
         guns=dict(frame=("111303.36", "112461.96", "80168.66", "81389.12"),
                   headings=["360.00"] + same("630.00", 5),
                   x={0: "111303.36", 3: "112461.96"}, y={1: "80168.66", 2: "81389.12"}),
         siren="112230.83 81474.44 360.00",
         lights=dict(frame=("111294.26", "112437.07", "80157.79", "81383.14"), headings=same("360.00", 4),
                     beside=[(1, 60.0), (2, 60.0), (3, 60.0), (4, 60.0)],
                     x={0: "111294.26", 3: "112437.07"}, y={1: "80157.79", 2: "81383.14"})),
    dict(key="KyushuBase1", title="Kyushu base 1 (Bansei)", slot=1, truck_classes=KYUSHU1_TRUCKS,
         frame=("108567.93", "110271.82", "90837.10", "91933.83"),
         group1=dict(frame=("109379.73", "109618.76", "91051.47", "91308.38"),
                     headings=same("405.00", 4) + ["315.00", "495.00", "315.00", "315.00", "220.00", "230.00"],
                     quoted={0: "109434.41 91308.38 405.00", 1: "109417.97 91291.56 405.00",
                             2: "109398.78 91272.23 405.00"}),
         group2=dict(frame=("109961.44", "110064.75", "91308.82", "91399.83"),
                     headings=same("495.00", 4) + ["500.00"] + same("495.00", 3) + ["490.00", "315.00"]),
         group3=dict(frame=("109761.43", "110059.93", "91720.31", "91898.34"),
                     headings=same("449.100", 3) + same("539.100", 3) + same("360.00", 2) + same("449.100", 2)),
         trucks=dict(frame=("109374.14", "110050.73", "91022.92", "91880.65"),
                     headings=[None] * 19, draw=("375.00", "690.00", [".00"]),
                     quoted={0: "109865.81 91735.03 690.00"}),
         guns=dict(frame=("108567.93", "110271.82", "90908.83", "91933.83"), headings=same("495.00", 6),
                   quoted={0: "109452.09 91933.83 495.00"},
                   x={1: "110271.82", 2: "108567.93"}, y={3: "90908.83"}),
         siren="109960.67 90837.100 495.00",
         lights=dict(frame=("108568.60", "110263.50", "90905.08", "91906.32"), headings=same("495.00", 4),
                     beside=[(4, 60.0), (3, 60.0), (1, 60.0), (2, 60.0)],
                     quoted={0: "109271.50 90905.08 495.00"},
                     x={1: "108568.60", 3: "110263.50"}, y={2: "91906.32"})),
    dict(key="KyushuBase2", title="Kyushu base 2 (Gan-No-Su)", slot=2, truck_classes=KYUSHU2_TRUCKS,
         frame=("111886.27", "113540.22", "291988.75", "293393.01"),
         group1=dict(frame=("111999.30", "112163.47", "292689.36", "292831.37"),
                     headings=same("390.00", 3) + same("210.00", 3) + same("300.00", 3) + ["390.00"],
                     quoted={0: "112028.68 292831.37 390.00", 1: "112014.61 292807.44 390.00",
                             2: "111999.30 292781.33 390.00"}),
         group2=dict(frame=("112888.63", "113018.36", "292230.82", "292323.25"), headings=same("300.00", 10)),
         group3=dict(frame=("112896.28", "113161.03", "293160.89", "293330.79"),
                     headings=same("345.00", 3) + same("524.100", 3) + same("255.00", 3) + ["195.00"]),
         trucks=dict(frame=("112149.26", "113093.61", "292179.96", "293243.50"),
                     headings=[None] * 18, draw=("370.00", "700.00", [".00"]),
                     quoted={0: "112891.54 293237.81 440.00"}),
         guns=dict(frame=("111895.80", "113540.22", "291988.75", "293386.16"), headings=same("395.00", 6),
                   quoted={0: "112875.31 291988.75 395.00"},
                   x={1: "111895.80", 2: "113540.22"}, y={3: "293386.16"}),
         siren="113143.68 292356.17 395.00",
         lights=dict(frame=("111886.27", "113529.84", "292003.37", "293393.01"), headings=same("395.00", 4),
                     beside=[(1, 60.0), (2, 60.0), (3, 60.0), (4, 60.0)],
                     quoted={0: "112893.23 292003.37 395.00"},
                     x={1: "111886.27", 2: "113529.84"}, y={3: "293393.01"})),
]


# ---- The Slot 1944 ----
# Its bases keep the blocks of the base slots. Only the first and the last object of each run are given; a
# run is scattered over a frame around them, none on one straight line.

SLOT1_TRUCKS = dict(SAKISHIMA1_TRUCKS, Soviet=OKINAWA1_TRUCKS["Soviet"])
SLOT1_TRUCKS["JapaneseSubstitute"] = SLOT1_TRUCKS["Japanese"]
SLOT2_TRUCKS = dict(BASE2_TRUCKS, Japanese=runs((33, 33, "Truck_Type94"), (34, 34, "Kurogane"),
                                                (35, 36, "Truck_Type94"), (37, 37, "Kurogane"),
                                                (38, 39, "Truck_Type94"), (40, 40, "ZIS6_fuel"),
                                                (41, 41, "Truck_Type94"), (42, 43, "ZIS6_fuel"),
                                                (44, 45, "Truck_Type94"), (46, 46, "ZIS6_fuel"),
                                                (47, 47, "Truck_Type94"), (48, 48, "ZIS6_fuel"),
                                                (49, 49, "ZIS5_PC"), (50, 50, "Truck_Type94")))
SLOT2_TRUCKS["JapaneseSubstitute"] = SLOT2_TRUCKS["Japanese"]


def around(first, last, pad):
    """The frame of a run about its first and last place, `pad` metres beyond them."""
    (x1, y1), (x2, y2) = ([float(v) for v in p.split()[:2]] for p in (first, last))
    return tuple("%.2f" % v for v in (min(x1, x2) - pad, max(x1, x2) + pad, min(y1, y2) - pad, max(y1, y2) + pad))


def slot_run(count, first, last, draw, pad):
    return dict(frame=around(first, last, pad), reach=False, headings=[None] * count, draw=draw,
                quoted={0: first, count - 1: last}, scattered=True)


def slot_base(key, title, slot, trucks, frame, groups, truck_run, guns, siren, lights, beside):
    return dict(key=key, title=title, slot=slot, truck_classes=trucks, frame=frame,
                group1=groups[0], group2=groups[1], group3=groups[2], trucks=truck_run,
                guns=dict(frame=frame, reach=False, headings=["360.00"] + same("630.00", 5), quoted={0: guns[0], 5: guns[1]}),
                siren=siren,
                lights=dict(frame=frame, reach=False, headings=same("360.00", 4), beside=beside,
                            quoted={0: lights[0], 3: lights[1]}))


BASES += [
    slot_base("SlotBase1", "The Slot 1944 base 1 (Diamond Narrows)", 1, SLOT1_TRUCKS,
              ("330800.00", "332500.00", "204300.00", "205900.00"),
              [slot_run(10, "332063.57 205536.81 460.00", "332255.50 205578.69 409.91",
                        ("219.89", "460.00", [".00", ".91", ".89"]), 90),
               slot_run(10, "331042.85 204900.75 324.83", "331899.33 204820.26 259.83",
                        ("229.83", "499.83", [".83"]), 80),
               slot_run(10, "331735.42 205132.64 439.83", "331830.43 204517.02 394.83",
                        ("229.83", "484.83", [".83"]), 80)],
              slot_run(19, "331996.75 204602.59 525.00", "331451.50 204907.07 625.00",
                       ("365.00", "715.00", [".00"]), 60),
              ("332187.60 205327.40 360.00", "331035.30 205085.75 630.00"), "332140.33 205001.18 360.00",
              ("331001.35 205089.02 360.00", "331912.55 205742.81 360.00"),
              [(6, 60.0), (2, 60.0), (4, 60.0), (3, 60.0)]),
    slot_base("SlotBase2", "The Slot 1944 base 2 (Ballale)", 2, SLOT2_TRUCKS,
              ("188900.00", "191000.00", "340100.00", "342000.00"),
              [slot_run(10, "190724.01 341766.95 444.83", "190151.60 341460.04 394.83",
                        ("214.83", "444.83", [".83"]), 80),
               slot_run(10, "190610.93 341235.21 504.83", "190683.69 341039.41 234.83",
                        ("194.83", "504.83", [".83"]), 80),
               slot_run(10, "189175.60 340648.05 364.83", "189587.07 341068.52 244.83",
                        ("199.83", "499.83", [".83"]), 60)],
              slot_run(18, "189429.76 340537.16 410.00", "189438.84 340544.78 410.00",
                       ("400.00", "655.00", [".00"]), 90),
              ("189991.84 341158.45 360.00", "189901.11 340534.35 630.00"), "189565.56 340477.85 360.00",
              ("189881.26 340522.29 360.00", "189185.94 340353.79 360.00"),
              [(6, 60.0), (2, 60.0), (4, 60.0), (3, 60.0)]),
]

GROUPS = ("group1", "group2", "group3", "trucks", "guns", "lights")


def number(text):
    return float(text)


def text2(value):
    return "%.2f" % value


def inside(frame, x, y):
    return number(frame[0]) <= x <= number(frame[1]) and number(frame[2]) <= y <= number(frame[3])


class Layout:
    """The places of one base as they are drawn: (kind, index) -> "x y heading"."""

    def __init__(self, base, rng):
        self.base, self.rng, self.places = base, rng, {}

    def free(self, x, y):
        return all(math.hypot(x - number(p.split()[0]), y - number(p.split()[1])) >= APART
                   for p in self.places.values())

    def draw_point(self, frame, fixed_x=None, fixed_y=None, near=None):
        """x and y texts inside `frame`, away from every placed object, within `near` = (x, y, distance)."""
        for _ in range(20000):
            if near:
                cx, cy, reach = near
                angle = self.rng.uniform(0, 2 * math.pi)
                dist = self.rng.uniform(APART + 0.5, reach)
                x, y = cx + dist * math.cos(angle), cy + dist * math.sin(angle)
            else:
                x = self.rng.uniform(number(frame[0]), number(frame[1]))
                y = self.rng.uniform(number(frame[2]), number(frame[3]))
            xt = fixed_x if fixed_x is not None else text2(x)
            yt = fixed_y if fixed_y is not None else text2(y)
            if near:
                if fixed_x is not None:
                    dy = math.sqrt(max(reach ** 2 - (number(fixed_x) - cx) ** 2, 0)) * self.rng.uniform(-1, 1)
                    yt = fixed_y if fixed_y is not None else text2(cy + dy)
                if fixed_y is not None and fixed_x is None:
                    dx = math.sqrt(max(reach ** 2 - (number(fixed_y) - cy) ** 2, 0)) * self.rng.uniform(-1, 1)
                    xt = text2(cx + dx)
                d = math.hypot(number(xt) - cx, number(yt) - cy)
                if not APART <= d <= reach:
                    continue
            if inside(frame, number(xt), number(yt)) and self.free(number(xt), number(yt)):
                return xt, yt
        raise Refused("%s: no free place left in %s" % (self.base["key"], frame))


def drawn_headings(rng, headings, draw, quoted):
    """The headings of a group: given and quoted texts stay, both ends of `draw` stand, the rest are drawn."""
    out = list(headings)
    for i, place in quoted.items():
        out[i] = place.split()[2]
    if draw is None:
        return out
    low, high, endings = draw
    for end in (low, high):
        if end not in out:
            out[out.index(None)] = end
    # A drawn heading is none of the given texts, which may stand a given number of times.
    given = {heading for heading in out if heading is not None}
    for i, heading in enumerate(out):
        while out[i] is None or (heading is None and out[i] in given):
            ending = rng.choice(endings)
            step = 5 if ending == ".00" else 1
            value = rng.randrange(math.ceil(number(low) / step) * step + step, int(number(high)), step)
            out[i] = "%d%s" % (value, ending)
    return out


def layout_group(layout, name, spec, rng):
    count = len(spec["headings"])
    quoted = spec.get("quoted", {})
    headings = drawn_headings(rng, spec["headings"], spec.get("draw"), quoted)
    fixed_x, fixed_y = dict(spec.get("x", {})), dict(spec.get("y", {}))
    # Both ends of each range stand in the group: a free place takes each end not quoted.
    if spec.get("reach", True):
        frame = spec["frame"]
        open_slots = [i for i in range(count) if i not in quoted and i not in fixed_x and i not in fixed_y]
        for axis, end in (("x", frame[0]), ("x", frame[1]), ("y", frame[2]), ("y", frame[3])):
            column = 0 if axis == "x" else 1
            texts = [q.split()[column] for q in quoted.values()] + list((fixed_x if axis == "x" else fixed_y).values())
            if any(number(t) == number(end) for t in texts):
                continue
            slot = open_slots.pop(rng.randrange(len(open_slots)))
            (fixed_x if axis == "x" else fixed_y)[slot] = end
    for i in range(count):
        if i in quoted:
            continue
        x, y = layout.draw_point(spec["frame"], fixed_x.get(i), fixed_y.get(i))
        layout.places[(name, i)] = "%s %s %s" % (x, y, headings[i])


def layout_defences(layout, base, rng):
    guns, lights = base["guns"], base["lights"]
    beside = {light: gun - 1 for light, (gun, _) in enumerate(lights["beside"])}
    near = lights.get("near")
    # Searchlights whose gun stands first, guns whose searchlight stands first, then the other guns.
    for light, gun in beside.items():
        reach = lights["beside"][light][1] * NEAR_SHARE
        if near:
            reach = min(reach, near)
        light_quoted = lights.get("quoted", {}).get(light)
        gun_quoted = guns.get("quoted", {}).get(gun)
        if light_quoted and not gun_quoted:
            lx, ly = (number(v) for v in light_quoted.split()[:2])
            x, y = layout.draw_point(guns["frame"], guns.get("x", {}).get(gun), guns.get("y", {}).get(gun),
                                     near=(lx, ly, reach))
            layout.places[("guns", gun)] = "%s %s %s" % (x, y, guns["headings"][gun])
            continue
        if not gun_quoted:
            # A gun whose searchlight keeps x or y fixed stands within its reach of that line.
            frame = list(guns["frame"])
            for column, fixed in ((0, lights.get("x", {}).get(light)), (2, lights.get("y", {}).get(light))):
                if fixed is not None:
                    frame[column] = text2(max(number(frame[column]), number(fixed) - reach))
                    frame[column + 1] = text2(min(number(frame[column + 1]), number(fixed) + reach))
            x, y = layout.draw_point(frame, guns.get("x", {}).get(gun), guns.get("y", {}).get(gun))
            layout.places[("guns", gun)] = "%s %s %s" % (x, y, guns["headings"][gun])
        if light_quoted:
            continue
        gx, gy = (number(v) for v in layout.places[("guns", gun)].split()[:2])
        x, y = layout.draw_point(lights["frame"], lights.get("x", {}).get(light), lights.get("y", {}).get(light),
                                 near=(gx, gy, reach))
        layout.places[("lights", light)] = "%s %s %s" % (x, y, lights["headings"][light])
    for gun in range(6):
        if ("guns", gun) not in layout.places:
            x, y = layout.draw_point(guns["frame"], guns.get("x", {}).get(gun), guns.get("y", {}).get(gun))
            layout.places[("guns", gun)] = "%s %s %s" % (x, y, guns["headings"][gun])


def layout_base(base):
    rng = random.Random("%s/%s" % (SEED, base["key"]))
    layout = Layout(base, rng)
    # The quoted places first, so that nothing drawn stands on them.
    for name in GROUPS:
        for i, place in base[name].get("quoted", {}).items():
            layout.places[(name, i)] = place
    layout.places[("siren", 0)] = base["siren"]
    for name in ("group1", "group2", "group3", "trucks"):
        layout_group(layout, name, base[name], rng)
    layout_defences(layout, base, rng)
    return layout.places


def objects(base, places):
    """(kind, id, place) of every object in writing order."""
    ids = SLOT_IDS[base["slot"]]
    out = []
    for name in ("group1", "group2", "group3", "trucks", "guns"):
        out += [(name, ident, places[(name, i)]) for i, ident in enumerate(ids[name])]
    out.append(("siren", ids["siren"], places[("siren", 0)]))
    out += [("lights", ident, places[("lights", i)]) for i, ident in enumerate(ids["lights"])]
    return out


def heading_fits(heading, spec, index):
    wanted = spec["headings"][index]
    if wanted is not None:
        return heading == wanted
    low, high, endings = spec["draw"]
    return number(low) <= number(heading) <= number(high) and any(
        heading.endswith(e) and len(heading.split(".")[1]) == len(e) - 1 for e in endings)


def on_one_line(points):
    """Whether every point stands within a metre of the line through the first and the last."""
    (ax, ay), (bx, by) = points[0], points[-1]
    length = math.hypot(bx - ax, by - ay) or 1.0
    return all(abs((x - ax) * (by - ay) - (y - ay) * (bx - ax)) / length < 1.0 for x, y in points)


def check_base(base, places):
    """What a base must hold; the generator stops rather than write a base that breaks it."""
    key = base["key"]
    listed = objects(base, places)
    ids = [ident for _, ident, _ in listed]
    if len(ids) != len(set(ids)) or not TARGETS[base["slot"]] <= set(ids):
        raise Refused("%s: the ids are not one block with its targets" % key)
    for kind, ident, place in listed:
        x, y, h = place.split()
        if not inside(base["frame"], number(x), number(y)):
            raise Refused("%s: %s %d stands outside the base" % (key, kind, ident))
    for name in GROUPS:
        spec = base[name]
        group = [places[(name, i)].split() for i in range(len(spec["headings"]))]
        frame = spec["frame"]
        for i, (x, y, h) in enumerate(group):
            if not inside(frame, number(x), number(y)):
                raise Refused("%s: %s %d stands outside its frame" % (key, name, i))
            if not heading_fits(h, spec, i):
                raise Refused("%s: %s %d faces %s" % (key, name, i, h))
        for i, place in spec.get("quoted", {}).items():
            if places[(name, i)] != place:
                raise Refused("%s: %s %d does not stand at its quoted place" % (key, name, i))
        if spec.get("reach", True):
            for column, ends in ((0, frame[:2]), (1, frame[2:])):
                values = [number(p[column]) for p in group]
                if min(values) != number(ends[0]) or max(values) != number(ends[1]):
                    raise Refused("%s: the %s do not reach both ends of %s" % (key, name, ends))
        if spec.get("scattered") and on_one_line([(number(p[0]), number(p[1])) for p in group]):
            raise Refused("%s: the %s stand on one straight line" % (key, name))
        if spec.get("draw"):
            headings = {p[2] for p in group}
            if not {spec["draw"][0], spec["draw"][1]} <= headings:
                raise Refused("%s: the %s headings do not reach both ends" % (key, name))
    for light, (gun, reach) in enumerate(base["lights"]["beside"]):
        lx, ly = (number(v) for v in places[("lights", light)].split()[:2])
        gx, gy = (number(v) for v in places[("guns", gun - 1)].split()[:2])
        if math.hypot(lx - gx, ly - gy) > reach:
            raise Refused("%s: searchlight %d does not stand beside gun %d" % (key, light + 1, gun))
    points = [(number(p.split()[0]), number(p.split()[1]), kind, ident) for kind, ident, p in listed]
    for i, (x, y, kind, ident) in enumerate(points):
        for ox, oy, okind, other in points[i + 1:]:
            if math.hypot(x - ox, y - oy) < APART:
                raise Refused("%s: %s %d stands where %s %d does" % (key, kind, ident, okind, other))
    for truck_set in TRUCK_SETS:
        if sorted(base["truck_classes"][truck_set]) != SLOT_IDS[base["slot"]]["trucks"]:
            raise Refused("%s: the %s truck set does not class every truck" % (key, truck_set))


def cpp_string(text):
    return '"%s"' % text


def camel(text):
    return text[0].lower() + text[1:]


def base_source(base, places):
    prefix = camel(base["key"])
    listed = objects(base, places)
    out = ["// %s." % base["title"]]
    for name, member in (("group1", "Group1"), ("group2", "Group2"), ("group3", "Group3"), ("guns", "Guns"),
                         ("lights", "SearchLights")):
        out.append("constexpr PacificObjectPlace %s%s[] = {" % (prefix, member))
        out += ["    {%d, %d, %s}," % (ident, ident, cpp_string(place)) for kind, ident, place in listed
                if kind == name]
        out.append("};")
    out.append("constexpr PacificTruckPlace %sTrucks[] = {" % prefix)
    for kind, ident, place in listed:
        if kind == "trucks":
            classes = ", ".join(cpp_string(base["truck_classes"][s][ident]) for s in TRUCK_SETS)
            out.append("    {%d, %d, %s," % (ident, ident, cpp_string(place)))
            out.append("     {%s}}," % classes)
    out.append("};")
    siren = [(ident, place) for kind, ident, place in listed if kind == "siren"][0]
    out.append("constexpr PacificAirbaseRecord %sRecord{" % prefix)
    for member in ("Group1", "Group2", "Group3", "Trucks", "Guns"):
        out.append("    %s%s," % (prefix, member))
    out.append("    {%d, %d, %s}," % (siren[0], siren[0], cpp_string(siren[1])))
    out.append("    %sSearchLights," % prefix)
    out.append("};")
    return out


def source_file():
    out = ["// Written by %s from its rules and seed; run it again instead of editing." % GENERATOR,
           "// The other bases of the two-base Pacific maps: base 2 of New Guinea and both bases of Sakishima,",
           "// Okinawa, Kyushu and The Slot 1944. Each object keeps its base slot's id whoever owns the base;",
           "// plane groups 1, 2 and 3 stand as the fighters, the second fighters and the bombers of the record.",
           '#include "data/pacific_airbase_records.h"', "", "namespace sortiva {", "namespace {", "",
           "// clang-format off"]
    accessors = []
    for base in BASES:
        places = layout_base(base)
        check_base(base, places)
        out += base_source(base, places)
        out.append("")
        accessors.append("const PacificAirbaseRecord& %sRecord() {\n    return %sRecord;\n}"
                         % (base["key"], camel(base["key"])))
    out[-1:] = ["// clang-format on", ""]
    out += ["}  // namespace", "", "\n\n".join(accessors), "", "}  // namespace sortiva", ""]
    return "\n".join(out)


def files():
    return {FILE: source_file()}
