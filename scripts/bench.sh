#!/usr/bin/env bash
# Builds the benchmarks in Release mode and runs them (all, or those whose
# executable names match the arguments; then only those are built).
# ZAVEZ_JOBS caps the build's parallel jobs (all cores by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZAVEZ_BENCH=ON -DZAVEZ_TESTS=OFF
jobs="${ZAVEZ_JOBS:-$(nproc)}"
if (($# > 0)); then
    targets=()
    for want in "$@"; do
        while read -r target; do
            targets+=("$target")
        done < <(cmake --build "$build" --target help | sed -n 's/^\([A-Za-z0-9_]*_bench\):.*/\1/p' |
            grep -F -- "$want" || true)
    done
    if ((${#targets[@]} == 0)); then
        echo "No benchmark matches: $*" >&2
        exit 1
    fi
    cmake --build "$build" -j "$jobs" --target "${targets[@]}"
else
    cmake --build "$build" -j "$jobs"
fi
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
