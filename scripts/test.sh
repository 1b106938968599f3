#!/usr/bin/env bash
# Sets up the machine, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test; then builds the tests that
# cross threads with ThreadSanitizer and runs them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

build="$root/build-asan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAVEZ_SANITIZE=ON -DZAVEZ_LINE_TABLES_ONLY=ON
cmake --build "$build" -j "$jobs"
(cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 300)

tsan="$root/build-tsan"
cmake -S "$root" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAVEZ_TSAN=ON -DZAVEZ_LINE_TABLES_ONLY=ON
cmake --build "$tsan" -j "$jobs" --target zavez_thread_tests
if [[ -n "$(cd "$tsan" && ctest -N -L threads | grep -E '^ +Test +#' || true)" ]]; then
    (cd "$tsan" && ctest --output-on-failure -j "$jobs" --timeout 300 -L threads)
fi
