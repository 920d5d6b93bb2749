#!/usr/bin/env bash
# Builds the alarms benchmark (Release, no sanitizers) in build/bench and runs it.
set -euo pipefail
exec "$(dirname "${BASH_SOURCE[0]}")/../build-and-run.sh" bench_alarms "$@"
