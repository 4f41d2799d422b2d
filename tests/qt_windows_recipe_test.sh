#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# Qt for Windows (and for the browser) is named by what it is made of: a changed configure line
# or toolchain file gives another name; a kept build or an archive of
# another recipe is refused before anything is built; one of today's recipe
# is taken, from an archive once and then as it is kept.
set -u
top=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "qt-for windows: $*" >&2; exit 1; }

# A copy of the files the recipes are read from, to change.
mkdir -p "$scratch/tree/scripts" "$scratch/tree/cmake"
cp -r "$top/patches" "$scratch/tree/"
cp "$top/scripts/qt-for" "$scratch/tree/scripts/"
cp "$top/cmake/mingw-w64-x86_64.cmake" "$scratch/tree/cmake/"
script=$scratch/tree/scripts/qt-for
name=$(sh "$script" windows key)
echo "$name" | grep -Eq '^qt-windows-[0-9][^ /]*-[0-9a-f]{16}$' || fail "a name without the version and key: $name"
[ "$(sh "$top/scripts/qt-for" windows key)" = "$name" ] || fail "a copy of the tree names its Qt otherwise"
web=$(sh "$script" web key)
echo "$web" | grep -Eq '^qt-web-[0-9][^ /]*-[0-9a-f]{16}$' || fail "the browser's Qt is named $web"
echo '# another change' >>"$(ls "$scratch"/tree/patches/qt6-base-web/*.patch | head -n 1)"
[ "$(sh "$script" web key)" != "$web" ] || fail "another patch of the browser's Qt, the same name $web"
sed -i 's/-no-feature-sql /-no-feature-sql -no-feature-undocommand /' "$script"
changed=$(sh "$script" windows key)
[ "$changed" != "$name" ] || fail "another configure line, the same name $name"
cp "$top/scripts/qt-for" "$scratch/tree/scripts/"
echo '# another toolchain' >>"$scratch/tree/cmake/mingw-w64-x86_64.cmake"
[ "$(sh "$script" windows key)" != "$name" ] || fail "another toolchain file, the same name $name"
cp "$top/cmake/mingw-w64-x86_64.cmake" "$scratch/tree/cmake/"

# Stand-ins for what a build would run: none of them may be reached.
mkdir "$scratch/bin"
for tool in apt-get cmake dpkg-source; do
    printf '#!/bin/sh\necho "%s ran" >>"%s/ran"\nexit 1\n' "$tool" "$scratch" >"$scratch/bin/$tool"
done
chmod +x "$scratch/bin"/*
# The installer too: it would install the cross compiler.
printf '#!/bin/sh\necho "install-deps ran" >>"%s/ran"\nexit 1\n' "$scratch" >"$scratch/tree/scripts/install-deps"
run() { out=$(PATH="$scratch/bin:$PATH" "$@" sh "$script" windows 2>&1); status=$?; }

mkdir "$scratch/old"
echo "qt6-base 6.8.2+dfsg-1 configure -no-direct2d" >"$scratch/old/.rulvane-ready"
run env QT_WINDOWS_PREFIX="$scratch/old"
[ "$status" -ne 0 ] || fail "a kept build of another recipe was taken: $out"
echo "$out" | grep -q 'made by another recipe' || fail "a refusal that does not say why: $out"
echo "$out" | grep -q -- '-no-direct2d' || fail "the refusal does not show the recipes' difference: $out"

# Archives: of another name, of the right name but another recipe, and
# one of today's recipe.
mkdir "$scratch/archives" "$scratch/good"
sh "$script" windows recipe >"$scratch/good/.rulvane-ready"
echo marker >"$scratch/good/marker"
tar -C "$scratch/old" -cf - . | xz >"$scratch/archives/$changed.tar.xz"
run env QT_WINDOWS_PREFIX="$scratch/new" QT_WINDOWS_ARCHIVE="$scratch/archives/$changed.tar.xz"
[ "$status" -ne 0 ] || fail "an archive of another name was taken: $out"
tar -C "$scratch/old" -cf - . | xz >"$scratch/archives/$name.tar.xz"
run env QT_WINDOWS_PREFIX="$scratch/new" QT_WINDOWS_ARCHIVE="$scratch/archives"
[ "$status" -ne 0 ] || fail "an archive that holds another recipe's build was taken: $out"
[ ! -e "$scratch/new" ] || fail "a refused archive left a build behind"
tar -C "$scratch/good" -cf - . | xz >"$scratch/archives/$name.tar.xz"
run env QT_WINDOWS_PREFIX="$scratch/new" QT_WINDOWS_ARCHIVE="$scratch/archives"
[ "$status" -eq 0 ] && [ "$(echo "$out" | tail -n 1)" = "$scratch/new" ] || fail "today's archive was not taken: $out"
[ -f "$scratch/new/marker" ] || fail "today's archive was not unpacked"
rm "$scratch/archives/$name.tar.xz"
run env QT_WINDOWS_PREFIX="$scratch/new" QT_WINDOWS_ARCHIVE="$scratch/archives"
[ "$status" -eq 0 ] && [ "$out" = "$scratch/new" ] || fail "the kept build of today's recipe was not taken: $out"
[ ! -e "$scratch/ran" ] || fail "a build was started: $(cat "$scratch/ran")"
exit 0
