"""The generator's own check of a laid table against its rules: it writes no table that breaks one."""

import math
import re
import struct

HEADER = re.compile(r"^\[(0|[1-9][0-9]*)_Chief_Road\]$")
COORD = re.compile(r"^(0|[1-9][0-9]*)\.[0-9]{2}$")
COORD3 = re.compile(r"^(0|[1-9][0-9]*)\.[0-9]{3}$")
Z = re.compile(r"^(120\.00|20\.00|-[1-9][0-9]*\.00)$")
WHOLE = re.compile(r"^(0|[1-9][0-9]*)$")


def road_speed_text(kmh):
    """The speed of a key line: km/h and 3.6 as single-precision numbers, divided in single precision,
    written as the shortest text that reads back as the widened quotient."""
    single = lambda v: struct.unpack("f", struct.pack("f", v))[0]
    quotient = single(single(kmh) / single(3.6))
    text = repr(quotient)
    if "e" in text or "E" in text:
        raise ValueError("speed too small or large for a road")
    return text


def on_grid(x_cm, y_cm):
    return x_cm % 20000 == 10000 and y_cm % 20000 == 10000


def parse_cm(text):
    whole, _, frac = text.partition(".")
    frac = (frac + "00")[:2] if len(frac) <= 2 else frac
    if len(frac) == 3:  # three-decimal values: keep the centimetres (the third decimal is checked by quote)
        frac = frac[:2]
    return int(whole) * 100 + int(frac)


def point_key(text):
    """'x y' of a quoted point or line, as centimetres."""
    fields = text.split()
    return parse_cm(fields[0]), parse_cm(fields[1])


class Point:
    def __init__(self, pos, fields):
        self.pos = pos
        self.fields = fields
        self.x = parse_cm(fields[0])
        self.y = parse_cm(fields[1])
        self.z = fields[2]
        self.key = len(fields) == 6

    @property
    def xy(self):
        return (self.x, self.y)


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1]) / 100.0


def check_table(t, lines, others=None):
    """Every rule of `t` that `lines` break, as (rule, text)."""
    faults = []
    fault = lambda rule, text: faults.append((rule, text))
    sections = _split(t, lines, fault)
    if sections is None:
        return faults
    _check_rules_of_format(t, sections, fault)
    _check_statements(t, sections, fault)
    _check_grid_and_legs(t, sections, fault)
    _check_runs_and_steps(t, sections, fault)
    _check_shared_road(t, sections, fault)
    _check_approaches_and_ends(t, sections, fault)
    _check_geometry(t, sections, fault)
    _check_places(t, sections, fault)
    _check_relations(t, sections, fault)
    _check_other_tables(t, sections, others, fault)
    _check_turns_beside_keys(t, sections, fault)
    _check_corners(t, sections, fault)
    _check_key_copies(t, sections, fault)
    _check_self_clearance(t, sections, fault)
    for chief, other_name, other_chief in t.shared_sections:
        if others is None or other_name not in others:
            fault("shared-section", f"{chief}: table {other_name} unknown")
        elif [p.fields for p in others[other_name].get(other_chief, [])] != [p.fields for p in sections[chief]]:
            fault("shared-section", f"{chief}: differs from {other_name} {other_chief}")
    return faults


def _split(t, lines, fault):
    if len(lines) != t.lines:
        fault("counts", f"{len(lines)} lines, not {t.lines}")
    sections, chief = {}, None
    indent = " " * t.indent
    for number, line in enumerate(lines, 1):
        m = HEADER.match(line)
        if m:
            chief = int(m.group(1))
            if chief in sections:
                fault("sections", f"line {number}: second section {chief}")
            sections[chief] = []
            continue
        if chief is None:
            fault("grammar", f"line {number}: point line before any header")
            return None
        pos = len(sections[chief]) + 1
        if line != line.rstrip(" "):
            fault("grammar", f"line {number}: trailing blank")
        if not line.startswith(indent) or line[len(indent):len(indent) + 1] in (" ", ""):
            fault("grammar", f"line {number}: not indented by {t.indent}")
        fields = line.strip(" ").split(" ")
        if "" in fields or len(fields) not in (3, 6):
            fault("grammar", f"line {number}: not 3 or 6 fields separated by single blanks")
            return None
        quoted = (chief, pos) in t.quotes
        for name, value in (("x", fields[0]), ("y", fields[1])):
            if not COORD.match(value) and not (quoted and COORD3.match(value)):
                fault("grammar", f"line {number}: {name} '{value}'")
        if not Z.match(fields[2]):
            fault("grammar", f"line {number}: z '{fields[2]}'")
        if len(fields) == 6:
            if not WHOLE.match(fields[3]) or not WHOLE.match(fields[4]) or int(fields[4]) < 2:
                fault("grammar", f"line {number}: w or n '{fields[3]} {fields[4]}'")
            if not re.match(r"^(0|[1-9][0-9]*)\.[0-9]+$", fields[5]):
                fault("grammar", f"line {number}: speed '{fields[5]}'")
        try:
            sections[chief].append(Point(pos, fields))
        except ValueError:
            return None
    if list(sections) != list(t.sections):
        fault("sections", f"sections {list(sections)}, not {list(t.sections)}")
        return None
    for chief, section in t.sections.items():
        if len(sections[chief]) != section.points:
            fault("counts", f"{chief}: {len(sections[chief])} point lines, not {section.points}")
    return sections


def _check_rules_of_format(t, sections, fault):
    for chief, points in sections.items():
        train = t.sections[chief].train
        if not points or not points[0].key:
            fault("key-first-last", f"{chief}: first point line is no key line")
        if points and points[-1].key:
            fault("key-first-last", f"{chief}: last point line is a key line")
        keys = [p.pos for p in points if p.key]
        for i, p in enumerate(keys):
            closing = keys[i + 1] if i + 1 < len(keys) else len(points)
            n = points[p - 1].fields[4]
            if WHOLE.match(n) and int(n) != closing - p + 1:
                fault("n", f"{chief}: key line {p} has n {n}, its segment has {closing - p + 1} points")
        for p in points:
            last = p.pos == len(points)
            if train:
                if p.z == "120.00":
                    fault("z", f"{chief}: train line {p.pos} carries 120.00")
            elif (p.key or last) and p.z != "120.00":
                fault("z", f"{chief}: line {p.pos} carries {p.z}, not 120.00")
        # negative pairs
        seen, i = set(), 0
        while i < len(points):
            p = points[i]
            if p.z.startswith("-"):
                q = points[i + 1] if i + 1 < len(points) else None
                if q is None or q.z != p.z or p.key or q.key or q.pos == len(points):
                    fault("pairs", f"{chief}: negative z {p.z} at {p.pos} is no pair of plain lines")
                    i += 1
                    continue
                if p.z in seen:
                    fault("pairs", f"{chief}: second pair {p.z}")
                seen.add(p.z)
                if i + 2 < len(points) and points[i + 2].z.startswith("-"):
                    fault("pairs", f"{chief}: pair at {p.pos} touches the next negative line")
                i += 2
            else:
                i += 1


def _check_statements(t, sections, fault):
    for chief, points in sections.items():
        stated = {p: k for (c, p), k in t.keys.items() if c == chief}
        actual = [p.pos for p in points if p.key]
        if sorted(stated) != actual:
            fault("keys", f"{chief}: key lines at {actual}, not {sorted(stated)}")
        for pos, key in stated.items():
            if pos > len(points) or not points[pos - 1].key:
                continue
            f = points[pos - 1].fields
            if f[4] != str(key.n):
                fault("keys", f"{chief}: key line {pos} has n {f[4]}, not {key.n}")
            if f[3] != str(key.w):
                fault("keys", f"{chief}: key line {pos} has w {f[3]}, not {key.w}")
            if f[5] != road_speed_text(key.kmh):
                fault("speed", f"{chief}: key line {pos} speed {f[5]} is not {key.kmh_text} km/h")
        pairs = {p: z for (c, p), z in t.pairs.items() if c == chief}
        actual_pairs = {}
        for p in points[:-1]:
            if p.z.startswith("-") and p.pos - 1 not in actual_pairs:
                actual_pairs[p.pos] = p.z
        if actual_pairs != pairs:
            fault("pair-places", f"{chief}: pairs {actual_pairs}, not {pairs}")
        interior = sorted(p for c, p in t.interior if c == chief)
        actual_interior = [p.pos for p in points[:-1] if not p.key and p.z == "120.00"]
        if actual_interior != interior:
            fault("interior", f"{chief}: plain 120.00 lines at {actual_interior}, not {interior}")
        for (c, pos), text in t.quotes.items():
            if c != chief:
                continue
            line = " " * t.indent + " ".join(points[pos - 1].fields) if pos <= len(points) else None
            if line != text:
                fault("quote", f"{chief}: line {pos} is not \"{text}\"")


def _grid_expected(t, chief, p, last):
    if t.sections[chief].train:
        return True
    if (chief, p.pos) in t.offgrid:
        return None
    return not (p.key or last)


def stand_in_point(t, p):
    """The grid point a key line stands for (within the stated metres of it), or None."""
    if t.keys_stand_in is None or not p.key:
        return None
    g = (round((p.x - 10000) / 20000) * 20000 + 10000, round((p.y - 10000) / 20000) * 20000 + 10000)
    return g if dist(g, p.xy) <= t.keys_stand_in else None


def _check_grid_and_legs(t, sections, fault):
    if not t.grid:
        return
    free = {(point_key(a), point_key(b)) for a, b in t.leg_free}
    for chief, points in sections.items():
        for p in points:
            expected = _grid_expected(t, chief, p, p.pos == len(points))
            if expected is not None and on_grid(p.x, p.y) != expected:
                fault("grid", f"{chief}: line {p.pos} {'off' if expected else 'on'} the grid")
        if not t.legs45:
            continue
        for a, b in zip(points, points[1:]):
            axy, bxy = stand_in_point(t, a) or a.xy, stand_in_point(t, b) or b.xy
            if not (on_grid(*axy) and on_grid(*bxy)) or (a.xy, b.xy) in free:
                continue
            dx, dy = abs(bxy[0] - axy[0]), abs(bxy[1] - axy[1])
            if (dx, dy) == (0, 0) or not (dx == 0 or dy == 0 or dx == dy):
                fault("legs", f"{chief}: leg {a.pos}-{b.pos} is not along x, y or 45 degrees")
        if t.turns45:
            for a, b, c in zip(points, points[1:], points[2:]):
                if a.key or b.key or c.key or c.pos == len(points):
                    continue
                if any(p.z.startswith("-") or inside_120(p, points) for p in (a, b, c)):
                    continue
                if abs(_turn(a.xy, b.xy, c.xy) - 45) > 1e-6:
                    fault("turns", f"{chief}: the road does not turn by 45 degrees at {b.pos}")


def inside_120(p, points):
    """A point line with z 120.00 inside a section: no plain point."""
    return not p.key and p.pos != len(points) and p.z == "120.00"


def _turn(a, b, c):
    h1 = math.atan2(b[1] - a[1], b[0] - a[0])
    h2 = math.atan2(c[1] - b[1], c[0] - b[0])
    d = abs(math.degrees(h2 - h1)) % 360
    return min(d, 360 - d)


def _heading(a, b):
    return math.atan2(b[1] - a[1], b[0] - a[0])


def _check_runs_and_steps(t, sections, fault):
    for chief, points in sections.items():
        if t.steps:
            least, most = (round(v * 100) for v in t.steps)
            for a, b in zip(points, points[1:]):
                if on_grid(*a.xy) and on_grid(*b.xy):
                    for delta in (abs(b.x - a.x), abs(b.y - a.y)):
                        if delta and not least <= delta <= most:
                            fault("steps", f"{chief}: leg {a.pos}-{b.pos} moves {delta / 100:.0f} m along an axis")
        if not t.runs_straight:
            continue
        for i in range(1, len(points) - 2):
            r1, r2 = points[i], points[i + 1]
            if not (r1.z.startswith("-") and r1.z == r2.z) or points[i - 1].z == r1.z:
                continue
            along = _heading(r1.xy, r2.xy)
            for p, q in ((points[i - 1], r1), (r2, points[i + 2])):
                turn = abs(math.degrees(_heading(p.xy, q.xy) - along)) % 360
                turn = min(turn, 360 - turn)
                exact = on_grid(*p.xy) and on_grid(*q.xy)
                if turn > (1e-6 if exact else 1.0):
                    fault("runs", f"{chief}: the run at {r1.pos} is not on a straight stretch")


def _check_approaches_and_ends(t, sections, fault):
    common = common_points(t, sections)
    for chief, pos, metres, within in t.approaches:
        points = sections[chief]
        first = next((p.pos for p in points if p.xy in common), None)
        if first != pos:
            fault("approach", f"{chief}: the first common point is line {first}, not {pos}")
        elif abs(route(points[:pos]) - metres) > within:
            fault("approach", f"{chief}: the road is reached after {route(points[:pos]):.1f} m, not {metres:.0f}")
    if t.ends_apart:
        chiefs = column_chiefs(t)
        gaps = [round(dist(sections[a][-1].xy, sections[b][-1].xy)) for a in chiefs for b in chiefs if a < b]
        if min(gaps) != t.ends_apart[0] or max(gaps) != t.ends_apart[1]:
            fault("ends", f"the last lines lie {min(gaps)} to {max(gaps)} m apart")


def column_chiefs(t):
    return [c for c, s in t.sections.items() if not s.train]


def common_points(t, sections):
    chiefs = column_chiefs(t)
    sets = [{p.xy for p in sections[c]} for c in chiefs]
    return set.intersection(*sets) if sets else set()


def _check_shared_road(t, sections, fault):
    chiefs = column_chiefs(t)
    if len(chiefs) < 2:
        return
    common = common_points(t, sections)
    if t.common is not None and len(common) != t.common:
        fault("common", f"{len(common)} points common to all sections, not {t.common}")
    if t.shared_road is None:
        return
    start_own, end_own = t.shared_road
    own = {(c, point_key(p)) for c, p in t.own}
    detours = [(point_key(a), point_key(b)) for a, b in t.detours]
    orders = []
    for chief in chiefs:
        plain = [p for p in sections[chief][:-1] if not p.key]
        inside = set()
        for a, b in detours:
            ia = next((i for i, p in enumerate(plain) if p.xy == a), None)
            ib = next((i for i, p in enumerate(plain) if p.xy == b), None)
            if ia is not None and ib is not None:
                inside.update(range(ia + 1, ib))
        for i, p in enumerate(plain):
            if p.xy in common or i < start_own or i >= len(plain) - end_own or i in inside:
                continue
            if (chief, p.xy) not in own:
                fault("shared-road", f"{chief}: line {p.pos} is a point of its own inside the shared road")
        orders.append([p.xy for p in sections[chief] if p.xy in common])
    if any(order != orders[0] for order in orders):
        fault("shared-road", "the common points do not come in the same order in every section")


def route(points):
    return sum(dist(a.xy, b.xy) for a, b in zip(points, points[1:]))


def _decimals(text):
    return len(text.partition(".")[2])


def _check_geometry(t, sections, fault):
    allpoints = [p for pts in sections.values() for p in pts]
    if t.bounds:
        xmin, xmax, ymin, ymax = (parse_cm(v) for v in t.bounds)
        xs = [p.x for p in allpoints]
        ys = [p.y for p in allpoints]
        if min(xs) < xmin or max(xs) > xmax or min(ys) < ymin or max(ys) > ymax:
            fault("bounds", "a point lies outside the stated x and y ranges")
        elif (min(xs), max(xs), min(ys), max(ys)) != (xmin, xmax, ymin, ymax):
            fault("bounds", "the stated x and y ranges are not both attained")
    if t.layout_box is not None:
        xmin, xmax, ymin, ymax = (v * 100 for v in t.layout_box)
        if any(not (xmin <= p.x <= xmax and ymin <= p.y <= ymax) for p in allpoints):
            fault("bounds", "a point lies outside the working area")
    for chiefs, lo, hi in t.lengths:
        d = _decimals(lo)
        lengths = [round(route(sections[c]) / 1000.0, d) for c in chiefs]
        if any(not (float(lo) <= v <= float(hi)) for v in lengths) or min(lengths) != float(lo) \
                or max(lengths) != float(hi):
            fault("length", f"route lengths {lengths} km, not {lo} to {hi}")
    if t.longest_leg:
        longest = max(dist(a.xy, b.xy) for pts in sections.values() for a, b in zip(pts, pts[1:]))
        if round(longest / 1000.0, _decimals(t.longest_leg)) != float(t.longest_leg):
            fault("longest-leg", f"longest leg {longest / 1000.0:.3f} km, not {t.longest_leg}")
    if t.pair_spacing:
        lo, hi = t.pair_spacing
        for chief, points in sections.items():
            for a, b in zip(points, points[1:]):
                if a.z.startswith("-") and a.z == b.z and not (lo <= dist(a.xy, b.xy) <= hi):
                    fault("pair-spacing", f"{chief}: pair at {a.pos} is {dist(a.xy, b.xy):.0f} m long")
    chiefs = column_chiefs(t)
    if t.staggered:
        common = common_points(t, sections)
        runs = []
        for chief in t.staggered:
            points = sections[chief]
            i = next((i for i, p in enumerate(points) if p.xy in common), None)
            runs.append(route(points[:i + 1]) if i is not None else None)
        if None in runs or any(a >= b for a, b in zip(runs, runs[1:])):
            fault("starts", f"routes to the shared road {runs} do not grow in the order {t.staggered}")
    first = {c: sections[c][0].xy for c in chiefs}
    last = {c: sections[c][-1].xy for c in chiefs}
    for a, b, lo, hi in t.start_distances:
        if not lo <= dist(first[a], first[b]) <= hi:
            fault("starts", f"starts of {a} and {b} are {dist(first[a], first[b]):.0f} m apart")
    for a, b, lo, hi in t.end_distances:
        if not lo <= dist(last[a], last[b]) <= hi:
            fault("ends", f"ends of {a} and {b} are {dist(last[a], last[b]):.0f} m apart")
    for name, within, points in (("starts", t.starts_within, first), ("ends", t.ends_within, last)):
        if within is not None:
            spread = max(dist(points[a], points[b]) for a in chiefs for b in chiefs)
            if spread > within:
                fault(name, f"{name} lie {spread:.0f} m apart")


def _check_places(t, sections, fault):
    for chief, pos, xmin, xmax, ymin, ymax in t.boxes:
        p = sections[chief][pos - 1]
        x, y = p.x / 100.0, p.y / 100.0
        if (xmin is not None and x < xmin) or (xmax is not None and x > xmax) or \
                (ymin is not None and y < ymin) or (ymax is not None and y > ymax):
            fault("places", f"{chief}: line {pos} lies outside its stated place")
    for chief, a, b, lo, hi in t.gaps:
        d = dist(sections[chief][a - 1].xy, sections[chief][b - 1].xy)
        if not lo <= d <= hi:
            fault("places", f"{chief}: lines {a} and {b} are {d:.1f} m apart")
    for chief, pos, x, y, within in t.nears:
        if dist(sections[chief][pos - 1].xy, (round(x * 100), round(y * 100))) > within:
            fault("places", f"{chief}: line {pos} is farther than {within} m from its stated place")
    for chief, pos, x, y, lo, hi in t.anchors:
        points = sections[chief]
        p = points[-1] if pos == "last" else points[pos - 1]
        if not lo <= dist(p.xy, (round(x * 100), round(y * 100))) <= hi:
            fault("places", f"{chief}: line {p.pos} is not {lo} to {hi} m from its anchor")


# ---- relations between sections and with the other table of the same map


def _segment_distance(p, a, b):
    ax, ay, bx, by, px, py = a[0], a[1], b[0], b[1], p[0], p[1]
    vx, vy = bx - ax, by - ay
    length2 = vx * vx + vy * vy
    u = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / length2))
    return math.hypot(px - (ax + u * vx), py - (ay + u * vy)) / 100.0


def road_distance(p, points):
    """Metres from a point (centimetres) to the nearest point of a road."""
    if len(points) == 1:
        return dist(p, points[0].xy)
    return min(_segment_distance(p, a.xy, b.xy) for a, b in zip(points, points[1:]))


def _orientation(a, b, c):
    v = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    return (v > 0) - (v < 0)


def legs_meet(a, b, c, d):
    """Where the legs a-b and c-d cross or touch, to the centimetre; None where they do not meet."""
    o1, o2, o3, o4 = _orientation(a, b, c), _orientation(a, b, d), _orientation(c, d, a), _orientation(c, d, b)
    if o1 != o2 and o3 != o4 and 0 not in (o1, o2, o3, o4):
        rx, ry, sx, sy = b[0] - a[0], b[1] - a[1], d[0] - c[0], d[1] - c[1]
        t = ((c[0] - a[0]) * sy - (c[1] - a[1]) * sx) / (rx * sy - ry * sx)
        return round(a[0] + t * rx), round(a[1] + t * ry)
    within = lambda p, q, r: min(p[0], q[0]) <= r[0] <= max(p[0], q[0]) and min(p[1], q[1]) <= r[1] <= max(p[1], q[1])
    for o, p, q, r in ((o1, a, b, c), (o2, a, b, d), (o3, c, d, a), (o4, c, d, b)):
        if o == 0 and within(p, q, r):
            return r
    return None


def crossings(points, other):
    """The places where two roads cross or touch: a crossing at a point that ends two legs counts once."""
    places = {legs_meet(a.xy, b.xy, c.xy, d.xy) for a, b in zip(points, points[1:]) for c, d in zip(other, other[1:])}
    return len(places - {None})


def _position_of(points, pos):
    return points[-1] if pos == "last" else points[pos - 1]


def _check_relations(t, sections, fault):
    chiefs = column_chiefs(t)
    for kind, tx, ty in t.markers:
        centre = marker_centre(t.map, tx, ty)
        ends = [sections[c][0 if kind == "start" else -1].xy for c in chiefs]
        nearest = min(dist(e, centre) for e in ends)
        if nearest > MARKER_REACH:
            fault("markers", f"the nearest {kind} is {nearest:.0f} m from its marker")
    for chief, other, count in t.crossings:
        found = crossings(sections[chief], sections[other])
        if found != count:
            fault("crossings", f"{chief} crosses the road of {other} {found} times, not {count}")
        shared = {p.xy for p in sections[chief]} & {p.xy for c in chiefs for p in sections[c]}
        if shared:
            fault("crossings", f"{chief} shares a point with the column road")
    for chief, other, lo, hi, dmin, dmax in t.clearances:
        for p in sections[chief][lo - 1:hi]:
            d = road_distance(p.xy, sections[other])
            if d < dmin or (dmax is not None and d > dmax):
                fault("clearance", f"{chief}: line {p.pos} lies {d:.0f} m from the road of {other}")
    for chief, pos, chief2, pos2, dmin, dmax in t.betweens:
        d = dist(_position_of(sections[chief], pos).xy, _position_of(sections[chief2], pos2).xy)
        if not dmin <= d <= dmax:
            fault("between", f"{chief} line {pos} and {chief2} line {pos2} are {d:.0f} m apart")
    for chief, pos, lo, hi, from_end in t.alongs:
        points = sections[chief]
        index = len(points) - 1 if pos == "last" else pos - 1
        km = (route(points[index:]) if from_end else route(points[:index + 1])) / 1000.0
        if not lo <= km <= hi:
            fault("along", f"{chief}: line {pos} lies {km:.2f} km along its road")


def _check_other_tables(t, sections, others, fault):
    for name, lo, hi, chiefs, other_chiefs in t.aparts:
        if others is None or name not in others:
            fault("apart", f"table {name} unknown")
            continue
        other = others[name]
        mine = [p for c, pts in sections.items() if chiefs is None or c in chiefs for p in pts]
        theirs = [p for c, pts in other.items() if other_chiefs is None or c in other_chiefs for p in pts]
        nearest = min(dist(a.xy, b.xy) for a in mine for b in theirs) / 1000.0
        rounded = round(nearest, _decimals(lo))
        if rounded < float(lo) or (hi is not None and rounded > float(hi)):
            fault("apart", f"the nearest points of {name} lie {nearest:.2f} km away")
        for c, pts in sections.items():
            for oc, opts in other.items():
                if {p.xy for p in pts} & {p.xy for p in opts} or crossings(pts, opts):
                    fault("apart", f"{c} meets the road of {name} {oc}")


# ---- the start and finish markers of the route map

MARKER_REACH = 3000.0
CALIBRATION_SOURCE = "src/generator/route_map/map_calibration.cpp"
_calibration = None


def _single(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def air_calibration(map_name):
    """The map's calibration row of the route map, read from the program's own table."""
    global _calibration
    if _calibration is None:
        import pathlib
        source = pathlib.Path(__file__).resolve().parent.parent.parent / CALIBRATION_SOURCE
        names = {}
        _calibration = {}
        row = re.compile(r'\{(\d+|"[^"]+"), ([-\d.]+)f?, [-\d.]+f?, ([-\d.]+)f?, [-\d.]+f?, (\d+), (-?\d+), (-?\d+),'
                         r'[^}]*\},?\s*(?://\s*(.*))?')
        for m in row.finditer(source.read_text()):
            name = m.group(7).strip() if m.group(1)[0] != '"' else m.group(1).strip('"')
            _calibration[name] = tuple(float(m.group(k)) for k in (2, 3, 4, 5, 6))
    return _calibration[map_name]


def marker_centre(map_name, tx, ty):
    """The centre of a marker's icon, drawn from (tx, ty) of the picture, in map centimetres."""
    fx, fy, origin_rows, x_offset, y_offset = air_calibration(map_name)
    px, py = tx + 700, ty + 155
    x = _single(px * _single(fx))
    y = _single(_single(_single(fy) * origin_rows) - py * _single(fy))
    return round((max(x, 0.0) + x_offset) * 100), round((max(y, 0.0) + y_offset) * 100)


# ---- the rules of a road laid through lattice corners (Darwin)


def _check_turns_beside_keys(t, sections, fault):
    """Beside a key line or a 120.00 line a plain point may let the road run straight on; elsewhere, and where
    it turns there, it turns by 45 degrees (within a degree where a neighbour lies off the grid)."""
    if not t.turns_beside_keys:
        return
    for chief, points in sections.items():
        for a, b, c in zip(points, points[1:], points[2:]):
            beside = [p for p in (a, c) if p.key or inside_120(p, points) or p.pos == len(points)]
            if b.key or inside_120(b, points) or not beside:
                continue
            exact = all(on_grid(*p.xy) for p in (a, b, c))
            turn = _turn(a.xy, b.xy, c.xy)
            if min(turn, abs(turn - 45)) > (1e-6 if exact else 1.0):
                fault("turns", f"{chief}: the road turns by {turn:.1f} degrees at {b.pos}, beside a key line")


def _leg_offsets(corner, step, point, incoming):
    """Metres of a point along a leg of a corner (before it on the incoming leg, after it on the outgoing
    one) and off the leg's line."""
    length = math.hypot(*step)
    ux, uy = step[0] / length, step[1] / length
    vx, vy = (point[0] - corner[0]) / 100.0, (point[1] - corner[1]) / 100.0
    along = vx * ux + vy * uy
    return (-along if incoming else along), abs(vx * uy - vy * ux)


def _check_corners(t, sections, fault):
    if not t.corners:
        return
    first_lo, first_hi, second_lo, second_hi, off_leg, single_within = t.corner_keys
    for chief, points in sections.items():
        keys = [p for p in points if p.key]
        for i, ((cx, cy), numbers, before, after) in enumerate(t.corners):
            corner = (cx * 100, cy * 100)
            where = f"{chief}: corner {cx},{cy}"
            if any(p.xy == corner for p in points):
                fault("corners", f"{where} is a line of the table")
            if max(numbers) > len(keys):
                fault("corners", f"{where}: no key line {max(numbers)}")
                continue
            held = [keys[n - 1] for n in numbers]
            if [k.pos for k in held] != list(range(held[0].pos, held[0].pos + len(held))):
                fault("corners", f"{where}: its key lines do not follow one another")
                continue
            turn = _turn((0, 0), before, (before[0] + after[0], before[1] + after[1]))
            if len(held) == 2:
                if abs(turn - 90) > 1e-6:
                    fault("corners", f"{where}: a pair of key lines stands at a turn of {turn:.0f} degrees")
                for key, incoming, step, lo, hi in ((held[0], True, before, first_lo, first_hi),
                                                    (held[1], False, after, second_lo, second_hi)):
                    along, off = _leg_offsets(corner, step, key.xy, incoming)
                    if not lo <= round(along, 1) <= hi or off > off_leg:
                        fault("corners", f"{where}: key line {key.pos} lies {along:.2f} m along its leg, {off:.2f} m off it")
                if held[0].fields[4] != "2":
                    fault("corners", f"{where}: the first key line of the pair has n {held[0].fields[4]}")
            else:
                if abs(turn - 45) > 1e-6:
                    fault("corners", f"{where}: a single key line stands at a turn of {turn:.0f} degrees")
                if dist(held[0].xy, corner) > single_within:
                    fault("corners", f"{where}: key line {held[0].pos} lies {dist(held[0].xy, corner):.2f} m from it")
            previous = (cx - before[0], cy - before[1])
            following = (cx + after[0], cy + after[1])
            if not (i > 0 and t.corners[i - 1][0] == previous):
                line = points[held[0].pos - 2]
                if line.key or line.xy != (previous[0] * 100, previous[1] * 100):
                    fault("corners", f"{where}: line {line.pos} is not its step before, {previous[0]},{previous[1]}")
            if not (i + 1 < len(t.corners) and t.corners[i + 1][0] == following):
                line = points[held[-1].pos]
                if line.key or line.xy != (following[0] * 100, following[1] * 100):
                    fault("corners", f"{where}: line {line.pos} is not its step after, {following[0]},{following[1]}")


def _check_key_copies(t, sections, fault):
    """Key lines FIRST to LAST of every section: the same n, at the same distance in lines from the first
    point of the shared road, and within the stated metres of each other."""
    if not t.key_copies:
        return
    first, last, within = t.key_copies
    common = common_points(t, sections)
    chiefs = column_chiefs(t)
    keys = {c: [p for p in sections[c] if p.key] for c in chiefs}
    joins = {c: next((p.pos for p in sections[c] if p.xy in common), 0) for c in chiefs}
    for k in range(first, last + 1):
        if any(len(keys[c]) < k for c in chiefs):
            fault("key-copies", f"a section has no key line {k}")
            continue
        copies = [keys[c][k - 1] for c in chiefs]
        if len({p.fields[4] for p in copies}) != 1 or len({p.pos - joins[c] for c, p in zip(chiefs, copies)}) != 1:
            fault("key-copies", f"key line {k} is not at the same place with the same n in every section")
        spread = max(dist(a.xy, b.xy) for a in copies for b in copies)
        if spread > within:
            fault("key-copies", f"the copies of key line {k} lie {spread:.2f} m apart")


def _check_self_clearance(t, sections, fault):
    """A section's road never meets itself but where two legs share a line, and every point line lies at
    least METRES from every leg whose both ends are more than LINES lines away from it."""
    if not t.self_clearance:
        return
    lines_apart, metres = t.self_clearance
    for chief, points in sections.items():
        legs = list(zip(points, points[1:]))
        for i, (a, b) in enumerate(legs):
            for c, d in legs[i + 2:]:
                if legs_meet(a.xy, b.xy, c.xy, d.xy):
                    fault("self-clearance", f"{chief}: the legs from {a.pos} and from {c.pos} meet")
        for p in points:
            for a, b in legs:
                if min(abs(p.pos - a.pos), abs(p.pos - b.pos)) > lines_apart and \
                        _segment_distance(p.xy, a.xy, b.xy) < metres:
                    fault("self-clearance", f"{chief}: line {p.pos} lies "
                                            f"{_segment_distance(p.xy, a.xy, b.xy):.0f} m from the leg from {a.pos}")
