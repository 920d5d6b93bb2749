#!/usr/bin/env bash
# Builds the replay benchmark (Release) and prints its table.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=ON >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target bench_replay
QT_QPA_PLATFORM=offscreen "$build/devtools/bench_replay"
