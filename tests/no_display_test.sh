#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# With no display to open, the program says so and ends with status 1: no
# abort, no core dump, and no advice to reinstall it. The toolkit's own
# line on the display it could not reach still comes first: the program's
# filter of the toolkit's messages is no broader than it means to be.
set -u
program=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
status=$?
fail() { echo "no display: $*" >&2; echo "$err" >&2; exit 1; }
[ "$status" -eq 1 ] || fail "ended with status $status"
echo "$err" | tail -n 1 | grep -q "^rulvane: no display could be opened" || fail "no clear last message"
echo "$err" | grep -qi "reinstall" && fail "still suggests reinstalling"
echo "$err" | grep -q "^qt.qpa.xcb: could not connect to display" || fail "the toolkit's own line is hidden"
echo "no display: status 1, with a clear message"
