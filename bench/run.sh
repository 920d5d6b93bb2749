#!/usr/bin/env bash
# Builds the reading views benchmark (Release) and prints its figures.
set -euo pipefail
exec "$(dirname "${BASH_SOURCE[0]}")/build-and-run.sh" bench_views "$@"
