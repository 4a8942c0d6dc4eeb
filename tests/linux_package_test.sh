#!/usr/bin/env bash
# The Debian package as a user gets it: tools/linux/package.sh builds it,
# lintian finds no error and no warning in it (every informational tag it
# shows is named in README), its manual page reads without a warning, and
# dpkg installs and removes it in a throw-away root. Extracted with dpkg-deb
# into a fresh folder, its program runs with the clone and the build folder
# hidden (a mount namespace with an empty tmpfs over them): started in a
# folder that holds jar/ it works there; started in an empty folder with a
# fresh home, it makes its work folder in ~/.local/share/kelvora (or
# $XDG_DATA_HOME/kelvora) and works on the sample game there until a JAR is
# in its jar/. Under Xvfb the window opens, a tile is pasted, the level
# saved and Q quits, and the sample's JAR there holds the edit.
#
#   bash tests/linux_package_test.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "${1:?usage: linux_package_test.sh BUILD_FOLDER}" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/e2e/session.sh"
trap E2EStop EXIT
E2ENeed dpkg-deb dpkg-shlibdeps lintian cpack man groff Xvfb xdotool xwininfo unzip python3
e2e_work=$(mktemp -d -t kelvora-deb.XXXXXX)

KELVORA_PACKAGE_BUILD="$build/linux-package" KELVORA_PACKAGE_DIST="$e2e_work/dist" \
  bash "$repo/tools/linux/package.sh" >"$e2e_work/package.log" 2>&1 || {
  cat "$e2e_work/package.log" >&2
  E2EFail "tools/linux/package.sh failed"
}
cat "$e2e_work/package.log"
debs=("$e2e_work"/dist/kelvora_*_amd64.deb)
[ "${#debs[@]}" = 1 ] && [ -f "${debs[0]}" ] || E2EFail "not one package in dist/: ${debs[*]}"
deb=${debs[0]}

# Lintian: errors and warnings fail; every other tag (informational,
# pedantic) must be one that README names.
lintian -I --pedantic "$deb" >"$e2e_work/lintian.txt" 2>/dev/null || true
cat "$e2e_work/lintian.txt"
! grep -E '^[EW]: ' "$e2e_work/lintian.txt" || E2EFail "lintian reports errors or warnings"
for tag in $(sed -nE 's/^[IPX]: kelvora[^:]*: ([a-z0-9-]+).*/\1/p' "$e2e_work/lintian.txt"); do
  grep -qF "\`$tag\`" "$repo/README.md" || E2EFail "lintian's tag $tag is not named in README"
done

root=$e2e_work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/kelvora
for file in usr/bin/kelvora usr/share/kelvora/sample.jar usr/share/kelvora/png/various/help.png \
            usr/share/kelvora/wav/save.wav usr/share/applications/kelvora.desktop \
            usr/share/icons/hicolor/64x64/apps/kelvora.png usr/share/man/man1/kelvora.1.gz \
            usr/share/doc/kelvora/README.md usr/share/doc/kelvora/copyright \
            usr/share/doc/kelvora/changelog.gz; do
  [ -f "$root/$file" ] || E2EFail "the package has no $file"
done
[ -z "$(find "$root" -name '*.ttf' -o -name .generated)" ] || E2EFail "the package carries a font or a stamp"
depends=$(dpkg-deb -f "$deb" Depends)
for package in ttf-bitstream-vera libsdl2-2.0-0 libzip4; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
    E2EFail "the package does not depend on $package: $depends"
done
version=$("$program" --version)
[ "${deb##*/}" = "kelvora_$(echo "$version" | sed -E 's/^kelvora v([^ ]+) .*/\1/')_amd64.deb" ] ||
  E2EFail "${deb##*/} is not named after the program's version ($version)"

# The manual page: no warning from man or groff, and every option and the
# work folder rule as --help gives them (spaces aside, as the page fills its
# paragraphs anew).
manual=$root/usr/share/man/man1/kelvora.1.gz
LC_ALL=C.UTF-8 MANWIDTH=2000 man --warnings -l "$manual" >"$e2e_work/man.txt" 2>"$e2e_work/man.warnings"
zcat "$manual" | groff -ww -man -Tutf8 -z 2>>"$e2e_work/man.warnings"
[ ! -s "$e2e_work/man.warnings" ] || { cat "$e2e_work/man.warnings" >&2; E2EFail "the manual page has warnings"; }
Squeezed() { tr -s ' \n' ' ' | sed 's/‐ //g'; }
page=$(Squeezed <"$e2e_work/man.txt")
help=$("$program" --help)
while IFS= read -r line; do
  [ -n "$(echo "$line" | tr -d ' ')" ] || continue
  part=$(echo "$line" | sed -E 's/.*  +//' | Squeezed)
  [[ "$page" == *"$part"* ]] || E2EFail "the manual page lacks \"$part\" of --help"
done < <(echo "$help" | sed -n '/^Options:/,/^$/p' | tail -n +2)
rule=$(echo "$help" | sed -n '/^Work folder:/,/^$/p' | tail -n +2 | Squeezed)
[[ "$page" == *"${rule% }"* ]] || E2EFail "the manual page lacks the work folder rule of --help: $rule"

# dpkg in a throw-away root: an empty package database, which holds none of
# the dependencies, so dpkg is told to go on without them and must name them.
if [ "$(id -u)" -eq 0 ]; then
  target=$e2e_work/dpkg-root
  mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates"
  : >"$target/var/lib/dpkg/status"
  : >"$target/var/lib/dpkg/available"
  dpkg --root="$target" --force-depends -i "$deb" >"$e2e_work/dpkg.log" 2>&1 ||
    { cat "$e2e_work/dpkg.log" >&2; E2EFail "dpkg -i failed"; }
  grep -q 'depends on ttf-bitstream-vera' "$e2e_work/dpkg.log" || E2EFail "dpkg saw no dependency on the font"
  dpkg --root="$target" -s kelvora | grep -qx 'Status: install ok installed' || E2EFail "not installed"
  [ "$("$target/usr/bin/kelvora" --version)" = "$version" ] || E2EFail "the installed program does not run"
  dpkg --root="$target" -r kelvora >>"$e2e_work/dpkg.log" 2>&1 || E2EFail "dpkg -r failed"
  left=$(find "$target" -path "$target/var" -prune -o ! -type d -print)
  [ -z "$left" ] || E2EFail "dpkg -r left files: $left"
else
  echo "SKIPPED: dpkg -i into a throw-away root (it needs root)"
fi

# Every run of the extracted program goes through a wrapper that hides the
# clone and the build folder, where the namespaces allow it.
bin=$e2e_work/bin
mkdir -p "$bin"
hide=(unshare --mount --propagation private)
[ "$(id -u)" -eq 0 ] || hide=(unshare --user --map-root-user --mount)
hidden=("$repo")
[[ "$build/" == "$repo/"* ]] || hidden+=("$build")
if "${hide[@]}" true 2>/dev/null; then
  cat >"$bin/kelvora" <<WRAPPER
#!/bin/sh
exec ${hide[*]} sh -c 'for folder in ${hidden[*]}; do mount -t tmpfs -o ro,size=64k hidden "\$folder" || exit 1; done; [ -z "\$(ls -A ${hidden[0]})" ] || exit 1; exec "\$0" "\$@"' "$program" "\$@"
WRAPPER
else
  echo "NOTE: the clone stays visible to the program (no mount namespace here)"
  ln -s "$program" "$bin/kelvora"
fi
chmod +x "$bin/kelvora"

# A folder with jar/ is the work folder: the JAR there is checked and
# unpacked there, and the home is left alone.
sample=$root/usr/share/kelvora/sample.jar
mkdir -p "$e2e_work/game/jar" "$e2e_work/home-unused"
cp "$sample" "$e2e_work/game/jar/game.jar"
(cd "$e2e_work/game" && HOME=$e2e_work/home-unused XDG_DATA_HOME= "$bin/kelvora" --check) \
  >"$e2e_work/check.log" 2>&1 || { cat "$e2e_work/check.log" >&2; E2EFail "--check in a folder with jar/ failed"; }
[ -f "$e2e_work/game/uncomp/0.lvl" ] || E2EFail "the JAR in jar/ was not unpacked beside it"
[ -z "$(ls -A "$e2e_work/home-unused")" ] || E2EFail "a start in a folder with jar/ wrote into the home"

# $XDG_DATA_HOME is the user's data folder when it is set: the sample first,
# then the JAR put into its jar/.
mkdir -p "$e2e_work/elsewhere"
(cd "$e2e_work/elsewhere" && HOME=$e2e_work/home-unused XDG_DATA_HOME=$e2e_work/data \
  "$bin/kelvora" --check) >"$e2e_work/check.log" 2>&1 || E2EFail "--check on the sample failed"
[ -f "$e2e_work/data/kelvora/sample/uncomp/0.lvl" ] || E2EFail "the sample was not unpacked in \$XDG_DATA_HOME"
cp "$sample" "$e2e_work/data/kelvora/jar/mine.jar"
(cd "$e2e_work/elsewhere" && HOME=$e2e_work/home-unused XDG_DATA_HOME=$e2e_work/data \
  "$bin/kelvora" --check) >"$e2e_work/check.log" 2>&1 || E2EFail "--check on the JAR in \$XDG_DATA_HOME failed"
[ -f "$e2e_work/data/kelvora/uncomp/0.lvl" ] || E2EFail "the JAR in \$XDG_DATA_HOME's jar/ was not unpacked"
[ -z "$(ls -A "$e2e_work/elsewhere" "$e2e_work/home-unused" | grep -v ':$')" ] ||
  E2EFail "the starting folder or the home got files"

# A fresh home, started elsewhere (as the desktop entry starts it): the
# window on the sample game, one tile pasted, saved, Q.
home=$e2e_work/home
mkdir -p "$home"
E2EStartX
export SDL_AUDIODRIVER=dummy
E2EProbeRoot=$root/usr/share/kelvora/png
e2e_probe=$repo/tests/e2e/probe.py
e2e_build=$bin
export HOME=$home
unset XDG_DATA_HOME
mkdir -p "$e2e_work/run"
E2ELaunch --debug
E2EOpenSampleView
E2EPasteSaveQuit
[ "$e2e_status" = 0 ] || E2EFail "kelvora ended with status $e2e_status"
work=$home/.local/share/kelvora
grep -qF "[ INFO ] No JAR in $work/jar/: working on the sample game package in $work/sample/." \
  "$e2e_work/console.log" || E2EFail "the console does not say that the sample is used"
grep -q "Put the game's JAR here" "$work/jar/README" || E2EFail "no README in $work/jar/"
python3 "$repo/tests/e2e/pasted_cell.py" "$sample" "$work/sample/jar/sample.jar" ||
  E2EFail "the sample's JAR in $work/sample/jar/ does not hold the edit"
[ -z "$(ls -A "$e2e_work/run")" ] || E2EFail "the starting folder got files"
echo "The package passes lintian, and its program, extracted, opened, edited, saved and quit."
