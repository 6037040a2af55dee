#!/usr/bin/env bash
# Fails when a program's --help and its manual page name different options or commands.
#   check-manual.sh PROGRAM...
set -u
faults=0
for program in "$@"; do
  name=$(basename "$program")
  help=$("$program" --help) || { echo "$name: --help failed"; faults=1; continue; }
  page=$("$program" --manpage | sed 's/\\-/-/g') || { echo "$name: --manpage failed"; faults=1; continue; }
  # Options of the help text, and the first word of each indented entry (the commands).
  terms=$( (grep -oE -- '--[a-z][a-z-]*' <<<"$help"; grep -E '^  [a-z]' <<<"$help" | awk '{print $1}') | sort -u)
  for t in $terms; do
    grep -qF -- "$t" <<<"$page" || { echo "$name: '$t' is in --help but not in the manual page"; faults=1; }
  done
  for t in $(grep -oE -- '--[a-z][a-z-]*' <<<"$page" | sort -u); do
    grep -qF -- "$t" <<<"$help" || { echo "$name: '$t' is in the manual page but not in --help"; faults=1; }
  done
done
[ "$faults" -eq 0 ] && echo "manual pages agree with --help"
exit "$faults"
