#!/usr/bin/env bash
# Builds the acquisition benchmark (Release, no sanitizers) in build/bench and
# runs it: calorvue-record and the acquisition cycle against termodisco-sim,
# beside the Python pyserial loop a user would write instead, a plain thread
# sleeping to each deadline and a naive loop that never waits; 200 cycles at
# 0,5 s (about 3.5 minutes). Run it on a machine as quiet as you can find: the
# load average is printed at the start and at the end. Extra arguments go to the
# benchmark (see bench_acquisition --help).
set -euo pipefail
python=/usr/bin/python3
for ((i = 1; i <= $#; ++i)); do
    if [ "${!i}" = --python ] && ((i < $#)); then
        j=$((i + 1))
        python="${!j}"
    fi
done
if ! "$python" -c 'import serial' 2>/dev/null; then
    echo "bench/acquisition/run.sh: the Python reference needs pyserial for $python" \
        "(python3-serial: scripts/setup.sh installs it)" >&2
    exit 2
fi
exec "$(dirname "${BASH_SOURCE[0]}")/../build-and-run.sh" bench_acquisition "$@"
