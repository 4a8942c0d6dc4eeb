#!/usr/bin/env bash
# One whole editing session, the way a modder works: the built kelvora runs
# under an X server of its own on a fresh sample game package and is driven
# only through that server (pointer moves, clicks, the wheel, keys, typed
# text). When it has ended, the rebuilt JAR, its backup and the level files
# are read back with unzip and a byte-level check of the test's own. Then
# it starts again, is killed with an unsaved edit, and the next start brings
# the edit back.
#
#   bash tests/e2e_session_test.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "${1:?usage: e2e_session_test.sh BUILD_FOLDER}" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/e2e/session.sh"
trap E2EStop EXIT
E2ENeed Xvfb xdotool xwininfo unzip python3
[ -x "$build/kelvora" ] || E2EFail "no kelvora in the build folder"

# Level 4 of the package has a problem for the level check (step 12): its
# first raise button opens gate 9, which the level does not have.
SpoilLevel4() { python3 "$repo/tests/e2e/spoil_level.py" "$1" 4; }
E2EPrepareJar=SpoilLevel4
E2EStart "$build" "$repo" --debug

# 1 and 2. The start-up pop-up, then the view of level 0 at zoom 3 with its
# origin at (-120, -38) (E2EOpenSampleView in tests/e2e/session.sh).
E2EOpenSampleView

# 3. A click on cell (8, 5) opens the picker; tile 12 (row 2, column 2 of the
# sheet) is back value 0x30. Shift+click pastes it into cell (8, 7). No object
# is drawn over these two cells, so their tiles can be seen.
E2EClick 96 500
E2EWaitFor "the back-tile picker" various/back_tiles.png 0 0
E2EClick 100 150
E2EWaitMain "the main screen after the picker"
E2EWaitFor "the chosen tile in cell (8, 5)" back/30.png 72 466 3
xdotool keydown Shift_L
E2EClick 190 500
E2ESyncMain
xdotool keyup Shift_L
E2EWaitFor "the pasted tile in cell (8, 7)" back/30.png 168 466 3

# 4. A guard at map point (173, 112): direction +1, HP +10, A +1. A gate at
# (213, 79) with its time +10 and +1.
E2EClick 400 300 3
E2EWaitFor "the object editor" various/front.png 0 0
E2EClick 644 234
E2EClick 659 279
E2EClick 644 328
E2EClick 498 250
E2EWaitMain "the main screen after adding a guard"
E2EClick 520 200 3
E2EWaitFor "the object editor" various/front.png 0 0
E2EClick 659 40
E2EClick 644 40
E2EClick 498 50
E2EWaitMain "the main screen after adding a gate"

# Moving and editing objects: M over the first guard (240, 114) picks it
# up, a click at map point (250, 162) puts it down there (a guard snaps to a
# y remainder of 18, which 162 has). V over the first gate (150, 70) opens the
# object editor with its time (24 ticks, field 2) in the gate's tile; +1 and
# Return write 36 ticks into that gate.
E2EMove 600 304
E2EKey m
E2EClick 630 448
E2EMove 330 172
E2EKey v
# Opened by V the editor dims every tile but the gate's: the values right of
# the third column show it.
E2EWaitFor "the object editor for the gate" various/front.png 0 0 1 550 0 670 680
E2EClick 644 40
E2EKey Return
E2EWaitMain "the main screen after editing the gate"

# 5. Delete twice over the first chomper (96, 94) removes it; over the only
# potion (60, 114) the second Delete is refused with a warning box.
E2EMove 168 244
E2EKey Delete
E2EKey Delete
E2EMove 60 304
E2EKey Delete
E2EKey Delete
E2EDismissWarning
E2ESyncMain

# 6. The text editor: the pointer on line 4, typed text (the digit is refused).
E2EClick 647 14
E2EWaitFor "the text editor" various/text.png 0 0
E2EMove 200 234
E2EWaitFor "the highlight of line 4" various/hover_text.png 51 219
xdotool type --delay 0 'Mind the guard7s!'
E2EClick 652 649
E2EWaitMain "the main screen after the text editor"

# 7. The options: text lines +1, then the save button.
E2EClick 622 14
E2EWaitFor "the options editor" various/exe.png 0 0
E2EClick 656 92
E2EClick 652 649
E2EWaitMain "the main screen after the options"

# Painting, with the paste tile 0x30: a Shift+drag stroke from cell (5, 5)
# to (5, 12) and on to (7, 14), one motion each; a Ctrl+click fill of the
# 0x04 cells of rows 1 and 2 from cell (2, 6). P over cell (3, 8) picks 0x01,
# shown in the bottom bar, for a Ctrl+Shift+drag rectangle from cell (8, 12)
# up to (7, 9); P over the stroke's cell (5, 8) picks 0x30 again. The bar
# shows it once every event before has been handled.
E2EMove 96 286
xdotool keydown Shift_L
xdotool mousedown 1
E2EMove 432 286
E2EMove 528 430
xdotool mouseup 1
E2ESyncMain
xdotool keyup Shift_L
E2EMove 144 70
xdotool keydown Control_L
xdotool click 1
E2ESyncMain
xdotool keyup Control_L
E2EMove 240 142
E2EKey p
E2EWaitFor "the picked tile in the bottom bar" back/01.png 663 656
E2EMove 432 502
xdotool keydown Control_L Shift_L
xdotool mousedown 1
E2EMove 288 430
xdotool mouseup 1
E2ESyncMain
xdotool keyup Control_L Shift_L
E2EMove 240 286
E2EKey p
E2EWaitFor "the paste tile in the bottom bar again" back/30.png 663 656

# The tools for a whole level. A Ctrl + right drag from cell (8, 5) to (9, 7)
# selects 3 by 2 cells without objects (30 04 30 over 01 01 01), Ctrl+C
# copies them and Ctrl+V lifts the copy. With Shift held, a click stamps it
# at cell (4, 4), another at (4, 14), and a drag along row 2 from cell (2, 4)
# to (2, 13), through (2, 9), stamps it at columns 4, 7, 10 and 13; the copy
# still floats until Escape drops it. Ctrl + right click clears the
# selection, so that the line and the replace may change any cell. L turns
# Shift + drag into lines: one from cell (9, 17) up to (7, 10), through
# (8, 13), paints 10 cells with 0x30. Ctrl+R over cell (10, 7) replaces tile
# 0x31 there and in cell (8, 21), out of view, with 0x30; L again paints
# freehand.
E2EMove 96 502
xdotool keydown Control_L
xdotool mousedown 3
E2EMove 150 540
E2EMove 192 574
xdotool mouseup 3
E2ESyncMain
xdotool keyup Control_L
E2EKey ctrl+c
E2EMove 300 300
E2EKey ctrl+v
xdotool keydown Shift_L
E2EClick 48 214
E2EClick 528 214
E2EMove 48 70
xdotool mousedown 1
E2EMove 264 70
E2EMove 480 70
xdotool mouseup 1
E2ESyncMain
xdotool keyup Shift_L
E2EMove 300 300
E2EKey Escape
xdotool keydown Control_L
xdotool click 3
E2ESyncMain
xdotool keyup Control_L
E2EKey l
E2EMove 672 574
xdotool keydown Shift_L
xdotool mousedown 1
E2EMove 480 502
E2EMove 336 430
xdotool mouseup 1
E2ESyncMain
xdotool keyup Shift_L
E2EMove 192 630
E2EKey ctrl+r l

# 8. S saves level 0; once the save button is off, the JAR on disk is the one
# that the next save must back up (kept again before the session's last save).
E2EMove 300 300
E2EKey s
E2EWaitFor "the save button to switch off" buttons/save_off.png 2 655
cp "$e2e_work/run/jar/sample.jar" "$e2e_work/before_last_save.jar"

# Level 1 (3 by 2 cells) lies at the bottom right: origin (564, 509) at zoom
# 3. The apostrophe pastes 0x30 into cell (1, 2); S saves it.
E2EClick 64 14
E2EWaitFor "level 1 (previous-level button on)" buttons/previous_on_0.png 2 2
E2EMove 636 545
E2EKey apostrophe
E2EWaitFor "the save button to switch on" buttons/save_on_0.png 2 655
E2EKey s
E2EWaitFor "the save button to switch off" buttons/save_off.png 2 655

# 9. Undo and redo: a clear and a paste, both undone back to the saved level
# (the save button goes off), redone and undone again; Q then quits at once,
# without a prompt.
E2EKey slash
E2EKey apostrophe
E2EWaitFor "the save button to switch on" buttons/save_on_0.png 2 655
E2EKey ctrl+z
E2ESyncMain
E2EWaitFor "the save button still on after one undo" buttons/save_on_0.png 2 655
E2EMove 636 545
E2EKey ctrl+z
E2EWaitFor "the save button off after undoing both" buttons/save_off.png 2 655
E2EKey ctrl+y
E2EWaitFor "the save button on after a redo" buttons/save_on_0.png 2 655
E2EKey ctrl+z
E2EWaitFor "the save button off after undoing the redo" buttons/save_off.png 2 655

# 10. Regions and level size. Level 2 (40 by 12 cells, prince at 320, 163)
# has its origin at (-604, -142) at zoom 3: cell (r, c) starts at
# (-604 + 48 (c - 1), -142 + 72 (r - 1)). A Ctrl + right drag from cell
# (7, 21) to cell (8, 22) selects the region holding the chomper at
# (336, 166); Ctrl+C copies it. In level 3 (64 by 20, prince at 512, 259:
# origin (-1180, -430)) Ctrl+V lifts it into a floating copy, which follows
# the pointer away and back, changing nothing, until a click puts it down at
# cell (11, 33). R then takes a typed width of 66 (two columns more at the
# right: a click on the width, the digits, Return for the number alone) and,
# with Shift+Down, a row at the top; Return applies and S saves.
E2EClick 64 14
E2ESyncMain
E2EMove 370 310
xdotool keydown Control_L
xdotool mousedown 3
E2EMove 390 340
E2EMove 420 380
xdotool mouseup 3
E2ESyncMain
xdotool keyup Control_L
E2EKey ctrl+c
E2EClick 64 14
E2ESyncMain
E2EMove 370 310
E2EKey ctrl+v
E2EMove 520 420
E2ESyncMain
E2EWaitFor "the save button still off while the copy floats" buttons/save_off.png 2 655
E2EClick 370 310
E2EWaitFor "the save button on after the paste" buttons/save_on_0.png 2 655
E2EKey r
E2EWaitFor "the level size screen" various/level_size.png 0 0
E2EClick 340 130
E2EKey 6 6 Return
E2EKey shift+Down
E2EKey Return
E2EWaitMain "the main screen after the level size"

# 11. Levels open at once: level 3 stays unsaved while = switches to level 4
# (12 by 30 cells), which asks nothing; the apostrophe pastes 0x30 there;
# Shift+S saves both levels with one rebuild, and Q then quits at once.
E2EWaitFor "level 3 unsaved after the level size" buttons/save_on_0.png 2 655
E2EKey equal
E2EWaitFor "level 4 shown, with nothing to save" buttons/save_off.png 2 655
E2EMove 300 300
E2EKey apostrophe
E2EWaitFor "the save button on after the paste on level 4" buttons/save_on_0.png 2 655
cp "$e2e_work/run/jar/sample.jar" "$e2e_work/before_last_save.jar"
E2EKey shift+s
E2EWaitFor "the save button to switch off" buttons/save_off.png 2 655

# 12. The level check on level 4, still shown: K lists its problem, Return
# brings the raise button into view with the delete mark on it and the
# pointer over it, so that one Delete removes it; S saves the level without it.
E2EKey k
E2EWaitFor "the level check screen" buttons/close_0.png 674 2
E2EKey Return
E2EWaitMain "the main screen after the level check"
E2EUntil "the console line of the problem shown" \
  grep -qF '[ INFO ] Level check: showing raise button 1 at ' "$e2e_work/console.log"
E2EKey Delete
E2EWaitFor "the save button on after the Delete" buttons/save_on_0.png 2 655
cp "$e2e_work/run/jar/sample.jar" "$e2e_work/before_last_save.jar"
E2EKey s
E2EWaitFor "the save button to switch off" buttons/save_off.png 2 655
E2EKey q
E2EWaitExit
[ "$e2e_status" = 0 ] || E2EFail "kelvora ended with status $e2e_status"

grep -qF '[ WARN ] Cannot remove: each level must have 1+ potions.' "$e2e_work/console.log" ||
  E2EFail "the console does not show the refused removal"

# The JARs on disk, read by unzip: whole and readable, with the sample's
# entries; the folder META-INF/ and the manifest come first, the rest in the
# order the working folder is listed.
jar="$e2e_work/run/jar/sample.jar"
backup="$e2e_work/run/jar/backup.bak"
[ -f "$backup" ] || E2EFail "no jar/backup.bak"
for archive in "$jar" "$backup"; do
  unzip -tq "$archive" >/dev/null || E2EFail "unzip finds $archive damaged"
done
unzip -Z1 "$e2e_work/original.jar" | sort >"$e2e_work/entries.original"
unzip -Z1 "$jar" | sort >"$e2e_work/entries.saved"
cmp -s "$e2e_work/entries.original" "$e2e_work/entries.saved" ||
  E2EFail "the entries of the rebuilt JAR differ: $(diff "$e2e_work/entries.original" "$e2e_work/entries.saved" | tr '\n' ' ')"
[ "$(unzip -Z1 "$jar" | head -n 2 | tr '\n' ' ')" = "META-INF/ META-INF/MANIFEST.MF " ] ||
  E2EFail "the rebuilt JAR does not start with META-INF/ and its manifest"
cmp -s "$backup" "$e2e_work/before_last_save.jar" ||
  E2EFail "jar/backup.bak is not the JAR as the save before the last left it"

python3 "$repo/tests/e2e/check_jars.py" "$e2e_work/original.jar" "$jar" "$backup" "$e2e_work/run/uncomp" ||
  E2EFail "the saved files do not hold the session's edits"
[ -z "$(find "$e2e_work/run/recovery" -maxdepth 1 -type f 2>/dev/null)" ] ||
  E2EFail "the clean quit left files in recovery/: $(ls "$e2e_work/run/recovery")"

# 11. Crash recovery. The editor starts again on the saved game; / clears
# level 0, and once its recovery copy is in recovery/ the editor is killed
# as by a crash. The next start offers the edits; Return restores them
# (unsaved), S saves them, Q quits at once: the JAR's level 0 is the copy,
# and recovery/ is empty again.
E2ELaunch --debug
E2EWaitFor "the start-up pop-up" various/popup.png 109 118
E2EClick 492 446
E2EWaitFor "the pop-up to close" '!various/popup.png' 109 118
E2EMove 300 300
E2EKey slash
E2EWaitFor "the save button to switch on after the clear" buttons/save_on_0.png 2 655
E2EUntil "the recovery copy of level 0" test -f "$e2e_work/run/recovery/0.lvl"
E2EUntil "the console line of the copy" grep -qF '[ INFO ] Wrote the recovery copy of level 0.' "$e2e_work/console.log"
cp "$e2e_work/run/recovery/0.lvl" "$e2e_work/recovered.lvl"
jar_before_crash=$(unzip -p "$jar" 0.lvl | od -An -tx1 | tr -d ' \n')
E2EKill
[ "$(unzip -p "$jar" 0.lvl | od -An -tx1 | tr -d ' \n')" = "$jar_before_crash" ] ||
  E2EFail "the unsaved clear reached the JAR"

E2ELaunch --debug
E2EWaitFor "the recovery prompt" various/popup_recovery.png 116 202 1 0 130 480 215
E2EMove 300 300
E2EKey Return
E2EWaitFor "the start-up pop-up after the recovery prompt" various/popup.png 109 118
E2EClick 492 446
E2EWaitFor "the pop-up to close" '!various/popup.png' 109 118
E2EWaitFor "the save button on: the restored edits are unsaved" buttons/save_on_0.png 2 655
grep -qF '[  OK  ] Restored unsaved edits of level 0.' "$e2e_work/console.log" ||
  E2EFail "the console does not say what was restored"
E2EMove 300 300
E2EKey s
E2EWaitFor "the save button to switch off" buttons/save_off.png 2 655
E2EKey q
E2EWaitExit
[ "$e2e_status" = 0 ] || E2EFail "kelvora ended with status $e2e_status after the recovery"
unzip -p "$jar" 0.lvl >"$e2e_work/saved0.lvl"
cmp -s "$e2e_work/saved0.lvl" "$e2e_work/recovered.lvl" ||
  E2EFail "the JAR's level 0 is not the recovered copy"
[ -z "$(find "$e2e_work/run/recovery" -maxdepth 1 -type f)" ] ||
  E2EFail "the save and the quit left files in recovery/: $(ls "$e2e_work/run/recovery")"

echo "The whole session left exactly the expected files."
