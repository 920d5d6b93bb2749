#!/usr/bin/env bash
# Builds the replay benchmark (Release) and prints its table.
set -euo pipefail
exec "$(dirname "${BASH_SOURCE[0]}")/../build-and-run.sh" bench_replay "$@"
