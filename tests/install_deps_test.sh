#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The package installer waits while another program holds apt's lock, says
# once whose it is, and goes on once it is free, trying for the last time
# when the wait is up; any other failure of apt's ends it at once with
# apt's own message; apt's warnings come through; a package that only some
# releases have is installed where apt offers it.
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
# apt-cache policy PACKAGE: a candidate only for the packages offered.
grep -qx "$2" "$FAKE/offered" && echo "  Candidate: 1.0"
echo "  Candidate: (none)"
END
cat >"$fake/id" <<'END'
#!/bin/sh
echo 0
END
cat >"$fake/sleep" <<'END'
#!/bin/sh
echo "$1" >>"$FAKE/slept"
END
cat >"$fake/apt-get" <<'END'
#!/bin/sh
echo "$*" >>"$FAKE/calls"
failure=$(head -n 1 "$FAKE/failures")
sed -i 1d "$FAKE/failures"
[ -n "$failure" ] || exit 0
echo "$failure" >&2
case "$failure" in W:*) exit 0 ;; esac
exit 100
END
chmod +x "$fake"/*

run() { # failures (a warning, "W: ...", is none)..., then the installer's output and status
    : >"$fake/calls"
    : >"$fake/slept"
    printf '%s\n' "$@" >"$fake/failures"
    out=$(FAKE=$fake PATH="$fake:$PATH" LOCK_WAIT=${wait:-20} sh "$script" $packages 2>&1)
    status=$?
}
packages=""
printf 'kglobalacceld\n' >"$fake/offered"
calls() { grep -c -- "$1" "$fake/calls"; }
fail() { echo "install-deps: $*" >&2; echo "$out" >&2; exit 1; }
lock="E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (unattended-upgr)"
frontend="E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4243 (packagekitd)"

run "$lock" "$lock" "" "$frontend"
[ "$status" -eq 0 ] || fail "gave up on a lock that came free (status $status)"
echo "$out" | grep -qx "Waiting for apt's lock, held by process 4242 (unattended-upgr), for up to 20 s..." ||
    fail "did not say whose lock it waited for"
echo "$out" | grep -qx "Waiting for apt's lock, held by process 4243 (packagekitd), for up to 10 s..." ||
    fail "did not say it waited to install, for the time left"
[ "$(echo "$out" | grep -c Waiting)" -eq 2 ] || fail "said it waited more than once for each holder"
[ "$(calls '-qq update')" -eq 3 ] || fail "updated $(calls '-qq update') times, not 3"
[ "$(calls '-qq install')" -eq 2 ] || fail "installed $(calls '-qq install') times, not 2"

# Held for good: tries at 0, 5 and 7 seconds, waiting 7 in all, then apt's message.
wait=7 run "$lock" "$lock" "$lock" "$lock" "$lock" "$lock"
[ "$status" -ne 0 ] || fail "a lock held past the wait counted as success"
echo "$out" | tail -n 1 | grep -qxF "$lock" || fail "did not end with apt's message"
[ "$(wc -l <"$fake/calls")" -eq 3 ] || fail "tried $(wc -l <"$fake/calls") times in 7 s of waiting, not 3"
slept=0
while read -r seconds; do slept=$((slept + seconds)); done <"$fake/slept"
[ "$slept" -eq 7 ] || fail "waited $slept s, not 7 in all"
[ "$(echo "$out" | grep -c Waiting)" -eq 1 ] || fail "said it waited more than once"

run "E: Unable to locate package qt6-base-dev"
[ "$status" -ne 0 ] || fail "a failed update counted as success"
echo "$out" | grep -q "Waiting" && fail "waited on a failure that is not a lock"
[ "$(wc -l <"$fake/calls")" -eq 1 ] || fail "ran apt-get again after a failure that is not a lock"

run "" "W: Download is performed unsandboxed as root"
[ "$status" -eq 0 ] || fail "a warning counted as a failure"
echo "$out" | grep -qx "W: Download is performed unsandboxed as root" || fail "apt's warning was dropped"

# With other packages missing too, a package some releases lack is
# installed where apt offers it, and left out where it does not.
packages="kglobalacceld? kde-nothing?" run
[ "$status" -eq 0 ] || fail "optional packages failed the install"
grep -- '-qq install' "$fake/calls" | grep -qw kglobalacceld || fail "an optional package apt offers was not installed"
grep -q kde-nothing "$fake/calls" && fail "an optional package apt does not offer was asked for"
echo "install-deps: waits for apt's lock once and no longer than asked, passes apt's warnings on, installs optional packages apt offers"
