#!/usr/bin/env bash
# Builds Calorvue (Release, own build folder) and saves screenshots of the main
# window, its configuration and settings pages and the About dialog into
# docs/screenshots/, drawn under a virtual X server.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$root/build/screenshots"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=OFF
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target calorvue-screenshots
mkdir -p "$root/docs/screenshots"
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  env QT_QPA_PLATFORM=xcb "$build/devtools/calorvue-screenshots" "$root/docs/screenshots"
