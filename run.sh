#!/usr/bin/env bash
# Installs what is missing, builds Calorvue (Release) and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
exec "$build/bin/calorvue" "$@"
