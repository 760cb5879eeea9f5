#!/usr/bin/env bash
# Ctrl-C on the terminal, SIGQUIT and SIGTERM each end the suite cleanly at the Main Menu: status
# 130, the terminal restored (line mode and echo back, the alternate screen left) and the
# registry intact.
set -euo pipefail
source "$(dirname "$0")/wait_for.bash"
# A suite whose terminal went with its tmux server cannot finish a leak check at its exit (the
# checker cannot stop it) and would spin on: leaks are checked by the runs without a terminal.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
exe=$(realpath "$1")
work=$(mktemp -d)
session="glucoplan-int-$$"
tmux() { command tmux -L "$session" -f /dev/null "$@"; }  # a server of its own
cleanup() { tmux kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

export LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$work/data"
# First-time setup by script gives a registry; no patient yet, so ZMENU asks for one.
"$exe" --data "$work/data" --script $'y\n\n' zinstall >/dev/null || true
cp "$work/data/MASTER" "$work/MASTER.before"
# The suite in the pane (its process id kept), then its status and the terminal's modes after it.
cat > "$work/run.sh" <<EOF
sh -c 'echo \$\$ > "$work/pid"; exec "$exe" --data "$work/data"'
echo "exit=\$?" > "$work/status"
stty -a > "$work/stty"
sleep 30
EOF

for way in key:C-c signal:QUIT signal:TERM; do
  rm -f "$work/status" "$work/stty" "$work/pid"
  tmux new-session -d -s "$session" -x 90 -y 28 "TERM=xterm-256color sh $work/run.sh"
  wait_for "No patients are currently on file" tmux capture-pane -p -t "$session"
  case $way in
    key:*) tmux send-keys -t "$session" "${way#key:}" ;;
    signal:*) kill -s "${way#signal:}" "$(cat "$work/pid")" ;;
  esac
  # The shell creates each file before it is filled: wait for its content.
  wait_for "speed" cat "$work/stty"
  grep -qx "exit=130" "$work/status" || { echo "$way: $(cat "$work/status")"; exit 1; }
  grep -qE '(^| )icanon( |;|$)' "$work/stty" && grep -qE '(^| )echo( |;|$)' "$work/stty" \
    || { echo "$way: the terminal was left raw"; cat "$work/stty"; exit 1; }
  [ "$(tmux display -p -t "$session" '#{alternate_on}')" = 0 ] || { echo "$way: still on the alternate screen"; exit 1; }
  cmp "$work/MASTER.before" "$work/data/MASTER"
  tmux kill-session -t "$session"
done
echo "Ctrl-C, SIGQUIT and SIGTERM ended the suite cleanly"
