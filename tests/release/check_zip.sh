#!/usr/bin/env bash
# What the release zip holds and in what form:
# - exactly the files named on the command line (paths inside the zip), Vantrel.exe the only
#   program at its top level, so that a player's double-click finds it;
# - README.txt and README-en.txt as Notepad wants them: UTF-8 with a byte-order mark, CRLF line
#   ends, the version; each opening with the five first steps, README.txt's in the words below;
# - LICENSE.txt, the MIT licence, with CRLF line ends;
# - beside the zip, HASHES: the SHA-256 of every program in it as unpacked, one "HASH  PATH" line
#   each, as sha256sum checks them (the build's own Vantrel.exe, not stripped, is the control
#   that a hash of another file is told apart);
# - the programs stripped: no debug sections (the build's own Vantrel.exe, which has them, is the
#   control that the test sees them);
# - the sizes of the zip and of each program, printed; Vantrel.exe under 1 MiB, a standing limit
#   that keeps the C++ streams and locale out of it.
#   check_zip.sh OBJDUMP ZIP HASHES BUILT_VANTREL_EXE VERSION FILE...
set -euo pipefail
objdump=$1 zip=$2 hashes=$3 built=$4 version=$5
shift 5
expected=("$@")

status=0
fail() {
  echo "FAIL: $*"
  status=1
}

listed=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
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

# What both guides name, in the program's own words: every state of the tray hint, the menu items
# a player is sent to, Windows' warning and its buttons, every place a file may be written, the
# tools, and the SHA-256 file beside the zip by its name. Lines are joined first (a line end and
# the indent after it dropped), so that a text wrapped in two still counts.
named=("正在寻找“斗地主”窗口" "已连接，等待发牌" "正在记牌" "有 N 张牌还不认得：右键图标 → 学习牌面…"
       "找不到牌桌：这个游戏窗口的布局与 Vantrel 不符" "看不到游戏画面：这个游戏可能不用 GDI 绘制"
       "游戏是以管理员身份运行的：请退出 Vantrel，右键 Vantrel.exe → 以管理员身份运行"
       "F2 已被其他程序占用，按 F2 无效" "已学 N 张牌" "牌面可能认错了：右键图标 → 查看已学牌面…"
       "学习牌面…" "查看已学牌面…" "恢复内置牌面" "保存牌桌图片" "退出" "Vantrel 已在运行。"
       "Windows 已保护你的电脑" "更多信息" "仍要运行" "certutil -hashfile Vantrel.exe SHA256"
       "vantrel-cards.bmp" "%LOCALAPPDATA%\\Vantrel" "图片\\Vantrel"
       "tools\\vantrel-cli.exe" "tools\\vantrel-table.exe" "$(basename "$hashes")")

# The lines of a guide's top (its first 20 lines) that are numbered steps ("1. ...").
steps() { head -n 20 "$1" | tr -d '\r' | grep -E '^[0-9]+\. ' || true; }

guide() {  # guide FILE: the form both guides share
  local file=$1 name
  name=$(basename "$file")
  [ -f "$file" ] || return 0
  [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' \n')" = efbbbf ] ||
    fail "$name does not start with the UTF-8 byte-order mark"
  iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail "$name is not UTF-8"
  crlf_only "$file" || fail "$name has line ends other than CRLF"
  grep -q "Vantrel $version" "$file" || fail "$name does not name version $version"
  grep -q '斗地主' "$file" || fail "$name lacks the game's name in Chinese"
  if grep -q '@VANTREL_VERSION@' "$file"; then fail "$name holds an unfilled version"; fi
  local numbers
  numbers=$(steps "$file" | sed 's/\..*//' | tr '\n' ' ')
  [ "$numbers" = "1 2 3 4 5 " ] ||
    fail "$name does not open with five numbered steps (in its first 20 lines): $numbers"
  local flat text
  flat=$(tr -d '\r' <"$file" | sed -z 's/\n *//g')
  for text in "${named[@]}"; do
    grep -qF -- "$text" <<<"$flat" || fail "$name does not name $text"
  done
  echo "$name: $(wc -l <"$file") lines, $(wc -c <"$file") bytes"
}
guide "$work/README.txt"
guide "$work/README-en.txt"
if [ -f "$work/README.txt" ]; then
  # The first steps in the player's words, in this order, each step's line starting so.
  first_steps=("1. 解压" "2. 双击 Vantrel.exe" "3. 打开斗地主" "4. 看记牌器"
               "5. 退出：右键图标，选“退出”")
  mapfile -t got < <(steps "$work/README.txt")
  for i in "${!first_steps[@]}"; do
    [[ ${got[i]:-} == "${first_steps[i]}"* ]] ||
      fail "README.txt's step $((i + 1)) is '${got[i]:-}', not '${first_steps[i]}...'"
  done
  if grep -q '记牌条' "$work/README.txt"; then fail "README.txt says 记牌条, not 记牌器"; fi
fi

# The hashes: one line for each program, each the unpacked file's; the build's own Vantrel.exe,
# with its debug sections, hashes otherwise.
if [ ! -f "$hashes" ]; then
  fail "no SHA-256 file beside the zip: $hashes"
else
  mapfile -t programs < <(cd "$work" && find . -name '*.exe' | sed 's|^\./||' | sort)
  hashed=$(awk '{print $2}' "$hashes" | sort)
  [ "$hashed" = "$(printf '%s\n' "${programs[@]}")" ] ||
    fail "$(basename "$hashes") names"$'\n'"$hashed"$'\n'"instead of the zip's programs"
  grep -qvE '^[0-9a-f]{64}  [^ ]+$' "$hashes" && fail "$(basename "$hashes") has a line not 'HASH  PATH'"
  (cd "$work" && sha256sum --quiet --strict -c "$hashes" 2>&1) ||
    fail "$(basename "$hashes") does not hold the unpacked programs' SHA-256"
  listed_vantrel=$(awk '$2 == "Vantrel.exe" {print $1}' "$hashes")
  [ -n "$listed_vantrel" ] && [ "$listed_vantrel" != "$(sha256sum "$built" | cut -d' ' -f1)" ] ||
    fail "the SHA-256 of Vantrel.exe is missing, or is the unstripped build's"
  echo "$(basename "$hashes"):"; sed 's/^/  /' "$hashes"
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
while IFS= read -r exe; do
  name=${exe#"$work"/}
  size=$(stat -c %s "$exe")
  echo "$name: $size bytes ($(((size + 1023) / 1024)) KiB)"
  (($(debug_sections "$exe") == 0)) || fail "$name is not stripped: it has debug sections"
done < <(find "$work" -name '*.exe' | sort)
if [ -f "$work/Vantrel.exe" ]; then
  (($(stat -c %s "$work/Vantrel.exe") < 1024 * 1024)) || fail "Vantrel.exe is 1 MiB or more"
fi
exit "$status"
