#!/usr/bin/env bash
# Builds one benchmark (Release, no sanitizers, no tests) in build/bench and runs it
# offscreen with the remaining arguments. Every bench/*/run.sh comes through here.
#   bench/build-and-run.sh TARGET [ARGS...]
set -euo pipefail
target="${1:?usage: build-and-run.sh TARGET [ARGS...]}"
shift
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_SANITIZE=OFF -DCALORVUE_TESTS=OFF \
    -DCALORVUE_BENCH=ON >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target "$target"
QT_QPA_PLATFORM=offscreen exec "$build/devtools/$target" "$@"
