#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks what landed: the
# program, its launcher and AppStream entry (valid, and naming the icon and
# the program that were installed), its icons, copyright, changelog and
# manual page (rendered without warnings); then starts the installed program
# headless and sees it keep running. The version and release date are the
# project's.
set -eu
build=$1
version=$2
released=$3
homepage=${4:-}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
id=org.rulvane.rulvane

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
[ -x "$prefix/games/rulvane" ] || fail "no games/rulvane"
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "no launcher"
[ -f "$metainfo" ] || fail "no metainfo"
for size in 32 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$icon" ] || fail "no ${size}px icon"
    file "$icon" | grep -q "$size x $size" || fail "the ${size}px icon is not $size pixels"
done
doc=$prefix/share/doc/rulvane
grep -q "^License: MIT" "$doc/copyright" || fail "no machine-readable copyright"
zcat "$doc/changelog.gz" | head -n 1 | grep -qF "rulvane ($version) " || fail "no changelog for $version"
page=$prefix/share/man/man6/rulvane.6.gz
[ -f "$page" ] || fail "no manual page"
zcat "$page" | grep -qxF ".TH RULVANE 6 $released \"Rulvane $version\" \"Games\"" \
    || fail "the manual page is not of version $version, released $released"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"

desktop-file-validate "$desktop"
sh "$(dirname "$0")/../scripts/check-metainfo" "$metainfo" >/dev/null
grep -qx "Icon=$id" "$desktop" || fail "the launcher names another icon"
grep -qx "Exec=rulvane" "$desktop" || fail "the launcher starts another program"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo names another launcher"
# The home page the build was given, or none.
if [ -n "$homepage" ]; then
    grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "metainfo has not the home page $homepage"
elif grep -q '<url type="homepage">' "$metainfo"; then
    fail "metainfo has a home page, though the build was given none"
fi

# Still running after two seconds: it started and did not crash.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$prefix/games/rulvane" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended with status $status"
echo "install: all in place"
