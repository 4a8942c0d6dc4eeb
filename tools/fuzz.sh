#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz) with clang and libFuzzer and runs them.
#
#   tools/fuzz.sh [-t SECONDS] [TARGET...]   fuzz the targets (default: all
#                                            three at the same time) for
#                                            SECONDS each (default 60)
#   tools/fuzz.sh --regress [TARGET...]      run each target once over its seed
#                                            corpus and its saved regression
#                                            inputs, no fuzzing
#
# Targets: level (the level file reader), unpack (the JAR unpacker), options
# (the game options reader). The build folder is build-fuzzers, or
# $KELVORA_FUZZ_BUILD. A fuzzing run keeps what it learns in
# <build>/fuzz-corpus/<target>/ for the next run and writes each finding to
# <build>/findings/<target>/ (crash-*, leak-*, timeout-*, oom-*) with its log
# beside it; the script then exits non-zero. Once the fault is fixed, copy the
# finding into tests/fuzz/regressions/<target>/ so that every test run
# replays it.
set -uo pipefail
cd "$(dirname "$0")/.."

all_targets=(level unpack options)
seconds=60
regress=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    -t) seconds="${2:?-t needs a number of seconds}"; shift 2 ;;
    --regress) regress=1; shift ;;
    -h|--help) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    level|unpack|options) targets+=("$1"); shift ;;
    *) echo "Unknown argument: $1 (see tools/fuzz.sh --help)" >&2; exit 2 ;;
  esac
done
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
case "$seconds" in ''|*[!0-9]*) echo "Not a number of seconds: $seconds" >&2; exit 2 ;; esac

build="${KELVORA_FUZZ_BUILD:-build-fuzzers}"
cmake -S tests/fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
  cmake --build "$build" -j "$(nproc)" >/dev/null || {
  echo "Could not build the fuzz targets in $build." >&2
  exit 1
}

# UndefinedBehaviorSanitizer findings end the input like a crash.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=abort_on_error=0

# The largest input each target makes up: level files past every count,
# archives a few times the sample package, class files past the last option byte.
MaxLen() {
  case "$1" in
    level) echo 8192 ;;
    unpack) echo 16384 ;;
    options) echo 24000 ;;
  esac
}

if [ "$regress" -eq 1 ]; then
  status=0
  for target in "${targets[@]}"; do
    folders=("$build/corpus/$target")
    [ -d "tests/fuzz/regressions/$target" ] && folders+=("tests/fuzz/regressions/$target")
    if "$build/${target}_fuzzer" -runs=0 "${folders[@]}" >"$build/regress-$target.log" 2>&1; then
      echo "Fuzz regression $target: $(grep -c . < <(find "${folders[@]}" -type f)) inputs passed"
    else
      echo "Fuzz regression $target FAILED:" >&2
      tail -n 40 "$build/regress-$target.log" >&2
      status=1
    fi
  done
  exit "$status"
fi

pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/fuzz-corpus/$target" "$build/findings/$target"
  folders=("$build/fuzz-corpus/$target" "$build/corpus/$target")
  [ -d "tests/fuzz/regressions/$target" ] && folders+=("tests/fuzz/regressions/$target")
  "$build/${target}_fuzzer" -max_total_time="$seconds" -max_len="$(MaxLen "$target")" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target/" "${folders[@]}" \
    >"$build/findings/$target/fuzz.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/findings/$target/fuzz.log" | grep -o '[0-9]*$')
    echo "Fuzz $target: ${runs:-?} inputs in ${seconds} s, no finding"
  else
    echo "Fuzz $target: FINDING, see $build/findings/$target/ (log: fuzz.log)" >&2
    grep -E 'FUZZ FAILURE|ERROR:|SUMMARY|Test unit written' "$build/findings/$target/fuzz.log" >&2
    status=1
  fi
done
exit "$status"
