# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""Checks, waits and the X server shared by the desktop tests: a failure
names what was checked or waited for."""

import os
import subprocess
import time


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(condition, seconds, what):
    """The first true value of condition(), asked until seconds have passed.
    A reading taken while windows come and go can be half-made; it counts
    as not yet."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = condition()
            if found:
                return found
        except (AttributeError, ValueError):
            pass
        time.sleep(0.1)
    raise Failure("waited %g s for %s" % (seconds, what))


def start_xvfb(size, log_path):
    """A new Xvfb of size (width, height): (process, display), or None when
    it never answered. A display number just given up can still be held for
    a moment by the server that had it; a new server on it then never
    answers, and the caller tries again."""
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % size,
                             "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.PIPE, stderr=open(log_path, "a"))
    display = ":" + xvfb.stdout.readline().decode().strip()
    env = dict(os.environ, DISPLAY=display)
    try:
        wait_for(lambda: subprocess.run(["xprop", "-root", "-len", "1", "_NET_WORKAREA"], env=env,
                                        capture_output=True).returncode == 0, 5, "the X server")
    except Failure:
        xvfb.kill()
        xvfb.wait()
        return None
    return xvfb, display
