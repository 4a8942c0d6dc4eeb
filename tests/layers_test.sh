#!/bin/bash
# The folders of src/ in layers, lowest first: a file includes headers of its
# own folder and of folders below it only, so the include graph between the
# folders has no cycle. A folder missing from the list fails too, so that a
# new folder is given its place.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
layers=(app package media level screen dialogs editors main_screen start)

rank() {
  local i
  for i in "${!layers[@]}"; do
    if [ "${layers[$i]}" = "$1" ]; then echo "$i"; return; fi
  done
  echo -1
}

failures=0
cd "$root/src" || exit 1
for folder in */; do
  folder="${folder%/}"
  own=$(rank "$folder")
  if [ "$own" -lt 0 ]; then
    echo "src/$folder has no place in the layers of tests/layers_test.sh"
    failures=$((failures + 1))
    continue
  fi
  while IFS=: read -r file included; do
    target="${included%%/*}"
    [ "$target" = "$included" ] && continue  # a header beside the file
    if [ "$(rank "$target")" -gt "$own" ] || [ "$(rank "$target")" -lt 0 ]; then
      echo "src/$file includes $included, from a layer above src/$folder"
      failures=$((failures + 1))
    fi
  done < <(grep -HoE '^#include "[^"]+"' "$folder"/*.h "$folder"/*.cpp 2>/dev/null |
           sed -E 's/:#include "([^"]+)"/:\1/')
done
[ "$failures" -eq 0 ] && echo "Every include of src/ points to its own layer or one below."
exit $((failures > 0))
