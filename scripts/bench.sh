#!/usr/bin/env bash
# Builds the benchmarks in Release mode and runs them (all, or those whose
# executable names match the arguments).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZAVEZ_BENCH=ON -DZAVEZ_TESTS=OFF
cmake --build "$build" -j "$(nproc)"
shopt -s nullglob
for exe in "$build"/bench/*_bench; do
    name=$(basename "$exe")
    if (($# > 0)); then
        match=0
        for want in "$@"; do [[ "$name" == *"$want"* ]] && match=1; done
        ((match)) || continue
    fi
    echo "== $name"
    "$exe"
done
