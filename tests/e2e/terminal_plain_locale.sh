#!/usr/bin/env bash
# Without a UTF-8 locale (LANG=C, tmux with its own default TERM) the day grid keeps its shape:
# its box and shade characters go out as the terminal's line drawing, which a UTF-8 terminal
# showing that tmux draws as lines.
set -euo pipefail
source "$(dirname "$0")/wait_for.bash"
# A suite whose terminal went with its tmux server cannot finish a leak check at its exit (the
# checker cannot stop it) and would spin on: leaks are checked by the runs without a terminal.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
exe=$(realpath "$1")
work=$(mktemp -d)
inner="glucoplan-c-$$"
outer="glucoplan-view-$$"
tmux_in() { command tmux -L "$inner" -f /dev/null "$@"; }   # servers of their own
tmux_out() { command tmux -L "$outer" -f /dev/null "$@"; }
cleanup() { tmux_out kill-server 2>/dev/null || true; tmux_in kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
"$exe" --data "$work/data" demo >/dev/null
export LANG=C.UTF-8 LC_ALL=C.UTF-8  # the terminal the user looks at
tmux_in new-session -d -s grid -x 80 -y 25 "env LANG=C LC_ALL=C $exe --data $work/data; sleep 30"
wait_for "Main Menu for" tmux_in capture-pane -p -t grid
tmux_in send-keys -t grid 1 Enter
wait_for "Press:  Return for same day" tmux_in capture-pane -p -t grid
tmux_in send-keys -t grid Enter
wait_for "Enter glucose value" tmux_in capture-pane -p -t grid
# What a person sees: a client of that tmux inside a UTF-8 terminal.
tmux_out new-session -d -s view -x 80 -y 26 "env -u TMUX tmux -L $inner -f /dev/null attach -t grid"
wait_for "Enter glucose value" tmux_out capture-pane -p -t view
screen=$(tmux_out capture-pane -p -t view)
rows=$(printf '%s\n' "$screen" | head -n 25)
top=$(printf '%s\n' "$rows" | sed -n 2p)
heading=$(printf '%s\n' "$rows" | sed -n 3p)
lunch=$(printf '%s\n' "$rows" | grep " Lunch ")
[ "$top" = "┌$(printf '─%.0s' $(seq 1 78))┐" ] || { echo "top line: $top"; exit 1; }
[[ "$heading" == "│ "*"GLUCOSE"*"INSULIN"*"│" ]] || { echo "heading row: $heading"; exit 1; }
[ "${#heading}" -eq 80 ] || { echo "heading row is ${#heading} wide"; exit 1; }
[[ "$lunch" == *"│▒▒▒▒│"* ]] || { echo "shaded cells: $lunch"; exit 1; }
if [[ $rows == *'?'* ]]; then echo "a character fell back to ?"; printf '%s\n' "$rows"; exit 1; fi

echo "the grid keeps its shape without a UTF-8 locale"
