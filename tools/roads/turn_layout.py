"""Laying a road that turns by exactly 45 degrees at every plain point between two plain points.

A seeded depth-first search walks each section from its first line to its last: a fixed line is taken as
it stands, a free grid line is tried at the grid points that keep every local rule (legs along x, y or at
45 degrees, the 45-degree turn, straight negative runs, the step range), nearest first to a point aimed at
the next fixed line. Where a section must reach the shared road after a stated route length (`approach`),
the search steers to that length, and the approaches of all sections are laid together first, so that
every column can reach the point where they join."""

import math

from check import on_grid
from layout import DIRECTIONS, STEP, Layout, LayoutError, leg_length

FREE_REACH = 5          # grid steps around a key line where the plain point after it may lie
DEFAULT_MOST_STEPS = 25  # grid steps along an axis on one leg, where the rules state no range
NODE_BUDGET = 100000


def direction_of(a, b):
    """The index in DIRECTIONS of the leg a-b, or None where it is not along x, y or 45 degrees."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    if (dx, dy) == (0, 0) or not (dx == 0 or dy == 0 or abs(dx) == abs(dy)):
        return None
    return DIRECTIONS.index(((dx > 0) - (dx < 0), (dy > 0) - (dy < 0)))


def heading(a, b):
    return math.atan2(b[1] - a[1], b[0] - a[0])


def turn_degrees(a, b, c):
    d = abs(math.degrees(heading(b, c) - heading(a, b))) % 360
    return min(d, 360 - d)


class TurnLayout(Layout):
    def __init__(self, table, rng):
        super().__init__(table, rng)
        self.sharing = {}  # road point -> the sections that hold it
        for key, root in self.point_of.items():
            self.sharing.setdefault(root, set()).add(key[0])
        self.used = {chief: {} for chief in table.sections}  # grid point -> count, per section
        for root, point in self.road_point.items():
            if on_grid(*point):
                for c in self.sharing[root]:
                    self.used[c][point] = self.used[c].get(point, 0) + 1
        self.out_dirs = {}  # road point -> the directions the road may leave it in
        self.nodes = 0
        if table.steps:
            self.least_steps = max(1, int(table.steps[0] * 100) // STEP)
            self.most_steps = int(table.steps[1] * 100) // STEP
        else:
            self.least_steps, self.most_steps = 1, DEFAULT_MOST_STEPS

    # ---- points and their kinds

    def point(self, chief, pos):
        key = (chief, pos)
        if key not in self.slots:
            return None
        slot = self.slots[key]
        if slot.point is not None:
            return slot.point
        if key in self.fixed:
            return self.fixed[key]
        return self.road_point.get(self.point_of[key])

    def _set(self, chief, pos, point):
        root = self.point_of[(chief, pos)]
        self.road_point[root] = point
        for c in self.sharing[root]:
            self.used[c][point] = self.used[c].get(point, 0) + 1

    def _unset(self, chief, pos, point):
        root = self.point_of[(chief, pos)]
        del self.road_point[root]
        for c in self.sharing[root]:
            self.used[c][point] -= 1
            if not self.used[c][point]:
                del self.used[c][point]

    def _placed_by_rules(self, chief, pos):
        """Whether the rules place this line (quoted, or a point we place with `layout via`)."""
        return any(self.point_of[k] == self.point_of[(chief, pos)] for k in self.fixed)

    def _negative(self, chief, pos):
        return self.slots[(chief, pos)].z.startswith("-")

    def _plainish(self, chief, pos):
        """A line the turn rule looks at: neither a key line, nor the last line, nor a 120.00 line inside."""
        slot = self.slots[(chief, pos)]
        return slot.kind not in ("key", "last", "interior")

    # ---- the local rules

    def _turn_rule_at(self, chief, pos):
        """Whether the road must turn by 45 degrees at line pos."""
        points = self.t.sections[chief].points
        if pos <= 1 or pos >= points:
            return False
        if not all(self._plainish(chief, p) for p in (pos - 1, pos, pos + 1)) or pos + 1 == points:
            return False
        return not any(self._negative(chief, p) for p in (pos - 1, pos, pos + 1))

    def _run_of(self, chief, pos):
        """The first line of the negative run that line pos belongs to, or None."""
        if not self._negative(chief, pos):
            return None
        z = self.slots[(chief, pos)].z
        return pos if (chief, pos + 1) in self.slots and self.slots[(chief, pos + 1)].z == z else pos - 1

    def _legs_ok(self, chief, pos):
        """The rules of the legs and turns that involve line pos, wherever their points are known."""
        here = self.point(chief, pos)
        for a in (pos - 1, pos):
            p, q = self.point(chief, a), self.point(chief, a + 1)
            if p is None or q is None:
                continue
            if on_grid(*p) and on_grid(*q):
                if direction_of(p, q) is None:
                    return False
                for delta in (abs(q[0] - p[0]), abs(q[1] - p[1])):
                    if delta and not self.least_steps <= delta // STEP <= self.most_steps:
                        return False
            elif leg_length(p, q) < 100 and "plain" in (self.slots[(chief, a)].kind, self.slots[(chief, a + 1)].kind) \
                    and not (self._placed_by_rules(chief, a) and self._placed_by_rules(chief, a + 1)):
                return False  # a plain point we choose right beside a key line
        for b in (pos - 1, pos, pos + 1):
            a, c = self.point(chief, b - 1), self.point(chief, b + 1)
            mid = self.point(chief, b)
            if a is None or c is None or mid is None:
                continue
            angle = turn_degrees(a, mid, c)
            if self._turn_rule_at(chief, b):
                if abs(angle - 45) > 1e-6:
                    return False
            elif self.t.turns_beside_keys and self._plainish(chief, b):
                if min(angle, abs(angle - 45)) > 1.0:
                    return False  # beside a key line: straight on or 45 degrees
            elif angle > 135:
                return False
        if self.t.runs_straight:
            for p in range(pos - 2, pos + 2):
                if (chief, p) in self.slots and self._run_of(chief, p) == p and not self._run_straight(chief, p):
                    return False
        root = self.point_of[(chief, pos)]
        following = self.point(chief, pos + 1)
        if root in self.out_dirs and following is not None and here is not None:
            if direction_of(here, following) not in self.out_dirs[root]:
                return False
        previous = self.point(chief, pos - 1)
        if previous is not None and here is not None:
            before = self.point_of[(chief, pos - 1)]
            if before in self.out_dirs and direction_of(previous, here) not in self.out_dirs[before]:
                return False
        return True

    def _run_straight(self, chief, first):
        """The steps into a negative run, through it and out of it have one direction (nearly so beside a
        line off the grid)."""
        r1, r2 = self.point(chief, first), self.point(chief, first + 1)
        if r1 is None or r2 is None:
            return True
        along = heading(r1, r2)
        for a, b in ((first - 1, first), (first + 1, first + 2)):
            p, q = self.point(chief, a), self.point(chief, b)
            if p is None or q is None:
                continue
            if on_grid(*p) and on_grid(*q):
                if direction_of(p, q) != direction_of(r1, r2):
                    return False
            elif abs(math.degrees(heading(p, q) - along)) % 360 > 1.0:
                return False
        return True

    def _free(self, chief, pos):
        return self.point(chief, pos) is None

    def _fits(self, chief, pos, point):
        if not self._place_ok((chief, pos), point):
            return False
        if self.slots[(chief, pos)].grid and not on_grid(*point):
            return False
        root = self.point_of[(chief, pos)]
        return not any(point in self.used[c] for c in self.sharing[root])

    # ---- the search

    def _next_known(self, chief, pos):
        points = self.t.sections[chief].points
        for p in range(pos, points + 1):
            q = self.point(chief, p)
            if q is not None:
                return p, q
        return None

    def _candidates(self, chief, pos):
        previous = self.point(chief, pos - 1)
        ahead = self._next_known(chief, pos + 1)
        if ahead:
            target_pos, target = ahead
            share = 1.0 / (target_pos - pos + 1)
            aim = (previous[0] + (target[0] - previous[0]) * share, previous[1] + (target[1] - previous[1]) * share)
        else:
            aim = previous
        wobble = STEP * self.rng.uniform(0.0, 1.5)
        angle = self.rng.uniform(0, 2 * math.pi)
        aim = (aim[0] + wobble * math.cos(angle), aim[1] + wobble * math.sin(angle))
        found = []
        if on_grid(*previous):
            dirs = range(8)
            before = self.point(chief, pos - 2)
            if self._turn_rule_at(chief, pos - 1) and before is not None:
                d = direction_of(before, previous)
                dirs = [(d + 1) % 8, (d - 1) % 8]
            elif self._negative(chief, pos - 1) and before is not None and self._negative(chief, pos - 2):
                dirs = [direction_of(before, previous)]
            for d in dirs:
                dx, dy = DIRECTIONS[d]
                for s in range(self.least_steps, self.most_steps + 1):
                    found.append((previous[0] + dx * s * STEP, previous[1] + dy * s * STEP))
        else:
            cx, cy = int(round((previous[0] - 10000) / STEP)), int(round((previous[1] - 10000) / STEP))
            for i in range(cx - FREE_REACH, cx + FREE_REACH + 1):
                for j in range(cy - FREE_REACH, cy + FREE_REACH + 1):
                    found.append((i * STEP + 10000, j * STEP + 10000))
        found.sort(key=lambda q: math.hypot(q[0] - aim[0], q[1] - aim[1]) * self.rng.uniform(1.0, 1.3))
        return found

    def _walk(self, chief, pos, last, length, target, within):
        """Lays the lines pos to `last` of a section (the line before pos known) and yields each time all
        are laid: once per way found, the lines staying laid until the caller goes on."""
        self.nodes += 1
        if self.nodes > NODE_BUDGET:
            raise LayoutError(f"{self.t.name}: the search for section {chief} took too long")
        if pos > last:
            if target is None or abs(length - target) <= within:
                yield
            return
        previous = self.point(chief, pos - 1)
        end = self.point(chief, last)
        known = self.point(chief, pos)
        if known is not None:
            total = length + leg_length(previous, known)
            if self._legs_ok(chief, pos) and self._within_reach(total, known, end, target, within, pos, last):
                yield from self._walk(chief, pos + 1, last, total, target, within)
            return
        for point in self._candidates(chief, pos):
            if not self._fits(chief, pos, point):
                continue
            total = length + leg_length(previous, point)
            if not self._within_reach(total, point, end, target, within, pos, last):
                continue
            self._set(chief, pos, point)
            if self._legs_ok(chief, pos):
                yield from self._walk(chief, pos + 1, last, total, target, within)
            self._unset(chief, pos, point)

    def _within_reach(self, total, point, end, target, within, pos, last):
        if target is None:
            return True
        if end is not None and pos < last:
            return total + leg_length(point, end) <= target + within
        return total <= target + within

    # ---- laying the table

    def lay(self):
        self._lay_approaches(0)
        for chief, section in self.t.sections.items():
            if not any(True for _ in self._first(self._walk(chief, 2, section.points, 0.0, None, 0))):
                raise LayoutError(f"{self.t.name}: no road for section {chief}")
            for pos in range(1, section.points + 1):
                self.slots[(chief, pos)].point = self.point(chief, pos)
        return {chief: [self.slots[(chief, p)].point for p in range(1, s.points + 1)]
                for chief, s in self.t.sections.items()}

    @staticmethod
    def _first(walk):
        for _ in walk:
            yield
            return

    def _lay_approaches(self, index):
        approaches = self.t.approaches
        if index == len(approaches):
            if approaches and not self._join_directions():
                return False
            return True
        chief, pos, metres, within = approaches[index]
        for _ in self._walk(chief, 2, pos, 0.0, metres, within):
            if self._lay_approaches(index + 1):
                return True
        if index == 0:
            raise LayoutError(f"{self.t.name}: the columns cannot reach the road after the stated routes")
        return False

    def _join_directions(self):
        """The directions in which the road may leave the joining point: a 45-degree turn from every column
        that reaches it from a plain point."""
        chief, pos, _, _ = self.t.approaches[0]
        root = self.point_of[(chief, pos)]
        allowed = set(range(8))
        for c, p, _, _ in self.t.approaches:
            if self._turn_rule_at(c, p):
                d = direction_of(self.point(c, p - 1), self.point(c, p))
                if d is None:
                    return False
                allowed &= {(d + 1) % 8, (d - 1) % 8}
        if not allowed:
            return False
        self.out_dirs[root] = allowed
        return True
