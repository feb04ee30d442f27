#!/usr/bin/env python3
# The model's functions reached, for scripts/coverage.sh: from llvm-cov's export of the model's sources
# (where each function starts) and llvm-profdata's list of every function compiled into a target, with
# its count.
#
#   coverage_functions.py <export.json> <counts.txt> <source root> <unreachable list> [--list]
#
# A function that a target uses from a model header is compiled there too, with counters of its own: its
# count is that of all its copies, and a template's instances count as one function, reached when any of
# them is. A function with no counters anywhere was never compiled: it only runs while compiling (a
# constexpr function whose every call is a constant expression) or nothing calls it. The unreachable list
# names the functions with code that nothing in the program can run, each with its reason: the figure is
# the share of the others that the corpora reach. A listed function that is reached, or that is no longer
# there, is reported, so that the list stays true.
import json
import re
import subprocess
import sys
from collections import defaultdict

export, counts_file, root, unreachable_file = sys.argv[1], sys.argv[2], sys.argv[3].rstrip("/") + "/", sys.argv[4]
listing = "--list" in sys.argv[5:]

# "<file>\t<function as c++filt names it>\t<why nothing runs it>", and comments.
unreachable = {}
for line in open(unreachable_file, encoding="utf-8"):
    if line.strip() and not line.startswith("#"):
        path, function, reason = line.rstrip("\n").split("\t")
        unreachable[(path, function)] = reason

counts = {}
name = None
for line in open(counts_file):
    if re.match(r"^  \S.*:$", line):
        name = line.strip()[:-1]
        counts.setdefault(name, 0)
    elif name and line.strip().startswith("Function count:"):
        counts[name] += int(line.split(":")[1])

functions = {}
for f in json.load(open(export))["data"][0]["functions"]:
    path = f["filenames"][0].replace(root, "")
    if not path.startswith("model/"):
        continue
    start = (path, f["regions"][0][0], f["regions"][0][1])
    seen = functions.setdefault(start, {"count": 0, "compiled": False, "name": f["name"]})
    seen["count"] += counts.get(f["name"], 0)
    seen["compiled"] |= f["name"] in counts


def plain(mangled):
    mangled = mangled.split(";")[-1]
    if ":" in mangled and not mangled.startswith("_Z"):
        mangled = mangled.split(":", 1)[1]
    out = subprocess.run(["c++filt"], input=mangled, capture_output=True, text=True).stdout.strip()
    return out or mangled


with_code = [k for k, v in functions.items() if v["compiled"]]
named = {(k[0], plain(functions[k]["name"])): k for k in with_code}
for listed in sorted(unreachable):
    if listed not in named:
        print(f"listed as unreachable, but not a function with code: {listed[0]}  {listed[1]}")
    elif functions[named[listed]]["count"] > 0:
        print(f"listed as unreachable, but reached: {listed[0]}  {listed[1]}")
cannot_run = {named[listed] for listed in unreachable if listed in named}
able = [k for k in with_code if k not in cannot_run]
reached = [k for k in able if functions[k]["count"] > 0]
print(f"model functions: {len(functions)}; with code: {len(with_code)} "
      f"({len(functions) - len(with_code)} without: compile time only or never called); "
      f"{len(cannot_run)} of them listed as unreachable")
print(f"reached: {len(reached)} of the {len(able)} that can run ({100.0 * len(reached) / max(len(able), 1):.1f} %)")
if listing:
    left = defaultdict(list)
    for k in able:
        if functions[k]["count"] == 0:
            left[k[0]].append((k[1], plain(functions[k]["name"])))
    for path in sorted(left):
        for line, function in sorted(left[path]):
            print(f"  {path}:{line}\t{function}")
