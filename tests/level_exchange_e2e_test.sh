#!/usr/bin/env bash
# A level pack's round trip with the built kelvora and the two scripts of
# tools/, on a copy of the sample game: every level exported to a folder, one
# text edited by hand, imported, and the rebuilt JAR read back with unzip;
# then a level of another JAR imported, and the statuses a script tests.
#
#   bash tests/level_exchange_e2e_test.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "${1:?usage: level_exchange_e2e_test.sh BUILD_FOLDER}" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
command -v unzip >/dev/null || { echo "SKIP: no unzip"; exit 77; }
export KELVORA=$build/kelvora
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

Fail() { echo "FAILED: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=$work/game
mkdir -p "$game/jar"
ln -s "$repo/png" "$repo/ttf" "$repo/wav" "$game/"
"$build/tools/kelvora_samplegen" "$game/jar/game.jar"
cp "$game/jar/game.jar" "$work/sample.jar"

# Every level out, as text and picture.
"$repo/tools/export-levels.sh" "$game/jar/game.jar" "$work/levels" > "$work/said"
[ "$(wc -l < "$work/said")" -eq 14 ] || Fail "export said: $(cat "$work/said")"
for n in 0 1 2 3 4 5 6; do
  grep -q '"format": "kelvora level"' "$work/levels/level-$n.json" || Fail "level-$n.json is no level text"
  [ "$(head -c 8 "$work/levels/level-$n.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    Fail "level-$n.png is no PNG"
done

# One text line and one cell of level 2 changed by hand, and imported.
text=$work/levels/level-2.json
sed -i 's/"the guards keep watch."/"the guards sleep!"/' "$text"
sed -i '0,/^    \[20,/s//    [21,/' "$text"
grep -q '"the guards sleep!"' "$text" && grep -q '^    \[21,' "$text" || Fail "the edits did not take"
(cd "$game" && "$KELVORA" --import="$text" --level=2) > "$work/said"
grep -qx "Level 2 imported from $text and saved into jar/game.jar." "$work/said" || Fail "import said: $(cat "$work/said")"
unzip -p "$game/jar/game.jar" 2.lvl | grep -aq 'the guards sleep!' || Fail "the JAR's 2.lvl lacks the new line"
cmp -s <(unzip -p "$game/jar/game.jar" 2.lvl) "$game/uncomp/2.lvl" || Fail "uncomp/2.lvl is not the JAR's"
cmp -s "$work/sample.jar" "$game/jar/backup.bak" || Fail "no backup of the JAR before the import"
for n in 0 1 3 4 5 6; do
  cmp -s <(unzip -p "$work/sample.jar" $n.lvl) <(unzip -p "$game/jar/game.jar" $n.lvl) || Fail "level $n changed"
done
# The level read back from the JAR is the edited text, line for line.
(cd "$game" && "$KELVORA" --export="$work/again.json" --level=2) >/dev/null
cmp -s "$text" "$work/again.json" || Fail "level 2 read back differs: $(diff "$text" "$work/again.json")"

# The same text again writes nothing.
cp "$game/jar/game.jar" "$work/imported.jar"
(cd "$game" && "$KELVORA" --import="$text" --level=2) | grep -q "nothing written" || Fail "the same text was written"
cmp -s "$work/imported.jar" "$game/jar/game.jar" || Fail "the JAR changed for the same text"

# Level 2 of the untouched sample JAR brings level 2 back as it was.
KELVORA_FOLDER=$game "$repo/tools/import-level.sh" "$work/sample.jar" 2 > "$work/said"
cmp -s <(unzip -p "$work/sample.jar" 2.lvl) <(unzip -p "$game/jar/game.jar" 2.lvl) || Fail "level 2 not back"

# A text with an object outside the level is refused with status 1, a text
# that is no JSON with status 2; neither changes the JAR.
cp "$game/jar/game.jar" "$work/before.jar"
sed 's/{"X": 0, "Y": 18, "dir": 0/{"X": 9000, "Y": 18, "dir": 0/' "$work/levels/level-2.json" > "$work/outside.json"
status=0
(cd "$game" && "$KELVORA" --import="$work/outside.json" --level=2) > "$work/said" || status=$?
[ "$status" -eq 1 ] || Fail "an object outside: status $status"
grep -q '^\[ WARN \] Level 2: guard 1 at 9000, 18 lies outside the level' "$work/said" || Fail "said: $(cat "$work/said")"
echo '{"format": ' > "$work/broken.json"
status=0
(cd "$game" && "$KELVORA" --import="$work/broken.json" --level=2) > "$work/said" || status=$?
[ "$status" -eq 2 ] || Fail "no JSON: status $status"
grep -q "^\[FAILED\] $work/broken.json: line 2, column 1: not valid JSON" "$work/said" || Fail "said: $(cat "$work/said")"
cmp -s "$work/before.jar" "$game/jar/game.jar" || Fail "a refused text changed the JAR"

(cd "$game" && "$KELVORA" --check) | grep -q "no problems found" || Fail "the game has problems after it all"
echo "1 passed, 0 failed"
