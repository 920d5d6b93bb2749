#!/usr/bin/env bash
# Builds the heat-map benchmark (Release, no sanitizers) in build/bench and runs
# it offscreen: one 400 x 400 frame and the weight precomputation after a
# channel drops out, each beside the naive way, as ratios with met/missed.
set -euo pipefail
exec "$(dirname "${BASH_SOURCE[0]}")/../build-and-run.sh" bench_heatmap "$@"
