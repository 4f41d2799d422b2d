#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# Includes run one way: shell/ may use roller/ and ui/, roller/ may use ui/,
# and ui/ uses neither.
top=$1
found=$(grep -n '#include "\(shell\|roller\)/' "$top"/ui/* ; grep -n '#include "shell/' "$top"/roller/*)
if [ -n "$found" ]; then
    echo "includes against the direction shell -> roller -> ui:" >&2
    echo "$found" >&2
    exit 1
fi
echo "includes run one way"
