#!/usr/bin/env bash
# Builds the editor (release) when its sources changed since the last build, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
build=build/release
program=$build/app/k316
checked=$build/sources-checked   # its time: when the sources were last found built
scripts/setup.sh
# Configured once: afterwards the build runs the configuration again itself when a CMakeLists.txt or a
# globbed folder changed.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DK316_TESTS=OFF -DK316_BENCH=OFF >/dev/null
fi
# The build is asked only when a file or folder of the sources is newer than the last check (a folder is
# newer when a file in it was added, renamed or removed). The check takes the time its build started,
# so that a file changed during the build is seen on the next start.
if [ ! -x "$program" ] || [ ! -f "$checked" ] ||
   [ -n "$(find . \( -path "./build*" -o -path ./.git \) -prune -o -newer "$checked" -print -quit)" ]; then
  touch "$checked.new"
  cmake --build "$build" -j"$(nproc)" --target k316
  mv "$checked.new" "$checked"
fi
exec "$program" "$@"
