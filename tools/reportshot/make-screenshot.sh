#!/usr/bin/env bash
# Builds calorvue-report, makes the PDF report of a plausible one-hour run
# (make-recording.py) and saves its first page as docs/screenshots/report-pdf.png.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build/screenshots}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target calorvue-report
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
recording="$(python3 "$here/make-recording.py" "$work/program")"
status=0
"$build/bin/calorvue-report" --setpoint 150 --band 2 --hold 600 --max-range 1.5 --max-3sigma 2 \
    --pdf "$work/report.pdf" "$recording" >/dev/null || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
    exit "$status"
fi
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/report.pdf" "$root/docs/screenshots/report-pdf"
echo "$root/docs/screenshots/report-pdf.png"
