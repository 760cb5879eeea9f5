#!/usr/bin/env bash
# Runs every benchmark built in the given build folder.
set -euo pipefail
build=${1:-build-bench}
for bench in "$build"/bench/*_bench; do
  echo "== $(basename "$bench")"
  "$bench" --benchmark_min_time=0.2
done
