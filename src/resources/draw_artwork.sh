#!/usr/bin/env bash
# Redraws the artwork PNGs in this folder and the desktop icons in packaging/icons
# from draw_artwork.cpp.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++20 -fPIC -O1 -o "$tmp/draw_artwork" "$here/draw_artwork.cpp" $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
QT_QPA_PLATFORM=offscreen "$tmp/draw_artwork" "$here" "$here/../../packaging/icons"
