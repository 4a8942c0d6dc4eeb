#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, replays the fuzz targets' seeds and saved
# regression inputs (tools/fuzz.sh), then runs every test. Exits non-zero on
# any failure.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
EnsurePackages test

jobs=$(nproc)
cmake -S . -B build-test -DKELVORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-test -j "$jobs"

# SDL and the system libraries keep memory until the process ends, on purpose.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
KELVORA_FUZZ_BUILD=build-test-fuzz tools/fuzz.sh --regress || status=1
(cd build-test && ctest --output-on-failure -j "$jobs" --timeout 600) || status=1
exit "$status"
