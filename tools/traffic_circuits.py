"""The airbase traffic circuits: the fixed waypoint lines that an airbase's traffic flights fly between
their take-off and their landing, one circuit table per side, written to src/data/traffic_circuit_tables.cpp.

The rules fix each circuit: its maps, its line count, the kind, altitude and speed of every line, the
smallest and largest x and y of its points, the lines given as they stand, and the shape of the loop
around the base (how far its first point lies from the take-off point and its last point from the
landing point, how far any point may stray, how long the path is). The points are drawn inside those
rules from a seeded random generator, so every run writes the same file; a circuit that breaks a rule is
refused. The base points come from the take-off and landing table of the flight-group writers.

Imported by tools/make_stationary_data.py, whose --check covers this file too.
"""

import math
import os
import random
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TAKEOFF_TABLE = os.path.join(ROOT, "src", "generator", "flight_groups", "takeoff_landing_table.cpp")
OUTPUT = "traffic_circuit_tables.cpp"
SEED = "sortiva-traffic-circuits-1"

# Shapes, in metres: first point from the take-off point, last point from the landing point, the
# farthest point from the take-off point, the path from the first to the last point. The Pacific maps
# keep their first and last points as the wide maps do and are bound by their boxes otherwise.
EUROPEAN = dict(first=(1000, 20100), last=(2700, 52800), farthest=73000, path=(52000, 220000))
WIDE = dict(first=(3200, 86200), last=(5500, 75800), farthest=260000, path=(108000, 700000))
PACIFIC = dict(first=(3200, 86200), last=(5500, 75800), farthest=None, path=None)


def runs(*pairs):
    """Altitude and speed of every line from (count, altitude, speed[, kind]) runs."""
    out = []
    for run in pairs:
        count, altitude, speed = run[:3]
        kind = run[3] if len(run) > 3 else "NORMFLY"
        out += [(kind, altitude, speed)] * count
    return out


def attack(altitude, speed):
    return (1, altitude, speed, "GATTACK")


# ---- The circuits ----
# name: the C++ array's name; maps: the table row's keys (string-table entries or fixed names); base: the
# take-off table's base (("pair", "axis"|"allied") or ("two", 1|2)); lines: kind, altitude, speed of each
# line; box: x from, x to, y from, y to; given: lines that stand as given, by index; suffix: a field after
# the speed (Burma's Axis lines); target: the attack line's target.

MOSCOW_AXIS = [
    "  NORMFLY 119840.21 75357.17 500.00 280.00",
    "  NORMFLY 109818.82 75940.84 1000.00 280.00",
    "  NORMFLY 94943.55 60305.93 2500.00 280.00",
    "  GATTACK 69657.46 27467.78 2500.00 280.00",
    "  NORMFLY 73219.93 24020.03 2500.00 280.00",
    "  NORMFLY 79698.93 24995.93 2500.00 280.00",
    "  NORMFLY 97332.12 40007.40 2500.00 280.00",
    "  NORMFLY 111330.10 57992.42 1000.00 280.00",
    "  NORMFLY 117390.40 65594.72 500.00 280.00",
]
MOSCOW_ALLIED = [
    "  NORMFLY 34072.74 71277.35 500.00 300.00",
    "  NORMFLY 42848.68 75535.27 1200.00 350.00",
    "  GATTACK 73680.76 94192.63 1800.00 350.00  Bridge150 0",
    "  NORMFLY 69569.81 100042.82 1800.00 350.00",
    "  NORMFLY 47275.85 92611.50 800.00 350.00",
    "  NORMFLY 30810.76 77622.09 500.00 280.00",
]
PACIFIC_ALLIED = [
    "  NORMFLY 9746.50 18231.97 500.00 300.00",
    "  NORMFLY 10567.53 24111.42 1000.00 300.00",
    "  NORMFLY 19664.86 21755.65 1000.00 300.00",
    "  NORMFLY 27672.33 10619.54 1000.00 300.00",
    "  NORMFLY 13047.56 2571.83 1000.00 300.00",
]
OKINAWA_BASE2 = [
    "  NORMFLY 137194.42 131668.32 500.00 300.00",
    "  NORMFLY 183486.53 115975.02 500.00 300.00",
    "  NORMFLY 171229.82 86236.13 500.00 300.00",
    "  NORMFLY 135753.53 47033.67 500.00 300.00",
    "  NORMFLY 16605.36 65612.98 500.00 300.00",
    "  NORMFLY 22821.08 108637.14 500.00 300.00",
    "  NORMFLY 115165.82 133397.44 500.00 300.00",
]
BURMA_AXIS = [
    "  NORMFLY 15862.75 53413.59 1500.00 350.00 &0",
    "  NORMFLY 86167.06 73816.95 1500.00 350.00 &0",
    "  NORMFLY 93619.10 88284.92 1500.00 350.00 &0",
    "  NORMFLY 71696.39 90472.29 500.00 350.00 &0",
    "  NORMFLY 9940.80 90418.28 1200.00 350.00 &0",
    "  NORMFLY 5171.08 78872.29 500.00 350.00 &0",
]
SLOVAKIA_ALLIED = [
    "  NORMFLY 18486.49 67940.82 1500.00 300.00",
    "  NORMFLY 49482.35 84808.73 2500.00 300.00",
    "  NORMFLY 90315.52 78521.74 3000.00 300.00",
    "  NORMFLY 109557.10 53692.73 2500.00 300.00",
    "  NORMFLY 108006.18 17845.85 3000.00 300.00",
    "  NORMFLY 71073.04 6362.43 3000.00 300.00",
    "  NORMFLY 33208.80 17069.94 1000.00 300.00",
]


def given_all(lines):
    return dict(enumerate(lines))


def circuit(name, maps, base, lines, box, shape, given=None, suffix="", target=""):
    return dict(name=name, maps=maps, base=base, lines=lines, box=box, shape=shape, given=given or {},
                suffix=suffix, target=target)


AX, AL = ("pair", "axis"), ("pair", "allied")

EUROPEAN_AXIS = [
    circuit("axisBerlin", [203], AX, runs((1, 500, 300), (5, 1200, 400), (1, 600, 350)),
            (54873.94, 87576.16, 51535.09, 73700.53), EUROPEAN),
    circuit("axisCrimea", [204], AX, runs((1, 500, 300), (8, 1500, 450), (1, 600, 300)),
            (44213.73, 81511.11, 91817.17, 122866.03), EUROPEAN),
    circuit("axisGulfOfFinland", [207], AX, runs((1, 500, 350), (6, 1500, 400), (1, 600, 300)),
            (12195.37, 66830.44, 73584.03, 94088.81), EUROPEAN),
    circuit("axisKuban", [208], AX, runs((1, 800, 350), (7, 1500, 450), (1, 800, 300)),
            (3730.41, 62443.83, 136324.39, 192361.64), EUROPEAN),
    circuit("axisMoscow", [211, 210], AX,
            runs((1, 500, 280), (1, 1000, 280), (1, 2500, 280), attack(2500, 280), (3, 2500, 280),
                 (1, 1000, 280), (1, 500, 280)),
            (69657.46, 119840.21, 24020.03, 75940.84), EUROPEAN, given=given_all(MOSCOW_AXIS)),
    circuit("axisArdennes", [224, 225], AX, runs((1, 2000, 300), (8, 2300, 300), (1, 500, 300)),
            (2324.74, 55380.79, 24667.81, 38118.07), EUROPEAN),
    circuit("axisNormandy", [213, "Normandy March (Brit Base)", "Normandy January (Brit Base)"], AX,
            runs((1, 500, 350), (1, 1000, 450), (8, 1500, 450), (1, 1000, 350), (1, 500, 300)),
            (40640.20, 75846.83, 22419.22, 82587.34), EUROPEAN),
    circuit("axisConcentricIslands", [215], AX, runs((1, 800, 350), (7, 1200, 400), (1, 800, 300)),
            (29024.63, 49085.92, 9643.15, 44862.85), EUROPEAN),
    circuit("axisOnline3", [214], AX, runs((5, 1500, 400), (1, 500, 350)),
            (10385.25, 36497.05, 10845.65, 33410.78), EUROPEAN),
    circuit("axisStalingrad", [220, 221], AX,
            runs((1, 800, 350), (6, 2500, 400), (1, 1500, 400), (1, 800, 300)),
            (6726.90, 70924.88, 102029.18, 162724.15), EUROPEAN),
    circuit("axisSmolensk", [219], AX, runs((1, 500, 350), (5, 2000, 380), (1, 1000, 350)),
            (54041.97, 117312.49, 93787.27, 156373.05), EUROPEAN),
    circuit("axisDesert", [205], AX, runs((1, 500, 350), (6, 1200, 400), (1, 500, 300)),
            (4885.32, 44215.47, 1439.23, 27859.45), EUROPEAN),
]

EUROPEAN_ALLIED = [
    circuit("alliedBerlin", [203], AL, runs((1, 500, 350), (6, 1200, 400), (1, 600, 300)),
            (11079.51, 43571.88, 4795.96, 26573.27), EUROPEAN),
    circuit("alliedCrimeaRussia", [204], AL, runs((10, 200, 300)),
            (41051.50, 79937.89, 17535.96, 75128.73), EUROPEAN),
    # The other nations fly the Russian circuit's points (made from it below).
    circuit("alliedCrimea", [204], AL, runs((1, 300, 300), (8, 600, 400), (1, 200, 300)),
            (41051.50, 79937.89, 17535.96, 75128.73), EUROPEAN),
    circuit("alliedGulfOfFinland", [207], AL, runs((1, 500, 300), (9, 1300, 400), (1, 500, 300)),
            (26493.28, 80276.17, 17628.84, 63443.89), EUROPEAN),
    circuit("alliedKuban", [208], AL,
            runs((1, 800, 300), (1, 1400, 400), (5, 2000, 400), (1, 800, 300), (1, 1400, 250)),
            (44438.62, 115665.64, 97012.16, 163785.51), EUROPEAN),
    circuit("alliedMoscow", [211, 210], AL,
            runs((1, 500, 300), (1, 1200, 350), attack(1800, 350), (1, 1800, 350), (1, 800, 350),
                 (1, 500, 280)),
            (30810.76, 73680.76, 71277.35, 100042.82), EUROPEAN, given=given_all(MOSCOW_ALLIED),
            target="Bridge150"),
    circuit("alliedArdennes", [224, 225], AL,
            runs((1, 500, 300), (1, 1200, 300), (1, 500, 300), (4, 1200, 300), (1, 500, 300)),
            (1581.86, 55075.87, 1420.69, 21412.37), EUROPEAN),
    circuit("alliedNormandy", [213], AL,
            runs((1, 500, 350), (9, 1200, 450), (1, 800, 350), (1, 500, 300)),
            (1565.02, 44925.19, 36208.99, 98525.19), EUROPEAN),
    circuit("alliedNormandyBritishBase", ["Normandy March (Brit Base)", "Normandy January (Brit Base)"], AL,
            runs((1, 500, 350), (6, 1200, 450), (1, 1200, 350), (2, 1200, 300)),
            (18801.52, 104352.52, 74534.71, 94009.61), EUROPEAN),
    circuit("alliedConcentricIslands", [215], AL, runs((1, 800, 350), (7, 1500, 400), (1, 800, 300)),
            (771.08, 23286.75, 7505.22, 47704.42), EUROPEAN),
    circuit("alliedStalingrad", [220, 221], AL, runs((7, 1650, 400), (1, 800, 350), (1, 500, 300)),
            (34565.85, 119059.30, 65560.53, 136859.53), EUROPEAN),
    circuit("alliedSmolensk", [219], AL, runs((1, 500, 350), (5, 1600, 350), (1, 800, 350)),
            (74560.99, 125024.51, 65458.40, 142652.46), EUROPEAN),
    circuit("alliedDesert", [205], AL, runs((1, 500, 350), (5, 1500, 350), (1, 500, 300)),
            (463.67, 41021.06, 25549.63, 48020.25), EUROPEAN),
    circuit("alliedOnline3", [214], AL, runs((5, 1350, 350)),
            (16398.39, 41330.12, 22361.45, 40713.25), EUROPEAN),
]

ONE_BASE = ("pair", "axis")  # the single base: both sides have its lines
PACIFIC_CIRCUITS = [
    circuit("axisPacific", [216, 217], AX, runs((1, 500, 300), (6, 1000, 300)),
            (22223.13, 47308.99, 30600.57, 46506.31), PACIFIC,
            given={0: "  NORMFLY 42087.20 43443.41 500.00 300.00"}),
    circuit("alliedPacific", [216, 217], AL, runs((1, 500, 300), (4, 1000, 300)),
            (9746.50, 27672.33, 2571.83, 24111.42), PACIFIC, given=given_all(PACIFIC_ALLIED)),
    circuit("wakeIsland", [223], ONE_BASE, runs((1, 500, 300), (12, 1200, 350)),
            (-133216.02, 196406.46, -157595.83, 158011.91), PACIFIC),
    circuit("palau", [218], ONE_BASE,
            runs((1, 1000, 300), (1, 2000, 300), (1, 500, 295), (1, 2000, 300), (1, 500, 295),
                 (2, 2000, 300), (1, 300, 300)),
            (-134951.28, 258793.96, -87302.65, 236515.57), PACIFIC),
    circuit("midway", [209], ONE_BASE, runs((8, 1200, 350)),
            (-51952.79, 276870.61, 11895.86, 207143.13), PACIFIC),
    circuit("tarawa", [222], ONE_BASE, runs((8, 2000, 350), (2, 500, 300)),
            (-252857.31, 380460.42, -195842.02, 289069.14), PACIFIC),
    circuit("guadalcanal", [206], ONE_BASE, runs((13, 1200, 350)),
            (11635.78, 155824.34, 3604.71, 88020.44), PACIFIC),
    circuit("newGuineaBase1", [212], ("two", 1),
            runs((1, 1000, 350), (1, 2000, 350), (4, 2600, 350), (1, 2000, 350), (1, 1000, 350)),
            (15911.72, 128126.55, 136473.73, 215376.27), PACIFIC),
    circuit("newGuineaBase2", [212], ("two", 2),
            runs((6, 1500, 350), (4, 2700, 350), (1, 2500, 350), (1, 800, 350)),
            (54305.85, 257172.55, 124288.91, 236957.95), PACIFIC),
    circuit("okinawaBase1", ["Okinawa"], ("two", 1), runs((8, 500, 300)),
            (2689.26, 145399.77, 9218.82, 78198.66), PACIFIC),
    circuit("okinawaBase2", ["Okinawa"], ("two", 2), runs((7, 500, 300)),
            (16605.36, 183486.53, 47033.67, 133397.44), PACIFIC, given=given_all(OKINAWA_BASE2)),
    circuit("kyushuBase1", ["Kyushu"], ("two", 1),
            runs((2, 2500, 300), (1, 500, 300), (2, 2500, 300), (1, 500, 300), (1, 2500, 300),
                 (1, 500, 300)),
            (53929.79, 251447.31, 17838.67, 184237.49), PACIFIC),
    circuit("kyushuBase2", ["Kyushu"], ("two", 2), runs((8, 2000, 300), (1, 1000, 300), (1, 500, 300)),
            (10065.15, 271639.49, 201012.55, 327530.93), PACIFIC),
    circuit("slotBase1", ["The Slot 1944"], ("two", 1), runs((1, 1500, 300), (6, 2000, 300)),
            (112518.56, 382284.19, 185378.37, 357766.41), PACIFIC),
    circuit("slotBase2", ["The Slot 1944"], ("two", 2), runs((5, 1500, 300)),
            (85603.43, 374269.94, 174029.54, 387560.04), PACIFIC),
    circuit("sakishimaBase1", ["Sakishima"], ("two", 1),
            runs((1, 1000, 300), (4, 2000, 350), (1, 1500, 300), (1, 1000, 300)),
            (35863.66, 236020.89, 119529.80, 264529.27), PACIFIC),
    circuit("sakishimaBase2", ["Sakishima"], ("two", 2),
            runs((1, 1000, 350), (4, 1500, 350), (1, 1000, 300), (1, 500, 300)),
            (37892.18, 277499.61, 79799.99, 234269.47), PACIFIC),
]

WIDE_AXIS = [
    circuit("axisBurma", ["Burma"], AX, runs((3, 1500, 350), (1, 500, 350), (1, 1200, 350), (1, 500, 350)),
            (5171.08, 93619.10, 53413.59, 90472.29), WIDE, given=given_all(BURMA_AXIS), suffix=" &0"),
    circuit("axisItaly", ["Italy (Fiction)"], AX, runs((4, 1200, 350), (1, 1800, 350), (5, 1200, 350)),
            (4819.99, 142971.29, 9961.26, 130440.53), WIDE),
    circuit("axisNorway", ["Norway Winter", "Norway"], AX, runs((5, 2500, 350), (1, 1500, 350)),
            (10320.81, 90897.61, 75631.75, 132742.32), WIDE),
    circuit("axisDesertOnline", ["Desert Online"], AX, runs((7, 1500, 350), (1, 1000, 350)),
            (46571.68, 80626.20, 11811.45, 62467.55), WIDE),
    circuit("axisMto", ["M.T.O"], AX,
            runs((1, 500, 300), (1, 1500, 350), (7, 2000, 350), (1, 1000, 350), (1, 500, 300)),
            (723.73, 133769.80, 88498.73, 173537.23), WIDE),
    circuit("axisKiev", ["Kiev"], AX, runs((5, 2000, 350)),
            (30466.71, 135249.41, 25629.80, 149774.52), WIDE),
    circuit("axisManchuria", ["Manchuria"], AX, runs((5, 2500, 350), (1, 1000, 350)),
            (98442.40, 243403.13, 47292.15, 163980.40), WIDE),
    circuit("axisSlovakia", ["Slovakia Winter", "Slovakia"], AX,
            runs((1, 1000, 300), (4, 2000, 300), (1, 3000, 300), (1, 2000, 300), (1, 1000, 300)),
            (30088.84, 122905.25, 40631.06, 121857.67), WIDE,
            given={0: "  NORMFLY 73934.36 121857.67 1000.00 300.00"}),
    circuit("axisBessarabia", ["Bessarabia"], AX, runs((2, 1500, 350), (2, 2500, 350), (2, 1000, 350)),
            (18739.56, 205416.40, 61415.99, 204372.97), WIDE),
    circuit("axisMurmansk", ["Murmansk Summer", "Murmansk Winter"], AX, runs((5, 1200, 350)),
            (122140.11, 284991.31, 28684.02, 236566.04), WIDE),
    circuit("axisSingapore", ["Singapore"], AX, runs((7, 2000, 350)),
            (66201.52, 377466.69, 72183.12, 219986.34), WIDE),
    circuit("axisChannel", ["Channel - kt"], AX, runs((1, 500, 300), (2, 1500, 350), (3, 2000, 350), (1, 1000, 350)),
            (1030.23, 50786.59, 12079.28, 49452.36), WIDE),
    circuit("axisMalta", ["Malta"], AX, runs((8, 1500, 350)),
            (3014.90, 143045.05, 43198.40, 197741.61), WIDE),
    circuit("axisFalklands", ["Malvinas/Falklands"], AX,
            runs((1, 1000, 350), (1, 1500, 350), (1, 1000, 350), (4, 1500, 350), (1, 1000, 300)),
            (21335.58, 216716.53, 122228.10, 235714.11), WIDE),
    circuit("axisSardegna", ["Sardegna"], AX, runs((1, 2000, 300), (9, 2000, 350)),
            (17171.83, 81187.12, 5364.12, 96915.85), WIDE),
    circuit("axisDarwin", ["Darwin"], AX, runs((5, 2000, 350), (1, 1500, 350)),
            (2925.01, 72047.65, 33953.05, 77285.21), WIDE),
]

WIDE_ALLIED = [
    circuit("alliedBurma", ["Burma"], AL, runs((4, 2000, 350), (2, 500, 350), (2, 2000, 350)),
            (11602.35, 128578.31, 20085.18, 77523.72), WIDE),
    circuit("alliedItaly", ["Italy (Fiction)"], AL, runs((6, 1800, 350)),
            (10121.14, 97670.52, 2570.26, 78232.19), WIDE),
    circuit("alliedNorway", ["Norway Winter", "Norway"], AL, runs((4, 500, 350)),
            (4383.57, 76619.96, 27285.67, 89909.39), WIDE),
    circuit("alliedDesertOnline", ["Desert Online"], AL, runs((5, 2000, 350), (1, 1000, 350)),
            (5876.53, 44443.27, 18962.90, 61956.73), WIDE),
    circuit("alliedMto", ["M.T.O"], AL,
            runs((1, 1000, 300), (1, 1500, 350), (5, 2000, 350), (1, 1000, 350), (1, 500, 300)),
            (6805.26, 164577.25, 112236.49, 202286.29), WIDE),
    circuit("alliedKiev", ["Kiev"], AL, runs((9, 1500, 350)),
            (63058.88, 207856.99, 11677.76, 190206.98), WIDE),
    circuit("alliedManchuria", ["Manchuria"], AL, runs((6, 1500, 350), (1, 800, 350)),
            (17994.34, 184287.94, 5911.52, 115917.18), WIDE),
    circuit("alliedSlovakia", ["Slovakia Winter", "Slovakia"], AL,
            runs((1, 1500, 300), (1, 2500, 300), (1, 3000, 300), (1, 2500, 300), (2, 3000, 300), (1, 1000, 300)),
            (18486.49, 109557.10, 6362.43, 84808.73), WIDE, given=given_all(SLOVAKIA_ALLIED)),
    circuit("alliedBessarabia", ["Bessarabia"], AL, runs((1, 1800, 350), (5, 2800, 350), (1, 1000, 350)),
            (95947.64, 250904.28, 64393.81, 240541.10), WIDE),
    circuit("alliedMurmansk", ["Murmansk Summer", "Murmansk Winter"], AL, runs((4, 2500, 350)),
            (48541.82, 206377.17, 79052.15, 239620.86), WIDE),
    circuit("alliedSingapore", ["Singapore"], AL, runs((9, 2500, 350), (2, 1500, 350)),
            (97137.08, 396796.21, 5195.52, 128707.35), WIDE),
    circuit("alliedChannel", ["Channel - kt"], AL, runs((1, 1000, 350), (6, 1500, 350)),
            (5913.34, 49090.35, 2672.86, 46985.10), WIDE),
    circuit("alliedMalta", ["Malta"], AL,
            runs((1, 1000, 300), (4, 2500, 350), (2, 1000, 350), (3, 2500, 350), (1, 1000, 350)),
            (2368.76, 138624.37, 25972.44, 200630.31), WIDE),
    circuit("alliedFalklands", ["Malvinas/Falklands"], AL, runs((1, 1000, 350), (8, 2500, 350), (1, 1000, 350)),
            (8996.35, 179469.64, 67019.84, 243752.63), WIDE),
    circuit("alliedSardegna", ["Sardegna"], AL, runs((1, 1500, 300), (11, 3000, 350)),
            (16664.17, 68595.55, 3808.95, 99067.17), WIDE,
            given={0: "  NORMFLY 64596.15 78117.93 1500.00 300.00",
                   11: "  NORMFLY 53801.45 89544.79 3000.00 350.00"}),
    circuit("alliedDarwin", ["Darwin"], AL, runs((6, 1500, 350)),
            (2128.06, 83880.17, 4449.58, 75840.61), WIDE),
]

# The second wings that fly other lines than the first: a speed of 300 on every line; Slovakia's first
# line moved; Allied Sardegna's points of its own near the first wing's.
SPEED_300_SECOND_WINGS = ["axisBurma", "axisItaly", "alliedBurma", "alliedItaly", "alliedNorway"]
MOVED_FIRST_LINE = {
    "axisSlovakia": "  NORMFLY 73992.26 121876.25 970.00 300.00",
    "alliedSlovakia": "  NORMFLY 18523.67 67910.90 1470.00 300.00",
}
SARDEGNA_SECOND = dict(box=(16950.36, 68476.68, 4027.49, 98820.01), distance=(250.0, 670.0),
                       given={0: "  NORMFLY 64321.33 78298.98 1500.00 300.00",
                              11: "  NORMFLY 53837.07 89230.74 3000.00 350.00"})

# The rows of each side's table in the order they are tested: keys, then the circuits. A row of a map
# with variable bases names base 1's circuit and base 2's; Allied Crimea names the Russian circuit and the
# other nations'.
AXIS_ROWS = [
    ("216, 217", "axisPacific"), ("203", "axisBerlin"), ("204", "axisCrimea"), ("207", "axisGulfOfFinland"),
    ("208", "axisKuban"), ("211, 210", "axisMoscow"), ("224, 225", "axisArdennes"),
    ("213, \"Normandy March (Brit Base)\", \"Normandy January (Brit Base)\"", "axisNormandy"),
    ("215", "axisConcentricIslands"), ("214", "axisOnline3"), ("220, 221", "axisStalingrad"),
    ("219", "axisSmolensk"), ("205", "axisDesert"),
]
ALLIED_ROWS = [
    ("216, 217", "alliedPacific"), ("203", "alliedBerlin"), ("204", "alliedCrimeaRussia"),
    ("207", "alliedGulfOfFinland"), ("208", "alliedKuban"), ("211, 210", "alliedMoscow"),
    ("224, 225", "alliedArdennes"), ("213", "alliedNormandy"),
    ("\"Normandy March (Brit Base)\", \"Normandy January (Brit Base)\"", "alliedNormandyBritishBase"),
    ("215", "alliedConcentricIslands"), ("220, 221", "alliedStalingrad"), ("219", "alliedSmolensk"),
    ("205", "alliedDesert"), ("214", "alliedOnline3"),
]
SHARED_ROWS = [("223", "wakeIsland"), ("218", "palau"), ("209", "midway"), ("222", "tarawa"),
               ("206", "guadalcanal")]
WIDE_KEYS = ["\"Burma\"", "\"Italy (Fiction)\"", "\"Norway Winter\", \"Norway\"", "\"Desert Online\"",
             "\"M.T.O\"", "\"Kiev\"", "\"Manchuria\"", "\"Slovakia Winter\", \"Slovakia\"", "\"Bessarabia\"",
             "\"Murmansk Summer\", \"Murmansk Winter\"", "\"Singapore\"", "\"Channel - kt\"", "\"Malta\"",
             "\"Malvinas/Falklands\"", "\"Sardegna\"", "\"Darwin\""]
TWO_BASE_ROWS = [("212", "newGuinea"), ("\"Okinawa\"", "okinawa"), ("\"Kyushu\"", "kyushu"),
                 ("\"The Slot 1944\"", "slot"), ("\"Sakishima\"", "sakishima")]


# ---- Base points ----

def base_points():
    """The take-off and landing points of the take-off table: (map key, column) -> (x, y)."""
    text = open(TAKEOFF_TABLE, encoding="utf-8").read()
    pair_part, two_part = text.split("constexpr TwoBaseLines")
    row = re.compile(r'\{\{(\d+|"[^"]*")\},')
    point = re.compile(r'"  (?:TAKEOFF|LANDING) ([-\d.]+) ([-\d.]+) 0 0"')
    points = {}
    for part, columns in ((pair_part, ("axisTakeOff", "alliedTakeOff", "axisLanding", "alliedLanding")),
                          (two_part, ("base1TakeOff", "base1Landing", "base2TakeOff", "base2Landing"))):
        for match in row.finditer(part):
            key = match.group(1)
            key = int(key) if key.isdigit() else key.strip('"')
            found = list(point.finditer(part, match.end()))[:4]
            for column, line in zip(columns, found):
                points[(key, column)] = (float(line.group(1)), float(line.group(2)))
    return points


def home(c, points):
    """The take-off and landing points of a circuit's base (its first map's)."""
    kind, which = c["base"]
    key = c["maps"][0]
    if kind == "pair":
        return points[(key, which + "TakeOff")], points[(key, which + "Landing")]
    return points[(key, "base%dTakeOff" % which)], points[(key, "base%dLanding" % which)]


# ---- Drawing the points ----

def parse_point(line):
    fields = line.split()
    return float(fields[1]), float(fields[2])


def r2(value):
    return round(value, 2)


def path_length(pts):
    return sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))


def shape_faults(pts, takeoff, landing, shape):
    """What of the shape a circuit's points break; empty when it keeps it."""
    faults = []
    first, last = math.dist(pts[0], takeoff), math.dist(pts[-1], landing)
    if not shape["first"][0] <= first <= shape["first"][1]:
        faults.append("first point %.0f m from the take-off" % first)
    if not shape["last"][0] <= last <= shape["last"][1]:
        faults.append("last point %.0f m from the landing" % last)
    if shape["farthest"] is not None and max(math.dist(p, takeoff) for p in pts) > shape["farthest"]:
        faults.append("a point beyond %d m" % shape["farthest"])
    if shape["path"] is not None and not shape["path"][0] <= path_length(pts) <= shape["path"][1]:
        faults.append("path of %.0f m" % path_length(pts))
    return faults


def box_faults(pts, box):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    if (min(xs), max(xs), min(ys), max(ys)) != box:
        return ["bounds %s, not %s" % ((min(xs), max(xs), min(ys), max(ys)), box)]
    return []


def point_near(rng, centre, low, high, box):
    """A point of the box at a distance from `centre` between low and high; None when none was found."""
    x0, x1, y0, y1 = box
    for _ in range(400):
        angle, reach = rng.uniform(0, 2 * math.pi), rng.uniform(low, high)
        x, y = centre[0] + reach * math.cos(angle), centre[1] + reach * math.sin(angle)
        if x0 < x < x1 and y0 < y < y1:
            return (r2(x), r2(y))
    return None


def draw_circuit(c, takeoff, landing):
    """The points of a circuit: its given points where it has them, the others drawn as a loop around the
    base, the four extremes on its bounds."""
    rng = random.Random("%s/%s" % (SEED, c["name"]))
    n, box, shape, given = len(c["lines"]), c["box"], c["shape"], c["given"]
    if len(given) == n:
        return [parse_point(given[i]) for i in range(n)]
    x0, x1, y0, y1 = box
    centre = ((x0 + x1) / 2, (y0 + y1) / 2)
    first_band = (shape["first"][0] * 1.5, shape["first"][1] * 0.6)
    last_band = (shape["last"][0] * 1.5, shape["last"][1] * 0.6)
    for attempt in range(20000):
        pts = [None] * n
        for i, line in given.items():
            pts[i] = parse_point(line)
        if pts[0] is None:
            pts[0] = point_near(rng, takeoff, *first_band, box)
        if pts[-1] is None:
            pts[-1] = point_near(rng, landing, *last_band, box)
        if pts[0] is None or pts[-1] is None:
            continue
        free = [i for i in range(1, n - 1) if pts[i] is None]
        # The middle points go round the box's centre from the first point's side to the last point's.
        start = math.atan2(pts[0][1] - centre[1], pts[0][0] - centre[0])
        end = math.atan2(pts[-1][1] - centre[1], pts[-1][0] - centre[0])
        turn = rng.choice((1, -1))
        sweep = (turn * (end - start)) % (2 * math.pi)
        if sweep < math.pi / 2:
            sweep += 2 * math.pi  # first and last point side by side: once round the box
        angles = sorted(rng.uniform(0.05, 0.95) * sweep for _ in free)
        for i, along in zip(free, angles):
            angle = start + turn * along
            reach = rng.uniform(0.55, 1.0)
            x = centre[0] + reach * (x1 - x0) / 2 * math.cos(angle)
            y = centre[1] + reach * (y1 - y0) / 2 * math.sin(angle)
            pts[i] = (r2(min(max(x, x0 + 1), x1 - 1)), r2(min(max(y, y0 + 1), y1 - 1)))
        # The extremes: the point nearest each side of the box is moved onto it, unless a given point
        # or an earlier extreme holds it.
        movable = [i for i in range(n) if i not in given]
        held = set()
        for axis, bound, pick in ((0, x0, min), (0, x1, max), (1, y0, min), (1, y1, max)):
            if any(pts[i][axis] == bound for i in range(n)):
                continue
            candidates = [i for i in movable if i not in held] or movable
            i = pick(candidates, key=lambda k: pts[k][axis])
            held.add(i)
            moved = list(pts[i])
            moved[axis] = bound
            pts[i] = tuple(moved)
        if box_faults(pts, box) or shape_faults(pts, takeoff, landing, shape):
            continue
        return pts
    raise SystemExit("traffic circuit %s: no points keep its rules" % c["name"])


def number(value):
    return "%.2f" % value


def circuit_lines(c, pts, speed=None, given=None):
    """The lines of a circuit's points; `given` (the circuit's own by default) are checked as they stand."""
    out = []
    for (kind, altitude, line_speed), (x, y) in zip(c["lines"], pts):
        line = "  %s %s %s %s %s" % (kind, number(x), number(y), number(altitude), number(speed or line_speed))
        if kind == "GATTACK" and c["target"]:
            line += "  %s 0" % c["target"]
        out.append(line + c["suffix"])
    for i, text in (c["given"] if given is None else given).items():
        if out[i] != text:
            raise SystemExit("traffic circuit %s: line %d is %r, not %r" % (c["name"], i + 1, out[i], text))
    return out


def sardegna_second(c, pts):
    """Allied Sardegna's second wing: each point 250 to 670 m from the first wing's, within its own box."""
    rng = random.Random("%s/%s/second" % (SEED, c["name"]))
    rules = SARDEGNA_SECOND
    x0, x1, y0, y1 = rules["box"]
    low, high = rules["distance"]
    for attempt in range(20000):
        out = []
        for i, p in enumerate(pts):
            if i in rules["given"]:
                out.append(parse_point(rules["given"][i]))
                continue
            angle, reach = rng.uniform(0, 2 * math.pi), rng.uniform(low + 30, high - 30)
            out.append((r2(p[0] + reach * math.cos(angle)), r2(p[1] + reach * math.sin(angle))))
        for axis, bound, pick in ((0, x0, min), (0, x1, max), (1, y0, min), (1, y1, max)):
            i = pick(range(1, len(out) - 1), key=lambda k: out[k][axis])
            moved = list(out[i])
            moved[axis] = bound
            out[i] = tuple(moved)
        near = all(low <= math.dist(a, b) <= high for a, b in zip(pts, out))
        if near and not box_faults(out, rules["box"]):
            return out
    raise SystemExit("traffic circuit %s: no second wing keeps its rules" % c["name"])


# ---- The file ----

def cpp_lines(name, lines):
    """The lines as one character array, each ended by a line feed."""
    body = "\n".join('    "%s\\n"' % line for line in lines)
    return "constexpr char %s[] =\n%s;\n" % (name, body)


# The take-off and landing lines that replace a base's own, as one-line arrays: (text, array name).
OWN_POINT_LINES = []


def own_point_line(text, name):
    """The index name of a one-line array of `text`, named `name` the first time the text is met."""
    for known, known_name in OWN_POINT_LINES:
        if known == text:
            return "line(%s)" % known_name
    OWN_POINT_LINES.append((text, name))
    return "line(%s)" % name


def all_circuits():
    """Every circuit's first-wing lines and the second wings that differ, by array name."""
    points = base_points()
    arrays = {}
    for c in EUROPEAN_AXIS + EUROPEAN_ALLIED + PACIFIC_CIRCUITS + WIDE_AXIS + WIDE_ALLIED:
        takeoff, landing = home(c, points)
        if c["name"] == "alliedCrimea":
            pts = [parse_point(line) for line in arrays["alliedCrimeaRussia"]]
        else:
            pts = draw_circuit(c, takeoff, landing)
        arrays[c["name"]] = circuit_lines(c, pts)
        if c["name"] in SPEED_300_SECOND_WINGS:
            arrays[c["name"] + "Second"] = circuit_lines(c, pts, speed=300, given={})
        if c["name"] in MOVED_FIRST_LINE:
            arrays[c["name"] + "Second"] = [MOVED_FIRST_LINE[c["name"]]] + arrays[c["name"]][1:]
        if c["name"] == "alliedSardegna":
            arrays[c["name"] + "Second"] = circuit_lines(c, sardegna_second(c, pts), given=SARDEGNA_SECOND["given"])
    return arrays


SLOVAKIA_AXIS_TAKEOFF = "  TAKEOFF 83500.44 116313.63 0 0"
SLOVAKIA_ALLIED_POINT = ("  TAKEOFF 13936.49 50447.96 0 0", "  LANDING 13936.49 50447.96 0 0")
SARDEGNA_ALLIED_LINES = ("  TAKEOFF 56182.08 81948.36 0 0", "  LANDING 56001.14 82899.66 0 0")
NORMANDY_AXIS_LINES = ("  TAKEOFF 74611.62 62643.96 0 0", "  LANDING 74052.41 61107.57 0 0")


def circuit_init(first, second, without_takeoff=False, first_takeoff="", first_landing="", second_takeoff="",
                 second_landing=""):
    """A whole TrafficCircuit initializer: every member given, each list of lines by its index name."""
    def text(line, role):
        return own_point_line(line, first + role) if line else "{}"
    return "{line(%s), line(%s), %s, %s, %s, %s, %s}" % (
        first, second, "true" if without_takeoff else "false", text(first_takeoff, "FirstTakeOff"),
        text(first_landing, "FirstLanding"), text(second_takeoff, "SecondTakeOff"),
        text(second_landing, "SecondLanding"))


def row_init(keys, circuit, base2="{}", nation=0, others="{}"):
    return "{{%s}, %s, %s, %d, %s}" % (keys, circuit, base2, nation, others)


def rows_text(side, arrays):
    rows = []
    for keys, name in (AXIS_ROWS if side == "axis" else ALLIED_ROWS):
        if name == "axisPacific":
            rows.append(row_init(keys, circuit_init(name, name, without_takeoff=True)))
        elif name == "axisNormandy":
            rows.append(row_init(keys, circuit_init(name, name, False, *NORMANDY_AXIS_LINES)))
        elif name == "alliedCrimeaRussia":
            rows.append(row_init(keys, circuit_init(name, name), nation=157,
                                 others=circuit_init("alliedCrimea", "alliedCrimea")))
        else:
            rows.append(row_init(keys, circuit_init(name, name)))
    for keys, name in SHARED_ROWS:
        rows.append(row_init(keys, circuit_init(name, name)))
    for keys, c in zip(WIDE_KEYS, WIDE_AXIS if side == "axis" else WIDE_ALLIED):
        name = c["name"]
        second = name + "Second" if name + "Second" in arrays else name
        lines = {"axisSlovakia": (SLOVAKIA_AXIS_TAKEOFF, ""), "alliedSlovakia": SLOVAKIA_ALLIED_POINT,
                 "alliedSardegna": SARDEGNA_ALLIED_LINES}.get(name, ("", ""))
        rows.append(row_init(keys, circuit_init(name, second, False, "", "", *lines)))
    for keys, name in TWO_BASE_ROWS:
        rows.append(row_init(keys, circuit_init(name + "Base1", name + "Base1"),
                             base2=circuit_init(name + "Base2", name + "Base2")))
    return "constexpr TrafficCircuitRow %sRows[] = {\n%s};\n" % (side, "".join("    %s,\n" % row for row in rows))


def output_file():
    arrays = all_circuits()
    OWN_POINT_LINES.clear()
    rows = rows_text("axis", arrays) + "\n" + rows_text("allied", arrays) + "\n"
    names = list(arrays) + [name for _, name in OWN_POINT_LINES]
    if len(names) > 255:
        raise SystemExit("traffic circuits: more line lists than a byte can index")
    parts = [
        "// Generated by tools/make_stationary_data.py (tools/traffic_circuits.py): the airbase traffic\n"
        "// circuits of every map, one table per side. Do not edit by hand; change the rules and run the\n"
        "// generator.\n"
        "// clang-format off\n"
        '#include "data/traffic_circuits.h"\n\n#include <iterator>\n\n'
        "namespace sortiva {\nnamespace {\n\n"
    ]
    for name, lines in arrays.items():
        parts.append(cpp_lines(name, lines) + "\n")
    for text, name in OWN_POINT_LINES:
        parts.append(cpp_lines(name, [text]) + "\n")
    parts.append("// Every list of lines that the rows name, by its index; index 0 is none.\n"
                 "constexpr core::TableLines lineLists[] = {\n    {},\n%s};\n\n"
                 % "".join("    %s,\n" % name for name in names))
    parts.append("// The index of a list in lineLists.\n"
                 "consteval std::uint8_t line(const char* lines) {\n"
                 "    return core::TableLinesIndex(lineLists, lines);\n}\n\n")
    parts.append(rows)
    parts.append("}  // namespace\n\n"
                 "core::TableLines TrafficCircuitLines(std::uint8_t index) {\n"
                 "    return index < std::size(lineLists) ? lineLists[index] : core::TableLines();\n}\n\n"
                 "std::span<const TrafficCircuitRow> AxisTrafficCircuits() {\n    return axisRows;\n}\n\n"
                 "std::span<const TrafficCircuitRow> AlliedTrafficCircuits() {\n    return alliedRows;\n}\n\n"
                 "}  // namespace sortiva\n")
    return "".join(parts)


def files():
    """The generated files of the traffic circuits, by name under src/data/."""
    return {OUTPUT: output_file()}
