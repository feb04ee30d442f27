#!/usr/bin/env bash
# Replays the fuzz targets' corpora and seeds once through a coverage build of the model (clang's
# source-based coverage, without the sanitizers, in build/coverage) and prints how many of the model's
# functions they reach.
#
#   scripts/coverage.sh              the corpora in build/fuzz and the seeds in the source tree
#   scripts/coverage.sh --list       the same, and every function of the model not reached, by file
#
# A function counts as able to run when the compiler made code of it: one that only runs while compiling
# (a constexpr function whose every call is a constant expression) or that nothing calls has no counters
# in the profile, and is counted apart. The figure is the share of those with code that the corpora reach.
set -euo pipefail
cd "$(dirname "$0")/.."
list=0
[ "${1:-}" = --list ] && list=1
scripts/setup.sh
build=build/coverage
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release -DK316_COVERAGE=ON -DK316_GUI=OFF \
      -DK316_TESTS=OFF -DK316_BENCH=OFF >/dev/null
cmake --build "$build" -j"${K316_JOBS:-$(nproc)}" --target fuzz_formula fuzz_media fuzz_settings fuzz_register fuzz_actions \
      >/dev/null
scripts/register_seeds.sh build/fuzz/register_seeds

profiles="$build/profiles"
rm -rf "$profiles"
mkdir -p "$profiles"
replay() {   # target, then the folders of its inputs (those that do not exist are left out)
  local target=$1 folders=()
  shift
  for folder in "$@"; do
    [ -d "$folder" ] && folders+=("$folder")
  done
  ((${#folders[@]})) || return 0
  # -runs=0: each input of the folders once, no fuzzing; no input is cut short.
  LLVM_PROFILE_FILE="$profiles/$target-%p.profraw" "$build/tools/$target/$target" -runs=0 -max_len=1000000 \
      -timeout=600 -rss_limit_mb=0 "${folders[@]}" >"$profiles/$target.log" 2>&1 || {
    cat "$profiles/$target.log"
    exit 1
  }
  objects+=(-object "$build/tools/$target/$target")
}
objects=()
replay fuzz_formula build/fuzz/corpus
replay fuzz_media build/fuzz/media_corpus
replay fuzz_settings build/fuzz/settings_corpus resources/typical tools/fuzz_settings/seeds
replay fuzz_register build/fuzz/register_corpus build/fuzz/register_seeds
replay fuzz_actions build/fuzz/actions_corpus tools/fuzz_actions/seeds
llvm-profdata merge -o "$profiles/all.profdata" "$profiles"/*.profraw

# Every function of the model's sources with its count, and the names that have counters at all.
llvm-cov export -format=text -skip-expansions -instr-profile="$profiles/all.profdata" "${objects[@]:1}" \
    "$PWD/model" >"$profiles/model.json"
llvm-profdata show -all-functions "$profiles/all.profdata" | sed -n 's/^  \(.*\):$/\1/p' >"$profiles/compiled.txt"
python3 - "$profiles/model.json" "$profiles/compiled.txt" "$list" "$PWD/" <<'EOF'
import json, subprocess, sys
from collections import defaultdict
report, compiled_names, listing, root = sys.argv[1], sys.argv[2], sys.argv[3] == "1", sys.argv[4]
compiled = set(open(compiled_names).read().split("\n"))
# One function may be listed once per template instance; it counts once, reached when any instance is.
functions = {}
for f in json.load(open(report))["data"][0]["functions"]:
    path = f["filenames"][0].replace(root, "")
    if not path.startswith("model/"):
        continue
    key = (path, f["regions"][0][0], f["regions"][0][1])
    seen = functions.setdefault(key, {"count": 0, "compiled": False, "name": f["name"]})
    seen["count"] += f["count"]
    seen["compiled"] |= f["name"] in compiled
def plain(name):
    name = name.split(";")[-1]
    if ":" in name and not name.startswith("_Z"):
        name = name.split(":", 1)[1]
    out = subprocess.run(["c++filt"], input=name, capture_output=True, text=True).stdout.strip()
    return out or name
able = [k for k, v in functions.items() if v["compiled"]]
reached = [k for k in able if functions[k]["count"] > 0]
never_compiled = len(functions) - len(able)
print(f"model functions: {len(functions)}; with code: {len(able)} ({never_compiled} without: compile time only or never called)")
print(f"reached: {len(reached)} of {len(able)} ({100.0 * len(reached) / max(len(able), 1):.1f} %)")
if listing:
    left = defaultdict(list)
    for k in able:
        if functions[k]["count"] == 0:
            left[k[0]].append((k[1], plain(functions[k]["name"])))
    for path in sorted(left):
        for line, name in sorted(left[path]):
            print(f"  {path}:{line}  {name}")
EOF
