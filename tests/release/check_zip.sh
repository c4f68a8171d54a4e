#!/usr/bin/env bash
# What the release zip holds and in what form:
# - at its top level, in no folder, exactly the files named on the command line;
# - README.txt as Notepad wants it: UTF-8 with a byte-order mark, CRLF line ends, the version;
# - LICENSE.txt, the MIT licence, with CRLF line ends;
# - the programs stripped: no debug sections (the build's own Vantrel.exe, which has them, is the
#   control that the test sees them);
# - the sizes of the zip and of each program, printed; Vantrel.exe under 1 MiB, a standing limit
#   that keeps the C++ streams and locale out of it.
#   check_zip.sh OBJDUMP ZIP BUILT_VANTREL_EXE VERSION FILE...
set -euo pipefail
objdump=$1 zip=$2 built=$3 version=$4
shift 4
expected=("$@")

status=0
fail() {
  echo "FAIL: $*"
  status=1
}

listed=$(unzip -Z1 "$zip" | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$listed" != "$wanted" ]; then
  fail "the zip holds"$'\n'"$listed"$'\n'"instead of"$'\n'"$wanted"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"

# A text with CRLF line ends only: as many CRs as LFs, each LF after a CR, the last line ended.
crlf_only() {
  local file=$1 lf cr crlf
  lf=$(tr -cd '\n' <"$file" | wc -c)
  cr=$(tr -cd '\r' <"$file" | wc -c)
  crlf=$(grep -c $'\r$' "$file" || true)
  ((lf > 0 && lf == cr && crlf == lf)) && [ "$(tail -c 2 "$file" | od -An -tx1 | tr -d ' \n')" = 0d0a ]
}

readme=$work/README.txt
if [ -f "$readme" ]; then
  [ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' \n')" = efbbbf ] ||
    fail "README.txt does not start with the UTF-8 byte-order mark"
  iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null 2>&1 || fail "README.txt is not UTF-8"
  crlf_only "$readme" || fail "README.txt has line ends other than CRLF"
  grep -q "Vantrel $version" "$readme" || fail "README.txt does not name version $version"
  grep -q '斗地主' "$readme" || fail "README.txt lacks the game's name in Chinese"
  if grep -q '@VANTREL_VERSION@' "$readme"; then fail "README.txt holds an unfilled version"; fi
  echo "README.txt: $(wc -l <"$readme") lines, $(wc -w <"$readme") words"
fi
licence=$work/LICENSE.txt
if [ -f "$licence" ]; then
  crlf_only "$licence" || fail "LICENSE.txt has line ends other than CRLF"
  grep -q '^MIT License' "$licence" || fail "LICENSE.txt is not the MIT licence"
  grep -q 'Copyright (c) 2026 the Vantrel developers' "$licence" ||
    fail "LICENSE.txt lacks the copyright line"
  [ "$(head -c 3 "$licence" | od -An -tx1 | tr -d ' \n')" != efbbbf ] ||
    fail "LICENSE.txt starts with a byte-order mark"
fi

debug_sections() { "$objdump" -h "$1" | grep -c ' \.debug_' || true; }
if (($(debug_sections "$built") == 0)); then
  fail "the control $built has no debug sections: the strip test sees nothing"
fi

echo "$(basename "$zip"): $(stat -c %s "$zip") bytes"
for exe in "$work"/*.exe; do
  [ -e "$exe" ] || break
  name=$(basename "$exe")
  size=$(stat -c %s "$exe")
  echo "$name: $size bytes ($(((size + 1023) / 1024)) KiB)"
  (($(debug_sections "$exe") == 0)) || fail "$name is not stripped: it has debug sections"
done
if [ -f "$work/Vantrel.exe" ]; then
  (($(stat -c %s "$work/Vantrel.exe") < 1024 * 1024)) || fail "Vantrel.exe is 1 MiB or more"
fi
exit "$status"
