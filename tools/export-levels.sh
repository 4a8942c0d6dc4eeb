#!/usr/bin/env bash
# Every level of a game's JAR as text and as picture in a folder, for a
# level pack's repository or a forum post:
#
#   tools/export-levels.sh GAME.jar FOLDER
#
# writes FOLDER/level-0.json ... level-6.json and level-0.png ... level-6.png;
#
#   tools/export-levels.sh GAME.jar FILE.json|FILE.png NR
#
# writes level NR alone. The JAR is unpacked in a working folder of its own; nothing of the
# editor's jar/ or of GAME.jar changes. KELVORA names the editor to run
# (build/kelvora of this folder by default). Ends with the editor's status.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
kelvora=${KELVORA:-$here/build/kelvora}
usage="usage: export-levels.sh GAME.jar FOLDER, or GAME.jar FILE.json|FILE.png NR"
jar=$(realpath "${1:?$usage}")
out=$(realpath -m "${2:?$usage}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/jar"
cp "$jar" "$work/jar/"
ln -s "$here/png" "$here/ttf" "$here/wav" "$work/"
cd "$work"
if [ $# -ge 3 ]; then
  "$kelvora" --export="$out" --level="$3"
else
  "$kelvora" --export="$out/"
fi
