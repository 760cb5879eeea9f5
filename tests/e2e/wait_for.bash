# Sourced by the terminal scripts beside it (not a test itself: the tests are the *.sh files).
# wait_for TEXT COMMAND...: runs COMMAND (a screen capture) until its output holds TEXT, for at
# most $WAIT_LIMIT seconds (default 40); else prints the output last seen and returns 1. The
# output is taken whole before it is searched, so that a search that stops early cannot end the
# capture with a broken pipe.
wait_for() {
  local text=$1 seen=
  shift
  local end=$((SECONDS + ${WAIT_LIMIT:-40}))
  while [ "$SECONDS" -lt "$end" ]; do
    seen=$("$@" 2>/dev/null || true)
    case $seen in *"$text"*) return 0 ;; esac
    sleep 0.05
  done
  echo "never shown within ${WAIT_LIMIT:-40} s: $text"
  echo "the screen last seen:"
  printf '%s\n' "$seen"
  return 1
}
