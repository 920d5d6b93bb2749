#!/usr/bin/env bash
# Photographs the message box under a virtual X server into docs/screenshots/.
# Usage: tools/screenshots-msgbox.sh [build-dir]   (default: build/release, as run.sh)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="${1:-$root/build/release}"
out="$root/docs/screenshots"
mkdir -p "$out"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target msgbox-shot >/dev/null
shot="$build/devtools/msgbox-shot"

display=":${CALORVUE_SHOT_DISPLAY:-99}"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break || sleep 0.1
done

for mode in error question countdown path; do
  # A sanitizer build would report the system bus library's leaks at exit.
  DISPLAY="$display" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$shot" "$mode" 3000 &
  prog=$!
  sleep 1.5
  DISPLAY="$display" import -window root "$out/msgbox-$mode.png"
  wait "$prog"
  echo "wrote $out/msgbox-$mode.png"
done
