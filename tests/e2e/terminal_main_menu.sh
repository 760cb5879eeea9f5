#!/usr/bin/env bash
# The terminal backend under tmux: the suite starts on a fresh folder with first-time setup, the
# screen appears, "n" ends it, and the terminal is given back.
set -euo pipefail
exe=$(realpath "$1")
work=$(mktemp -d)
session="glucoplan-e2e-$$"
cleanup() { tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

export LANG=C.UTF-8 LC_ALL=C.UTF-8
tmux -f /dev/null new-session -d -s "$session" -x 100 -y 30 \
  "TERM=xterm-256color $exe --data $work/data; echo \"exit=\$?\" > $work/status; sleep 30"

wait_for() {
  for _ in $(seq 1 100); do
    if tmux capture-pane -p -t "$session" | grep -q -- "$1"; then return 0; fi
    sleep 0.1
  done
  echo "did not see: $1"; tmux capture-pane -p -t "$session"; return 1
}

wait_for "This program sets up the files so the Glucoplan will run"
tmux send-keys -t "$session" x Enter
sleep 0.3
tmux send-keys -t "$session" n Enter
for _ in $(seq 1 100); do [ -f "$work/status" ] && break; sleep 0.1; done
grep -q "exit=0" "$work/status"
# Nothing was created: the answer was no.
[ ! -f "$work/data/MASTER" ]
echo "terminal run ended cleanly"
