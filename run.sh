#!/usr/bin/env bash
# Installs what is missing, builds Calorvue (Release) and starts it.
#
#   ./run.sh                       the built-in instrument simulator stands in for the instrument
#   ./run.sh --port /dev/ttyUSB0   a real instrument (USB-serial or Bluetooth, e.g. /dev/rfcomm0)
#
# The program folder is build/release/bin: calorvue.par, dati/ and ports/ live there.
# On a first run it gets a demo configuration (16 thermocouples across the wafer) and an
# offset file of zeros; files already there are never overwritten.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

device=""
while [ $# -gt 0 ]; do
  case "$1" in
    --port) device="${2:?--port needs a device path}"; shift 2 ;;
    --port=*) device="${1#--port=}"; shift ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

"$here/scripts/setup.sh"
build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
bin="$build/bin"

"$here/scripts/seed-demo.sh" "$bin"

# The COM port chosen in the settings (fifth field of calorvue.par), COM1 by default.
port=$(tr '\0' '\n' < "$bin/calorvue.par" 2>/dev/null | sed -n 5p | tr -dc '0-9')
[ -n "$port" ] && [ "$port" -ge 1 ] && [ "$port" -le 16 ] || port=1
mkdir -p "$bin/ports"
link="$bin/ports/COM$port"
if [ -e "$link" ] && [ ! -L "$link" ]; then
  echo "run.sh: $link is not a link; leaving it as it is" >&2
elif [ -n "$device" ]; then
  ln -sfn "$device" "$link"
  echo "COM$port -> $device"
else
  rm -f "$link"
  "$bin/termodisco-sim" --link "$link" &
  sim=$!
  trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true; rm -f "$link"' EXIT
  for _ in $(seq 50); do [ -L "$link" ] && break; sleep 0.1; done
  echo "COM$port -> instrument simulator"
fi

"$bin/calorvue"
