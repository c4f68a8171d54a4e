#!/usr/bin/env bash
# Checks that includes run one way: pictures (graphics, resources), capture, recognition,
# learning, tracking, overlay and the simulator, the still-image shell, then the Win32 edge. A file may
# include its own folder and the folders below it; nothing below the Win32 edge includes it or
# windows.h. Prints every include that runs the wrong way and exits 1 if there is one.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root"

declare -A rank=(
  [graphics]=0 [resources]=1 [capture]=1 [recognition]=2 [learning]=3 [tracking]=4
  [overlay]=5 [simulator]=5 [shell]=6 [win32]=7
)

bad=0
checked=0
for folder in "${!rank[@]}"; do
  while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    while IFS=: read -r line text; do
      if [[ $text =~ \#include[[:space:]]*\"([a-z0-9_]+)/ ]]; then
        target=${BASH_REMATCH[1]}
        [[ $target == "$folder" ]] && continue
        if [[ -z ${rank[$target]+set} ]]; then
          echo "$file:$line: includes $target/, which the core may not use"; bad=1
        elif ((rank[$target] >= rank[$folder])); then
          echo "$file:$line: includes $target/, which is not below $folder/"; bad=1
        fi
      elif [[ $folder != win32 && $text =~ \#include[[:space:]]*\<(windows|winuser|wingdi|wincodec|shellapi|objbase)\.h\> ]]; then
        echo "$file:$line: includes <${BASH_REMATCH[1]}.h> outside the Win32 edge"; bad=1
      fi
    done < <(grep -n '#include' "$file" || true)
  done < <(find "$folder" -name '*.h' -print0 -o -name '*.cpp' -print0)
done

# The check itself must have looked at something: an empty walk would pass every tree.
if ((checked < 50)); then
  echo "include_direction: only $checked files found under $root"; exit 1
fi
exit "$bad"
