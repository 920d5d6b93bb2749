#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for the given number of
# seconds (default 60). Usage: fuzz/run.sh [seconds]
# New inputs go to build/fuzz/corpus/<target>; a crash leaves its input in
# build/fuzz/artifacts/ and makes the script fail.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
seconds="${1:-60}"
build="$here/../build/fuzz"

targets=(param_file cfg_file offset_file bench_flags recording)
cmake -S "$here/.." -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCALORVUE_FUZZ=ON -DCALORVUE_TESTS=OFF -DCALORVUE_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}"

# The readers work on files in a scratch folder: keep it in memory when possible.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$build/artifacts"
  log="$build/$target.log"
  echo "== fuzz_$target for ${seconds}s"
  if ! "$build/devtools/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
      -dict="$here/dict/$target.dict" -artifact_prefix="$build/artifacts/$target-" \
      "$corpus" "$here/seeds/$target" >"$log" 2>&1; then
    echo "   FAILED, see $log"
    status=1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 | sed 's/^/   /' || true
  grep -E '^Done [0-9]+ runs' "$log" | sed 's/^/   /' || true
done
exit $status
