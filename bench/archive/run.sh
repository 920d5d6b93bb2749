#!/usr/bin/env bash
# Builds the archive benchmark (Release, no sanitizers) in build/bench and runs it.
#   bench/archive/run.sh [--files N] [--runs N] [--keep]
set -euo pipefail
exec "$(dirname "${BASH_SOURCE[0]}")/../build-and-run.sh" bench_archive "$@"
