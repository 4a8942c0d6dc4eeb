#!/usr/bin/env bash
# The Windows zip as a user gets it: unpacked into a fresh folder, its
# kelvora.exe runs under Wine on an X server of its own, on the sample that
# the zip carries (its jar/ is empty). The window opens with its title, a
# tile is picked and pasted, the level saved, Q quits with status 0, and the
# sample's JAR then holds exactly that edit. Run without a console or
# redirected output, the program writes its console to kelvora.log beside
# itself. A JAR with a name outside ASCII put into jar/ is then the game.
#
#   bash tests/windows_e2e_test.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "${1:?usage: windows_e2e_test.sh BUILD_FOLDER}" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/e2e/session.sh"
source "$repo/tests/windows/wine.sh"
trap 'E2EStop; WineStop' EXIT
# Every wait polls for what it waits for; under Wine on a loaded machine the
# desktop process and the program's start take far longer than natively, so
# the bound that only stops a hang is wider.
e2e_timeout=${E2E_TIMEOUT:-300}
E2ENeed Xvfb xdotool xwininfo unzip python3
WineNeed

WineBuild "$build"

e2e_work=$(mktemp -d -t kelvora-wine.XXXXXX)
unzip -q "$wine_zip" -d "$e2e_work"
program=$e2e_work/kelvora-windows-x64
sample=$program/sample/jar/sample.jar
[ -z "$(ls -A "$program/jar" | grep -vx README.md)" ] || E2EFail "the zip's jar/ is not empty"
cp "$sample" "$e2e_work/original.jar"

# Wine's first program of a session starts its desktop process, which
# keeps the display it found: every program here runs with the X server's.
WineStop
E2EStartX
export SDL_AUDIODRIVER=dummy

# Started as by a double click (the shell's start, without standard handles),
# the program logs to kelvora.log beside itself.
(cd "$e2e_work" && wine start /wait /unix "$program/kelvora.exe" --version) ||
  E2EFail "kelvora.exe --version ended with status $?"
[ "$(cat "$program/kelvora.log" 2>/dev/null)" = "kelvora v0.9b (June 2018)" ] ||
  E2EFail "kelvora.log beside the program does not hold the version: $(cat "$program/kelvora.log" 2>&1)"

# Started from another folder: the program finds its files beside itself.
(cd "$e2e_work" && exec wine "$program/kelvora.exe" --debug) >"$e2e_work/console.log" 2>&1 &
e2e_pid=$!
E2EUntil "the window of kelvora.exe to open" E2EWindowOpen
WineTitled() {
  E2ERunning "the window's title"
  [ "$(xdotool getwindowname "$e2e_window")" = "kelvora v0.9b (June 2018) - level 0" ]
}
E2EUntil "the title of level 0 (it is \"$(xdotool getwindowname "$e2e_window")\")" WineTitled
eval "$(xdotool getwindowgeometry --shell "$e2e_window")"
[ "$WIDTH" = 712 ] && [ "$HEIGHT" = 682 ] || E2EFail "window of ${WIDTH}x${HEIGHT}, not 712x682"
e2e_wx=$X
e2e_wy=$Y
E2EProbeRoot="$program/png"
e2e_probe="$repo/tests/e2e/probe.py"

# The view of tests/e2e_session_test.sh: level 0 at zoom 3 with its origin at
# (-120, -38), so that cell (r, c) starts at (-120 + 48 (c - 1), -38 + 72 (r - 1)).
E2EOpenSampleView

E2EPasteSaveQuit
[ "$e2e_status" = 0 ] || E2EFail "kelvora.exe ended with status $e2e_status"
grep -qF "[ INFO ] No JAR in jar/: running on the sample game package in sample/." \
  "$e2e_work/console.log" || E2EFail "the console does not say that the sample is used"

python3 "$repo/tests/e2e/pasted_cell.py" "$e2e_work/original.jar" "$sample" ||
  E2EFail "the saved JAR does not hold the edit"
[ -f "$program/sample/jar/backup.bak" ] || E2EFail "no backup of the sample's JAR"
cmp -s "$program/sample/jar/sample.jar.original.bak" "$e2e_work/original.jar" ||
  E2EFail "the original copy is not the sample as it came"

# A JAR in jar/ is the game, whatever its name: UTF-8 with a space here,
# found, unpacked and named on the console as it is.
cp "$e2e_work/original.jar" "$program/jar/Prinç ünï.jar"
(cd "$e2e_work" && exec wine "$program/kelvora.exe" --debug) >"$e2e_work/console.log" 2>&1 &
e2e_pid=$!
E2EUntil "the window of kelvora.exe on the JAR in jar/" E2EWindowOpen
E2EUntil "the title of level 0 of the JAR in jar/" WineTitled
eval "$(xdotool getwindowgeometry --shell "$e2e_window")"
e2e_wx=$X
e2e_wy=$Y
E2EWaitFor "the start-up pop-up on the JAR in jar/" various/popup.png 109 118
E2EClick 492 446
E2EWaitFor "the pop-up to close" '!various/popup.png' 109 118
E2EKey q
E2EWaitExit
[ "$e2e_status" = 0 ] || E2EFail "kelvora.exe on the JAR in jar/ ended with status $e2e_status"
grep -qF '[ INFO ] Found JAR file "Prinç ünï.jar".' "$e2e_work/console.log" ||
  E2EFail "the console does not name the JAR in jar/"
[ -f "$program/uncomp/0.lvl" ] || E2EFail "the JAR in jar/ was not unpacked beside the program"
echo "kelvora.exe under Wine opened, edited, saved and quit as on Linux."
