#!/bin/sh
# Installs the build into a fresh prefix and checks what a desktop needs:
# the program, a valid menu entry that starts it, and its icon.
#   install_test.sh <cmake> <build folder> <source folder>
set -eu
cmake=$1 build=$2 source=$3
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate missing (desktop-file-utils)"; exit 77; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*"; exit 1; }

[ -x "$prefix/bin/quarvelo" ] || fail "no program in bin"
entry=$prefix/share/applications/io.github.quarvelo.Quarvelo.desktop
[ -f "$entry" ] || fail "no menu entry"
desktop-file-validate "$entry" || fail "menu entry not valid"
grep -qx 'Exec=quarvelo' "$entry" || fail "menu entry does not start quarvelo"
grep -qx 'Icon=quarvelo' "$entry" || fail "menu entry names another icon"
grep -qx 'Categories=Game;LogicGame;' "$entry" || fail "menu entry not among the logic games"
cmp -s "$prefix/share/icons/hicolor/scalable/apps/quarvelo.svg" "$source/assets/neutral.svg" ||
    fail "the icon is not the neutral element"
echo "installed and checked in $prefix"
