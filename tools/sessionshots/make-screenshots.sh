#!/usr/bin/env bash
# Builds the session screenshot tool and saves a live session (each view tab,
# the communication-error box, the window afterwards), drawn under Xvfb, into
# docs/screenshots/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build/screenshots}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target sessionshots termodisco-sim
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
"$root/scripts/seed-demo.sh" "$folder" >/dev/null
mkdir -p "$folder/ports"
LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  "$build/devtools/sessionshots" "$folder" "$root/docs/screenshots"
