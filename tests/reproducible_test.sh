#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The package check itself: it passes two packages that are the same byte for
# byte, and of two that differ in one file it fails and names that file; and
# the whole check, building again, fails on a build that depends on when its
# files were checked out, naming the file.
set -u
# Both builds take their times from here, as make sets it for them; run by
# ctest alone, the first would take the clock's.
SOURCE_DATE_EPOCH=1700000000
export SOURCE_DATE_EPOCH
check=$1
fixture=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "reproducible check: $*" >&2; echo "$out" >&2; exit 1; }

# A package of two files, built as the toolkit's packager builds one: gzip
# members, every time the same.
package() { # name, then the second file's text
    root=$scratch/$1
    mkdir -p "$root/DEBIAN" "$root/usr/share/rulvane-check"
    printf 'Package: rulvane-check\nVersion: 1.0\nArchitecture: all\nMaintainer: Check <check@rulvane.example>\nDescription: a check\n' \
        >"$root/DEBIAN/control"
    echo "the same" >"$root/usr/share/rulvane-check/same.txt"
    echo "$2" >"$root/usr/share/rulvane-check/other.txt"
    find "$root" -exec touch -h -d @1700000000 {} +
    dpkg-deb --root-owner-group -Zgzip --build "$root" "$scratch/$1.deb" >/dev/null
}
package first "one"
package again "one"
package second "two"

out=$(sh "$check" --compare "$scratch/first.deb" "$scratch/again.deb" 2>&1) ||
    fail "two packages built alike differ"
out=$(sh "$check" --compare "$scratch/first.deb" "$scratch/second.deb" 2>&1) &&
    fail "two packages that differ in a file pass"
echo "$out" | grep -q "data.tar.gz: ./usr/share/rulvane-check/other.txt differs" ||
    fail "the file that differs is not named"
echo "$out" | grep -q "same.txt" && fail "a file that is the same is named"

# The whole check, on a tree whose page is compressed with its file's time.
tree=$scratch/tree
cp -r "$fixture" "$tree"
git -C "$tree" init -q
git -C "$tree" add .
git -C "$tree" -c user.name=Check -c user.email=check@rulvane.example commit -qm "a time-dependent build"
find "$tree" -path "$tree/.git" -prune -o -exec touch -h -d @1700000000 {} +
(cd "$tree" && cmake --preset default >/dev/null && cmake --build build >/dev/null && cd build && cpack -G DEB >/dev/null) ||
    { out=; fail "the time-dependent package does not build"; }
out=$(sh "$check" "Check <check@rulvane.example>" "$tree" 2>&1) &&
    fail "a build that depends on its files' times passes"
echo "$out" | grep -q "data.tar.gz: ./usr/share/man/man6/page.6.gz differs" ||
    fail "the time-dependent file is not named"
echo "reproducible check: passes the same package, names the one file that differs, and tells a time-dependent build"
