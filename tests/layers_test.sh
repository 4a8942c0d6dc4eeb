#!/bin/bash
# The folders of src/ in layers, lowest first: a file uses headers and
# functions of its own folder and of folders below it only, so the graph
# between the folders has no cycle. A folder missing from the list fails too,
# so that a new folder is given its place.
#
# The rule is read from what the compiler made, so that no way of writing an
# include or a declaration slips past it: every header listed in an object
# file's dependency file (made by the compiler with -MD, whatever the include
# looked like), and every symbol an object file needs (nm -u) against the
# folder whose object files define it. A small fixture that breaks the rule
# three ways is checked first, so that the check itself is known to see them.
#
#   bash tests/layers_test.sh BUILD_FOLDER
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: layers_test.sh BUILD_FOLDER}" && pwd)"
layers=(app package media level session screen dialogs editors main_screen start)

rank() {
  local i
  for i in "${!layers[@]}"; do
    if [ "${layers[$i]}" = "$1" ]; then echo "$i"; return; fi
  done
  echo -1
}

# CheckObjects SRC OBJECT...: prints every use of a higher layer by the
# object files (each compiled from SRC/<folder>/<file>.cpp, its dependency
# file beside it as <object>.d); the status is 1 when there is any.
CheckObjects() {
  local src=$1 object folder file own header target symbol
  shift
  local findings=0
  declare -A definer=()
  for object in "$@"; do
    file="${object##*/src/}"
    folder="${file%%/*}"
    # Only strong definitions: inline functions and templates are defined
    # weakly in every object that uses them.
    while read -r symbol; do definer[$symbol]=$folder; done < <(nm --defined-only -g "$object" |
      awk '$2 ~ /^[TDBR]$/ { print $3 }')
  done
  for object in "$@"; do
    file="${object##*/src/}"
    file="${file%.o}"
    folder="${file%%/*}"
    own=$(rank "$folder")
    if [ "$own" -lt 0 ]; then
      echo "src/$folder has no place in the layers of tests/layers_test.sh"
      findings=$((findings + 1))
      continue
    fi
    if [ ! -f "$object.d" ]; then
      echo "$object has no dependency file beside it"
      findings=$((findings + 1))
      continue
    fi
    while read -r header; do
      target="${header#"$src"/}"
      target="${target%%/*}"
      if [ "$(rank "$target")" -gt "$own" ] || [ "$(rank "$target")" -lt 0 ]; then
        echo "src/$file includes ${header#"$src"/}, from a layer above src/$folder"
        findings=$((findings + 1))
      fi
    done < <(tr ' \\' '\n\n' <"$object.d" | grep -F "$src/" | grep -vE '\.cpp$' | sort -u)
    while read -r symbol; do
      target=${definer[$symbol]:-}
      [ -z "$target" ] && continue  # from a library
      if [ "$(rank "$target")" -gt "$own" ]; then
        echo "src/$file uses $(echo "$symbol" | c++filt), defined in src/$target, a layer above src/$folder"
        findings=$((findings + 1))
      fi
    done < <(nm -u "$object" | awk '{ print $2 }')
  done
  return $((findings > 0))
}

# The fixture: src/app/bad.cpp includes a header of screen/ in angle brackets
# and indented, and calls a function of screen/ through a declaration of its
# own; src/screen/draw.cpp uses app/, as it may.
fixture=$(mktemp -d -t kelvora-layers.XXXXXX)
trap 'rm -rf "$fixture"' EXIT
mkdir -p "$fixture/src/app" "$fixture/src/screen"
cat >"$fixture/src/screen/screen.h" <<'EOF'
int DrawThing();
EOF
cat >"$fixture/src/app/app.h" <<'EOF'
int AppThing();
EOF
cat >"$fixture/src/app/bad.cpp" <<'EOF'
  #  include <screen/screen.h>
int DrawOther();
int AppThing() { return DrawThing() + DrawOther(); }
EOF
cat >"$fixture/src/screen/draw.cpp" <<'EOF'
#include "app/app.h"
int DrawThing() { return AppThing(); }
int DrawOther() { return 2; }
EOF
for source in app/bad screen/draw; do
  c++ -c -MD -MF "$fixture/src/$source.cpp.o.d" -I "$fixture/src" "$fixture/src/$source.cpp" \
    -o "$fixture/src/$source.cpp.o" || { echo "the fixture did not compile"; exit 1; }
done
seen=$(CheckObjects "$fixture/src" "$fixture/src/app/bad.cpp.o" "$fixture/src/screen/draw.cpp.o")
expected="src/app/bad.cpp includes screen/screen.h, from a layer above src/app
src/app/bad.cpp uses DrawOther(), defined in src/screen, a layer above src/app
src/app/bad.cpp uses DrawThing(), defined in src/screen, a layer above src/app"
if [ "$(sort <<<"$seen")" != "$expected" ]; then
  echo "The check does not see the fixture's faults as it should. It saw:"
  echo "$seen"
  exit 1
fi

mapfile -t objects < <(find "$build/CMakeFiles/kelvora_core.dir/src" "$build/CMakeFiles/kelvora.dir/src" \
  -name '*.cpp.o' 2>/dev/null | sort)
if [ "${#objects[@]}" -eq 0 ]; then
  echo "No object files of src/ in $build: build the project first."
  exit 1
fi
# Every folder of src/ has a place, also one without object files yet.
failures=0
for folder in "$root"/src/*/; do
  folder="${folder%/}"
  folder="${folder##*/}"
  if [ "$(rank "$folder")" -lt 0 ]; then
    echo "src/$folder has no place in the layers of tests/layers_test.sh"
    failures=$((failures + 1))
  fi
done
CheckObjects "$root/src" "${objects[@]}"
failures=$((failures + $?))
[ "$failures" -eq 0 ] && echo "Every header and every function that src/ uses is of its own layer or one below."
exit $((failures > 0))
