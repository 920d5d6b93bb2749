#!/usr/bin/env bash
# Gives a program folder a demo configuration, an offset file of zeros and a
# parameter file naming the demo, each only when there is none yet.
set -euo pipefail
bin="${1:?program folder}"
mkdir -p "$bin/dati/configs"

if ! ls "$bin/dati/configs" | grep -qi '\.cfg$'; then
  # Sixteen thermocouples: one at the centre, rings around it, the edge.
  positions=(21 14 15 27 28 8 34 18 1 12 25 40 39 22 10 3)
  {
    printf 'TC_TYPE=K\r\nTC_COUNT=16\r\n'
    for i in $(seq 16); do printf '%02d=%d\r\n' "$i" "${positions[$((i - 1))]}"; done
  } > "$bin/dati/configs/DEMO.cfg"
  echo "Demo configuration: dati/configs/DEMO.cfg"
fi

if [ ! -e "$bin/dati/offset.tcr" ]; then
  for i in $(seq 16); do printf '%02d=0.0\r\n' "$i"; done > "$bin/dati/offset.tcr"
  echo "Offset file of zeros: dati/offset.tcr"
fi

if [ ! -e "$bin/calorvue.par" ] && [ -e "$bin/dati/configs/DEMO.cfg" ]; then
  printf 'DEMO\0\0\0002\0001\0\r\n' > "$bin/calorvue.par"
fi
