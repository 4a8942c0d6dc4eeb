# Installs what the editor and its tests need from Debian's packages when it
# is missing. Sourced by kelvora.sh and test.sh.
#
#   EnsurePackages run      what building and running the editor needs
#   EnsurePackages package  that, and what tools/linux/package.sh needs
#   EnsurePackages test     that, and what the tests need (among them the
#                           Windows build's cross compilers and Wine, installed
#                           without their recommendations, and lintian with the
#                           manual page tools, which check the Debian package)

KelvoraMissing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  echo "${missing[*]}"
}

EnsurePackages() {
  local wanted=(cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libzip-dev
                nlohmann-json3-dev ttf-bitstream-vera)
  local windows=()
  [ "${1:-run}" = run ] || wanted+=(dpkg-dev)
  if [ "${1:-run}" = test ]; then
    wanted+=(googletest libgtest-dev xvfb xdotool x11-utils unzip zip python3 clang libclang-rt-14-dev
             lintian man-db groff)
    command -v javac >/dev/null 2>&1 || wanted+=(default-jdk-headless)
    windows=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64 wine dpkg-dev)
  fi
  local missing missing_windows
  missing=$(KelvoraMissing "${wanted[@]}")
  missing_windows=$(KelvoraMissing "${windows[@]}")
  [ -z "$missing" ] && [ -z "$missing_windows" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing $missing_windows"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq &&
      { [ -z "$missing" ] || apt-get install -y -qq $missing >/dev/null; } &&
      { [ -z "$missing_windows" ] ||
        apt-get install -y -qq --no-install-recommends $missing_windows >/dev/null; } || {
      echo "Could not install: $missing $missing_windows" >&2
      exit 1
    }
  else
    echo "Missing packages. Run this once, then try again:" >&2
    [ -z "$missing" ] || echo "  sudo apt-get install -y $missing" >&2
    [ -z "$missing_windows" ] ||
      echo "  sudo apt-get install -y --no-install-recommends $missing_windows" >&2
    exit 1
  fi
}
