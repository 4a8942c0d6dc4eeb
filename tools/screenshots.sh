#!/usr/bin/env bash
# Takes the pictures of the README's screens: runs the built editor under an
# X server of its own on the sample game package, opens each screen with real
# pointer and key input, and saves the window into docs/screens/.
#
#   tools/screenshots.sh BUILD_FOLDER
#
# Needs Xvfb, xdotool, xwininfo, python3 and ImageMagick's import.
set -euo pipefail
build=$(cd "${1:?usage: tools/screenshots.sh BUILD_FOLDER}" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/e2e/session.sh"
trap E2EStop EXIT
E2ENeed Xvfb xdotool xwininfo python3 import
out="$repo/docs/screens"
mkdir -p "$out"

# Saves the window as docs/screens/NAME.png, once the frame has settled.
Shot() {
  sleep 0.3
  import -window "$e2e_window" -strip "png:$out/$1.png"
  echo "docs/screens/$1.png"
}

E2EStart "$build" "$repo" --static

E2EWaitFor "the start-up pop-up" various/popup.png 109 118
Shot popup
E2EKey Return
E2EWaitFor "the pop-up to close" '!various/popup.png' 109 118

# The main screen at zoom 2, the pointer over a cell: its highlight and the
# map coordinates show.
E2EMove 300 300
E2EKey 2
E2EMove 330 360
E2EWaitMain "the main screen"
Shot main

E2EClick 330 360
E2EWaitFor "the back-tile picker" various/back_tiles.png 0 0
E2EMove 240 260
Shot picker
E2EKey Escape
E2EWaitMain "the main screen after the picker"

E2EClick 330 360 3
E2EWaitFor "the object editor" various/front.png 0 0
E2EMove 498 250
Shot object_editor
E2EKey Escape
E2EWaitMain "the main screen after the object editor"

E2EClick 647 14
E2EWaitFor "the text editor" various/text.png 0 0
E2EMove 200 150
Shot text
E2EKey Escape
E2EWaitMain "the main screen after the text editor"

# The options with the pointer on the description of the text lines row, so
# that the status bar shows it.
E2EClick 622 14
E2EWaitFor "the options editor" various/exe.png 0 0
E2EMove 500 90
Shot options
E2EKey Escape
E2EWaitMain "the main screen after the options"

# The level size with six columns taken off at the right: the objects that
# would fall outside are counted.
E2EKey r
E2EWaitFor "the level size screen" various/level_size.png 0 0
for step in 1 2 3 4 5 6; do E2EKey Left; done
E2EMove 500 560
Shot level_size
E2EKey Escape
E2EWaitMain "the main screen after the level size"

# One change (a tile chosen in the picker), then Q: the save prompt. No
# leaves the sample as it was.
E2EClick 330 360
E2EWaitFor "the back-tile picker" various/back_tiles.png 0 0
E2EClick 100 150
E2EWaitMain "the main screen after the picker"
E2EKey q
E2EWaitFor "the save prompt" various/popup_yn.png 160 202
Shot prompt
E2EKey n
E2EWaitExit
[ "$e2e_status" = 0 ] || E2EFail "kelvora ended with status $e2e_status"

# The recovery prompt: an edit copied into recovery/, the editor killed as by
# a crash, and started again. Later leaves the sample as it was.
E2ELaunch --static
E2EWaitFor "the start-up pop-up" various/popup.png 109 118
E2EKey Return
E2EWaitFor "the pop-up to close" '!various/popup.png' 109 118
E2EMove 300 300
E2EKey slash
E2EUntil "the recovery copy" test -f "$e2e_work/run/recovery/0.lvl"
E2EKill
E2ELaunch --static
E2EWaitFor "the recovery prompt" various/popup_recovery.png 116 202 1 0 130 480 215
E2EMove 700 670
Shot recovery
E2EKey Escape
E2EWaitFor "the start-up pop-up" various/popup.png 109 118
E2EKey Return
E2EKey q
E2EWaitExit
[ "$e2e_status" = 0 ] || E2EFail "kelvora ended with status $e2e_status"
