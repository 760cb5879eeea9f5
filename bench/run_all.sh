#!/usr/bin/env bash
# Runs every benchmark built in the given build folder (make bench).
set -euo pipefail
build="${1:-build-bench}"
status=0
for bench in "$build"/bench/*_bench; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" || status=1
done
exit $status
