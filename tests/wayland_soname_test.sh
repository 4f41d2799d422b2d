#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The program loads the Wayland client library by its SONAME, the name that
# the runtime package (libwayland-client0) installs; the bare .so is only
# in the -dev package, which users do not have.
set -eu
program=$1
library=$2
soname=$(objdump -p "$library" | awk '$1 == "SONAME" { print $2 }')
[ -n "$soname" ] || { echo "no SONAME in $library" >&2; exit 1; }
names=$(strings -a "$program" | grep '^libwayland-client\.so' | sort -u)
if [ "$names" != "$soname" ]; then
    echo "the program names the library as: ${names:-nothing}; its SONAME is $soname" >&2
    exit 1
fi
case "$soname" in
    *.so) echo "the SONAME $soname is the development name" >&2; exit 1 ;;
esac
echo "the program loads $soname"
