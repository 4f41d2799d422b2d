# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""Checks, waits, the X server and the run loop shared by the desktop
tests: a failure names the desktop and what was checked or waited for."""

import os
import re
import subprocess
import tempfile
import time
import traceback


# The project's version, as the build gives it to the program, and the
# main window's title made from it ("Rulvane v1.0").
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "CMakeLists.txt")) as _cmake:
    VERSION = re.search(r"project\(Rulvane VERSION (\d+\.\d+\.\d+)", _cmake.read()).group(1)
MAIN_TITLE = "Rulvane v" + ".".join(VERSION.split(".")[:2])


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(condition, seconds, what):
    """The first true value of condition(), asked until seconds have passed.
    A reading taken while windows come and go can be half-made; it counts
    as not yet. what names it, or tells it once the time is up."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = condition()
            if found:
                return found
        except (AttributeError, ValueError):
            pass
        time.sleep(0.1)
    raise Failure("waited %g s for %s" % (seconds, what() if callable(what) else what))


def start_xvfb(size, log_path):
    """A new Xvfb of size (width, height): (process, display). A display
    number just given up can still be held for a moment by the server that
    had it; a new server on it then never answers, and another is tried."""
    for _ in range(3):
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % size,
                                 "-nolisten", "tcp", "-noreset"],
                                stdout=subprocess.PIPE, stderr=open(log_path, "a"))
        display = ":" + xvfb.stdout.readline().decode().strip()
        env = dict(os.environ, DISPLAY=display)
        try:
            wait_for(lambda: subprocess.run(["xprop", "-root", "-len", "1", "_NET_WORKAREA"], env=env,
                                            capture_output=True).returncode == 0, 5, "the X server")
            return xvfb, display
        except Failure:
            xvfb.kill()
            xvfb.wait()
    raise Failure("no X server would start (see %s)" % os.path.basename(log_path))


def start_session_bus(env):
    """A session bus of its own, as a login session has: its process, with
    env told its address. The services it starts inherit env."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    address = bus.stdout.readline().decode().strip()
    check(address, "no session bus would start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    return bus


class Desktop:
    """What a run opens: processes, as self.procs, that close() ends. One
    that fails to open closes what it had started."""

    def __init__(self, *args):
        self.procs = []
        try:
            self.open(*args)
        except BaseException:
            self.close()
            raise

    def close(self):
        stop_processes(self.procs)


class RunningProgram:
    """The program under test, as self.proc; how it ends."""

    def ends_with(self, status, seconds, what):
        try:
            code = self.proc.wait(seconds)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs %g s after %s" % (seconds, what))
        check(code == status, "the program ended with status %d after %s" % (code, what))

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def stop_processes(procs):
    """Ends each process, the last started first."""
    for proc in reversed(procs):
        if proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()


def run_on_each(names, runs, open_desktop, open_program, prefix):
    """Each run on a desktop of its own, under each named desktop; prints a
    line a run and returns the exit status. A desktop on a loaded machine
    can drop one input event now and then: a run counts as failed only
    when its second try fails too, and the first failure is still printed.
    A run that breaks in the test's own code fails with where it broke, and
    the remaining runs go on."""
    failures = []
    for name in names:
        scratch = tempfile.mkdtemp(prefix=prefix + name + "-")
        os.chmod(scratch, 0o755)
        for run in runs:
            for attempt in (1, 2):
                failure = try_run(run, lambda: open_desktop(name, scratch), open_program)
                if failure is None:
                    print("PASS %s: %s" % (name, run.__doc__), flush=True)
                    break
                print("%s %s: %s (logs in %s)" % ("RETRY" if attempt == 1 else "FAIL", name, failure, scratch),
                      flush=True)
            else:
                failures.append("%s: %s" % (name, failure))
    if failures:
        print("%d failed:\n  %s" % (len(failures), "\n  ".join(failures)))
        return 1
    return 0


def try_run(run, open_desktop, open_program):
    """One run: None, or what failed."""
    desktop = program = None
    try:
        desktop = open_desktop()
        program = open_program(desktop)
        run(desktop, program)
        return None
    except Failure as failure:
        return str(failure)
    except Exception as error:  # a fault of the test's own: say where
        where = traceback.extract_tb(error.__traceback__)[-1]
        return "the test broke: %s: %s (%s:%d)" % (type(error).__name__, error, os.path.basename(where.filename),
                                                  where.lineno)
    finally:
        if program:
            program.stop()
        if desktop:
            desktop.close()
