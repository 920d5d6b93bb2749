#!/usr/bin/env bash
# Builds Calorvue (Release, without tests and benchmarks) in build/package and makes
# the Debian package there: build/package/calorvue_<version>_<arch>.deb. Its library
# dependencies are computed by dpkg-shlibdeps. Prints the package's path, size and
# declared dependencies.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$root/build/package"
"$here/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls -t "$build"/calorvue_*.deb | head -n 1)"
echo "$deb ($(stat -c %s "$deb") bytes)"
dpkg-deb -f "$deb" Depends
