#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# clazy's Q_OBJECT check, as the tree runs it, on fixtures: it passes
# classes that all have the macro, and names the class where one lacks it:
# in a source file, in a final class, three levels down from Qt's, with its
# base on the next line, and in a struct with a base named without "public".
#   qobject_macro_check_test.sh FIXTURES QT-HEADERS-DIR
set -u
fixtures=$1
qt=$2
flags="-x c++ -std=c++20 -fPIC -I$qt -I$qt/QtCore -I$qt/QtGui -I$qt/QtWidgets"
check() {
    # shellcheck disable=SC2086 # the flags are words
    clazy-standalone -checks=missing-qobject-macro "$fixtures/$1"/* -- $flags 2>&1
}
fail() { echo "Q_OBJECT check: $*" >&2; echo "$out" >&2; exit 1; }

out=$(check clean)
case "$out" in *"missing a Q_OBJECT macro"*|*"error:"*) fail "classes that all have the macro fail" ;; esac
for case in "in_cpp Window" "final Box" "deep Third" "split Split" "plain Plain"; do
    set -- $case
    out=$(check "$1")
    echo "$out" | grep -q "$2 is missing a Q_OBJECT macro" || fail "$1: $2 is not named"
done
echo "the Q_OBJECT check names each class without the macro"
