#!/usr/bin/env bash
# Builds the report benchmark (Release, no sanitizers) in build/bench and runs it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_SANITIZE=OFF -DCALORVUE_TESTS=OFF \
    -DCALORVUE_BENCH=ON >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target bench_report
QT_QPA_PLATFORM=offscreen exec "$build/devtools/bench_report" "$@"
