#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The Qt version is asked in ui/toolkit.h alone: every other file asks the
# RULVANE_TOOLKIT_* macros there.
top=$1
found=$(grep -rn 'QT_VERSION' "$top"/shell "$top"/roller "$top"/ui "$top"/tests "$top"/bench "$top"/tools \
    --include='*.cpp' --include='*.h' | grep -v "^$top/ui/toolkit.h:")
if [ -n "$found" ]; then
    echo "QT_VERSION asked outside ui/toolkit.h:" >&2
    echo "$found" >&2
    exit 1
fi
echo "the Qt version is asked in ui/toolkit.h alone"
