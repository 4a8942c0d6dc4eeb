#!/usr/bin/env bash
# Makes the Windows build on this (Debian) machine: dist/kelvora-windows-x64.zip.
#
#   tools/windows/build.sh [--tests]
#   tools/windows/build.sh --cache-folder   (prints the cache folder only)
#
# 1. Fetches Debian's source packages of the libraries with apt-get source,
#    through an apt configuration of its own (the machine's is untouched),
#    into a cache folder outside the clone, so that later runs and fresh
#    clones reuse it.
# 2. Builds the libraries static with the x86_64 mingw-w64 compilers (posix
#    threads) into one prefix inside the cache.
# 3. Cross-builds kelvora.exe (and with --tests the test programs that run
#    under Wine), runs the picture, sound and sample generators of a native
#    build, and packs the zip.
#
# Environment:
#   KELVORA_WINDOWS_CACHE  the cache (default the running user's
#                          ~/.cache/kelvora-windows, or under XDG_CACHE_HOME
#                          when that folder is the user's own)
#   KELVORA_WINDOWS_BUILD  the build folder (default build-windows/)
#   KELVORA_WINDOWS_DIST   where the zip goes (default dist/)
#   KELVORA_HOST_BUILD     a native build folder whose generators to use
#                          (default: a build of its own inside the build folder)
#   KELVORA_WINDOWS_JOBS   parallel jobs (default 6)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# The running user's home from the user database: HOME may still name the
# home of the user who ran sudo, whose cache this user can neither read nor
# fill.
home=$(getent passwd "$(id -u)" | cut -d: -f6)
user_cache=${home:-$HOME}/.cache
[ -n "${XDG_CACHE_HOME:-}" ] && [ -O "$XDG_CACHE_HOME" ] && user_cache=$XDG_CACHE_HOME
cache=${KELVORA_WINDOWS_CACHE:-$user_cache/kelvora-windows}
if [ "${1:-}" = --cache-folder ]; then
  echo "$cache"
  exit 0
fi
build=${KELVORA_WINDOWS_BUILD:-$root/build-windows}
dist=${KELVORA_WINDOWS_DIST:-$root/dist}
host=${KELVORA_HOST_BUILD:-$build/host}
jobs=${KELVORA_WINDOWS_JOBS:-6}
prefix=$cache/prefix
toolchain=$root/tools/windows/toolchain.cmake
with_tests=OFF
[ "${1:-}" = --tests ] && with_tests=ON

# Debian's names of the source packages, in build order.
libraries=(zlib libzip freetype libsdl2 libsdl2-image libsdl2-ttf googletest)

Step() { echo "== $*"; }

# The sources, once: apt's hash chain from the archive's signed release file
# vouches for the files (dpkg-source cannot check their signatures without
# the debian-keyring package and says so).
FetchSources() {
  local stamp=$cache/sources/.fetched
  [ -f "$stamp" ] && return 0
  Step "Fetching the libraries' Debian sources into $cache/sources"
  local apt=$cache/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$cache/sources"
  cat >"$apt/bookworm-sources.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  local options=(-o "Dir::Etc::SourceList=$apt/bookworm-sources.sources"
                 -o Dir::Etc::SourceParts=/dev/null
                 -o "Dir::State::Lists=$apt/lists"
                 -o "Dir::Cache=$apt/cache"
                 -o "APT::Sandbox::User=$(id -un)")
  apt-get "${options[@]}" -qq update
  (cd "$cache/sources" && apt-get "${options[@]}" -qq source --download-only "${libraries[@]}")
  touch "$stamp"
}

# Unpacks one source package into $cache/src/<name> and prints the folder.
Unpack() {
  local name=$1 dsc
  local folder=$cache/src/$name
  if [ ! -d "$folder" ]; then
    dsc=$(ls "$cache/sources/${name}"_*.dsc | head -n 1)
    mkdir -p "$cache/src"
    dpkg-source -x "$dsc" "$folder" >/dev/null 2>&1 || {
      echo "dpkg-source could not unpack $dsc" >&2
      exit 1
    }
  fi
  echo "$folder"
}

# A CMake library: configure, build, install into the prefix.
CMakeLibrary() {
  local name=$1 source=$2
  shift 2
  local folder=$cache/build/$name
  cmake -S "$source" -B "$folder" -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DKELVORA_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "$@" >"$folder.log" 2>&1 &&
    cmake --build "$folder" -j "$jobs" >>"$folder.log" 2>&1 &&
    cmake --install "$folder" >>"$folder.log" 2>&1 || {
    echo "Building $name failed; its log: $folder.log" >&2
    exit 1
  }
}

# zlib's CMake list always makes the DLL from a resource file that Debian's
# source lacks, so the library is compiled here directly.
BuildZlib() {
  local source=$1 file
  local folder=$cache/build/zlib
  mkdir -p "$folder" "$prefix/lib" "$prefix/include"
  for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
              inflate inftrees trees uncompr zutil; do
    x86_64-w64-mingw32-gcc-posix -O2 -c "$source/$file.c" -o "$folder/$file.o"
  done
  rm -f "$prefix/lib/libz.a"
  x86_64-w64-mingw32-ar rcs "$prefix/lib/libz.a" "$folder"/*.o
  cp "$source/zlib.h" "$source/zconf.h" "$prefix/include/"
}

BuildLibrary() {
  local name=$1 source
  source=$(Unpack "$name")
  mkdir -p "$cache/build"
  case $name in
    zlib) BuildZlib "$source" ;;
    libzip)
      CMakeLibrary "$name" "$source" -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
        -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
        -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF \
        -DBUILD_DOC=OFF ;;
    freetype)
      # With zlib from the prefix: freetype's own copy of it would clash with it.
      CMakeLibrary "$name" "$source" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON ;;
    libsdl2)
      CMakeLibrary "$name" "$source" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF ;;
    libsdl2-image)
      CMakeLibrary "$name" "$source" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
        -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_TESTS=OFF
      # PNG comes from the stb code inside the library, yet the installed
      # configuration still looks for a PNG package; nothing needs one.
      sed -i 's/^\(\s*\)\(set(SDL2IMAGE_PNG\s*\)ON)/\1\2OFF)/' \
        "$prefix"/lib/cmake/SDL2_image/SDL2_imageConfig.cmake ;;
    libsdl2-ttf)
      CMakeLibrary "$name" "$source" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -DSDL2TTF_SAMPLES=OFF ;;
    googletest)
      CMakeLibrary "$name" "$source" -DBUILD_GMOCK=OFF ;;
  esac
}

BuildLibraries() {
  local name
  mkdir -p "$prefix"
  for name in "${libraries[@]}"; do
    [ -f "$prefix/.built-$name" ] && continue
    Step "Building $name for Windows"
    BuildLibrary "$name"
    touch "$prefix/.built-$name"
  done
}

# The generators run on the build machine, from a native build.
BuildHostTools() {
  if [ -z "${KELVORA_HOST_BUILD:-}" ]; then
    Step "Building the generators natively in $host"
    cmake -S "$root" -B "$host" -DCMAKE_BUILD_TYPE=Release -DKELVORA_TESTS=OFF >/dev/null
    cmake --build "$host" -j "$jobs" --target kelvora_art kelvora_font kelvora_samplegen >/dev/null
  fi
  local need
  for need in "$host/tools/kelvora_samplegen" "$root/png/.generated" "$root/wav/.generated" \
              "$root/ttf/Bitstream-Vera-Sans-Bold.ttf"; do
    [ -e "$need" ] || { echo "Missing $need: build the native tools first" >&2; exit 1; }
  done
}

BuildProgram() {
  local what=kelvora.exe
  [ "$with_tests" = ON ] && what="kelvora.exe and the tests"
  Step "Cross-building $what"
  # A build folder configured on another cache keeps that cache's library
  # paths: it starts again on this one.
  if [ -f "$build/cross/CMakeCache.txt" ] &&
     [ "$(sed -n 's/^KELVORA_WINDOWS_PREFIX:[A-Z]*=//p' "$build/cross/CMakeCache.txt")" != "$prefix" ]; then
    rm -f "$build/cross/CMakeCache.txt"
  fi
  cmake -S "$root" -B "$build/cross" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DKELVORA_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DKELVORA_TESTS="$with_tests" >"$build/cross.log" 2>&1 &&
    cmake --build "$build/cross" -j "$jobs" >>"$build/cross.log" 2>&1 || {
    tail -n 40 "$build/cross.log" >&2
    echo "The cross build failed; its log: $build/cross.log" >&2
    exit 1
  }
  x86_64-w64-mingw32-strip -o "$build/kelvora.exe" "$build/cross/kelvora.exe"
}

# The folder that the zip holds: the program with its pictures, sounds and
# font, and a README for its users; jar/ for the user's game; sample/, a
# work folder of its own on the sample game package, where the program works
# while jar/ holds no JAR; the licences of everything the program is built
# from.
Pack() {
  local stage=$build/stage/kelvora-windows-x64 folder name
  Step "Packing $dist/kelvora-windows-x64.zip"
  rm -rf "$build/stage"
  mkdir -p "$stage/jar" "$stage/emulator" "$stage/sample/jar" "$stage/sample/emulator" \
           "$stage/licences"
  cp "$build/kelvora.exe" "$stage/"
  # Windows' own line ends, for Notepad.
  sed 's/$/\r/' "$root/tools/windows/README.txt" >"$stage/README.txt"
  for folder in png wav ttf; do
    cp -r "$root/$folder" "$stage/"
    cp -r "$root/$folder" "$stage/sample/"
  done
  find "$stage" -name .generated -delete
  cp "$root/jar/README.md" "$stage/jar/"
  cp "$root/emulator/README.md" "$stage/emulator/"
  cp "$root/emulator/README.md" "$stage/sample/emulator/"
  # The generator may come from a sanitizer build, whose leak report means nothing here.
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} \
    "$host/tools/kelvora_samplegen" "$stage/sample/jar/sample.jar"
  cp "$root/LICENSE" "$stage/licences/kelvora.txt"
  for name in zlib libzip freetype libsdl2 libsdl2-image libsdl2-ttf; do
    cp "$cache/src/$name/debian/copyright" "$stage/licences/$name.txt"
  done
  cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64-runtime.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/gcc-runtime.txt"
  cp /usr/share/doc/ttf-bitstream-vera/copyright "$stage/licences/bitstream-vera.txt"
  mkdir -p "$dist"
  rm -f "$dist/kelvora-windows-x64.zip"
  (cd "$build/stage" && zip -qr -X "$dist/kelvora-windows-x64.zip" kelvora-windows-x64)
  echo "$dist/kelvora-windows-x64.zip: $(du -k "$dist/kelvora-windows-x64.zip" | cut -f1) KiB"
}

for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix dpkg-source zip; do
  command -v "$tool" >/dev/null || {
    echo "$tool is missing: run ./test.sh once as root, or apt-get install" \
      "g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix dpkg-dev zip" >&2
    exit 1
  }
done
mkdir -p "$build" "$cache"
# One run at a time fills the cache; the others wait, then find it filled.
exec 9>"$cache/.lock"
flock 9
FetchSources
BuildLibraries
flock -u 9
BuildHostTools
BuildProgram
Pack
