#!/usr/bin/env bash
# Installs what is missing, builds Calorvue (Release) and starts it.
#
#   ./run.sh                       the built-in instrument simulator stands in for the instrument
#   ./run.sh --port /dev/ttyUSB0   a real instrument (USB-serial or Bluetooth, e.g. /dev/rfcomm0)
#
# The program folder is build/release/bin: calorvue.par, dati/ and ports/ live there.
# On a first run it gets a demo configuration (16 thermocouples across the wafer) and an
# offset file of zeros; files already there are never overwritten.
# While Calorvue runs from that folder, a second ./run.sh leaves its port and simulator alone.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

device=""
while [ $# -gt 0 ]; do
  case "$1" in
    --port) device="${2:?--port needs a device path}"; shift 2 ;;
    --port=*) device="${1#--port=}"; shift ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

"$here/scripts/setup.sh"
build="$here/build/release"
bin="$build/bin"
mkdir -p "$build"

# The id of a Calorvue running from the program folder, if one does: the program
# holds calorvue.lock there for its whole run, its process id on the first line.
running_calorvue() {
  local pid
  pid=$(head -n 1 "$bin/calorvue.lock" 2>/dev/null | tr -dc '0-9') || true
  [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = calorvue ] && echo "$pid"
}

# Says that Calorvue already runs, then starts it anyway so that the program's own
# refusal of a second instance shows too; the running one is not touched.
already_running() {
  echo "run.sh: Calorvue is already running from $bin ($1); its port link and simulator are left alone" >&2
  [ -x "$bin/calorvue" ] && "$bin/calorvue" 9>&- || true
  exit 1
}

# One run.sh at a time builds and owns the port link and the simulator; the lock
# goes with this script's process, however it ends.
exec 9> "$build/run.lock"
if ! flock -n 9; then
  pid=$(running_calorvue) || true
  [ -n "$pid" ] && already_running "process $pid"
  echo "run.sh: another ./run.sh is building or starting Calorvue in $build; wait for it" >&2
  exit 1
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=OFF 9>&-
cmake --build "$build" -j "$(nproc)" 9>&-

# Started from elsewhere (not by a run.sh), it holds the port just the same.
pid=$(running_calorvue) || true
[ -n "$pid" ] && already_running "process $pid"

"$here/scripts/seed-demo.sh" "$bin"

# The COM port chosen in the settings (fifth field of calorvue.par), COM1 by default.
port=$(tr '\0' '\n' < "$bin/calorvue.par" 2>/dev/null | sed -n 5p | tr -dc '0-9')
[ -n "$port" ] && [ "$port" -ge 1 ] && [ "$port" -le 16 ] || port=1
mkdir -p "$bin/ports"
link="$bin/ports/COM$port"
if [ -e "$link" ] && [ ! -L "$link" ]; then
  echo "run.sh: $link is not a link; leaving it as it is" >&2
elif [ -n "$device" ]; then
  # A link is read from its own folder: a relative device path is made absolute.
  case "$device" in /*) ;; *) device="$PWD/$device" ;; esac
  if [ ! -e "$device" ]; then
    # A Bluetooth port (rfcomm) or an adapter may appear later: warn, link anyway.
    echo "run.sh: warning: $device does not exist (yet); COM$port points to it, and opening it fails until it appears" >&2
  fi
  ln -sfn "$device" "$link"
  echo "COM$port -> $device"
else
  rm -f "$link"
  "$bin/termodisco-sim" --link "$link" 9>&- &
  sim=$!
  trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true; rm -f "$link"' EXIT
  for _ in $(seq 50); do [ -L "$link" ] && break; sleep 0.1; done
  echo "COM$port -> instrument simulator"
fi

"$bin/calorvue" 9>&-
