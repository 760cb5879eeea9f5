#!/usr/bin/env bash
# The manual page formats without a single warning, and documents every option and command
# that `glucoplan --help` names.
set -euo pipefail
exe=$(realpath "$1")
page="$(dirname "$0")/../../docs/glucoplan.1"
warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "groff warns about $page:"
  echo "$warnings"
  exit 1
fi
text=$(groff -man -Tutf8 -P-cbou -rLL=250n "$page")
help=$("$exe" --help)
missing=0
# The suite's options and the commands each start an entry of the page; a command's own
# options are named in its entries.
options=$(sed '/^Programs:/,$d' <<<"$help" | grep -o -- '--[a-z][a-z-]*' | sort -u)
# "Commands:" lists each command at the line's start, its options on that line or on the more
# indented lines after it: one line "COMMAND OPTION..." a command.
command_lines=$(sed -n '/^Commands:/,$p' <<<"$help" | tail -n +2 | awk '
  /^  [a-z]/ { if (name) print name options; name = $1; options = "" }
  { for (i = 1; i <= NF; ++i) if ($i ~ /^\[?--[a-z]/) { o = $i; gsub(/[][]/, "", o); options = options " " o } }
  END { if (name) print name options }')
commands=$(awk 'NF { print $1 }' <<<"$command_lines")
for word in $options $commands; do
  if ! grep -qE "^ +${word}( |,|\$)" <<<"$text"; then
    echo "the manual page has no entry for $word"
    missing=1
  fi
done
while read -r command rest; do
  [ -n "$command" ] || continue
  entry=$(grep -E "^ +${command}( |\$)" <<<"$text")  # every entry of the command (export has three)
  for option in $rest; do
    if ! grep -q -- "$option" <<<"$entry"; then
      echo "the manual page's entry for $command does not name $option"
      missing=1
    fi
  done
done <<<"$command_lines"
[ "$missing" -eq 0 ]
echo "manual page: no warnings; every option and command of --help documented"
