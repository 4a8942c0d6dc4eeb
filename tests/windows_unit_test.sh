#!/usr/bin/env bash
# The unit tests that need no window, cross-built for Windows and run under
# Wine: tools/windows/build.sh --tests builds them (and the zip) in
# BUILD_FOLDER/windows with the libraries of its cache, using this build's
# generators, then every test program runs under wine with no display.
#
#   bash tests/windows_unit_test.sh BUILD_FOLDER
#
# Skips (77) with the reason when Wine or the mingw-w64 compilers are missing.
set -euo pipefail
build=$(cd "${1:?usage: windows_unit_test.sh BUILD_FOLDER}" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/windows/wine.sh"
WineNeed

WineBuild "$build"

# Cases that check what Windows does not have: permission bits, links, a
# folder opened as a file, folders made read-only, and the texts of POSIX
# errors where Windows gives others (the editor's behaviour in them, the old
# files kept, is the same).
excluded=(
  LevelReaderDeathTest.ReadErrorEndsTheProgramWithoutABox      # a folder opened as a file
  LevelWriter.ReplacesTheFileWholeWithOwnerOnlyMode            # permission bits
  Decompress.FoldersFilesAndEmptyEntries                       # permission bits
  Decompress.AnEntryThatCannotBeWrittenIsReportedAndTheRestUnpacked  # EISDIR, ENOTDIR
  Decompress.AFolderThatCannotBeMadeIsNamed                    # a read-only folder
  Compress.AMissingManifestIsWrittenWithTheNineLines           # permission bits
  Compress.TheRebuiltJarKeepsThePermissionsOfTheOld            # permission bits
  Compress.FailuresKeepTheOldJarByteForByte                    # a read-only folder, a link, rm
  Compress.AJarThatCannotBeCreatedOrPutInPlaceIsReported       # EISDIR
)
filter="-$(IFS=:; echo "${excluded[*]}")"

failed=()
for program in "$wine_build/cross/tests/"*_test.exe; do
  name=$(basename "$program" .exe)
  log="$wine_build/$name.log"
  # No display: a message box fails at once, as in the native tests.
  if (cd "$wine_build" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 600 wine "$program" \
        --gtest_filter="$filter" >"$log" 2>&1); then
    echo "$name: $(grep -E '^\[  PASSED  \]' "$log")"
  else
    cat "$log"
    failed+=("$name")
  fi
done
WineStop
[ ${#failed[@]} -eq 0 ] || { echo "FAILED under Wine: ${failed[*]}" >&2; exit 1; }
echo "Every cross-built unit test passed under Wine."
