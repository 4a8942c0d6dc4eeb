# Shared by the end-to-end test and tools/screenshots.sh: starts an X server
# of its own, runs the built editor in a fresh working folder on the sample
# game package, and drives it with real pointer and key input through the X
# server. Source it, then call E2EStart BUILD_FOLDER REPOSITORY.
#
# Everything it starts is ended by E2EStop, which the caller puts in a trap.

e2e_timeout=${E2E_TIMEOUT:-60}   # seconds for any one wait
e2e_budget=${E2E_BUDGET:-300}    # seconds for the whole session
e2e_watchdog=""
e2e_work=""
e2e_xvfb_pid=""
e2e_pid=""
e2e_window=""
e2e_build=""
e2e_wx=0
e2e_wy=0

E2EFail() {
  echo "FAILED: $*" >&2
  if [ -n "$e2e_work" ] && [ -f "$e2e_work/console.log" ]; then
    echo "---- console of kelvora ----" >&2
    cat "$e2e_work/console.log" >&2
    echo "----------------------------" >&2
  fi
  if [ -n "$e2e_work" ] && [ -f "$e2e_work/fb/Xvfb_screen0" ] && [ -n "${E2E_KEEP_FAILED:-}" ]; then
    cp "$e2e_work/fb/Xvfb_screen0" "$E2E_KEEP_FAILED" || true
  fi
  exit 1
}

E2EStop() {
  if [ -n "$e2e_watchdog" ]; then
    kill "$e2e_watchdog" 2>/dev/null || true
    wait "$e2e_watchdog" 2>/dev/null || true
    e2e_watchdog=""
  fi
  # SIGKILL: SDL turns SIGTERM into a quit request, which with unsaved
  # changes opens the save prompt and would wait for an answer.
  if [ -n "$e2e_pid" ] && kill -0 "$e2e_pid" 2>/dev/null; then
    kill -KILL "$e2e_pid" 2>/dev/null || true
    wait "$e2e_pid" 2>/dev/null || true
  fi
  if [ -n "$e2e_xvfb_pid" ]; then
    kill "$e2e_xvfb_pid" 2>/dev/null || true
    wait "$e2e_xvfb_pid" 2>/dev/null || true
  fi
  if [ -n "$e2e_work" ] && [ -z "${E2E_KEEP_WORK:-}" ]; then
    rm -rf "$e2e_work"
  fi
}

# A missing tool ends the session before it starts with 77, the code that
# ctest counts as a skip, and the reason.
E2ENeed() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIPPED: $tool is needed (tools/setup.sh installs it)" >&2
      exit 77
    fi
  done
}

# E2EUntil WHAT COMMAND...: runs the command every tenth of a second until
# it succeeds; e2e_timeout seconds only bound a hang.
E2EUntil() {
  local what=$1 tries=0
  shift
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -gt $((e2e_timeout * 10)) ] && E2EFail "did not happen in ${e2e_timeout} s: $what"
    sleep 0.1
  done
}

# Whether kelvora still runs; fails the session when it ended while the
# script waited for WHAT.
E2ERunning() {
  kill -0 "$e2e_pid" 2>/dev/null || E2EFail "kelvora ended while waiting for: $1"
}

# Starts Xvfb on a free display that it picks itself (-displayfd), with its
# frame buffer kept as a file so that the screen can be read while it runs.
# It listens on the abstract socket only, so that a stale socket file of
# another server cannot take its display; the session goes on once the
# server has written its whole display number and answers a client.
#
# The file for the number is made before the server starts, so that no poll
# reads a file that is not there yet. -noreset: the server's first client is
# the poll below, and without it the server would reset when that client
# leaves, just as the editor connects; a connection made during a reset can
# fail, and SDL then falls back to a driver without a window.
E2EStartX() {
  mkdir -p "$e2e_work/fb"
  : >"$e2e_work/display"
  Xvfb -displayfd 3 -nolisten tcp -nolisten unix -noreset -screen 0 1024x768x24 -fbdir "$e2e_work/fb" \
    3>"$e2e_work/display" >"$e2e_work/xvfb.log" 2>&1 &
  e2e_xvfb_pid=$!
  E2EUntil "Xvfb to give its display number" E2EXvfbNumbered
  export DISPLAY=":$(head -n 1 "$e2e_work/display")"
  unset WAYLAND_DISPLAY
  E2EUntil "Xvfb to answer on $DISPLAY" E2EXvfbAnswers
}

E2EXvfbAlive() {
  kill -0 "$e2e_xvfb_pid" 2>/dev/null || { cat "$e2e_work/xvfb.log" >&2; E2EFail "Xvfb did not start"; }
}

# The number ends with its newline.
E2EXvfbNumbered() {
  E2EXvfbAlive
  local lines
  lines=$(wc -l <"$e2e_work/display") && [ "$lines" -ge 1 ] && grep -qxE '[0-9]+' "$e2e_work/display"
}

E2EXvfbAnswers() {
  E2EXvfbAlive
  xdotool getdisplaygeometry >/dev/null 2>&1
}

E2EWindowOpen() {
  E2ERunning "its window to open"
  e2e_window=$(xdotool search --name '^kelvora' 2>/dev/null | head -n 1) && [ -n "$e2e_window" ]
}

# E2EStart BUILD REPO [options of kelvora]
E2EStart() {
  local build=$1 repo=$2
  shift 2
  # However the waits add up, the session ends after e2e_budget seconds.
  trap 'E2EFail "the session took more than ${e2e_budget} s"' TERM
  (
    trap 'kill "$nap" 2>/dev/null; exit 0' TERM
    sleep "$e2e_budget" &
    nap=$!
    wait "$nap" && kill -TERM $$
  ) >/dev/null 2>&1 &
  e2e_watchdog=$!
  e2e_work=$(mktemp -d -t kelvora-e2e.XXXXXX)
  mkdir -p "$e2e_work/run/jar"
  "$build/tools/kelvora_samplegen" "$e2e_work/run/jar/sample.jar" || E2EFail "the sample package was not written"
  # A session may change the package before the editor first sees it.
  if [ -n "${E2EPrepareJar:-}" ]; then
    "$E2EPrepareJar" "$e2e_work/run/jar/sample.jar" || E2EFail "the sample package was not prepared"
  fi
  cp "$e2e_work/run/jar/sample.jar" "$e2e_work/original.jar"
  local folder
  for folder in png wav ttf; do
    [ -d "$repo/$folder" ] || E2EFail "$folder/ is missing: build the project first"
    ln -s "$repo/$folder" "$e2e_work/run/$folder"
  done
  E2EStartX
  export SDL_AUDIODRIVER=dummy
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
  E2EProbeRoot="$repo/png"
  e2e_probe="$repo/tests/e2e/probe.py"
  e2e_build=$build
  E2ELaunch "$@"
}

# E2ELaunch [options of kelvora]: runs the editor (again) in the session's
# working folder, its console in console.log, and waits for its window.
E2ELaunch() {
  (cd "$e2e_work/run" && exec "$e2e_build/kelvora" "$@") >"$e2e_work/console.log" 2>&1 &
  e2e_pid=$!
  E2EUntil "the window of kelvora to open" E2EWindowOpen
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$e2e_window")"
  [ "$WIDTH" = 712 ] && [ "$HEIGHT" = 682 ] || E2EFail "window of ${WIDTH}x${HEIGHT}, not 712x682"
  e2e_wx=$X
  e2e_wy=$Y
}

# Ends the editor as a crash or a power cut would: SIGKILL, nothing saved.
E2EKill() {
  kill -KILL "$e2e_pid"
  wait "$e2e_pid" 2>/dev/null || true
  e2e_pid=""
  E2EUntil "the window of the killed editor to close" E2EWindowGone
}
E2EWindowGone() { [ -z "$(xdotool search --name '^kelvora' 2>/dev/null)" ]; }

# E2EWaitFor WHAT PICTURE X Y [SCALE [LEFT TOP RIGHT BOTTOM]]: waits until
# the picture (a path under png/, "!" in front to wait until it is gone) shows
# at (X, Y) of the window, or only the given part of it.
E2EWaitFor() {
  local what=$1 picture=$2 x=$3 y=$4 scale=${5:-1} not=""
  shift 5 2>/dev/null || shift $#
  if [ "${picture:0:1}" = "!" ]; then
    not="!"
    picture=${picture:1}
  fi
  E2ERunning "$what"
  python3 "$e2e_probe" "$e2e_work/fb/Xvfb_screen0" "$e2e_wx" "$e2e_wy" "$e2e_timeout" \
    "$not$E2EProbeRoot/$picture" "$x" "$y" "$scale" "$@" || E2EFail "did not happen in ${e2e_timeout} s: $what"
}

# The main screen shows: the top bar of its frame between the level buttons
# and the options button, where nothing else is drawn.
E2EWaitMain() {
  E2EWaitFor "$1" various/interface.png 0 0 1 80 0 605 28
}

# Pointer moves and clicks relative to the window, and keys. The X server
# hands them to the editor in order, and a button event carries its own
# point, so nothing waits for the editor here: a move only waits until the
# server has put the pointer there.
E2EMove() { xdotool mousemove --sync --window "$e2e_window" "$1" "$2"; }
E2EClick() { E2EMove "$1" "$2"; xdotool click "${3:-1}"; }
E2EKey() { xdotool key "$@"; }

# The main screen has handled every event sent so far when the play-test
# hint, which shows only while the pointer is over that button, appears. The
# pointer first goes to the top bar until the hint is gone, so that a hint
# still drawn by an earlier sync does not count. The editor reads a held
# modifier's present state when it handles a click, so a script syncs before
# it lets go of one.
E2ESyncMain() {
  E2EMove 300 15
  E2EWaitFor "the main screen to follow the pointer off the play button" '!various/emulator.png' 4 29
  E2EMove 672 14
  E2EWaitFor "the main screen to follow the pointer" various/emulator.png 4 29
}

# Finds the message box that a warning opens (its title is set as UTF-8,
# which xdotool's name search does not read) and answers it with Return.
# The opening of a session on the sample: the start-up pop-up dismissed with
# its OK button; then the map dragged 100 right and 40 up, the wheel in twice
# and out once (zoom 5) with the pointer on the top bar, where the wheel
# zooms without moving the map, and the digit key 3: zoom 3. Level 0 (24 by
# 10 cells, prince at 192, 115) then has its origin at (-120, -38), so a
# window point (x, y) is the map point ((x + 120) / 3, (y + 38) / 3) and cell
# (r, c) starts at (-120 + 48 (c - 1), -38 + 72 (r - 1)).
E2EOpenSampleView() {
  E2EWaitFor "the start-up pop-up" various/popup.png 109 118
  E2EClick 492 446
  E2EWaitFor "the pop-up to close" '!various/popup.png' 109 118
  E2EMove 400 400
  xdotool mousedown 1
  E2EMove 430 390
  E2EMove 460 375
  E2EMove 500 360
  xdotool mouseup 1
  E2EMove 300 15
  xdotool click 4
  xdotool click 4
  xdotool click 5
  E2EKey 3
}

# On the view of E2EOpenSampleView: P over cell (3, 8) picks its tile, 0x01;
# the apostrophe pastes it into cell (8, 7), which holds 0x04; S saves, Q
# quits, and the exit status is in e2e_status (tests/e2e/pasted_cell.py
# checks the saved JAR).
E2EPasteSaveQuit() {
  E2EMove 240 142
  E2EKey p
  E2EWaitFor "the picked tile in the bottom bar" back/01.png 663 656
  E2EMove 192 502
  E2EKey apostrophe
  E2EMove 300 15  # the pointer's frame off the cell
  E2EWaitFor "the pasted tile in cell (8, 7)" back/01.png 168 466 3
  E2EWaitFor "the save button to switch on" buttons/save_on_0.png 2 655
  E2EKey s
  E2EWaitFor "the save button to switch off" buttons/save_off.png 2 655
  E2EKey q
  E2EWaitExit
}

E2EDismissWarning() {
  E2EUntil "a warning box to open" E2EWarningOpen
  xdotool mousemove --sync --window "$e2e_box" 20 20
  E2EUntil "the warning box to take the focus" E2EFocused "$e2e_box"
  xdotool key Return
  E2EUntil "the warning box to close on Return" E2EWarningGone
  xdotool windowfocus "$e2e_window" 2>/dev/null || true
}

E2EWarningOpen() {
  E2ERunning "a warning box"
  e2e_box=$(xwininfo -root -tree | awk '/"Warning"/ { print $1; exit }') && [ -n "$e2e_box" ]
}
E2EWarningGone() { ! xwininfo -root -tree | grep -q '"Warning"'; }

# Asks for the focus of the window until it has it.
E2EFocused() {
  xdotool windowfocus "$1" 2>/dev/null || true
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]
}

E2EStopped() { ! kill -0 "$e2e_pid" 2>/dev/null; }

# Waits for kelvora to end by itself; its exit status goes to e2e_status.
E2EWaitExit() {
  E2EUntil "kelvora to end" E2EStopped
  e2e_status=0
  wait "$e2e_pid" || e2e_status=$?
  e2e_pid=""
}
