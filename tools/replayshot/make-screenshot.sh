#!/usr/bin/env bash
# Builds the replay screenshot tool and saves, from generated recordings replayed in
# the main window under Xvfb, docs/screenshots/replay-tabella.png, replay-mappa.png,
# replay-singolo.png, replay-grafico.png, replay-andamento.png and confronta.png.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build/screenshots}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target replaywindowshot
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$build/devtools/replaywindowshot" \
    "$root/docs/screenshots"
