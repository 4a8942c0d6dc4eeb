#!/usr/bin/env bash
# One level of another game's JAR into the game the editor works on:
#
#   tools/import-level.sh OTHER.jar NR [INTO]
#
# puts level NR of OTHER.jar into level INTO (NR by default) of the JAR in
# jar/ of the editor's folder (this folder, or KELVORA_FOLDER), as a save
# does: the backup, the original kept, uncomp/ updated. Problems that bar a
# level are listed and nothing is written (status 1). KELVORA names the
# editor to run (build/kelvora of this folder by default).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
kelvora=${KELVORA:-$here/build/kelvora}
usage="usage: import-level.sh OTHER.jar NR [INTO]"
other=${1:?$usage}
level=${2:?$usage}
into=${3:-$level}
text=$(mktemp -d)
trap 'rm -rf "$text"' EXIT
"$here/tools/export-levels.sh" "$other" "$text/level.json" "$level" >/dev/null
cd "${KELVORA_FOLDER:-$here}"
"$kelvora" --import="$text/level.json" --level="$into"
