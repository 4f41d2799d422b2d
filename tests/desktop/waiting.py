# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""Checks and waits shared by the desktop tests: a failure names what was
checked or waited for."""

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
