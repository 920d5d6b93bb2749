#!/usr/bin/env bash
# Builds the ARCHIVIO benchmark (Release, no sanitizers) in build/bench and runs it.
#   bench/archive_page/run.sh
set -euo pipefail
exec "$(dirname "${BASH_SOURCE[0]}")/../build-and-run.sh" bench_archive_page "$@"
