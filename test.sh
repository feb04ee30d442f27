#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DK316_SANITIZE=ON >/dev/null
cmake --build build/test -j"$(nproc)"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"

# A minute of fuzzing, shared by the formula language and the media files and block (clang's libFuzzer, in
# a build of its own); K316_FUZZ_SECONDS sets the whole time, 0 leaves it out.
fuzz_seconds="${K316_FUZZ_SECONDS:-60}"
if [ "$fuzz_seconds" != 0 ]; then
  cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DK316_FUZZ=ON \
        -DK316_GUI=OFF -DK316_TESTS=OFF -DK316_BENCH=OFF >/dev/null
  cmake --build build/fuzz --target fuzz_formula fuzz_media -j"$(nproc)"
  each=$(( (fuzz_seconds + 1) / 2 ))
  run_fuzzer() {   # target, corpus folder, longest input, dictionary
    mkdir -p "build/fuzz/$2"
    if ! "build/fuzz/tools/$1/$1" -max_total_time="$each" -max_len="$3" -timeout=5 -print_final_stats=1 \
          -dict="$4" "build/fuzz/$2" >"build/fuzz/$1.log" 2>&1; then
      cat "build/fuzz/$1.log"
      exit 1
    fi
    tail -n 12 "build/fuzz/$1.log"
  }
  run_fuzzer fuzz_formula corpus 1024 tools/fuzz_formula/formula.dict
  run_fuzzer fuzz_media media_corpus 4096 tools/fuzz_media/media.dict
fi
