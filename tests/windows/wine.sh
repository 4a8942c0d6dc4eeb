# Shared by the tests of the Windows build: what they need, the build, and
# Wine's own folder. Source it, then call WineNeed and WineBuild BUILD_FOLDER.

# A missing tool ends the test with 77, the code that ctest counts as a
# skip, and the reason.
WineNeed() {
  local tool
  for tool in wine wineserver x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix \
              dpkg-source zip "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIPPED: $tool is needed (tools/setup.sh installs it)" >&2
      exit 77
    fi
  done
}

# Builds the Windows zip and the cross-built tests in BUILD/windows with the
# generators of BUILD; sets wine_build and wine_zip. Wine's folder (made
# once, which takes a while) is the build folder's own, so that test runs of
# other build folders, each with its own Wine server, never meet.
WineBuild() {
  local build=$1 cache
  # The running user's cache of the libraries; one this user cannot read or
  # make skips the test, with the reason.
  cache=$(bash "$repo/tools/windows/build.sh" --cache-folder)
  if ! mkdir -p "$cache" 2>/dev/null || [ ! -r "$cache" ] || [ ! -w "$cache" ] || [ ! -x "$cache" ]; then
    echo "SKIPPED: the Windows libraries' cache $cache cannot be read or made by $(id -un) (set KELVORA_WINDOWS_CACHE)" >&2
    exit 77
  fi
  export KELVORA_WINDOWS_CACHE=$cache
  wine_build=$build/windows
  wine_zip=$wine_build/dist/kelvora-windows-x64.zip
  KELVORA_WINDOWS_BUILD=$wine_build KELVORA_WINDOWS_DIST=$wine_build/dist \
    KELVORA_HOST_BUILD=$build bash "$repo/tools/windows/build.sh" --tests
  export WINEPREFIX=$wine_build/wine
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install Mono or Gecko
}

# Waits until Wine's server of this prefix, and with it every program it
# ran, has ended.
WineStop() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}
