#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# Runs one Qt Test program of the Windows build under Wine. Qt Test's
# report to standard output does not come through Wine, so the program
# writes it to a file, which is shown here; the status is the program's.
#   wine_qtest.sh TEST.exe [ARGUMENT...]
set -u
test=$1
shift
report=$(mktemp)
trap 'rm -f "$report"' EXIT
"$(dirname "$0")/../scripts/wine-run" "$test" -o "$report,txt" "$@"
status=$?
cat "$report"
exit "$status"
