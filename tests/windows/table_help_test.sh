#!/usr/bin/env bash
# vantrel-table.exe --help under Wine: it ends with 0, and every option its usage line names has a
# line of its own that says what it does (the option first on the line, words after it, on that
# line or the next). A usage line that names no option fails too, so the check cannot pass empty.
#   table_help_test.sh VANTREL_TABLE_EXE WINE
set -euo pipefail
table=$1 wine=$2

help=$("$wine" "$table" --help | tr -d '\r')
usage=$(grep -m1 '^usage:' <<<"$help" || true)
[ -n "$usage" ] || { echo "FAIL: no usage line in:"; echo "$help"; exit 1; }
# The options of the usage line of the short form, which lists them all.
short=$("$wine" "$table" --frobnicate 2>&1 >/dev/null | tr -d '\r' | grep -m1 '^usage:' || true)
mapfile -t options < <(grep -o -- '--[a-z-]*' <<<"$short" | sort -u)
((${#options[@]} >= 10)) || { echo "FAIL: the usage line names ${#options[@]} options: $short"; exit 1; }

bad=0
for option in "${options[@]}"; do
  # The line that starts with the option (or lists it after another, as "--x X, --y Y" does),
  # and what follows it on that line or the next.
  line=$(grep -n -E -- "^  (--[a-z-]+ [A-Z,]+, )?$option( |$)" <<<"$help" | head -1 || true)
  if [ -z "$line" ]; then
    echo "FAIL: $option has no line of its own"; bad=1; continue
  fi
  n=${line%%:*}
  text=$(sed -n "${n}p;$((n + 1))p" <<<"$help" | sed -E "s/^  .*$option( [A-Z,]+)?//")
  if ! grep -q '[a-z][a-z]* [a-z]' <<<"$text"; then
    echo "FAIL: $option is not explained: $(sed -n "${n}p" <<<"$help")"; bad=1
  fi
done
((bad == 0)) && echo "every one of the ${#options[@]} options is explained"
exit "$bad"
