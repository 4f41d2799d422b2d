#!/bin/sh
# Installs the build into a scratch prefix and checks what landed: the
# program, its launcher and AppStream entry (valid, and naming the icon and
# the program that were installed), its icons and licence; then starts the
# installed program headless and sees it keep running.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
id=org.rulvane.Rulvane

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
[ -x "$prefix/bin/rulvane" ] || fail "no bin/rulvane"
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "no launcher"
[ -f "$metainfo" ] || fail "no metainfo"
for size in 32 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$icon" ] || fail "no ${size}px icon"
    file "$icon" | grep -q "$size x $size" || fail "the ${size}px icon is not $size pixels"
done
[ -f "$prefix/share/doc/rulvane/LICENSE" ] || fail "no licence"

desktop-file-validate "$desktop"
appstreamcli validate --no-net --explain "$metainfo" >/dev/null || appstreamcli validate --no-net "$metainfo"
grep -qx "Icon=$id" "$desktop" || fail "the launcher names another icon"
grep -qx "Exec=rulvane" "$desktop" || fail "the launcher starts another program"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo names another launcher"

# Still running after two seconds: it started and did not crash.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$prefix/bin/rulvane" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended with status $status"
echo "install: all in place"
