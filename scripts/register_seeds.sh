#!/usr/bin/env bash
# Writes the seeds of the register files' fuzz target into the folder given: one register of each typical
# settings file, and one of all six.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds="${1:?usage: scripts/register_seeds.sh <folder>}"
all="$seeds/all.dat"
mkdir -p "$seeds"
: >"$all"
for file in resources/typical/*.set; do
  size=$(stat -c %s "$file")
  length=$(( size + 9 ))
  # Length and header length (little-endian), then the date and time 2025-05-20 14:07.
  { printf "\\x$(printf %02x $(( length & 255 )))\\x$(printf %02x $(( length >> 8 )))"
    printf '\x07\x00\x19\x05\x14\x0e\x07'
    cat "$file"; } >"$seeds/$(basename "$file" .set).dat"
  cat "$seeds/$(basename "$file" .set).dat" >>"$all"
done
