#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all, then fuzzes
# the model's outside inputs for a minute. One clang build serves both: the fuzz targets are built beside
# the tests, with the model instrumented for the fuzzer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
build=build/test
# A folder that another compiler configured is begun again: CMake keeps the compiler of its first run.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++' "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DK316_SANITIZE=ON -DK316_FUZZ=ON \
      >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# A minute of fuzzing, shared by the formula language, the media files and block, settings files,
# settings register files and sequences of actions on a document; K316_FUZZ_SECONDS sets the whole time,
# 0 leaves it out. Each target has its share of sixty: the slow ones (a settings file is walked through
# every screen, a sequence checks the file read back after each action) have more, the sequences most,
# since their seeds alone, which reach every chain, take about half of their share. The corpora grow in
# build/fuzz; the settings files' seeds are the typical settings, and registers made of them seed the
# register files'.
fuzz_seconds="${K316_FUZZ_SECONDS:-60}"
if [ "$fuzz_seconds" != 0 ]; then
  mkdir -p build/fuzz
  scripts/register_seeds.sh build/fuzz/register_seeds
  run_fuzzer() {   # target, corpus folder, longest input, seconds for one input, share, dictionary, seeds...
    local target=$1 corpus=build/fuzz/$2 longest=$3 timeout=$4 seconds=$(( (fuzz_seconds * $5 + 59) / 60 )) dict=$6
    shift 6
    mkdir -p "$corpus"
    if ! "$build/tools/$target/$target" -max_total_time="$seconds" -max_len="$longest" -timeout="$timeout" \
          -print_final_stats=1 -dict="$dict" "$corpus" "$@" >"build/fuzz/$target.log" 2>&1; then
      cat "build/fuzz/$target.log"
      exit 1
    fi
    tail -n 12 "build/fuzz/$target.log"
  }
  run_fuzzer fuzz_formula corpus 1024 5 6 tools/fuzz_formula/formula.dict
  run_fuzzer fuzz_media media_corpus 4096 5 6 tools/fuzz_media/media.dict
  run_fuzzer fuzz_settings settings_corpus 80000 60 15 tools/fuzz_settings/settings.dict resources/typical
  run_fuzzer fuzz_register register_corpus 80000 30 6 tools/fuzz_register/register.dict build/fuzz/register_seeds
  run_fuzzer fuzz_actions actions_corpus 512 30 27 tools/fuzz_actions/actions.dict tools/fuzz_actions/seeds
fi
