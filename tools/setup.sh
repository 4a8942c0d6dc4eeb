# Installs what the editor and its tests need from Debian's packages when it
# is missing. Sourced by kelvora.sh and test.sh.
#
#   EnsurePackages run    what building and running the editor needs
#   EnsurePackages test   that, and what the tests need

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
                ttf-bitstream-vera)
  if [ "${1:-run}" = test ]; then
    wanted+=(googletest libgtest-dev xvfb xdotool x11-utils unzip zip python3 clang libclang-rt-14-dev)
    command -v javac >/dev/null 2>&1 || wanted+=(default-jdk-headless)
  fi
  local missing
  missing=$(KelvoraMissing "${wanted[@]}")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq $missing >/dev/null || {
      echo "Could not install: $missing" >&2
      exit 1
    }
  else
    echo "Missing packages. Run this once, then try again:" >&2
    echo "  sudo apt-get install -y $missing" >&2
    exit 1
  fi
}
