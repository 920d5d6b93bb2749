#!/usr/bin/env bash
# Builds the acquisition benchmark (Release, no sanitizers) in build/bench and
# runs it: calorvue-record and the acquisition cycle against termodisco-sim,
# 200 cycles at 0,5 s (about 3.5 minutes). Extra arguments go to the benchmark
# (see bench_acquisition --help).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_SANITIZE=OFF -DCALORVUE_TESTS=OFF \
    -DCALORVUE_BENCH=ON >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target bench_acquisition
exec "$build/devtools/bench_acquisition" "$@"
