#!/usr/bin/env bash
# Installs what building, testing and running need, on Debian 12, when missing.
set -euo pipefail
packages=(build-essential cmake ninja-build qt6-base-dev qt6-serialport-dev qt6-svg-dev libgl-dev
          libeigen3-dev clang libclang-rt-14-dev xvfb xauth imagemagick fonts-dejavu-core
          fonts-liberation2 python3-serial poppler-utils sqlite3 qt6-translations-l10n clang-format-14
          clang-tidy-14 libqt6sql6-sqlite libqt6sql6-psql postgresql qt6-tools-dev qt6-l10n-tools)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
