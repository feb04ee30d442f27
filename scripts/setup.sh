#!/usr/bin/env bash
# Installs the Debian packages the editor needs to build, when any is missing.
set -euo pipefail
# fonts-wine: Tahoma and Tahoma Bold, metric-compatible with the fonts the forms are laid out in;
# fonts-liberation2: Liberation Sans, metric-compatible with the grids' Arial; clang with its sanitizer and
# fuzzer runtimes builds the tests and the fuzz targets, and llvm's llvm-symbolizer names the functions in
# their reports; python3 runs the steam tables' generator, whose check of the committed tables is a test.
packages=(g++ cmake make qt6-base-dev libjpeg-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-wine fonts-liberation2
          clang libclang-rt-14-dev llvm python3)
# One query for all of them keeps a start with everything in place quick; it fails for a package that
# dpkg has never heard of, and prints the others.
listed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
installed=" $(awk '$NF == "installed" && $(NF-1) == "ok" { printf "%s ", $1 }' <<<"$listed") "
missing=()
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
