#!/usr/bin/env bash
# Makes the README's picture of the day grid from the suite's own transcript: a demo folder,
# the Main Menu's option 1 and today's date, then the last screen drawn by screen_picture.
#   docs/make-pictures.sh [path/to/glucoplan]      (default: build/glucoplan)
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/glucoplan}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -o "$work/screen_picture" docs/screen_picture.cpp $(pkg-config --cflags --libs cairo)
"$exe" --data "$work/demo" demo >/dev/null
"$exe" --data "$work/demo" --script $'1\n\n' --transcript "$work/grid.txt" >/dev/null || [ $? -eq 3 ]
"$work/screen_picture" "$work/grid.txt" docs/day-grid.png
echo "docs/day-grid.png"
