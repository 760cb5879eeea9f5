#!/usr/bin/env bash
# Makes the README's picture from the suite's own output: a demo folder, the Main Menu's option 1
# and today's date (the last screen of the transcript, drawn by screen_picture), beside the
# snapshot of the same patient's glucoses by date (Main Menu option 5, graph 1).
#   docs/make-pictures.sh [path/to/glucoplan]      (default: build/glucoplan)
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/glucoplan}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -o "$work/screen_picture" docs/screen_picture.cpp $(pkg-config --cflags --libs cairo)
"$exe" --data "$work/demo" demo >/dev/null
"$exe" --data "$work/demo" --script $'1\n\n' --transcript "$work/grid.txt" >/dev/null || [ $? -eq 3 ]
"$exe" --data "$work/demo" --snapshots "$work/pictures" --script $'5\n\n\n1\n\n\n' >/dev/null || [ $? -eq 3 ]
"$work/screen_picture" "$work/grid.txt" docs/day-grid-and-graph.png "$work/pictures/001-ZPLOT.png"
echo "docs/day-grid-and-graph.png"
