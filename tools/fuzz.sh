#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz) with clang and libFuzzer and runs them.
#
#   tools/fuzz.sh [-t SECONDS] [-w WORKERS] [TARGET...]
#                                            fuzz the targets (default: all
#                                            four at the same time) for
#                                            SECONDS each (default 60), each
#                                            in WORKERS processes (default 1)
#   tools/fuzz.sh --regress [TARGET...]      run each target once over its seed
#                                            corpus and its saved regression
#                                            inputs, no fuzzing
#
# Targets: level (the level file reader), unpack (the JAR unpacker), options
# (the game options reader), text (the level's text form). The build folder
# is build-fuzzers, or $KELVORA_FUZZ_BUILD. A fuzzing run keeps what it learns in
# <build>/fuzz-corpus/<target>/ for the next run and writes each finding to
# <build>/findings/<target>/ (crash-*, leak-*, timeout-*, oom-*) with its log
# beside it; the script then exits non-zero. Once the fault is fixed, copy the
# finding into tests/fuzz/regressions/<target>/ so that every test run
# replays it. Scratch folders go to $TMPDIR, by default /dev/shm: the level
# target writes every field with a system call of its own.
set -uo pipefail

# The largest input each target makes up: level files past every count,
# archives a few times the sample package, class files past the last option byte.
MaxLen() {
  case "$1" in
    level) echo 8192 ;;
    unpack) echo 16384 ;;
    options) echo 24000 ;;
    text) echo 65536 ;;
  esac
}

Regress() {
  local status=0 target folders
  for target in "${targets[@]}"; do
    folders=("$build/corpus/$target")
    [ -d "$regressions/$target" ] && folders+=("$regressions/$target")
    if "$build/${target}_fuzzer" -runs=0 "${folders[@]}" >"$build/regress-$target.log" 2>&1; then
      echo "Fuzz regression $target: $(find "${folders[@]}" -type f -size +0 | wc -l) inputs passed"
    else
      echo "Fuzz regression $target FAILED:" >&2
      tail -n 40 "$build/regress-$target.log" >&2
      status=1
    fi
  done
  return "$status"
}

Fuzz() {
  local pids=() target folders parallel i runs status=0
  for target in "${targets[@]}"; do
    mkdir -p "$build/fuzz-corpus/$target" "$build/findings/$target"
    folders=("$build/fuzz-corpus/$target" "$build/corpus/$target")
    [ -d "$regressions/$target" ] && folders+=("$regressions/$target")
    parallel=()
    [ "$workers" -gt 1 ] && parallel=(-fork="$workers")
    "$build/${target}_fuzzer" -max_total_time="$seconds" -max_len="$(MaxLen "$target")" \
      "${parallel[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target/" "${folders[@]}" \
      >"$build/findings/$target/fuzz.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    if wait "${pids[$i]}"; then
      # The last progress line: "#N ..." from one process, "#N: ..." from workers.
      runs=$(grep -oE '^#[0-9]+' "$build/findings/$target/fuzz.log" | tail -n 1 | tr -d '#')
      echo "Fuzz $target: ${runs:-?} inputs in $seconds s, no finding"
    else
      echo "Fuzz $target: FINDING, see $build/findings/$target/ and its fuzz.log" >&2
      grep -E 'FUZZ FAILURE|ERROR:|SUMMARY|Test unit written' "$build/findings/$target/fuzz.log" >&2
      status=1
    fi
  done
  return "$status"
}

# Everything runs from Main, which bash reads whole before it starts: editing
# this script during a long run does not disturb the run.
Main() {
  cd "$(dirname "$0")/.." || exit 1
  seconds=60
  workers=1
  targets=()
  local regress=0
  while [ $# -gt 0 ]; do
    case "$1" in
      -t) seconds="${2:?-t needs a number of seconds}"; shift 2 ;;
      -w) workers="${2:?-w needs a number of processes}"; shift 2 ;;
      --regress) regress=1; shift ;;
      -h|--help) sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
      level|unpack|options|text) targets+=("$1"); shift ;;
      *) echo "Unknown argument: $1 (see tools/fuzz.sh --help)" >&2; exit 2 ;;
    esac
  done
  [ ${#targets[@]} -eq 0 ] && targets=(level unpack options text)
  case "$seconds$workers" in *[!0-9]*) echo "Not a number: -t $seconds -w $workers" >&2; exit 2 ;; esac
  if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

  # Run by ctest as an ordinary user without clang, the replay is skipped.
  if [ "$regress" -eq 1 ] && [ "$(id -u)" -ne 0 ] && ! command -v clang++ >/dev/null 2>&1; then
    echo "Skipped: the fuzz regressions need clang++ and libFuzzer (clang, libclang-rt-14-dev)."
    exit 77
  fi
  source tools/setup.sh
  EnsurePackages test

  # The targets work in scratch folders of their own: every path they are
  # given is absolute.
  build="${KELVORA_FUZZ_BUILD:-build-fuzzers}"
  mkdir -p "$build" && build="$(cd "$build" && pwd)"
  regressions="$PWD/tests/fuzz/regressions"
  cmake -S . -B "$build" -DKELVORA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build "$build" -j "$(nproc)" >/dev/null || {
    echo "Could not build the fuzz targets in $build." >&2
    exit 1
  }

  # UndefinedBehaviorSanitizer findings end the input like a crash.
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export ASAN_OPTIONS=abort_on_error=0

  if [ "$regress" -eq 1 ]; then Regress; else Fuzz; fi
}

Main "$@"
exit $?
