#!/usr/bin/env bash
# Builds the editor (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DK316_TESTS=OFF -DK316_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target k316
exec build/release/shell/k316 "$@"
