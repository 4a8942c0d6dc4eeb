#!/bin/bash
# The folders of src/ in layers, lowest first: a file uses headers and
# functions of its own folder and of folders below it only, so the graph
# between the folders has no cycle. A folder missing from the list fails too,
# so that a new folder is given its place.
#
# The rule is read from what the compiler made, so that no way of writing an
# include or a declaration slips past it: every file listed in an object
# file's dependency file (made by the compiler with -MD, whatever the include
# looked like), filed by the folder it really is in once its path is resolved
# (src/app/../level/history.h is src/level/history.h), and every symbol an
# object file needs (nm -u) against the lowest folder whose object files
# define it, by any kind of definition (a weak one too). A small fixture that
# breaks the rule six ways is checked first, so that the check itself is
# known to see them.
#
#   bash tests/layers_test.sh BUILD_FOLDER
set -u
root="$(realpath "$(dirname "$0")/..")"
build="$(cd "${1:?usage: layers_test.sh BUILD_FOLDER}" && pwd)"
# The layers, lowest first: the one place that orders them.
layers=(app package media level session screen dialogs editors main_screen start)

# A folder's place in the layers, -1 for none: ${rank[$folder]:--1}.
declare -A rank=()
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

# Prerequisites DEPFILE: the files a dependency file lists, one a line, each
# path resolved (no "..", no link), without the object it is for.
Prerequisites() {
  tr ' \\' '\n\n' <"$1" | grep -v ':$' | grep . | xargs -r realpath -m --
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
    # Every kind of definition (T, W, V, D, B, R, u, i, ...). An inline
    # function or a template is defined weakly in every object that uses it,
    # so a symbol defined in several folders is filed under the lowest: a use
    # of it from there or above has it at hand.
    while read -r symbol; do
      if [ -z "${definer[$symbol]:-}" ] || [ "${rank[$folder]:--1}" -lt "${rank[${definer[$symbol]}]:--1}" ]; then
        definer[$symbol]=$folder
      fi
    done < <(nm --defined-only -g "$object" | awk 'NF >= 3 { print $3 }')
  done
  for object in "$@"; do
    file="${object##*/src/}"
    file="${file%.o}"
    folder="${file%%/*}"
    own=${rank[$folder]:--1}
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
      if [ "${rank[$target]:--1}" -gt "$own" ] || [ "${rank[$target]:--1}" -lt 0 ]; then
        echo "src/$file includes ${header#"$src"/}, from a layer above src/$folder"
        findings=$((findings + 1))
      fi
    done < <(Prerequisites "$object.d" | grep -F "$src/" | grep -vxF "$src/$file" | sort -u)
    while read -r symbol; do
      target=${definer[$symbol]:-}
      [ -z "$target" ] && continue  # from a library
      if [ "${rank[$target]:--1}" -gt "$own" ]; then
        echo "src/$file uses $(echo "$symbol" | c++filt), defined in src/$target, a layer above src/$folder"
        findings=$((findings + 1))
      fi
    done < <(nm -u "$object" | awk '{ print $2 }')
  done
  return $((findings > 0))
}

# The fixture: src/app/bad.cpp includes a header of screen/ in angle brackets
# and indented, another through "..", and a source file of screen/; it calls
# a function of screen/ through a declaration of its own, and one that screen/
# defines weakly. src/screen/draw.cpp uses app/, as it may.
fixture=$(realpath "$(mktemp -d -t kelvora-layers.XXXXXX)")
trap 'rm -rf "$fixture"' EXIT
mkdir -p "$fixture/src/app" "$fixture/src/screen"
cat >"$fixture/src/screen/screen.h" <<'EOF'
int DrawThing();
EOF
cat >"$fixture/src/screen/grid.h" <<'EOF'
int DrawWeak();
EOF
cat >"$fixture/src/screen/inline.cpp" <<'EOF'
static int DrawInline() { return 4; }
EOF
cat >"$fixture/src/app/app.h" <<'EOF'
int AppThing();
EOF
cat >"$fixture/src/app/bad.cpp" <<'EOF'
  #  include <screen/screen.h>
#include "../screen/grid.h"
#include "../screen/inline.cpp"
int DrawOther();
int AppThing() { return DrawThing() + DrawOther() + DrawWeak() + DrawInline(); }
EOF
cat >"$fixture/src/screen/draw.cpp" <<'EOF'
#include "app/app.h"
int DrawThing() { return AppThing(); }
int DrawOther() { return 2; }
__attribute__((weak)) int DrawWeak() { return 3; }
EOF
for source in app/bad screen/draw; do
  c++ -c -MD -MF "$fixture/src/$source.cpp.o.d" -I "$fixture/src" "$fixture/src/$source.cpp" \
    -o "$fixture/src/$source.cpp.o" || { echo "the fixture did not compile"; exit 1; }
done
seen=$(CheckObjects "$fixture/src" "$fixture/src/app/bad.cpp.o" "$fixture/src/screen/draw.cpp.o")
expected="src/app/bad.cpp includes screen/grid.h, from a layer above src/app
src/app/bad.cpp includes screen/inline.cpp, from a layer above src/app
src/app/bad.cpp includes screen/screen.h, from a layer above src/app
src/app/bad.cpp uses DrawOther(), defined in src/screen, a layer above src/app
src/app/bad.cpp uses DrawThing(), defined in src/screen, a layer above src/app
src/app/bad.cpp uses DrawWeak(), defined in src/screen, a layer above src/app"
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
  if [ "${rank[$folder]:--1}" -lt 0 ]; then
    echo "src/$folder has no place in the layers of tests/layers_test.sh"
    failures=$((failures + 1))
  fi
done
CheckObjects "$root/src" "${objects[@]}"
failures=$((failures + $?))
[ "$failures" -eq 0 ] && echo "Every header and every function that src/ uses is of its own layer or one below."
exit $((failures > 0))
