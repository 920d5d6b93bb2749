#!/usr/bin/env bash
# Runs clang-tidy (Debian 12's, 14) with the checks of .clang-tidy over every
# .cpp of src/, two files at a time, on the compile commands of a build
# (default build/ci-default; it must have been built, for the generated moc
# and Version.h files). Fails when tidy warns anywhere in src/.
#   scripts/run_tidy.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/ci-default}"
tidy="$(command -v clang-tidy-14 || command -v clang-tidy)"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "run_tidy.sh: no compile_commands.json in $build (configure and build it first)" >&2
  exit 2
fi
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
start=$(date +%s)
# -quiet: only the warnings; the list of files is every .cpp under src/ in the database.
"$(command -v run-clang-tidy-14 || command -v run-clang-tidy)" -clang-tidy-binary "$tidy" -p "$build" -j 2 -quiet "$root/src/" 2>&1 |
  sed -e 's/\x1b\[[0-9;]*m//g' >"$log" || true
warnings=$(grep -cE '^/.*: (warning|error):' "$log" || true)
grep -E '^/.*: (warning|error):' -A3 "$log" | sed "s|$root/||" || true
echo "clang-tidy over src/: $warnings warning(s) in $(( $(date +%s) - start )) s"
[ "$warnings" -eq 0 ]
