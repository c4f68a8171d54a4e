#!/usr/bin/env bash
# Every .exe in the release zip, in its folders too, imports only DLLs that every Windows has, from one closed list,
# names compared without regard to case; anything else (a mingw runtime DLL, libstdc++,
# libwinpthread, the UCRT's api-ms-win-crt-*) fails. The import tables are read with the cross
# binutils' objdump, whose "DLL Name:" lines cover the ordinary and the delay-load imports.
# Controls beside it: the reader finds KERNEL32.dll in Vantrel.exe, and the same check against
# the list without KERNEL32 fails on exactly that name, so a misread or empty table cannot pass.
#   check_imports.sh OBJDUMP ZIP
set -euo pipefail
objdump=$1 zip=$2

allowed=(KERNEL32 USER32 GDI32 SHELL32 ADVAPI32 COMCTL32 OLE32 OLEAUT32 SHLWAPI WINDOWSCODECS
         MSVCRT)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"

# The DLLs FILE imports, one a line, as its import table names them.
imports() {
  "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r'
}

# The DLLs FILE imports that are not among the names after it.
imports_outside() {
  local file=$1 dll base name known
  shift
  while IFS= read -r dll; do
    base=${dll^^}
    base=${base%.DLL}
    known=0
    for name in "$@"; do [[ $base == "${name^^}" ]] && known=1; done
    ((known)) || echo "$dll"
  done < <(imports "$file")
}

status=0
programs=0
while IFS= read -r exe; do
  programs=$((programs + 1))
  name=${exe#"$work"/}
  echo "$name imports: $(imports "$exe" | sort -f | tr '\n' ' ')"
  outside=$(imports_outside "$exe" "${allowed[@]}")
  if [ -n "$outside" ]; then
    echo "FAIL: $name imports DLLs a Windows may not have: $(echo $outside)"
    status=1
  fi
done < <(find "$work" -name '*.exe' | sort)
if ((programs < 2)); then
  echo "FAIL: only $programs programs in $zip"
  exit 1
fi

if ! imports "$work/Vantrel.exe" | grep -qix 'kernel32\.dll'; then
  echo "FAIL: the reader finds no KERNEL32.dll among Vantrel.exe's imports"
  status=1
fi
without=()
for name in "${allowed[@]}"; do [[ $name == KERNEL32 ]] || without+=("$name"); done
if ! [[ $(imports_outside "$work/Vantrel.exe" "${without[@]}") =~ ^[Kk][Ee][Rr][Nn][Ee][Ll]32\.[Dd][Ll][Ll]$ ]]; then
  echo "FAIL: the check against a list without KERNEL32 does not fail on KERNEL32.dll alone"
  status=1
fi
exit "$status"
