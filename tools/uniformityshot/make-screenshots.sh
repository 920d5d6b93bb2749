#!/usr/bin/env bash
# Builds the UNIFORMITÀ screenshot tool and saves the main window with the tab
# on show as uniformita-start.png, uniformita-stabile.png,
# uniformita-fuori-banda.png and uniformita-fail.png, and the map's own window
# as uniformita-finestra.png, drawn under Xvfb, into docs/screenshots/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build/screenshots}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target uniformityshot
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$build/devtools/uniformityshot" "$root/docs/screenshots"
