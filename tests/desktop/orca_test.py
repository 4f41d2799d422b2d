#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""The program as a blind user hears it: the real program and the real
Orca screen reader on Xvfb under openbox, driven by keys alone through
xdotool, checked by what Orca speaks (the SPEECH OUTPUT lines of its debug
log). Speech goes to ALSA's null device.

    orca_test.py BINARY
"""

import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import waiting
from glyphs import read_digits
from waiting import (MAIN_TITLE, VERSION, Failure, RunningProgram, check, run_on_each, start_session_bus, start_xvfb, stop_processes,
                     wait_for)

# Orca 48 writes a space before the voice it speaks with.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?[\[{]")

# Speech through speech-dispatcher's espeak-ng module to ALSA's null device:
# without a sound card Orca would hang at its first utterance.
SPEECHD_CONF = """AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
"""

# Where a showing label whose name begins so stands on the screen, read over
# the accessibility bus by a client of its own (its library connects once,
# to the bus it finds at start).
LABEL_EXTENTS = """
import sys, pyatspi
def walk(node):
    for child in node:
        if child is None:
            continue
        if (child.getRole() == pyatspi.ROLE_LABEL and child.name.startswith(sys.argv[1])
                and child.getState().contains(pyatspi.STATE_SHOWING)):
            box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(box.x, box.y, box.width, box.height)
            return True
        if walk(child):
            return True
    return False
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "Rulvane" and walk(app):
        break
"""


class Words:
    """What differs in what is heard from one Orca, or one Qt, to another."""

    def __init__(self, binary):
        orca = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
        self.orca = int(re.search(r"(\d+)\.\d+", orca).group(1))
        libraries = subprocess.run(["ldd", binary], capture_output=True, text=True).stdout
        core = re.search(r"libQt6Core\.so\.6 => (\S+)", libraries).group(1)
        self.qt = tuple(int(v) for v in re.search(r"\.so\.(\d+)\.(\d+)", os.path.realpath(core)).groups())
        # Orca 48 says "button" where Orca 43 said "push button", and reads
        # a box's text after its role; Orca 43 reads it on a line of its own.
        # A box has one value: its text, said once.
        self.button = "button" if self.orca >= 48 else "push button"
        self.box = r"editable combo box (?P<text>[^ ]*)" if self.orca >= 48 else "editable combo box"
        # The main window the focus comes back to: Orca 43 says it as a
        # frame; Orca 48 says its title only at times, and always the
        # control that has the focus again, the one About was opened from.
        self.main_back = (r"Roll 1 die of 4 sides %s\." % self.button if self.orca >= 48
                          else re.escape(MAIN_TITLE) + r" frame\.")
        # Built with Qt 6.8, a roll is the toolkit's announcement, spoken as
        # it is, without the stop Orca puts after a name; before it, a
        # notification shown, spoken with its role.
        announces = self.qt >= (6, 8)
        self.news = "" if announces else "notification "
        self.stop = "" if announces else r"\."

    def put_in(self, pattern):
        for word in ("button", "box", "news", "stop"):
            pattern = pattern.replace("{%s}" % word, getattr(self, word))
        return pattern


SAY = None


class Desktop(waiting.Desktop):
    """Xvfb, openbox, a session bus and Orca, each run's own: Orca runs once
    per user, so every run has its own runtime, settings and cache folders."""

    def open(self, scratch):
        self.scratch = scratch
        xvfb, display = start_xvfb((1280, 1024), os.path.join(scratch, "xvfb.log"))
        self.procs.append(xvfb)
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=scratch)
        for name in ("QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP",
                     "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
            self.env.pop(name, None)
        for name, folder in (("XDG_RUNTIME_DIR", "run"), ("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache")):
            path = os.path.join(scratch, folder)
            shutil.rmtree(path, ignore_errors=True)
            os.makedirs(path, mode=0o700)
            self.env[name] = path
        speechd = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(speechd, "modules"))
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        open(os.path.join(speechd, "modules", "espeak-ng.conf"), "w").close()

        self.procs.append(start_session_bus(self.env))

        log = open(os.path.join(scratch, "openbox.log"), "a")
        self.procs.append(subprocess.Popen(["openbox"], env=self.env, stdout=log, stderr=log))
        wait_for(lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"), 30,
                 "openbox to start")

        # Orca's debug file is written in blocks; on a terminal of its own
        # it is written line by line, and the terminal's record is the log.
        # Orca ends at once where it sees another Orca of its user: in a
        # process namespace of its own, it does not see the one that CI's
        # other line may be running at the same time (in the Debian 13
        # root, whose processes this machine's /proc shows).
        self.log_path = tempfile.mktemp(prefix="orca-", suffix=".log", dir=scratch)
        self.procs.append(subprocess.Popen(
            ["unshare", "--pid", "--fork", "--mount-proc",
             "script", "-q", "-f", "-c", "orca --debug-file=/dev/tty", self.log_path],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: "Screen reader on." in self.spoken(), 60, "Orca to start speaking")
        self.heard = len(self.spoken())

    def close(self):
        stop_processes(self.procs)
        if not hasattr(self, "env"):
            return
        # What the buses and Orca started (the accessibility bus, speech-
        # dispatcher and its module) outlives them: end every process of
        # this run's own runtime folder.
        # Orca runs once per user: the next run's waits until this one's
        # has gone.
        marker = ("XDG_RUNTIME_DIR=" + self.env["XDG_RUNTIME_DIR"]).encode()

        def ours():
            found = []
            for pid in filter(str.isdigit, os.listdir("/proc")):
                try:
                    with open("/proc/%s/environ" % pid, "rb") as environ:
                        if marker in environ.read().split(b"\0"):
                            found.append(int(pid))
                except OSError:
                    pass
            return found

        def reap():
            # Orphans come to this process (see main): an unreaped Orca
            # would still count as running.
            try:
                while os.waitpid(-1, os.WNOHANG)[0]:
                    pass
            except ChildProcessError:
                pass
            return not ours()

        for signal in (15, 9):
            for pid in ours():
                try:
                    os.kill(pid, signal)
                except ProcessLookupError:
                    pass
            try:
                wait_for(reap, 5, "this run's processes to end")
                break
            except Failure:
                pass

    def run(self, *args):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True).stdout

    def spoken(self):
        try:
            with open(self.log_path, errors="replace") as log:
                return SPEECH.findall(log.read())
        except FileNotFoundError:
            return []

    def key(self, *keys):
        for key in keys:
            self.run("xdotool", "key", "--clearmodifiers", key)
            time.sleep(0.3)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "100", text)

    def hear(self, pattern, seconds, what):
        """The first thing said since the last hearing that matches pattern
        (with SAY's words put in), once Orca has gone quiet; what was said
        since is taken as heard."""
        pattern = re.compile(SAY.put_in(pattern))
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            said = self.spoken()[self.heard:]
            found = next((m for m in map(pattern.fullmatch, said) if m), None)
            if found:
                # Orca lags on a busy machine: take in what follows too.
                quiet = len(self.spoken())
                while True:
                    time.sleep(0.7)
                    now = len(self.spoken())
                    if now == quiet:
                        break
                    quiet = now
                self.last = self.spoken()[self.heard:]
                self.heard = now
                return found
            time.sleep(0.2)
        raise Failure("waited %g s to hear %s; heard %s" % (seconds, what, self.spoken()[self.heard:]))

    def shown_number(self, name_prefix):
        """The number a label shows, read off the screen: the label found by
        its name, its pixels cut from a screenshot and read glyph by glyph."""
        box = subprocess.run(["/usr/bin/python3", "-c", LABEL_EXTENTS, name_prefix], env=self.env,
                             capture_output=True, text=True, timeout=30).stdout.split()
        check(len(box) == 4, "no label named %s... is showing" % name_prefix)
        x, y, w, h = map(int, box)
        self.shots = getattr(self, "shots", 0) + 1
        screen = os.path.join(self.scratch, "screen-%d.png" % self.shots)
        shot = os.path.join(self.scratch, "result-%d.png" % self.shots)
        self.run("import", "-window", "root", screen)
        self.run("convert", screen, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "-resize", "300%",
                 "-colorspace", "Gray", "-bordercolor", "white", "-border", "40", shot)
        return read_digits(shot, self.scratch)


class Program(RunningProgram):
    def __init__(self, desktop, binary):
        log = open(os.path.join(desktop.scratch, "rulvane.log"), "a")
        self.proc = subprocess.Popen([binary], env=desktop.env, stdout=log, stderr=log)


def run_heard(d, program):
    """every roll, the splash, an error and About, heard at once"""
    # The splash as it appears: the program's name and how to go on.
    d.hear(r"Rulvane\.", 20, "the splash's name")
    check("Press any key or click to go on." in d.last, "the splash did not say how to go on: %s" % d.last)
    d.key("space")
    d.hear(r"Roll 1 die of 4 sides {button}\.", 20, "the first preset")

    # 2d6 by Space: the total on the screen is the one heard, at once.
    d.key(*["Tab"] * 6)
    d.hear(r"Roll 2 dice of 6 sides {button}\.", 10, "2d6 to have the focus")
    d.key("space")
    total = d.hear(r"{news}Result: (\d+) from 2d6{stop}", 10, "the 2d6 roll").group(1)
    check(2 <= int(total) <= 12, "2d6 gave %s" % total)
    shown = d.shown_number("Result: ")
    check(shown == total, "heard %s, the screen shows %s" % (total, shown))
    # A second roll is news too, even with the same total; the focus stays.
    d.key("space")
    d.hear(r"{news}Result: (\d+) from 2d6{stop}", 10, "the second 2d6 roll")
    check(not any(line.endswith(SAY.button + ".") for line in d.last), "the focus moved on a roll: %s" % d.last)

    # Expert mode: three boxes typed, Roll, the total with the echo.
    d.key(*["shift+Tab"] * 7)
    d.hear(r"Switch To Expert Mode {button}\.", 10, "Switch To Expert Mode")
    d.key("space")
    d.hear(r"How Many Dice\? {box}\.", 10, "the dice box")
    # The panel that took the place of the other is named.
    check(any("Expert Dice Rolling" in line for line in d.last), "the expert panel was not named: %s" % d.last)
    for text, next_said in (("3", r"How Many Sides\? {box}\."),
                            ("6", r"Modifier: \(\+/- X\) {box}\."), ("+2", r"Roll {button}\.")):
        d.key("ctrl+a")
        d.type(text)
        d.key("Tab")
        d.hear(next_said, 10, next_said)
    d.key("space")
    total = d.hear(r"{news}Result: (\d+) from 3d6, Modifier: \+2{stop}", 10, "the expert roll").group(1)
    check(5 <= int(total) <= 20, "3d6+2 gave %s" % total)
    shown = d.shown_number("Result: ")
    check(shown == total, "heard %s from the expert roll, the screen shows %s" % (total, shown))

    # An error is the program's, and sends the focus to the box it names.
    d.key("shift+Tab", "shift+Tab")
    d.hear(r"How Many Sides\? {box}\.", 10, "the sides box")
    d.key("ctrl+a")
    d.type("x")
    d.key("Tab", "Tab")
    d.hear(r"Roll {button}\.", 10, "Roll")
    d.key("space")
    d.hear(r"alert Rulvane\.", 10, "the message, as the program's")
    check(any(line.startswith('The number of sides, "x", is not a number.') for line in d.last),
          "the message was not read: %s" % d.last)
    d.key("Return")
    back = d.hear(r"How Many Sides\? {box}\.", 10, "the focus back on the sides box")
    # The text is selected, and heard so: Orca 43 says it, Orca 48 hears it
    # from the program. What is typed takes its place.
    if SAY.orca >= 48:
        check(back.group("text") == "x", "the sides box was not read with its text: %s" % d.last)
        if "Text selected" not in d.last:
            d.hear(r"Text selected", 10, "that the box's text is selected")
        d.type("6")
        d.key("Tab")
        d.hear(r"Modifier: \(\+/- X\) {box}\.", 10, "the modifier box")
        d.key("shift+Tab")
        again = d.hear(r"How Many Sides\? {box}\.", 10, "the sides box again")
        check(again.group("text") == "6", "the box's text was not selected for the fix: %s" % d.last)
    else:
        check("selected" in d.last, "the box's text is not selected for the fix: %s" % d.last)

    # Clear Results says so.
    d.key("ctrl+a")
    d.type("6")
    d.key("Tab", "Tab", "Tab")
    d.hear(r"Clear Results {button}\.", 10, "Clear Results")
    d.key("space")
    d.hear(r"{news}Results cleared{stop}", 10, "Clear Results said")

    # Back to simple mode: the panel is named once, by the reader or by the
    # program, not by both.
    d.key("Tab")
    d.hear(r"Switch To Simple Mode {button}\.", 10, "Switch To Simple Mode")
    d.key("space")
    d.hear(r"Roll 1 die of 4 sides {button}\.", 10, "the first preset after the switch back")
    named = [line for line in d.last if "Simple Dice Rolling" in line]
    check(len(named) == 1, "the simple panel was named %d times: %s" % (len(named), d.last))

    # The menus are heard by their names as they open, and no control
    # behind them while they are open.
    d.key("F10")
    d.hear(r"Menu\.", 10, "the first menu")
    d.key("Right")
    d.hear(r"Help\.", 10, "the Help menu")
    check(not any("combo box" in line or SAY.button in line for line in d.last),
          "a control behind the open menu was heard: %s" % d.last)
    d.key("Escape", "Escape")
    d.hear(r"Roll 1 die of 4 sides {button}\.", 10, "the focus back on the first preset after the menus")

    # About, with its version.
    d.key("F10", "Right", "Down")
    d.key("Return")
    about = d.hear(r"About Rulvane dialog.*", 10, "About to open").group(0)
    check("Rulvane version " + VERSION in about, "About's version was not read: %s" % about)
    d.key("Escape")
    d.hear(SAY.main_back, 10, "Main back after About")


def main():
    # What the run's daemons leave when they end comes to this process, not
    # to an init that may never reap it.
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    binary = os.path.abspath(sys.argv[1])
    global SAY
    SAY = Words(binary)
    return run_on_each(["openbox"], [run_heard], lambda name, scratch: Desktop(scratch),
                       lambda d: Program(d, binary), "rulvane-orca-")


if __name__ == "__main__":
    sys.exit(main())
