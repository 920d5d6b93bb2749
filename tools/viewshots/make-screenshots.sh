#!/usr/bin/env bash
# Builds the view screenshot tool and saves the four reading tabs, drawn under
# Xvfb, into docs/screenshots/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build/screenshots}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target viewshots
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$build/devtools/viewshots" "$root/docs/screenshots"
