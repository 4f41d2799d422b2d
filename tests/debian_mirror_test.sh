#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The mirror script names the mirror apt gets the release from, and the
# security mirror, whatever order apt lists its indexes in; the variables
# win; with no mirror it says how to give one.
set -u
script=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
# apt-get indextargets prints what $FAKE/targets holds.
cat >"$fake/apt-get" <<'END'
#!/bin/sh
cat "$FAKE/targets"
END
chmod +x "$fake/apt-get"
fail() { echo "debian-mirror: $*" >&2; exit 1; }
run() { out=$(env -u DEBIAN_MIRROR -u DEBIAN_SECURITY_MIRROR FAKE=$fake PATH="$fake:$PATH" "$@" 2>&1); status=$?; }

# As a machine lists them: security first, updates, then the release;
# the security mirror's address comes first in any order too.
cat >"$fake/targets" <<'END'
http://archive.example/debian-security bookworm-security
http://archive.example/debian-security bookworm-security
http://deb.example/debian/ bookworm-updates
http://deb.example/debian/ bookworm
END
run sh "$script"
[ "$status" -eq 0 ] && [ "$out" = http://deb.example/debian ] || fail "main mirror: $out"
run sh "$script" security
[ "$status" -eq 0 ] && [ "$out" = http://archive.example/debian-security ] || fail "security mirror: $out"
run env DEBIAN_MIRROR=http://given.example/debian sh "$script"
[ "$out" = http://given.example/debian ] || fail "DEBIAN_MIRROR not taken: $out"

: >"$fake/targets"
run sh "$script"
[ "$status" -ne 0 ] || fail "no mirror, and yet: $out"
echo "$out" | grep -q 'DEBIAN_MIRROR=URL' || fail "no word on how to give a mirror: $out"
exit 0
