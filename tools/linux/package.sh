#!/usr/bin/env bash
# Makes the Debian package dist/kelvora_<version>_amd64.deb from this clone:
# a Release build with Debian's hardening flags (dpkg-buildflags), then
# cpack -G DEB on the install rules of tools/linux/CMakeLists.txt, whose
# dependencies dpkg-shlibdeps finds.
#
#   tools/linux/package.sh
#
# Environment:
#   KELVORA_PACKAGE_BUILD  the build folder (default build-package/)
#   KELVORA_PACKAGE_DIST   where the package goes (default dist/)
#   KELVORA_PACKAGE_JOBS   parallel jobs (default 4)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${KELVORA_PACKAGE_BUILD:-$root/build-package}
dist=${KELVORA_PACKAGE_DIST:-$root/dist}
jobs=${KELVORA_PACKAGE_JOBS:-4}
source "$root/tools/setup.sh"
EnsurePackages package

# Debian's flags for a package: optimised, with every hardening feature
# (stack protector, fortified functions, read-only relocations bound at
# once), and the build folder's path kept out of the program.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
mkdir -p "$build"
log=$build/package.log
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKELVORA_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" >>"$log" 2>&1 || { tail -n 40 "$log" >&2; exit 1; }
rm -rf "$build/cpack"
(cd "$build" && cpack -G DEB -B "$build/cpack") >>"$log" 2>&1 || {
  tail -n 40 "$log" >&2
  exit 1
}
mkdir -p "$dist"
for deb in "$build"/cpack/kelvora_*_amd64.deb; do
  cp "$deb" "$dist/"
  echo "$dist/${deb##*/}: $(du -k "$deb" | cut -f1) KiB"
done
