#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The package installer waits while another program holds apt's lock, says
# whose it is, and goes on once it is free; any other failure of apt's
# ends it at once with apt's own message.
set -u
script=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
# Stand-ins on the PATH: every package is missing, and apt-get fails as the
# scenario says, once a call, then succeeds.
cat >"$fake/dpkg-query" <<'END'
#!/bin/sh
exit 1
END
cat >"$fake/apt-cache" <<'END'
#!/bin/sh
exit 0
END
cat >"$fake/id" <<'END'
#!/bin/sh
echo 0
END
cat >"$fake/sleep" <<'END'
#!/bin/sh
exit 0
END
cat >"$fake/apt-get" <<'END'
#!/bin/sh
echo "$*" >>"$FAKE/calls"
failure=$(head -n 1 "$FAKE/failures")
sed -i 1d "$FAKE/failures"
[ -n "$failure" ] || exit 0
echo "$failure" >&2
exit 100
END
chmod +x "$fake"/*

run() { # failures..., then the installer's output and status
    : >"$fake/calls"
    printf '%s\n' "$@" >"$fake/failures"
    out=$(FAKE=$fake PATH="$fake:$PATH" LOCK_WAIT=20 sh "$script" 2>&1)
    status=$?
}
fail() { echo "install-deps: $*" >&2; echo "$out" >&2; exit 1; }
lock="E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (unattended-upgr)"
frontend="E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4243 (packagekitd)"

run "$lock" "$lock" "" "$frontend"
[ "$status" -eq 0 ] || fail "gave up on a lock that came free (status $status)"
echo "$out" | grep -qx "Waiting for apt's lock, held by process 4242 (unattended-upgr), for up to 20 s..." ||
    fail "did not say whose lock it waited for"
echo "$out" | grep -q "held by process 4243 (packagekitd)" || fail "did not say it waited to install"
[ "$(grep -c -- '-qq update' "$fake/calls")" -eq 3 ] || fail "updated $(grep -c -- '-qq update' "$fake/calls") times, not 3"
[ "$(grep -c -- '-qq install' "$fake/calls")" -eq 2 ] || fail "installed $(grep -c -- '-qq install' "$fake/calls") times, not 2"

run "$lock" "$lock" "$lock" "$lock" "$lock" "$lock"
[ "$status" -ne 0 ] || fail "a lock held past the wait counted as success"
echo "$out" | tail -n 1 | grep -qxF "$lock" || fail "did not end with apt's message"

run "E: Unable to locate package qt6-base-dev"
[ "$status" -ne 0 ] || fail "a failed update counted as success"
echo "$out" | grep -q "Waiting" && fail "waited on a failure that is not a lock"
[ "$(wc -l <"$fake/calls")" -eq 1 ] || fail "ran apt-get again after a failure that is not a lock"
echo "install-deps: waits for apt's lock, and only for it"
