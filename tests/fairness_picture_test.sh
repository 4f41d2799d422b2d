#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The fairness picture comes out, the same byte for byte twice, and the
# figures it draws are those docs/fairness.md gives.
#   fairness_picture_test.sh PICTURE-TOOL TOTALS FAIRNESS-MD
set -eu
tool=$1
totals=$2
text=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
figures=$(/usr/bin/python3 "$tool" "$totals" "$scratch/a.png")
/usr/bin/python3 "$tool" "$totals" "$scratch/b.png" >/dev/null
file "$scratch/a.png" | grep -q "PNG image data" || { echo "fairness picture: no picture came out" >&2; exit 1; }
cmp -s "$scratch/a.png" "$scratch/b.png" || { echo "fairness picture: two runs drew it differently" >&2; exit 1; }
printf '%s\n' "$figures" | while IFS= read -r line; do
    grep -qxF -- "- $line" "$text" || { echo "fairness picture: $(basename "$text") does not say \"$line\"" >&2; exit 1; }
done
echo "fairness picture: drawn the same twice, with the figures of $(basename "$text")"
