#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The Q_OBJECT check itself, on fixtures: it passes classes that all have
# the macro, and fails naming the class where one lacks it in a source
# file, in a final class or three levels down from Qt's; and it fails
# where it finds no QObject class at all, as it would if it could no longer
# read Qt's headers.
#   qobject_macro_check_test.sh CHECK FIXTURES QT-HEADERS-DIR
set -u
check=$1
fixtures=$2
qt=$3
fail() { echo "Q_OBJECT check: $*" >&2; echo "$out" >&2; exit 1; }

out=$(sh "$check" "$fixtures" "$qt" clean 2>&1) || fail "classes that all have the macro fail"
echo "$out" | grep -q "(2 classes)" || fail "the two QObject classes are not counted"
for case in "in_cpp Window" "final Box" "deep Third"; do
    set -- $case
    out=$(sh "$check" "$fixtures" "$qt" "$1" 2>&1) && fail "$1: a class without the macro passes"
    echo "$out" | grep -q " $2 derives from " || fail "$1: $2 is not named"
done

blind=$(mktemp -d)
trap 'rm -rf "$blind"' EXIT
mkdir "$blind/QtCore"
out=$(sh "$check" "$fixtures" "$blind" clean 2>&1) && fail "a check that knows no Qt class passes"
echo "$out" | grep -q "sees nothing" || fail "a blind check does not say so"
echo "the Q_OBJECT check fails on each class without the macro, and when blind"
