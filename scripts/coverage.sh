#!/usr/bin/env bash
# Replays the fuzz targets' corpora and seeds once through a coverage build of the model (clang's
# source-based coverage, without the sanitizers, in build/coverage) and prints how many of the model's
# functions they reach.
#
#   scripts/coverage.sh              the corpora in build/fuzz and the seeds in the source tree
#   scripts/coverage.sh --list       the same, and every function of the model that can run and was not
#                                    reached, by file
#
# A function counts as able to run when the compiler made code of it and scripts/coverage_unreachable.txt
# does not say why nothing in the program can run it: one that only runs while compiling (a constexpr
# function whose every call is a constant expression) or that nothing calls at all has no counters in the
# profile, and is counted apart. The figure is the share of those that can run that the corpora reach.
set -euo pipefail
cd "$(dirname "$0")/.."
list=""
[ "${1:-}" = --list ] && list=1
scripts/setup.sh
command -v python3 >/dev/null || { echo "scripts/coverage.sh needs python3 (Debian: apt-get install python3)" >&2; exit 1; }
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
replay fuzz_settings build/fuzz/settings_corpus resources/typical
replay fuzz_register build/fuzz/register_corpus build/fuzz/register_seeds
replay fuzz_actions build/fuzz/actions_corpus tools/fuzz_actions/seeds
llvm-profdata merge -o "$profiles/all.profdata" "$profiles"/*.profraw

# Where each of the model's functions starts, and the count of every function compiled into a target.
llvm-cov export -format=text -skip-expansions -instr-profile="$profiles/all.profdata" "${objects[@]:1}" \
    "$PWD/model" >"$profiles/model.json" 2>/dev/null
llvm-profdata show -all-functions "$profiles/all.profdata" >"$profiles/counts.txt"
python3 scripts/coverage_functions.py "$profiles/model.json" "$profiles/counts.txt" "$PWD" \
    scripts/coverage_unreachable.txt ${list:+--list}
