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

# A minute of fuzzing of the formula language (clang's libFuzzer, in a build of its own); K316_FUZZ_SECONDS=0
# leaves it out.
fuzz_seconds="${K316_FUZZ_SECONDS:-60}"
if [ "$fuzz_seconds" != 0 ]; then
  cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DK316_FUZZ=ON \
        -DK316_GUI=OFF -DK316_TESTS=OFF -DK316_BENCH=OFF >/dev/null
  cmake --build build/fuzz --target fuzz_formula -j"$(nproc)"
  mkdir -p build/fuzz/corpus
  if ! build/fuzz/tools/fuzz_formula/fuzz_formula -max_total_time="$fuzz_seconds" -max_len=1024 -timeout=5 \
        -print_final_stats=1 -dict=tools/fuzz_formula/formula.dict build/fuzz/corpus >build/fuzz/run.log 2>&1; then
    cat build/fuzz/run.log
    exit 1
  fi
  tail -n 12 build/fuzz/run.log
fi
