#!/usr/bin/python3
"""Water and steam property tables of the settings model, generated from IAPWS-IF97.

Needs only Python 3 (the formulation is in if97.py beside this script). The build never runs it: the
tables are written once and kept.

    python3 tools/steam_tables/make_steam_tables.py              # check the accuracy, write nothing
    python3 tools/steam_tables/make_steam_tables.py --write      # and write both outputs
    python3 tools/steam_tables/make_steam_tables.py --committed  # check the tables the model holds

The tests run the last form (tests/CMakeLists.txt): it reads the tables back from the model's source and
checks them by the same sweep, so that what the model interpolates stays checked against IF97.

It writes model/steam/steam_tables.cpp (the tables the model interpolates) and
tests/model/steam/if97_reference.h (IF97 values for the tests: the saturation lines, and states between
the grid points, where the interpolation is worst, so the tests need no Python).

Every table is a run of grid points over a scaled coordinate that starts at 0, in segments of constant
step. The model interpolates linearly between grid points (see model/steam/steam_lookup.cpp); this
script mirrors that interpolation and checks the result against IF97 on a dense sweep between the grid
points before it writes anything.

Two-dimensional tables hold one curve over temperature per pressure row. A curve runs over the distance
of the temperature from the row's reference temperature (above it for steam, below it for water). The
reference is taken beyond the saturation line of the neighbouring row: a steam row starts just below the
saturation temperature of the row below it, a water row just above that of the row above it, with the
IF97 equations of regions 1 and 2 continued into the metastable states there. So between two rows both
curves hold values right up to the saturation line, and no curve is cut off where the interpolation
needs it.

The grids are laid out from the curvature of each property: where linear interpolation of a step s
errs by about s^2/8 times the second derivative, the step is the largest power of two that keeps that
within the table's share of the tolerance, and it only grows along a grid, so that a grid has few
segments (the lookup walks them) and is dense only near the saturation line and at high pressure.
"""

import argparse
import bisect
import math
import multiprocessing
import os
import re
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import if97  # noqa: E402

GAS_CONSTANT_INVERSE = 0.0021667157  # the literal of the steam density function, kg K / J

# Range that the applications allow (metric 49.999 kPa to 16,529.2 kPa absolute, imperial 0.5 to 163
# atm; 0 to 800 degrees C, 32 to 1472 degrees F), with a little room beyond the upper pressure.
P_MIN = 49999.0
P_MAX = 16529200.0
T_MIN = 273.15
T_MAX = 1073.15
P_TABLE_END = 16.6e6

# What the interpolated functions must meet wherever the temperature is at least SATURATION_MARGIN from
# the saturation line.
T_SAT_TOLERANCE = 0.001      # K
P_SAT_TOLERANCE = 1e-5       # relative
DENSITY_TOLERANCE = 1e-5     # relative
ENTHALPY_TOLERANCE = 0.05    # kJ/kg
SATURATION_MARGIN = 0.5      # K

# Share of the tolerance that the grids are laid out for: one share for the interpolation along a
# curve, one across the rows; the rest is room for the float values and the sweep between them.
GRID_SHARE = 0.45
# The saturation lines are small tables: they keep to a tenth of their tolerance.
LINE_SHARE = 0.1

# A steam row starts this far below the saturation temperature of the row beneath it (a water row this
# far above that of the row above it), so that states on the saturation line still interpolate.
REFERENCE_MARGIN = 0.5

# Power-of-two steps, exact in binary, so that grid points add up without rounding.
STEPS = [2.0 ** k for k in range(-6, 7)]
# A grid over pressure has at most MAX_SEGMENTS segments, a curve over temperature at most CURVE_SEGMENTS
# and a saturation line at most LINE_SEGMENTS (a lookup passes them by one comparison each: once for the
# rows, once for each of two curves).
MAX_SEGMENTS = 8
CURVE_SEGMENTS = 8
LINE_SEGMENTS = 3


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def tsat(p):
    return if97.saturation_temperature(p)


def psat(t):
    return if97.saturation_pressure(t)


# Reference conditions are mostly set near the atmosphere's pressure and at 0 or 20 degrees C, and the
# screens show their water density to a tenth of a gram per cubic metre: up to 1 MPa the water rows lie
# at most 100 kPa apart (the scaled coordinate, up to 20, in steps of at most 2), and every water row's
# reference temperature lies a grid point above 0 degrees C, so that 0 degrees C is read from the grid
# points themselves.
ROW_STEP_CAP_NEAR_ATMOSPHERE = (20.0, 2.0)
WATER_REFERENCE_SHIFTS = (0.0, 4.0, 8.0)

# The tables: number -> how the model reaches it (the scaling of its coordinate), what it holds and
# how far it reaches. Saturation tables run over pressure (tsat) or temperature (psat); the others over
# pressure, with a curve over temperature per row.
TABLES = {
    9: dict(kind="tsat", origin=50000.0, factor=0.0005, end=475.0),
    10: dict(kind="tsat", origin=1000000.0, factor=0.00005, end=800.0),
    7: dict(kind="psat", origin=354.15, factor=5.0, end=345.0),
    8: dict(kind="psat", origin=423.15, factor=5.0, end=1115.0),   # to 646.15 K, near the critical point
    0: dict(kind="steam_c", origin=50000.0, factor=0.00002, end=59.0),
    1: dict(kind="steam_u", origin=3000000.0, factor=0.00001, end=(P_TABLE_END - 3e6) * 1e-5),
    2: dict(kind="steam_h", origin=50000.0, factor=0.00001, end=(P_TABLE_END - 5e4) * 1e-5),
    4: dict(kind="water_rho", origin=50000.0, factor=0.00002, end=(P_TABLE_END - 5e4) * 2e-5,
            row_step_cap=ROW_STEP_CAP_NEAR_ATMOSPHERE),
    5: dict(kind="water_h", origin=50000.0, factor=0.00002, end=(P_TABLE_END - 5e4) * 2e-5,
            row_step_cap=ROW_STEP_CAP_NEAR_ATMOSPHERE),
}


def steam_c(p, t):
    rho = if97.region2(p, t)[0]
    return rho * t / (p * GAS_CONSTANT_INVERSE)


def steam_u(p, t):
    c = steam_c(p, t)
    return math.log(c) ** (1.0 / 16.0) if c > 1.0 else 0.0


# Each property, and how an error in it counts against its tolerance (a weight at a value).
PROPERTY = {
    "steam_c": (steam_c, lambda v: 1.0 / (v * DENSITY_TOLERANCE)),
    # c = exp(u^16): a change du changes c by 16 u^15 du relative.
    "steam_u": (steam_u, lambda v: 16.0 * v ** 15 / DENSITY_TOLERANCE),
    "steam_h": (lambda p, t: if97.region2(p, t)[1], lambda v: 1.0 / ENTHALPY_TOLERANCE),
    "water_rho": (lambda p, t: if97.region1(p, t)[0], lambda v: 1.0 / (v * DENSITY_TOLERANCE)),
    "water_h": (lambda p, t: if97.region1(p, t)[1], lambda v: 1.0 / ENTHALPY_TOLERANCE),
    "tsat": (None, lambda v: 1.0 / T_SAT_TOLERANCE),
    "psat": (None, lambda v: 1.0 / (v * P_SAT_TOLERANCE)),
}


class Axis:
    """Grid points over a scaled coordinate from 0, in segments of constant step."""

    def __init__(self, segments):
        self.segments = segments
        self.points = [0.0]
        self.starts = []   # coordinate and index of each segment's first point
        self.firsts = []
        start = 0.0
        for step, steps in segments:
            self.starts.append(start)
            self.firsts.append(len(self.points) - 1)
            for j in range(1, steps + 1):
                self.points.append(start + j * step)
            start += steps * step

    def locate(self, x, count):
        """Mirror of the model's search: (index of the left point, x0, x1, clamped x)."""
        s = 0
        if x > 0.0:
            s = len(self.segments) - 1
            while not x > self.starts[s]:
                s -= 1
        else:
            x = 0.0
        while self.firsts[s] >= count - 1:
            s -= 1
        step, steps = self.segments[s]
        base, start = self.firsts[s], self.starts[s]
        available = min(steps, count - 1 - base)
        end = start + available * step
        if x > end:
            x = end
        j = int((x - start) * (1.0 / step))
        j = max(0, min(j, max(available - 1, 0)))
        x0 = start + j * step
        return base + j, x0, x0 + step, x

    def points_to(self, distance):
        """Number of points from 0 until a point reaches the distance."""
        for i, x in enumerate(self.points):
            if x >= distance - 1e-9:
                return i + 1
        raise AssertionError("axis too short for %g" % distance)


def lay_out(required, end, most=MAX_SEGMENTS):
    """Segments from 0 to at least `end` whose step never exceeds required(x) (a list of (x, step))
    anywhere within it: at each point the largest power of two that the requirement allows up to the
    next point; then neighbouring segments are joined at the smaller step until few are left."""
    xs = [x for x, _ in required]
    ss = [s for _, s in required]

    def allowed(lo, hi):
        lo_k = max(0, bisect.bisect_right(xs, lo) - 1)
        hi_k = min(len(xs), bisect.bisect_left(xs, hi) + 1)
        return min(ss[lo_k:hi_k])

    steps = []
    x = 0.0
    while x < end - 1e-9:
        step = STEPS[0]
        for s in STEPS:
            if s <= allowed(x, x + s):
                step = s
        steps.append(step)
        x += step
    segments = []
    for step in steps:
        if segments and segments[-1][0] == step:
            segments[-1][1] += 1
        else:
            segments.append([step, 1])
    # Too many segments: join the two neighbours whose joining at the smaller step costs fewest points.
    while len(segments) > most:
        def cost(k):
            (a, m), (b, n) = segments[k], segments[k + 1]
            return m * (a / b - 1) if a > b else n * (b / a - 1)
        k = min(range(len(segments) - 1), key=cost)
        (a, m), (b, n) = segments[k], segments[k + 1]
        step = min(a, b)
        segments[k:k + 2] = [[step, int(round(m * a / step + n * b / step))]]
        joined = []
        for seg in segments:
            if joined and joined[-1][0] == seg[0]:
                joined[-1][1] += seg[1]
            else:
                joined.append(seg)
        segments = joined
    return [tuple(seg) for seg in segments]


def curvature(f, x, h):
    return (f(x + h) - 2.0 * f(x) + f(x - h)) / (h * h)


def sample(lo, hi, n):
    return [lo + (hi - lo) * k / (n - 1) for k in range(n)]


class Table:
    def __init__(self, number, shape, committed=None):
        """Laid out and filled from IF97, or, given `committed` (segments, curve segments, rows and values
        read from the model's source), as the model holds it."""
        self.number = number
        self.kind = shape["kind"]
        self.origin = shape["origin"]
        self.factor = shape["factor"]
        self.end = shape["end"]
        self.share = shape.get("share", GRID_SHARE)
        self.row_step_cap = shape.get("row_step_cap")
        self.steam = self.kind.startswith("steam")
        self.two_dimensional = self.function is not None
        if committed:
            self.axis = Axis(committed["grid"])
            self.values = committed["values"]
            if self.two_dimensional:
                self.curve_axis = Axis(committed["curve_grid"])
                self.rows = committed["rows"]
        elif self.two_dimensional:
            self.build_two_dimensional()
        else:
            self.build_line()

    @property
    def function(self):
        return PROPERTY[self.kind][0]

    @property
    def weight(self):
        return PROPERTY[self.kind][1]

    def physical(self, x):
        return self.origin + x / self.factor

    # One-dimensional: a saturation line.
    def line(self, x):
        v = self.physical(x)
        return tsat(v) if self.kind == "tsat" else psat(v)

    def build_line(self):
        required = []
        for x in sample(0.0, self.end, 2000):
            h = min(0.05, self.end * 1e-4)
            k = abs(curvature(self.line, max(x, h), h)) * self.weight(self.line(x))
            required.append((x, math.sqrt(8.0 * LINE_SHARE / max(k, 1e-30))))
        self.axis = Axis(lay_out(required, self.end, LINE_SEGMENTS))
        self.values = [f32(self.line(x)) for x in self.axis.points]

    # Two-dimensional: rows over pressure, a curve over temperature in each.
    def valid_temperatures(self, p, n):
        ts = tsat(p)
        if self.steam:
            return sample(min(ts + SATURATION_MARGIN, T_MAX), T_MAX, n)
        return sample(T_MIN, max(ts - SATURATION_MARGIN, T_MIN), n)

    def build_two_dimensional(self):
        f = self.function
        # Across the rows: the curvature over the scaled pressure at fixed temperatures of the states.
        required = []
        h = 0.02
        for x in sample(h, self.end, 400):
            p = self.physical(x)
            worst = 0.0
            for t in self.valid_temperatures(p, 60):
                g = (lambda X, t=t: f(self.physical(X), t))
                worst = max(worst, abs(curvature(g, x, h)) * self.weight(f(p, t)))
            step = math.sqrt(8.0 * self.share / max(worst, 1e-30))
            if self.row_step_cap and x <= self.row_step_cap[0] + self.row_step_cap[1]:
                step = min(step, self.row_step_cap[1])
            required.append((x, step))
        self.axis = Axis(lay_out(required, self.end))
        pressures = [self.physical(x) for x in self.axis.points]
        references = [self.first_reference(pressures, i) for i in range(len(pressures))]
        # Along the curves: the curvature over temperature in the rows as they will be, from their
        # reference temperatures on (a water row's may still move up to the next grid point, by at most
        # the largest of WATER_REFERENCE_SHIFTS), in a sample of the rows.
        n = len(pressures)
        rows = sorted(set([0, 1, 2, n - 3, n - 2, n - 1] + [round(k * (n - 1) / 30) for k in range(31)]))
        shifts = (0.0,) if self.steam else WATER_REFERENCE_SHIFTS
        distances = ([0.1 * k for k in range(1, 100)] + [10.0 + 0.5 * k for k in range(180)] +
                     [100.0 + 4.0 * k for k in range(200)])
        required = []
        for d in distances:
            worst = 0.0
            for i in rows:
                for shift in shifts:
                    t = references[i] + d if self.steam else references[i] + shift - d
                    if not (T_MIN - 1.0 <= t <= T_MAX + 1.0):
                        continue
                    lo, mid, hi = (f(pressures[i], t + k * 0.05) for k in (-1, 0, 1))
                    worst = max(worst, abs(lo - 2.0 * mid + hi) / 0.0025 * self.weight(mid))
            required.append((d, math.sqrt(8.0 * self.share / max(worst, 1e-30))))
        longest = max(T_MAX - r if self.steam else r + max(shifts) - T_MIN for r in references)
        self.curve_axis = Axis(lay_out([r for r in required if r[0] <= longest + 50], longest + 10,
                                       CURVE_SEGMENTS))
        self.rows = []  # (reference temperature, first value, count)
        self.values = []
        for p, reference in zip(pressures, references):
            if self.steam:
                count = self.curve_axis.points_to(T_MAX - reference)
            else:
                # 0 degrees C on a grid point of the curve.
                reference = T_MIN + self.curve_axis.points[self.curve_axis.points_to(reference - T_MIN) - 1]
                count = self.curve_axis.points_to(reference - T_MIN)
            reference = f32(reference)
            sign = 1.0 if self.steam else -1.0
            curve = [f32(f(p, reference + sign * d)) for d in self.curve_axis.points[:count]]
            self.rows.append((reference, len(self.values), count))
            self.values.extend(curve)

    def first_reference(self, pressures, i):
        """A row's reference temperature: beyond the saturation line of the neighbouring row."""
        if self.steam:
            return tsat(pressures[max(i - 1, 0)]) - REFERENCE_MARGIN
        return tsat(pressures[min(i + 1, len(pressures) - 1)]) + REFERENCE_MARGIN

    def lookup(self, x, t=None):
        if not self.two_dimensional:
            return interpolate(self.axis, self.values, x, len(self.values))
        i, x0, x1, x = self.axis.locate(x, len(self.rows))
        ys = []
        for reference, first, count in (self.rows[i], self.rows[i + 1]):
            d = t - reference if self.steam else reference - t
            ys.append(interpolate(self.curve_axis, self.values[first:first + count], d, count))
        return ((x - x0) * ys[1] + (x1 - x) * ys[0]) * (1.0 / (x1 - x0))

    def size(self):
        """Bytes of the table in the model: values, segments and rows."""
        n = 4 * len(self.values) + 20 * len(self.axis.segments)
        if self.two_dimensional:
            n += 20 * len(self.curve_axis.segments) + 12 * len(self.rows)
        return n


def interpolate(axis, values, x, count):
    if count <= 1:
        return values[0]
    i, x0, x1, x = axis.locate(x, count)
    step = x1 - x0
    return ((x - x0) * values[i + 1] + (x1 - x) * values[i]) * (1.0 / step)


def build_one(item):
    number, shape = item
    return number, Table(number, shape)


def build(jobs):
    with multiprocessing.Pool(jobs) as pool:
        return dict(pool.map(build_one, sorted(TABLES.items(), key=lambda kv: -len(kv[1]))))


def read_committed(path):
    """The tables as write_tables wrote them into the model's source."""
    with open(path) as f:
        text = f.read()
    number = r"(-?[0-9.eE+-]+)f?"

    def segments(name):
        found = re.search(r"constexpr auto %s = steam_grid\(\{(.*)\}\);" % name, text)
        return [(float(step), int(steps)) for step, steps in re.findall(r"\{%s, (\d+)\}" % number, found.group(1))]

    def block(declaration):
        return re.search(re.escape(declaration) + r"\[\] = \{\n(.*?)\n\};", text, re.S).group(1)

    tables = {}
    for n, shape in TABLES.items():
        committed = {"grid": segments("grid_%d" % n),
                     "values": [float(v) for v in re.findall(number, block("constexpr float values_%d" % n))]}
        if PROPERTY[shape["kind"]][0] is not None:
            committed["curve_grid"] = segments("curve_grid_%d" % n)
            committed["rows"] = [(float(r), int(first), int(count)) for r, first, count in
                                 re.findall(r"\{%s, (\d+), (\d+)\}" % number, block("constexpr steam_row rows_%d" % n))]
        tables[n] = Table(n, shape, committed)
    return tables


# Mirrors of the model's six property functions.
def saturation_temperature(tables, p):
    if p < 1000000.0:
        return tables[9].lookup((p - 50000.0) * 0.0005)
    return tables[10].lookup((p - 1000000.0) * 0.00005)


def saturation_pressure(tables, t):
    if t < 423.15:
        return tables[7].lookup((t - 354.15) * 5.0)
    return tables[8].lookup((t - 423.15) * 5.0)


def steam_density(tables, p, t):
    if p < 3000000.0:
        c = tables[0].lookup((p - 50000.0) * 0.00002, t)
    else:
        c = math.exp(tables[1].lookup((p - 3000000.0) * 0.00001, t) ** 16)
    return p * c * GAS_CONSTANT_INVERSE / t


def steam_enthalpy(tables, p, t):
    return tables[2].lookup((p - 50000.0) * 0.00001, t)


def water_density(tables, p, t):
    return tables[4].lookup((p - 50000.0) * 0.00002, t)


def water_enthalpy(tables, p, t):
    return tables[5].lookup((p - 50000.0) * 0.00002, t)


def midpoints(points):
    return [(a + b) / 2 for a, b in zip(points, points[1:])]


def sweep_points(tables):
    """States between the grid points, where the interpolation errs most: at the middle pressure of
    every pair of rows of each two-dimensional table, the middle temperature of every curve step of
    both rows, and the states next to the saturation line. (p, T, steam)."""
    points = set()
    for n in (0, 1, 2, 4, 5):
        t = tables[n]
        xs = t.axis.points
        for i, (x0, x1) in enumerate(zip(xs, xs[1:])):
            p = t.physical((x0 + x1) / 2)
            if not P_MIN <= p <= P_MAX:
                continue
            ts = tsat(p)
            temperatures = []
            for reference, first, count in (t.rows[i], t.rows[i + 1]):
                ds = midpoints(t.curve_axis.points[:count])
                temperatures += [reference + d if t.steam else reference - d for d in ds]
            temperatures += [ts + s * d for s in (1, -1) for d in (SATURATION_MARGIN, 0.75, 1.0, 1.5, 2.5, 4.0)]
            for temperature in temperatures:
                if not T_MIN <= temperature <= T_MAX or abs(temperature - ts) < SATURATION_MARGIN:
                    continue
                steam = temperature > ts
                if steam == t.steam:
                    points.add((p, round(temperature, 6), steam))
    return sorted(points)


def state_errors(tables, point):
    """Errors of one state in units of its tolerances: (density, enthalpy)."""
    p, t, steam = point
    if steam:
        rho, h = if97.region2(p, t)
        return (abs(steam_density(tables, p, t) / rho - 1.0) / DENSITY_TOLERANCE,
                abs(steam_enthalpy(tables, p, t) - h) / ENTHALPY_TOLERANCE)
    rho, h = if97.region1(p, t)
    return (abs(water_density(tables, p, t) / rho - 1.0) / DENSITY_TOLERANCE,
            abs(water_enthalpy(tables, p, t) - h) / ENTHALPY_TOLERANCE)


_TABLES = None


def _init(tables):
    global _TABLES
    _TABLES = tables


def _errors(chunk):
    return [(point, state_errors(_TABLES, point)) for point in chunk]


def saturation_sweep(tables):
    """(name, given, expected, error in units of the tolerance) over both saturation lines, at the
    middle of every step of their tables and between."""
    out = []
    for n, origin, factor, lo, hi in ((9, 50000.0, 0.0005, P_MIN, 1e6), (10, 1e6, 0.00005, 1e6, P_MAX)):
        xs = tables[n].axis.points
        for x in sorted(set(xs + midpoints(xs) + [(3 * a + b) / 4 for a, b in zip(xs, xs[1:])])):
            p = origin + x / factor
            if lo <= p <= hi:
                e = tsat(p)
                out.append(("tsat", p, e, abs(saturation_temperature(tables, p) - e) / T_SAT_TOLERANCE))
    for n, origin, factor, lo, hi in ((7, 354.15, 5.0, 354.15, 423.15), (8, 423.15, 5.0, 423.15, tsat(P_MAX))):
        xs = tables[n].axis.points
        for x in sorted(set(xs + midpoints(xs) + [(3 * a + b) / 4 for a, b in zip(xs, xs[1:])])):
            t = origin + x / factor
            if lo <= t <= hi:
                e = psat(t)
                out.append(("psat", t, e, abs(saturation_pressure(tables, t) / e - 1.0) / P_SAT_TOLERANCE))
    return out


def check(tables, jobs, stride=1):
    """Largest errors against IF97, in units of the tolerances; the states and saturation points with
    their errors. True when every error is within its tolerance."""
    points = sweep_points(tables)[::stride]
    chunks = [points[k::jobs * 4] for k in range(jobs * 4)]
    with multiprocessing.Pool(jobs, initializer=_init, initargs=(tables,)) as pool:
        states = [e for part in pool.map(_errors, chunks) for e in part]
    saturation = saturation_sweep(tables)
    worst = {}

    def note(name, error, where):
        if error > worst.get(name, (-1.0, None))[0]:
            worst[name] = (error, where)

    for name, given, _, error in saturation:
        note("saturation temperature" if name == "tsat" else "saturation pressure", error, given)
    for (p, t, steam), (e_rho, e_h) in states:
        phase = "steam" if steam else "water"
        note(phase + " density", e_rho, (p, t))
        note(phase + " enthalpy", e_h, (p, t))
    print("%d states and %d saturation points between the grid points" % (len(states), len(saturation)))
    good = True
    for name, (error, where) in sorted(worst.items()):
        good = good and error <= 1.0
        print("%-24s %.3f of the tolerance at %s%s" % (name, error, where, "" if error <= 1.0 else "  FAILS"))
    return good, states, saturation


def fmt(x):
    text = "%.9g" % x
    if "e" not in text and "." not in text:
        text += ".0"
    return text + "f"


def emit_floats(values, indent="    ", per_line=8):
    lines = []
    for k in range(0, len(values), per_line):
        lines.append(indent + ", ".join(fmt(v) for v in values[k:k + per_line]) + ",")
    return "\n".join(lines)


def emit_segments(name, segments):
    parts = ", ".join("{%s, %d}" % (fmt(step), steps) for step, steps in segments)
    return "constexpr auto %s = steam_grid({%s});" % (name, parts)


HEADER = """// Generated by tools/steam_tables/make_steam_tables.py from the IAPWS-IF97 formulation.
// Do not edit: change the script and run it with --write.
"""


def write_tables(tables, path):
    out = [HEADER, '#include "model/steam/steam_tables.h"', "", "namespace {", ""]
    for n in sorted(tables):
        t = tables[n]
        out.append(emit_segments("grid_%d" % n, t.axis.segments))
        if t.two_dimensional:
            out.append(emit_segments("curve_grid_%d" % n, t.curve_axis.segments))
            out.append("constexpr steam_row rows_%d[] = {" % n)
            for reference, first, count in t.rows:
                out.append("    {%s, %d, %d}," % (fmt(reference), first, count))
            out.append("};")
        out.append("constexpr float values_%d[] = {" % n)
        out.append(emit_floats(t.values))
        out.append("};")
        out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("const steam_table steam_tables[steam_table_count] = {")
    for n in range(11):
        t = tables.get(n)
        if t is None:
            out.append("    {{}, {}, {}, {}, steam_side_steam},  // table %d: not used" % n)
        elif t.two_dimensional:
            out.append("    {grid_%d, values_%d, curve_grid_%d, rows_%d, %s}," %
                       (n, n, n, n, "steam_side_steam" if t.steam else "steam_side_water"))
        else:
            out.append("    {grid_%d, values_%d, {}, {}, steam_side_steam}," % (n, n))
    out.append("};")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def pick_states(states, every, worst_count):
    """Every `every`-th state of the sweep, and the `worst_count` worst of each phase and property."""
    picked = set(range(0, len(states), every))
    for steam in (True, False):
        for k in (0, 1):
            ranked = sorted((i for i, (pt, _) in enumerate(states) if pt[2] == steam),
                            key=lambda i: -states[i][1][k])
            picked.update(ranked[:worst_count])
    return [states[i][0] for i in sorted(picked)]


def pick_saturation(saturation, name, every, worst_count):
    """Every `every`-th point of one saturation line's sweep and its `worst_count` worst."""
    line = [point for point in saturation if point[0] == name]
    picked = set(range(0, len(line), every))
    picked.update(sorted(range(len(line)), key=lambda i: -line[i][3])[:worst_count])
    return [line[i][1:3] for i in sorted(picked)]


def write_reference(path, states, saturation):
    """The IF97 values that the tests check the tables against."""
    chosen = pick_states(states, every=max(1, len(states) // 6000), worst_count=150)
    lines = []
    for p, t, steam in chosen:
        rho, h = (if97.region2 if steam else if97.region1)(p, t)
        lines.append("    {%.10g, %.10g, %s, %.10g, %.10g}," % (p, t, "true" if steam else "false", rho, h))
    sat_t, sat_p = ([(g, e) for g, e in pick_saturation(saturation, name, every=4, worst_count=40)]
                    for name in ("tsat", "psat"))
    out = [HEADER,
           "// IF97 values over the range that the applications allow: saturation temperatures and",
           "// pressures, and single-phase states between the grid points of the tables (where their",
           "// interpolation errs most), at least %g K from the saturation line." % SATURATION_MARGIN,
           "#pragma once", "",
           "struct if97_saturation_point { double given; double expected; };",
           "struct if97_state_point { double pressure; double temperature; bool steam; double density;"
           " double enthalpy; };", "",
           "// Saturation temperature (K) at a pressure (Pa).",
           "inline constexpr if97_saturation_point if97_saturation_temperatures[] = {"]
    out += ["    {%.10g, %.10g}," % pt for pt in sat_t]
    out += ["};", "", "// Saturation pressure (Pa) at a temperature (K).",
            "inline constexpr if97_saturation_point if97_saturation_pressures[] = {"]
    out += ["    {%.10g, %.10g}," % pt for pt in sat_p]
    out += ["};", "", "// Pressure (Pa), temperature (K), steam, density (kg/m3), enthalpy (kJ/kg).",
            "inline constexpr if97_state_point if97_states[] = {"]
    out += lines
    out += ["};"]
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--write", action="store_true", help="write the tables and the reference values")
    parser.add_argument("--quick", action="store_true", help="check every 10th state of the sweep only")
    parser.add_argument("--committed", action="store_true",
                        help="check the tables in model/steam/steam_tables.cpp instead of building them")
    parser.add_argument("--jobs", type=int, default=3, help="processes to use")
    args = parser.parse_args()
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    if97.verify()
    if args.committed:
        good = check(read_committed(os.path.join(root, "model", "steam", "steam_tables.cpp")), args.jobs,
                     10 if args.quick else 1)[0]
        print("the committed tables meet their tolerances" if good else "the committed tables fail")
        return 0 if good else 1
    tables = build(args.jobs)
    total = 0
    for n in sorted(tables):
        t = tables[n]
        total += t.size()
        print("table %2d: %7d bytes, %6d values%s, grid %s%s" % (
            n, t.size(), len(t.values), ", %4d rows" % len(t.rows) if t.two_dimensional else "",
            t.axis.segments, ", curve %s" % t.curve_axis.segments if t.two_dimensional else ""))
    print("%d bytes of tables" % total)
    good, states, saturation = check(tables, args.jobs, 10 if args.quick else 1)
    if total > 1 << 20:
        print("tables larger than 1 MB")
        good = False
    if any(t.two_dimensional and max(count for _, _, count in t.rows) > 65535 for t in tables.values()):
        print("a curve longer than its row can count")
        good = False
    if not good:
        print("tolerances not met: nothing written")
        return 1
    if args.write and args.quick:
        print("a quick check writes nothing")
    elif args.write:
        write_tables(tables, os.path.join(root, "model", "steam", "steam_tables.cpp"))
        write_reference(os.path.join(root, "tests", "model", "steam", "if97_reference.h"), states, saturation)
        print("written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
