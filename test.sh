#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs every test, among them the replay of
# the fuzz targets' seeds and saved regression inputs (tools/fuzz.sh). The
# sanitizer options and the test environment are test properties
# (tests/CMakeLists.txt). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
EnsurePackages test

jobs=$(nproc)
cmake -S . -B build-test -DKELVORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-test -j "$jobs"
cd build-test && ctest --output-on-failure -j "$jobs" --timeout 600
