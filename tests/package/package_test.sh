#!/bin/bash
# Builds the Debian package from a finished build and checks it as a
# distribution would: control fields, file list, lintian, the AppStream
# metadata beside its menu entry, then unpacks it into a throw-away root and
# starts the program from there under its own X server.
#   package_test.sh <cpack> <build folder> <version>
set -euo pipefail
cpack=$1 build=$2 version=$3
for tool in dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && "$cpack" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/out/quarvelo_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"

# -- Control fields
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quarvelo ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), not $version"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ "$(field Maintainer)" = "The Quarvelo project <quarvelo@example.org>" ] || fail "maintainer $(field Maintainer)"
depends=$(field Depends)
names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
# The libraries come from the binary; the rest no link shows.
for needed in libqt6widgets6 libqt6svg6 libstdc++6 fonts-liberation2 qt6-wayland; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done
[ -z "$(sort <<<"$names" | uniq -d)" ] || fail "Depends names a package twice: $depends"
description=$(field Description)
[ "$(head -n 1 <<<"$description")" = "logic puzzle with six coloured runes" ] || fail "synopsis: $description"
grep -q "^ Deutsch: Logikrätsel mit sechs farbigen Runen" <<<"$description" || fail "no German description"

# -- Reproducible: a second package of the same build is the same bytes, and
# every time stamp in it is the last commit's, not the time of packing.
source=$(cd "$(dirname "$0")/../.." && pwd)
if epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct 2>/dev/null)} && [ -n "$epoch" ]; then
    sleep 1
    (cd "$build" && "$cpack" -G DEB -B "$work/again" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
    cmp -s "$deb" "$work/again/$(basename "$deb")" || fail "two packages of one commit differ"
    stamp=$(TZ=UTC date -d "@$epoch" '+%F %T')
    dpkg-deb --ctrl-tarfile "$deb" >"$work/control.tar"
    dpkg-deb --fsys-tarfile "$deb" >"$work/data.tar"
    times=$(for tarfile in "$work/control.tar" "$work/data.tar"; do TZ=UTC tar -tv --full-time -f "$tarfile"; done |
            awk '{ print $4, $5 }' | sort -u)
    [ "$times" = "$stamp" ] || fail "time stamps in the package: $times, not the commit's $stamp"
else
    echo "not a git checkout: the time stamps are not checked"
fi

# -- Files: exactly these, nothing left over from the build
expected="./usr/games/quarvelo
./usr/share/applications/io.github.quarvelo.Quarvelo.desktop
./usr/share/doc/quarvelo/changelog.gz
./usr/share/doc/quarvelo/copyright
./usr/share/icons/hicolor/scalable/apps/quarvelo.svg
./usr/share/man/de/man6/quarvelo.6.gz
./usr/share/man/man6/quarvelo.6.gz
./usr/share/metainfo/io.github.quarvelo.Quarvelo.metainfo.xml"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected" ] || fail "files in the package:
$files"

# -- lintian: errors fail, the rest is shown
status=0
lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v '^running with root' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"

# -- The unpacked tree: metadata, menu entry, release notes of this version
root=$work/root
dpkg -x "$deb" "$root"
appstreamcli validate-tree --no-net "$root" || fail "AppStream metadata not valid"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "menu entry not valid"
metainfo=$root/usr/share/metainfo/io.github.quarvelo.Quarvelo.metainfo.xml
first_release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1)
[ "$first_release" = "<release version=\"$version\"" ] || fail "newest release in the metadata: $first_release"
grep -q "screenshots/$version/screenshot-main.png<" "$metainfo" || fail "screenshot address without the version"
[ "$(zcat "$root/usr/share/doc/quarvelo/changelog.gz" | head -n 1 | cut -d' ' -f1-2)" = "quarvelo ($version)" ] ||
    fail "changelog does not begin with $version"
[ -x "$root/usr/games/quarvelo" ] || fail "program not executable"
! file "$root/usr/games/quarvelo" | grep -q "not stripped" || fail "program not stripped"

# -- The installed program starts and maps its window. Its folder here is
# writable, so only the menu entry beside it tells it that it is installed:
# "Score.dat" must go to the user's data folder, never beside the program.
# -noreset: a probing xdotool that leaves as the last client must not reset
# the server under the program that is connecting.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null)
pids+=($!)
read -r -t 10 number <&3 || fail "Xvfb did not start"
export DISPLAY=:$number HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
before=$(ls "$root/usr/games")
"$root/usr/games/quarvelo" >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Quarvelo$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || { cat "$work/game.log"; fail "the program ended at start"; }
    sleep 0.1
done
[ -n "$window" ] || { cat "$work/game.log"; fail "no window mapped"; }
[ -f "$XDG_DATA_HOME/quarvelo/Score.dat" ] || fail "no Score.dat in the user's data folder"
[ "$(ls "$root/usr/games")" = "$before" ] || fail "the program wrote beside itself: $(ls "$root/usr/games")"

# No game is under way, so "Ende" closes at once.
xdotool windowfocus --sync "$window" key ctrl+q
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the program did not end on Ctrl+Q"
wait "$game" || fail "the program ended with status $?"
echo "package $deb checked"
