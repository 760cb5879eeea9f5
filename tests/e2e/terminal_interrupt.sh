#!/usr/bin/env bash
# Ctrl-C on the terminal ends the suite cleanly at the Main Menu: the terminal is restored and
# the registry is intact.
set -euo pipefail
source "$(dirname "$0")/wait_for.bash"
exe=$(realpath "$1")
work=$(mktemp -d)
session="glucoplan-int-$$"
tmux() { command tmux -L "$session" -f /dev/null "$@"; }  # a server of its own
cleanup() { tmux kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

export LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$work/data"
# First-time setup by script gives a registry; no patient yet, so ZMENU asks for one.
"$exe" --data "$work/data" --script $'y\n' zinstall >/dev/null || true
cp "$work/data/MASTER" "$work/MASTER.before"
tmux new-session -d -s "$session" -x 90 -y 28 \
  "TERM=xterm-256color $exe --data $work/data; echo \"exit=\$?\" > $work/status; sleep 30"
wait_for "No patients are currently on file" tmux capture-pane -p -t "$session"
tmux send-keys -t "$session" C-c
# The shell creates the file before echo fills it: wait for the line itself.
wait_for "exit=" cat "$work/status"
grep -q "^exit=130$" "$work/status"
cmp "$work/MASTER.before" "$work/data/MASTER"
echo "interrupt ended the suite cleanly"
