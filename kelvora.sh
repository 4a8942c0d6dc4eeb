#!/usr/bin/env bash
# Installs what is missing, builds what changed, and runs the editor from the
# repository folder with the given options. With no JAR in jar/, the editor
# runs on a sample game package in sample/ instead.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
source tools/setup.sh
EnsurePackages run

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORA_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)" >/dev/null || cmake --build build

has_jar() {
  local name ext
  for name in "$1"/*; do
    [ -f "$name" ] || continue
    name=${name##*/}
    [[ "$name" == *.* ]] || continue
    ext=${name##*.}
    ext=${ext:0:3}
    [ "${ext,,}" = jar ] && return 0
  done
  return 1
}

if has_jar jar; then
  exec "$here/build/kelvora" "$@"
fi

# No game of the user's own: work on the sample in a folder of its own.
mkdir -p sample/jar
if ! has_jar sample/jar; then
  "$here/build/tools/kelvora_samplegen" sample/jar/sample.jar
fi
for folder in png wav ttf emulator; do
  [ -e "sample/$folder" ] || ln -s "../$folder" "sample/$folder"
done
echo "No JAR in jar/: running on the sample game package in sample/. Put your game's JAR into jar/ to edit it."
cd sample
exec "$here/build/kelvora" "$@"
