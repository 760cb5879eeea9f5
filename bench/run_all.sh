#!/usr/bin/env bash
# Runs the speed table built in the given build folder: every case in one run, one table.
set -euo pipefail
build=${1:-build-bench}
"$build"/bench/speed_table
