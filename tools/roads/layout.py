"""Laying one road table: the shared road through the fixed points, then the sections cut from it.

Coordinates are whole centimetres. The road grid has its centres at odd multiples of 100 m; a step
along it is 200 m along x, along y or on both at once (45 degrees)."""

import math
import random

from check import on_grid, parse_cm

STEP = 20000
DIRECTIONS = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)]


class LayoutError(Exception):
    pass


class Slot:
    """One point line of one section."""

    def __init__(self, chief, pos, kind, z, grid):
        self.chief, self.pos, self.kind, self.z, self.grid = chief, pos, kind, z, grid
        self.stand_in = False
        self.point = None


def snap(v):
    """The nearest grid centre coordinate."""
    return int(round((v - 10000) / STEP)) * STEP + 10000


def leg_length(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1]) / 100.0


def octile(a, b):
    dx, dy = abs(b[0] - a[0]), abs(b[1] - a[1])
    return (max(dx, dy) + (math.sqrt(2) - 1) * min(dx, dy)) / 100.0


def aligned(a, b):
    dx, dy = abs(b[0] - a[0]), abs(b[1] - a[1])
    return (dx, dy) != (0, 0) and (dx == 0 or dy == 0 or dx == dy)


def corners(a, b):
    """The grid points c with a-c and c-b both along x, y or 45 degrees."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    sx, sy = (dx > 0) - (dx < 0), (dy > 0) - (dy < 0)
    found = []
    m = min(abs(dx), abs(dy))
    if m:
        found.append((a[0] + sx * m, a[1] + sy * m))         # diagonal first
        found.append((b[0] - sx * m, b[1] - sy * m))         # diagonal last
    found.append((a[0] + dx, a[1]))                          # x first
    found.append((a[0], a[1] + dy))                          # y first
    if (abs(dx) + abs(dy)) % (2 * STEP) == 0:                # two diagonals
        u = (dx + dy) // 2
        found.append((a[0] + u, a[1] + u))
        found.append((a[0] + dx - u, a[1] - (dx - u)))
    if aligned(a, b):                                        # a point on the straight between them
        steps = max(abs(dx), abs(dy)) // STEP
        found += [(a[0] + sx * STEP * i, a[1] + sy * STEP * i) for i in range(1, steps)]
    return [c for c in found if c != a and c != b and aligned(a, c) and aligned(c, b)]


class Layout:
    def __init__(self, table, rng):
        self.t = table
        self.rng = rng
        self.slots = {}
        for chief, section in table.sections.items():
            pairs = set()
            for (c, p), z in table.pairs.items():
                if c == chief:
                    pairs.update({p: z, p + 1: z}.items())
            pair_z = dict(pairs)
            for pos in range(1, section.points + 1):
                last = pos == section.points
                if (chief, pos) in table.keys:
                    kind = "key"
                elif last:
                    kind = "last"
                elif pos in pair_z:
                    kind = "pair"
                elif (chief, pos) in table.interior:
                    kind = "interior"
                else:
                    kind = "plain"
                if section.train:
                    z = pair_z.get(pos, "20.00")
                else:
                    z = pair_z.get(pos, "120.00" if kind in ("key", "last", "interior") else "20.00")
                grid = table.grid and (section.train or kind not in ("key", "last"))
                if (chief, pos) in table.offgrid:
                    grid = False
                slot = Slot(chief, pos, kind, z, grid)
                if (chief, pos) in table.layout_stand_in:
                    # laid as a grid point of the road, moved off it once the section is laid
                    slot.grid = slot.stand_in = True
                self.slots[(chief, pos)] = slot
        self._join_same()
        self._fix_points()

    # ---- which point lines are one point of the road

    def _join_same(self):
        parent = {k: k for k in self.slots}

        def find(k):
            while parent[k] != k:
                parent[k] = parent[parent[k]]
                k = parent[k]
            return k

        for chief, a, b, chief2, a2 in self.t.layout_same:
            for i in range(b - a + 1):
                k1, k2 = (chief, a + i), (chief2, a2 + i)
                s1, s2 = self.slots[k1], self.slots[k2]
                if (s1.kind == "key") != (s2.kind == "key") or s1.z != s2.z:
                    raise LayoutError(f"{self.t.name}: {k1} and {k2} cannot be one road point")
                parent[find(k1)] = find(k2)
        self.road = {}
        for k in self.slots:
            self.road.setdefault(find(k), []).append(k)
        self.point_of = {k: find(k) for k in self.slots}
        self.road_point = {}

    def _fix_points(self):
        self.fixed = {}
        for (chief, pos), text in self.t.quotes.items():
            fields = text.split()
            self.fixed[(chief, pos)] = (parse_cm(fields[0]), parse_cm(fields[1]))
        for key, (x, y) in self.t.layout_via.items():
            self.fixed[key] = (parse_cm(x), parse_cm(y))
        for key, point in self.fixed.items():
            root = self.point_of[key]
            if self.slots[key].stand_in:
                point = (snap(point[0]), snap(point[1]))
            if self.slots[key].kind != "key" or self.slots[key].stand_in:
                if self.road_point.get(root, point) != point:
                    raise LayoutError(f"{self.t.name}: {key} is fixed twice differently")
                self.road_point[root] = point
            elif root not in self.road_point:
                self.road_point[root] = point

    # ---- constraints on single points

    def _inside(self, point):
        t = self.t
        if t.bounds:
            xmin, xmax, ymin, ymax = (parse_cm(v) for v in t.bounds)
            if not (xmin <= point[0] <= xmax and ymin <= point[1] <= ymax):
                return False
        if t.layout_box:
            xmin, xmax, ymin, ymax = (v * 100 for v in t.layout_box)
            if not (xmin <= point[0] <= xmax and ymin <= point[1] <= ymax):
                return False
        return True

    def _place_ok(self, key, point):
        if not self._inside(point):
            return False
        chief, pos = key
        for c, p, xmin, xmax, ymin, ymax in self.t.boxes:
            if (c, p) == key:
                x, y = point[0] / 100.0, point[1] / 100.0
                if (xmin is not None and x < xmin) or (xmax is not None and x > xmax) or \
                        (ymin is not None and y < ymin) or (ymax is not None and y > ymax):
                    return False
        for c, p, x, y, within in self.t.nears:
            if (c, p) == key and leg_length(point, (round(x * 100), round(y * 100))) > within:
                return False
        return True

    def _key_copy(self, key, master):
        """A section's own copy of a key point that another section holds: a few decimetres away."""
        limit = 100
        for c, p, x, y, within in self.t.nears:
            if (c, p) == key:
                limit = min(limit, int(within * 100 * 0.9))
        for c, p, xmin, xmax, ymin, ymax in self.t.boxes:
            if (c, p) == key and ymin is not None and ymax is not None:
                limit = min(limit, max(2, int((ymax - ymin) * 100 / 2)))
        for c, p, c2, p2, lo, hi in self.t.betweens:
            if key in ((c, p), (c2, p2)) and hi < 5:
                limit = min(limit, max(2, int(hi * 100 / 2)))
        for _ in range(400):
            point = (master[0] + self.rng.randint(-limit, limit), master[1] + self.rng.randint(-limit, limit))
            if point != master and not on_grid(*point) and self._place_ok(key, point):
                return point
        raise LayoutError(f"{self.t.name}: no place for the copy of key line {key}")

    # ---- laying

    def lay(self):
        for chief in self.t.sections:
            self._lay_section(chief)
        return {chief: [self.slots[(chief, p)].point for p in range(1, s.points + 1)]
                for chief, s in self.t.sections.items()}

    def _known(self, key):
        slot = self.slots[key]
        if slot.point is not None:
            return slot.point
        if key in self.fixed:
            return self.fixed[key]
        root = self.point_of[key]
        if root in self.road_point:
            master = self.road_point[root]
            if slot.stand_in:
                return master
            if slot.kind == "key" and not self.t.sections[key[0]].train:
                return self._key_copy(key, master)
            return master
        return None

    def _lay_section(self, chief):
        points = self.t.sections[chief].points
        for pos in range(1, points + 1):
            slot = self.slots[(chief, pos)]
            slot.point = self._known((chief, pos))
            if slot.stand_in and slot.point is not None:
                slot.point = (snap(slot.point[0]), snap(slot.point[1]))
        if self.slots[(chief, 1)].point is None or self.slots[(chief, points)].point is None:
            raise LayoutError(f"{self.t.name}: section {chief} needs a fixed first and last line")
        gaps, pos = [], 1
        while pos < points:
            nxt = pos + 1
            while self.slots[(chief, nxt)].point is None:
                nxt += 1
            if nxt > pos + 1:
                gaps.append((pos, nxt))
            pos = nxt
        grouped = set()
        for members, total in self._gap_groups(chief, gaps):
            grouped.update(members)
            mins = {i: self._min_length(chief, *gaps[i]) for i in members}
            extra = total - sum(mins.values())
            if extra < 0:
                raise LayoutError(f"{self.t.name}: section {chief} cannot be as short as asked")
            weights = {i: self._freedom(chief, *gaps[i]) * self.rng.uniform(0.6, 1.4) for i in members}
            order = sorted(members, key=lambda i: self._freedom(chief, *gaps[i]))
            laid = 0.0
            for i in order[:-1]:
                self._fill(chief, *gaps[i], mins[i] + extra * weights[i] / sum(weights.values()))
                laid += self._fixed_length(chief, *gaps[i])
            self._fill(chief, *gaps[order[-1]], total - laid)
        for i, gap in enumerate(gaps):
            if i not in grouped:
                self._fill(chief, *gap, None)
        for pos in range(1, points + 1):
            slot = self.slots[(chief, pos)]
            root = self.point_of[(chief, pos)]
            if root not in self.road_point:
                self.road_point[root] = slot.point
        for pos in range(1, points + 1):
            slot = self.slots[(chief, pos)]
            if slot.stand_in:
                quoted = (chief, pos) in self.t.quotes
                slot.point = self.fixed[(chief, pos)] if quoted else self._stand_in_point((chief, pos), slot.point)

    def _stand_in_point(self, key, grid_point):
        """A key line that stands for a grid point: a few decimetres beside it."""
        limit = int((self.t.keys_stand_in or 1.0) * 100 * 0.7)
        for _ in range(400):
            point = (grid_point[0] + self.rng.randint(-limit, limit), grid_point[1] + self.rng.randint(-limit, limit))
            if not on_grid(*point) and self._place_ok(key, point):
                return point
        raise LayoutError(f"{self.t.name}: no place beside the grid for key line {key}")

    def _freedom(self, chief, a, b):
        """How much winding a gap takes: its grid points, little for key lines."""
        return sum(1.0 if self.slots[(chief, p)].grid else 0.15 for p in range(a + 1, b)) + 0.1

    def _min_length(self, chief, a, b):
        pa, pb = self.slots[(chief, a)].point, self.slots[(chief, b)].point
        return octile(pa, pb) if self.t.grid else leg_length(pa, pb)

    def _fixed_length(self, chief, lo, hi):
        total = 0.0
        for pos in range(lo, hi):
            p, q = self.slots[(chief, pos)].point, self.slots[(chief, pos + 1)].point
            if p is not None and q is not None:
                total += leg_length(p, q)
        return total

    def _gap_groups(self, chief, gaps):
        """Groups of gaps with the total length they must have together: the stretches we set, and the
        rest of a section whose length we set. Sections without a length of ours wind naturally."""
        t = self.t
        groups, taken = [], set()
        for c, lo, hi, km in t.layout_stretch:
            if c == chief:
                members = [i for i, (a, b) in enumerate(gaps) if lo <= a and b <= hi]
                groups.append((members, km * 1000.0 - self._fixed_length(chief, lo, hi)))
                taken.update(members)
        if chief in t.layout_length:
            rest = [i for i in range(len(gaps)) if i not in taken]
            total = t.layout_length[chief] * 1000.0 - self._fixed_length(chief, 1, t.sections[chief].points)
            total -= sum(target for _, target in groups)
            groups.append((rest, total))
        return [(members, total) for members, total in groups if members]

    # ---- filling one gap

    def _fill(self, chief, a, b, target):
        slots = [self.slots[(chief, p)] for p in range(a + 1, b)]
        before, after = self.slots[(chief, a)], self.slots[(chief, b)]
        start, end = before.point, after.point
        taken = {self.slots[(chief, p)].point for p in range(1, self.t.sections[chief].points + 1)
                 if self.slots[(chief, p)].point is not None}
        natural = target is None
        if natural:
            target = self._min_length(chief, a, b) * self.rng.uniform(1.02, 1.10) + 50.0
        best, best_score = None, None
        base = leg_length(start, end)
        for shape in range(30):
            harmonics = [self.rng.uniform(-1, 1), self.rng.uniform(-0.6, 0.6), self.rng.uniform(-0.4, 0.4)]
            phase = self.rng.uniform(0, math.pi)
            jitter = [self.rng.uniform(-0.25, 0.25) for _ in slots]
            lo, hi = 0.0, max(400.0, base * 1.5 + (target - base) * 1.5)
            for _ in range(14):
                scale = (lo + hi) / 2
                points = self._construct(before, after, slots, scale, harmonics, phase, jitter)
                if points is None:
                    hi = scale
                    continue
                length = self._path_length(start, points, end)
                score = abs(length - target) + self._penalty(start, points, end, slots, taken)
                if best_score is None or score < best_score:
                    best, best_score = points, score
                if length < target:
                    lo = scale
                else:
                    hi = scale
            if best_score is not None and best_score < (2.0 if not natural else 60.0):
                break
        if best is None or best_score >= 1e6:
            raise LayoutError(f"{self.t.name}: no road between lines {a} and {b} of section {chief}")
        for slot, point in zip(slots, best):
            slot.point = point

    def _path_length(self, start, points, end):
        path = [start] + points + [end]
        return sum(leg_length(p, q) for p, q in zip(path, path[1:]))

    def _penalty(self, start, points, end, slots, taken):
        path = [start] + points + [end]
        penalty = 0.0
        for slot, point in zip(slots, points):
            if not self._place_ok((slot.chief, slot.pos), point):
                return 1e9
        grid_points = [p for s, p in zip(slots, points) if s.grid]
        if len(set(grid_points)) != len(grid_points) or any(p in taken for p in grid_points):
            return 1e9
        for p, q, r in zip(path, path[1:], path[2:]):
            h1 = math.atan2(q[1] - p[1], q[0] - p[0])
            h2 = math.atan2(r[1] - q[1], r[0] - q[0])
            turn = abs(math.degrees(h2 - h1)) % 360
            turn = min(turn, 360 - turn)
            if turn > 135:
                penalty += 150.0
        for p, q in zip(path, path[1:]):
            if leg_length(p, q) > 9000 and self.t.longest_leg:
                penalty += 1e6
        return penalty

    def _construct(self, before, after, slots, scale, harmonics, phase, jitter):
        """Points for `slots` along a winding guide from the line before them to the line after them,
        or None when the rules of the grid cannot be kept."""
        start, end = before.point, after.point
        k = len(slots)
        dx, dy = end[0] - start[0], end[1] - start[1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        # leg weights: a key line close behind another (a stated gap) takes a short leg
        weights = []
        previous = before
        for slot in slots + [after]:
            close = any(c == slot.chief and b == slot.pos and a == previous.pos and hi < 1000
                        for c, a, b, lo, hi in self.t.gaps)
            weights.append(0.1 if close else 1.0)
            previous = slot
        total = sum(weights)
        guides, run = [], 0.0
        for i in range(k):
            run += weights[i]
            u = min(max((run + jitter[i] * weights[i]) / total, 0.02), 0.98)
            bend = (harmonics[0] * math.sin(math.pi * u) + harmonics[1] * math.sin(2 * math.pi * u + phase)
                    + harmonics[2] * math.sin(3 * math.pi * u)) * scale * 100
            guide = (start[0] + dx * u + nx * bend, start[1] + dy * u + ny * bend)
            box = self._box((slots[i].chief, slots[i].pos))
            if box is not None:
                xmin, xmax, ymin, ymax = box
                gx, gy = guide
                gx = gx if xmin is None else max(gx, xmin * 100 + 100)
                gx = gx if xmax is None else min(gx, xmax * 100 - 100)
                gy = gy if ymin is None else max(gy, ymin * 100 + 100)
                gy = gy if ymax is None else min(gy, ymax * 100 - 100)
                guide = (gx, gy)
            guides.append(guide)
        points = [None] * k
        # key points first: they break the grid into chains
        previous_key = (before.pos, start) if before.kind == "key" else None
        for i, slot in enumerate(slots):
            if not slot.grid:
                point = self._free_point((slot.chief, slot.pos), guides[i], previous_key)
                if point is None:
                    return None
                points[i] = point
                previous_key = (slot.pos, point)
            else:
                previous_key = None
        i = 0
        while i < k:
            if not slots[i].grid:
                i += 1
                continue
            j = i
            while j < k and slots[j].grid:
                j += 1
            left = points[i - 1] if i > 0 else start
            right = points[j] if j < k else end
            left_slot = slots[i - 1] if i > 0 else before
            right_slot = slots[j] if j < k else after
            chain = self._chain(left, left_slot, right, right_slot, guides[i:j], slots[i:j])
            if chain is None:
                return None
            points[i:j] = chain
            i = j
        return points

    def _box(self, key):
        for c, p, xmin, xmax, ymin, ymax in self.t.boxes:
            if (c, p) == key:
                return xmin, xmax, ymin, ymax
        return None

    def _free_point(self, key, guide, previous_key):
        """A key point (off the grid) near its guide, inside its stated place, at its stated distance
        from the key line before it."""
        for c, a, b, lo, hi in self.t.gaps:
            if previous_key and c == key[0] and b == key[1] and a == previous_key[0]:
                base = previous_key[1]
                heading = math.atan2(guide[1] - base[1], guide[0] - base[0])
                for attempt in range(200):
                    spread = 1.2 if attempt < 60 else math.pi
                    angle = heading + self.rng.uniform(-spread, spread)
                    d = self.rng.uniform(lo, hi) * 100
                    point = (int(round(base[0] + d * math.cos(angle))), int(round(base[1] + d * math.sin(angle))))
                    if not on_grid(*point) and self._place_ok(key, point):
                        return point
                return None
        box = self._box(key)
        for attempt in range(60):
            point = (int(round(guide[0])) + self.rng.randint(-300, 300),
                     int(round(guide[1])) + self.rng.randint(-300, 300))
            if box is not None and attempt >= 20:
                xmin, xmax, ymin, ymax = (v if v is not None else d for v, d in
                                          zip(box, (guide[0] / 100 - 50, guide[0] / 100 + 50,
                                                    guide[1] / 100 - 50, guide[1] / 100 + 50)))
                point = (int(self.rng.uniform(xmin, xmax) * 100), int(self.rng.uniform(ymin, ymax) * 100))
            if not on_grid(*point) and self._place_ok(key, point):
                return point
        return None

    def _chain(self, left, left_slot, right, right_slot, guides, slots):
        """Grid points for a run of grid slots between two neighbours: every leg between two grid
        points along x, y or 45 degrees, a negative pair one or two steps long."""
        def pair(s1, s2):
            return s1.kind == "pair" and s2.kind == "pair" and s1.z == s2.z

        m = len(guides)
        chain = []
        current = left if left_slot.grid else None
        for i in range(m):
            g = guides[i]
            previous = slots[i - 1] if i > 0 else left_slot
            pair_leg = pair(previous, slots[i])
            if i == m - 1 and right_slot.grid:
                if current is None:
                    options = [(right[0] + dx * s * STEP, right[1] + dy * s * STEP)
                               for dx, dy in DIRECTIONS for s in range(1, 8)]
                else:
                    options = corners(current, right)
                    if pair_leg:
                        options = [c for c in options if leg_length(current, c) <= 566]
                if pair(slots[i], right_slot):
                    options = [c for c in options if leg_length(c, right) <= 566]
                if not options:
                    return None
                point = min(options, key=lambda c: (c[0] - g[0]) ** 2 + (c[1] - g[1]) ** 2)
            elif current is None:
                point = (snap(g[0]), snap(g[1]))
            else:
                vx, vy = g[0] - current[0], g[1] - current[1]
                best = None
                for ddx, ddy in DIRECTIONS:
                    projection = (vx * ddx + vy * ddy) / math.hypot(ddx, ddy)
                    steps = max(1, int(round(projection / (math.hypot(ddx, ddy) * STEP))))
                    if pair_leg:
                        steps = min(steps, 2)
                    candidate = (current[0] + ddx * steps * STEP, current[1] + ddy * steps * STEP)
                    miss = (candidate[0] - g[0]) ** 2 + (candidate[1] - g[1]) ** 2
                    if best is None or miss < best[0]:
                        best = (miss, candidate)
                point = best[1]
            if point == current:
                return None
            chain.append(point)
            current = point
        if right_slot.grid and chain and not aligned(chain[-1], right):
            return None
        return chain
