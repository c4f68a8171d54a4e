#!/usr/bin/env bash
# The tool names itself as it is typed, in every line that names it: `vantrel` natively,
# `vantrel-cli` in the Windows build (run under Wine). Its --help and --version, the usage line of
# every subcommand its help lists, and the error lines of a missing or unknown subcommand and of
# a subcommand's usage error; no line of them names the tool otherwise. The subcommands are taken
# from the help, and fewer than five of them fails, so the check cannot pass on an empty help.
#   tool_name_test.sh NAME TOOL [WINE]
set -euo pipefail
name=$1 tool=$2 wine=${3:-}

run() {  # the tool's output, both streams, without Windows' CRs; its exit code in $code
  code=0
  out=$($wine "$tool" "$@" 2>&1 | tr -d '\r'; exit "${PIPESTATUS[0]}") || code=$?
}

status=0
fail() {
  echo "FAIL: $*"
  status=1
}
all=""
expect() {  # expect ARGS... -- CODE PATTERN: the exit code, and a line matching the pattern
  local args=()
  while [ "$1" != -- ]; do args+=("$1"); shift; done
  local want=$2 pattern=$3
  run "${args[@]}"
  all+="$out"$'\n'
  [ "$code" = "$want" ] || fail "'${args[*]}' ended with $code, not $want: $out"
  grep -qE -- "$pattern" <<<"$out" || fail "'${args[*]}' printed no line like '$pattern':"$'\n'"$out"
}

expect --help -- 0 "^usage: $name SUBCOMMAND "
expect --help -- 0 "^'$name SUBCOMMAND --help' tells more; '$name --version' prints the version\.$"
help=$out
expect --version -- 0 "^$name [0-9]+\.[0-9]+\.[0-9]+$"
expect -- 2 "^$name: usage: $name SUBCOMMAND .*\(see $name --help\)$"
expect no-such-thing -- 2 "^$name: unknown subcommand 'no-such-thing' \(see $name --help\)$"
expect check --deals x -- 2 "^$name check: "

mapfile -t subcommands < <(sed -n '/^subcommands:$/,/^$/s/^  \([a-z-]\+\) .*/\1/p' <<<"$help")
((${#subcommands[@]} >= 5)) || fail "the help lists ${#subcommands[@]} subcommands:"$'\n'"$help"
for subcommand in "${subcommands[@]}"; do
  expect "$subcommand" --help -- 0 "^Usage: $name $subcommand( |$)"
done

# Every word that names the tool, in all of it: "vantrel" or "vantrel-cli" standing alone
# (vantrel-cards.bmp, vantrel-demo and Vantrel.exe are other things).
mapfile -t named < <(grep -oE "(^|[^-[:alnum:]_./\\\\])vantrel(-cli)?([ :']|$)" <<<"$all" |
  sed -E "s/^[^v]*//; s/[ :']$//")
((${#named[@]} > ${#subcommands[@]})) || fail "only ${#named[@]} lines name the tool"
others=$(printf '%s\n' "${named[@]}" | grep -vx -- "$name" | sort | uniq -c || true)
[ -z "$others" ] || fail "the tool is also named otherwise:"$'\n'"$others"
((status == 0)) && echo "${#named[@]} names of the tool, all '$name', over ${#subcommands[@]} subcommands"
exit "$status"
