#!/usr/bin/python3
"""Water and steam property tables of the settings model, generated from IAPWS-IF97.

Needs Debian's python3-iapws. Run it only to regenerate the tables (the build never runs it):

    /usr/bin/python3 tools/steam_tables/make_steam_tables.py          # check the accuracy, write nothing
    /usr/bin/python3 tools/steam_tables/make_steam_tables.py --write  # and write both outputs

It writes model/steam/steam_tables.cpp (the tables the model interpolates) and
tests/model/steam/if97_reference.h (IF97 values over the whole range, so the tests need no Python).

Every table is a run of grid points over a scaled coordinate that starts at 0, in segments of constant
step. The model interpolates linearly between grid points (see model/steam/steam_lookup.cpp); this
script mirrors that interpolation to prove the accuracy before it writes anything.

Two-dimensional tables hold one curve over temperature per pressure row. A curve runs over the distance
of the temperature from the row's reference temperature (above it for steam, below it for water). The
reference is taken one row beyond the saturation line: a steam row starts at the saturation temperature
of the row below it, a water row at that of the row above it, with the IF97 equations of regions 1 and
2 continued into the metastable states there. So between two rows both curves hold real values right
up to the saturation line, and no curve is cut off where the interpolation needs it.
"""

import argparse
import math
import os
import struct
import sys

from iapws import iapws97 as if97

GAS_CONSTANT_INVERSE = 0.0021667157  # the literal of the steam density function, kg K / J

# Range that the applications allow: 49.999 kPa to 16,529.2 kPa absolute, 0 to 800 degrees C.
P_MIN = 49999.0
P_MAX = 16529200.0
T_MIN = 273.15
T_MAX = 1073.15

# Saturation temperature and pressure must lie within these; the densities and enthalpies within
# RELATIVE_TOLERANCE wherever the temperature is at least SATURATION_MARGIN from the saturation line.
T_SAT_TOLERANCE = 0.05
P_SAT_TOLERANCE = 0.001
RELATIVE_TOLERANCE = 0.002
SATURATION_MARGIN = 0.5
# Water near 0 degrees C has an enthalpy near 0: below this its error counts against this floor, kJ/kg.
ENTHALPY_FLOOR = 100.0

# Metastable continuation beyond the saturation temperature of the neighbouring row, in K.
REFERENCE_MARGIN = 1.0

# Grids: segments of (step, number of steps) over the scaled coordinate.
STEAM_TEMPERATURE_STEPS = [(1.0, 10), (2.5, 8), (5.0, 10), (10.0, 10), (25.0, 24)]
WATER_TEMPERATURE_STEPS = [(2.5, 8), (5.0, 10), (10.0, 40)]

TABLES = {
    # number: (kind, pressure or temperature scaling (origin, factor), grid segments, extra)
    9: dict(kind="tsat", origin=50000.0, factor=0.0005, grid=[(1.0, 50), (2.5, 30), (5.0, 70)]),
    10: dict(kind="tsat", origin=1000000.0, factor=0.00005, grid=[(2.5, 40), (5.0, 140)]),
    7: dict(kind="psat", origin=354.15, factor=5.0, grid=[(5.0, 69)]),
    8: dict(kind="psat", origin=423.15, factor=5.0, grid=[(10.0, 105)]),
    0: dict(kind="steam_c", origin=50000.0, factor=0.00002, grid=[(1.0, 59)],
            curve=STEAM_TEMPERATURE_STEPS),
    1: dict(kind="steam_u", origin=3000000.0, factor=0.00001, grid=[(5.0, 20), (2.5, 16)],
            curve=STEAM_TEMPERATURE_STEPS),
    2: dict(kind="steam_h", origin=50000.0, factor=0.00001, grid=[(1.0, 20), (2.5, 18), (5.0, 25)],
            curve=STEAM_TEMPERATURE_STEPS),
    4: dict(kind="water_rho", origin=50000.0, factor=0.00002, grid=[(2.5, 8), (5.0, 63)],
            curve=WATER_TEMPERATURE_STEPS),
    5: dict(kind="water_h", origin=50000.0, factor=0.00002, grid=[(2.5, 8), (5.0, 63)],
            curve=WATER_TEMPERATURE_STEPS),
}


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


class Axis:
    """Grid points over a scaled coordinate from 0, in segments of constant step."""

    def __init__(self, segments):
        self.segments = segments
        self.points = [0.0]
        start = 0.0
        for step, steps in segments:
            for j in range(1, steps + 1):
                self.points.append(start + j * step)
            start += steps * step

    def locate(self, x, count):
        """Mirror of the model's search: (index of the left point, x0, x1, clamped x)."""
        if not x > 0.0:
            x = 0.0
        base = 0
        start = 0.0
        for step, steps in self.segments:
            available = min(steps, count - 1 - base)
            end = start + available * step
            last = base + steps >= count - 1
            if x <= end or last:
                if x > end:
                    x = end
                j = int((x - start) * (1.0 / step))
                j = max(0, min(j, available - 1))
                x0 = start + j * step
                return base + j, x0, x0 + step, x
            base += steps
            start += steps * step
        raise AssertionError("no segment")

    def points_to(self, distance):
        """Number of points from 0 until a point reaches the distance."""
        for i, x in enumerate(self.points):
            if x >= distance - 1e-9:
                return i + 1
        raise AssertionError("axis too short for %g" % distance)


def interpolate(axis, values, x, count):
    if count <= 1:
        return values[0]
    i, x0, x1, x = axis.locate(x, count)
    step = x1 - x0
    return ((x - x0) * values[i + 1] + (x1 - x) * values[i]) * (1.0 / step)


def tsat(p):
    return if97._TSat_P(p / 1e6)


def psat(t):
    return if97._PSat_T(t) * 1e6


def region1(p, t):
    return if97._Region1(t, p / 1e6)


def region2(p, t):
    return if97._Region2(t, p / 1e6)


def steam_c(p, t):
    rho = 1.0 / region2(p, t)["v"]
    return rho * t / (p * GAS_CONSTANT_INVERSE)


def steam_u(p, t):
    c = steam_c(p, t)
    return math.log(c) ** (1.0 / 16.0) if c > 1.0 else 0.0


PROPERTY = {
    "steam_c": steam_c,
    "steam_u": steam_u,
    "steam_h": lambda p, t: region2(p, t)["h"],
    "water_rho": lambda p, t: 1.0 / region1(p, t)["v"],
    "water_h": lambda p, t: region1(p, t)["h"],
}


class Table:
    def __init__(self, number, spec):
        self.number = number
        self.kind = spec["kind"]
        self.origin = spec["origin"]
        self.factor = spec["factor"]
        self.axis = Axis(spec["grid"])
        self.steam = self.kind.startswith("steam")
        self.two_dimensional = "curve" in spec
        if not self.two_dimensional:
            line = tsat if self.kind == "tsat" else psat
            self.values = [f32(line(self.physical(x))) for x in self.axis.points]
            return
        self.curve_axis = Axis(spec["curve"])
        pressures = [self.physical(x) for x in self.axis.points]
        self.rows = []  # (reference temperature, first value, count)
        self.values = []
        for i, p in enumerate(pressures):
            if self.steam:
                reference = tsat(pressures[max(i - 1, 0)]) - REFERENCE_MARGIN
                count = self.curve_axis.points_to(T_MAX - reference)
            else:
                reference = tsat(pressures[min(i + 1, len(pressures) - 1)]) + REFERENCE_MARGIN
                count = self.curve_axis.points_to(reference - T_MIN)
            reference = f32(reference)
            sign = 1.0 if self.steam else -1.0
            curve = [f32(PROPERTY[self.kind](p, reference + sign * d))
                     for d in self.curve_axis.points[:count]]
            self.rows.append((reference, len(self.values), count))
            self.values.extend(curve)

    def physical(self, x):
        return self.origin + x / self.factor

    def coordinate(self, physical):
        return (physical - self.origin) * self.factor

    def lookup(self, x, t=None):
        if not self.two_dimensional:
            return interpolate(self.axis, self.values, x, len(self.values))
        i, x0, x1, x = self.axis.locate(x, len(self.rows))
        ys = []
        for reference, first, count in (self.rows[i], self.rows[i + 1]):
            d = t - reference if self.steam else reference - t
            ys.append(interpolate(self.curve_axis, self.values[first:first + count], d, count))
        return ((x - x0) * ys[1] + (x1 - x) * ys[0]) * (1.0 / (x1 - x0))


def build():
    return {n: Table(n, spec) for n, spec in TABLES.items()}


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


def geometric(lo, hi, n):
    return [lo * (hi / lo) ** (k / (n - 1)) for k in range(n)]


def linear(lo, hi, n):
    return [lo + (hi - lo) * k / (n - 1) for k in range(n)]


def state_points(pressures, temperatures):
    """(p, T, steam) pairs at least SATURATION_MARGIN away from the saturation line."""
    for p in pressures:
        ts = tsat(p)
        for t in temperatures:
            if abs(t - ts) >= SATURATION_MARGIN:
                yield p, t, t > ts
        for d in (SATURATION_MARGIN, 2.0, 5.0):
            if ts + d <= T_MAX:
                yield p, ts + d, True
            if ts - d >= T_MIN:
                yield p, ts - d, False


def check(tables, dense):
    """Largest errors of the interpolated functions against IF97; True when all are in tolerance."""
    n = 4000 if dense else 400
    pressures = geometric(P_MIN, P_MAX, n)
    worst = {}

    def note(name, error, where):
        if error > worst.get(name, (-1.0, None))[0]:
            worst[name] = (error, where)

    for p in pressures:
        note("saturation temperature (K)", abs(saturation_temperature(tables, p) - tsat(p)), p)
    for t in linear(354.15, tsat(P_MAX), n):
        note("saturation pressure (rel)", abs(saturation_pressure(tables, t) / psat(t) - 1.0), t)
    m = 300 if dense else 60
    for p, t, steam in state_points(geometric(P_MIN, P_MAX, m), linear(T_MIN, T_MAX, 4 * m)):
        if steam:
            r = region2(p, t)
            note("steam density (rel)", abs(steam_density(tables, p, t) * r["v"] - 1.0), (p, t))
            note("steam enthalpy (rel)", abs(steam_enthalpy(tables, p, t) / r["h"] - 1.0), (p, t))
        else:
            r = region1(p, t)
            note("water density (rel)", abs(water_density(tables, p, t) * r["v"] - 1.0), (p, t))
            note("water enthalpy (rel)",
                 abs(water_enthalpy(tables, p, t) - r["h"]) / max(r["h"], ENTHALPY_FLOOR), (p, t))
    limits = {"saturation temperature (K)": T_SAT_TOLERANCE, "saturation pressure (rel)": P_SAT_TOLERANCE}
    good = True
    for name, (error, where) in sorted(worst.items()):
        limit = limits.get(name, RELATIVE_TOLERANCE)
        ok = error <= limit
        good = good and ok
        print("%-28s %.3e (limit %.0e) at %s%s" % (name, error, limit, where, "" if ok else "  FAILS"))
    return good


def fmt(x):
    text = "%.9g" % x
    if "e" not in text and "." not in text:
        text += ".0"
    return text + "f"


def emit_floats(values, indent="    ", per_line=6):
    lines = []
    for k in range(0, len(values), per_line):
        lines.append(indent + ", ".join(fmt(v) for v in values[k:k + per_line]) + ",")
    return "\n".join(lines)


def emit_segments(name, segments):
    parts = ", ".join("{%s, %s, %d}" % (fmt(step), fmt(1.0 / step), steps) for step, steps in segments)
    return "constexpr steam_segment %s[] = {%s};" % (name, parts)


HEADER = """// Generated by tools/steam_tables/make_steam_tables.py from the IAPWS-IF97 formulation
// (python3-iapws). Do not edit: change the grids in the script and run it with --write.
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


def reference_points():
    """IF97 values for the tests: saturation lines and states over the whole range."""
    sat_t = [(p, tsat(p)) for p in geometric(P_MIN, P_MAX, 120)]
    sat_p = [(t, psat(t)) for t in linear(354.15, tsat(P_MAX), 120)]
    states = []
    for p, t, steam in state_points(geometric(P_MIN, P_MAX, 30), linear(T_MIN, T_MAX, 41)):
        r = region2(p, t) if steam else region1(p, t)
        states.append((p, t, steam, 1.0 / r["v"], r["h"]))
    return sat_t, sat_p, states


def write_reference(path):
    sat_t, sat_p, states = reference_points()
    out = [HEADER,
           "// IF97 saturation temperatures, saturation pressures and single-phase states over the",
           "// range that the applications allow; the states keep %g K from the saturation line." %
           SATURATION_MARGIN,
           "#pragma once", "",
           "struct if97_saturation_point { double given; double expected; };",
           "struct if97_state_point { double pressure; double temperature; bool steam; double density;"
           " double enthalpy; };", "",
           "// Saturation temperature (K) at a pressure (Pa).",
           "inline constexpr if97_saturation_point if97_saturation_temperatures[] = {"]
    out += ["    {%.9g, %.9g}," % pt for pt in sat_t]
    out += ["};", "", "// Saturation pressure (Pa) at a temperature (K).",
            "inline constexpr if97_saturation_point if97_saturation_pressures[] = {"]
    out += ["    {%.9g, %.9g}," % pt for pt in sat_p]
    out += ["};", "", "// Pressure (Pa), temperature (K), steam, density (kg/m3), enthalpy (kJ/kg).",
            "inline constexpr if97_state_point if97_states[] = {"]
    out += ["    {%.9g, %.9g, %s, %.9g, %.9g}," % (p, t, "true" if s else "false", rho, h)
            for p, t, s, rho, h in states]
    out += ["};"]
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--write", action="store_true", help="write the tables and the reference values")
    parser.add_argument("--quick", action="store_true", help="check on a coarser sweep")
    args = parser.parse_args()
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    tables = build()
    for n in sorted(tables):
        t = tables[n]
        print("table %2d: %d values%s" % (n, len(t.values),
                                          ", %d rows" % len(t.rows) if t.two_dimensional else ""))
    if not check(tables, dense=not args.quick):
        print("tolerances not met: nothing written")
        return 1
    if args.write:
        write_tables(tables, os.path.join(root, "model", "steam", "steam_tables.cpp"))
        write_reference(os.path.join(root, "tests", "model", "steam", "if97_reference.h"))
        print("written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
