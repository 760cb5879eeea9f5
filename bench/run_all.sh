#!/usr/bin/env bash
# Runs every benchmark executable built under BUILD_DIR/bench (default build-bench).
set -euo pipefail
build_dir=${1:-build-bench}
status=0
for bench in "$build_dir"/bench/*_bench; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" || status=1
done
exit $status
