#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while:
#   scripts/fuzz.sh [seconds-per-target] [target-name-filter]
# ZAVEZ_JOBS caps the build's parallel jobs (all cores by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
seconds="${1:-60}"
filter="${2:-}"
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAVEZ_FUZZ=ON -DZAVEZ_TESTS=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
if [[ -n "$filter" ]]; then
    # Only the targets the filter names are built.
    mapfile -t targets < <(cmake --build "$build" --target help | grep -o 'fuzz_[a-z0-9_]*' | grep -F "$filter" | sort -u)
    cmake --build "$build" -j "${ZAVEZ_JOBS:-$(nproc)}" --target "${targets[@]}"
else
    cmake --build "$build" -j "${ZAVEZ_JOBS:-$(nproc)}"
fi
shopt -s nullglob
for exe in "$build"/tests/fuzz/fuzz_*; do
    name=$(basename "$exe")
    [[ -z "$filter" || "$name" == *"$filter"* ]] || continue
    seeds="$root/tests/fuzz/seeds/${name#fuzz_}"
    corpus="$root/tests/fuzz/corpus-${name#fuzz_}"
    mkdir -p "$corpus"
    echo "== $name for ${seconds}s"
    "$exe" -max_total_time="$seconds" -print_final_stats=1 "$corpus" $( [[ -d "$seeds" ]] && echo "$seeds" )
done
