#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# Every QObject subclass of the tree has Q_OBJECT, as clazy's
# missing-qobject-macro check finds: over each source of the build (and
# the headers they include), several at a time.
#   qobject_macro_test.sh BUILD-DIR SOURCE-DIR [JOBS]
# BUILD-DIR holds compile_commands.json, and the sources' moc output (the
# check runs after the build).
set -u
build=$1
top=$2
jobs=${3:-$(nproc)}
sources=$(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
    grep -F "$top/" | grep -v -e '/build' -e '_autogen/' | sort -u)
[ -n "$sources" ] || { echo "Q_OBJECT check: no source in $build/compile_commands.json" >&2; exit 1; }
out=$(printf '%s\n' "$sources" |
    xargs -P "$jobs" -n 4 clazy-standalone -p "$build" -checks=missing-qobject-macro 2>&1)
status=$?
missing=$(printf '%s\n' "$out" | grep -e '\[-Wclazy-missing-qobject-macro\]' | sort -u)
if [ -n "$missing" ]; then
    echo "Q_OBJECT check: a QObject class without the macro:" >&2
    printf '%s\n' "$missing" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "Q_OBJECT check: clazy could not read every source:" >&2
    printf '%s\n' "$out" | grep -e 'error:' | head -n 20 >&2
    exit 1
fi
echo "Q_OBJECT check: every QObject class has the macro ($(printf '%s\n' "$sources" | wc -l) sources)"
