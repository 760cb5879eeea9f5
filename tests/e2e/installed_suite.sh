#!/usr/bin/env bash
# The suite installed under a prefix works from there: the executable, the man page, the README
# and the stock prescriptions are in place, first-time setup copies the installed stock (not
# the source tree's), and a demo folder runs by script.
set -euo pipefail
exe=$(realpath "$1")
build=$(dirname "$exe")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

installed="$prefix/bin/glucoplan"
stock="$prefix/share/glucoplan/stock"
for file in "$installed" "$prefix/share/man/man1/glucoplan.1.gz" "$prefix/share/doc/glucoplan/README.md" \
            "$stock"/PARAMS-{1..5} "$stock"/FREES{1..5}; do
  [ -f "$file" ] || { echo "not installed: ${file#"$prefix"/}"; exit 1; }
done
[ "$("$installed" --version)" = "glucoplan 86.1" ]

# The installed stock is marked, so that a copy of the source tree's would show.
printf 'installed stock\n' >> "$stock/FREES1"
status=0
"$installed" --data "$work/new" --script $'y\n\n' zinstall >/dev/null || status=$?
[ "$status" -eq 3 ]  # the keys ran out at the first patient's questions
for name in PARAMS-{1..5} FREES{1..5}; do
  cmp -s "$stock/$name" "$work/new/$name" || { echo "first-time setup did not copy the installed $name"; exit 1; }
done

"$installed" --data "$work/demo" demo >/dev/null
# The Main Menu, the day grid of today's date, F10 back, then the end of the suite.
"$installed" --data "$work/demo" --script $'1\n\n<F10>\ny\n' --transcript "$work/run.txt"
grep -q "^Main Menu for Rosa Example (demo)" "$work/run.txt"
grep -q "Friday, October 30, 2026" "$work/run.txt"
tail -1 "$work/run.txt" | grep -qx -- "--- end: suite ended"
echo "the installed suite set up a new folder from its own stock and ran a demo folder"
