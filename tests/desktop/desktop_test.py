#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""The real program on a real X server, under each window manager in turn.

Drives the built binary with real X input only (xdotool) and reads back only
what the X server knows (xprop, xwininfo): no hooks into the program. A
failure names the window manager and the check.

    desktop_test.py BINARY [WM ...]     (default: kwin openbox xfwm4 metacity)
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import time

import waiting
from waiting import (MAIN_TITLE, Failure, RunningProgram, check, run_on_each, start_session_bus, start_xvfb, wait_for)

WINDOW_MANAGERS = {
    "kwin": ["kwin_x11", "--replace"],
    "openbox": ["openbox"],
    "xfwm4": ["xfwm4", "--compositor=off"],
    "metacity": ["metacity"],
}

SCREEN = (1280, 1024)

# Where the menus sit in Main's client area, in logical pixels (the menu bar
# in Arial 8.25: "Menu" then "Help"), and their one item below each.
MENU_AT = {"Menu": (20, 10), "Help": (62, 10)}
ITEM_AT = {"Quit": (35, 33), "About": (77, 33)}

# Window types and states that taskbars leave out, as the EWMH and the
# common taskbars read them; a window transient for another is left out too.
NO_TASKBAR_TYPES = {"_NET_WM_WINDOW_TYPE_" + t for t in
                    ("UTILITY", "SPLASH", "TOOLBAR", "MENU", "DOCK", "DESKTOP")}


class Desktop(waiting.Desktop):
    """Xvfb with one window manager, and the X tools that read it."""

    def open(self, wm, scratch):
        self.wm = wm
        self.scratch = scratch
        xvfb, display = start_xvfb(SCREEN, os.path.join(scratch, "xvfb.log"))
        self.procs.append(xvfb)
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        for name in ("QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP"):
            self.env.pop(name, None)
        self.env["KWIN_COMPOSE"] = "N"  # no compositing on a software renderer: it only slows KWin's start
        # The window managers' settings start fresh on every desktop: a
        # shortcut saved by the last run would read as set up before KWin
        # has taken it (see below).
        self.env["HOME"] = scratch
        self.env["XDG_CONFIG_HOME"] = os.path.join(scratch, "config")
        shutil.rmtree(self.env["XDG_CONFIG_HOME"], ignore_errors=True)
        # The services the bus starts (KWin's global shortcuts among them)
        # must know the display; the caller's bus does not.
        self.procs.append(start_session_bus(self.env))
        log = open(os.path.join(scratch, wm + ".log"), "a")
        if wm == "kwin":
            # Plasma 6's global-shortcut service is a program of its own,
            # which a Plasma session starts, never the bus; Plasma 5's
            # came with KWin's libraries, started by the bus on demand.
            service = glob.glob("/usr/lib/*/libexec/kglobalacceld") + glob.glob("/usr/libexec/kglobalacceld")
            if service:
                self.procs.append(subprocess.Popen(service[:1], env=self.env, stdout=log, stderr=log))
        manager = subprocess.Popen(WINDOW_MANAGERS[wm], env=self.env, stdout=log, stderr=log)
        self.procs.append(manager)
        wait_for(lambda: manager.poll() is not None or self.root_prop("_NET_SUPPORTING_WM_CHECK").startswith("window id"),
                 60, "the window manager to start")
        check(manager.poll() is None, "the window manager ended at start (see %s.log)" % wm)
        if wm == "kwin":
            # KWin hands its shortcuts to the global-shortcut service some
            # time after it manages the screen; until then Alt+F4 reaches
            # the active window as a plain key. The service knows a key only
            # once KWin has given it, and takes the key from the server then.
            wait_for(lambda: "int32" in self.run(
                "dbus-send", "--session", "--print-reply", "--dest=org.kde.kglobalaccel", "/kglobalaccel",
                "org.kde.KGlobalAccel.shortcut", "array:string:kwin,Window Close,KWin,Close Window"),
                30, "KWin's Alt+F4 to be set up")
        time.sleep(1.0)  # let it finish taking over the screen
        # On a new server the first key xdotool sends can slip past KWin's
        # global shortcuts to the focused window: Alt+F4 right after a click
        # on the splash failed in 3 runs of 8, and never once any key had
        # been pressed before it. A lone Shift, with no window of the
        # program's up yet, settles that.
        self.key("shift")

    def run(self, *args):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True).stdout

    def prop(self, window, name):
        out = self.run("xprop", "-id", str(window), name)
        return out.split("=", 1)[1].strip() if "=" in out else ""

    def prop_text(self, window, name):
        return self.run("xprop", "-id", str(window), name)

    def root_prop(self, name):
        out = self.run("xprop", "-root", name)
        return out.split(":", 1)[1].strip() if ":" in out else ""

    def windows(self, pid):
        out = self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid))
        return [int(w) for w in out.split()]

    def window_named(self, pid, title):
        for window in self.windows(pid):
            if self.prop(window, "_NET_WM_NAME").strip('"') == title:
                return window
        return None

    def client_rect(self, window):
        info = self.run("xwininfo", "-id", str(window))
        check("Absolute upper-left X" in info, "the window 0x%x has gone" % window)
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        return value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")

    def colour_at(self, x, y):
        """The colour (r, g, b) of one pixel of the screen, as drawn."""
        out = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y), "-depth", "8", "ppm:-"],
                             env=self.env, capture_output=True).stdout
        header = re.match(rb"P6\s+1\s+1\s+255\s", out)
        check(header, "no pixel could be read at %d, %d" % (x, y))
        return tuple(out[header.end():header.end() + 3])

    def frame_extents(self, window):
        found = self.prop(window, "_NET_FRAME_EXTENTS")
        return tuple(int(v) for v in found.split(",")) if found else (0, 0, 0, 0)

    def frame_rect(self, window):
        x, y, w, h = self.client_rect(window)
        left, right, top, bottom = self.frame_extents(window)
        return x - left, y - top, w + left + right, h + top + bottom

    def active(self):
        found = re.search(r"0x[0-9a-f]+", self.root_prop("_NET_ACTIVE_WINDOW"))
        active = int(found.group(0), 16) if found else 0
        focus = self.run("xdotool", "getwindowfocus").strip()
        return {active, int(focus) if focus.isdigit() else 0}

    def on_taskbar(self, window):
        if "_NET_WM_STATE_SKIP_TASKBAR" in self.prop(window, "_NET_WM_STATE"):
            return False
        # The first type is the one the window asks for; the rest fall back.
        first = self.prop(window, "_NET_WM_WINDOW_TYPE").split(",")[0].strip()
        if first in NO_TASKBAR_TYPES:
            return False
        return "window id" not in self.prop_text(window, "WM_TRANSIENT_FOR")

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.15)
        self.run("xdotool", "click", "1")

    def drag(self, start, end):
        self.run("xdotool", "mousemove", str(start[0]), str(start[1]))
        time.sleep(0.15)
        self.run("xdotool", "mousedown", "1")
        time.sleep(0.15)
        for step in range(1, 6):
            self.run("xdotool", "mousemove", str(start[0] + (end[0] - start[0]) * step // 5),
                     str(start[1] + (end[1] - start[1]) * step // 5))
            time.sleep(0.05)
        self.run("xdotool", "mouseup", "1")

    def screenshot(self, name):
        if shutil.which("import"):
            self.run("import", "-window", "root", os.path.join(self.scratch, name + ".png"))


def centred(rect, slack=2):
    x, y, w, h = rect
    return abs(x + w / 2 - SCREEN[0] / 2) <= slack and abs(y + h / 2 - SCREEN[1] / 2) <= slack


class Program(RunningProgram):
    def __init__(self, desktop, binary):
        self.desktop = desktop
        log = open(os.path.join(desktop.scratch, "rulvane.log"), "a")
        self.proc = subprocess.Popen([binary], env=desktop.env, stdout=log, stderr=log)

    def splash(self):
        return wait_for(lambda: self.desktop.windows(self.proc.pid), 10, "the splash to show")[0]

    def main(self):
        return wait_for(lambda: self.desktop.window_named(self.proc.pid, MAIN_TITLE), 5, "the main window to show")

    def choose(self, main, menu, item, then):
        """Menu and item by mouse, once the menu's popup is up; then() tells
        whether the choice took. A click that a window manager still busy
        with the window swallowed is tried again."""
        for _ in range(3):
            x, y, _, _ = self.desktop.client_rect(main)
            before = set(self.desktop.windows(self.proc.pid))
            self.desktop.click(x + MENU_AT[menu][0], y + MENU_AT[menu][1])
            try:
                wait_for(lambda: set(self.desktop.windows(self.proc.pid)) - before, 2, "the %s menu" % menu)
            except Failure:
                continue
            time.sleep(0.2)
            self.desktop.click(x + ITEM_AT[item][0], y + ITEM_AT[item][1])
            try:
                return wait_for(then, 3, "%s, %s to take" % (menu, item))
            except Failure:
                self.desktop.key("Escape")
        raise Failure("%s, %s by mouse did nothing" % (menu, item))




def splash_checks(d, program):
    splash = program.splash()
    wait_for(lambda: splash in d.active(), 3, "the splash to be the active window")
    check(d.frame_extents(splash) == (0, 0, 0, 0), "the splash has a frame: %s" % (d.frame_extents(splash),))
    check(not d.on_taskbar(splash), "the splash has a taskbar entry")
    # Not every task manager reads the window type: the state says it.
    states = d.prop(splash, "_NET_WM_STATE")
    check("_NET_WM_STATE_SKIP_TASKBAR" in states and "_NET_WM_STATE_SKIP_PAGER" in states,
          "the splash does not skip taskbars and pagers: %r" % states)
    check(centred(d.frame_rect(splash)), "the splash is not centred: %s" % (d.frame_rect(splash),))
    return splash


def run_keyboard_and_menus(d, program):
    """Keys on the splash, Main as the window manager holds it, About and Quit by mouse."""
    splash = splash_checks(d, program)
    d.key("Left")
    time.sleep(0.8)
    check(splash in d.windows(program.proc.pid), "an arrow key closed the splash")
    check(d.window_named(program.proc.pid, MAIN_TITLE) is None, "an arrow key opened the main window")
    d.key("space")
    main = program.main()
    wait_for(lambda: splash not in d.windows(program.proc.pid), 3, "Space to close the splash")
    wait_for(lambda: main in d.active(), 3, "the main window to be active")

    check(d.on_taskbar(main), "the main window has no taskbar entry")
    actions = d.prop(main, "_NET_WM_ALLOWED_ACTIONS")
    check("MINIMIZE" in actions, "the main window cannot be minimised: %s" % actions)
    check("CLOSE" in actions, "the main window cannot be closed: %s" % actions)
    check("MAXIMIZE" not in actions, "the main window can be maximised: %s" % actions)
    hints = d.prop_text(main, "WM_NORMAL_HINTS")
    sizes = re.findall(r"(?:minimum|maximum) size: (\d+ by \d+)", hints)
    check(len(sizes) == 2 and sizes[0] == sizes[1], "the main window can be resized: %s" % hints)
    check("Icon (32 x 32)" in d.prop_text(main, "_NET_WM_ICON"), "the main window has no 32-pixel icon")
    desktop_file = d.prop(main, "_KDE_NET_WM_DESKTOP_FILE")
    check(desktop_file == '"org.rulvane.rulvane"', "the main window names %s as its launcher" % (desktop_file or "none"))
    wait_for(lambda: centred(d.frame_rect(main)), 3,
             "the main window to be centred, frame included (at %s)" % (d.frame_rect(main),))
    d.screenshot(d.wm + "-main")

    d.run("xdotool", "windowminimize", str(main))
    wait_for(lambda: "Iconic" in d.prop_text(main, "WM_STATE"), 3, "the main window to minimise")
    d.run("xdotool", "windowactivate", str(main))
    wait_for(lambda: "Normal" in d.prop_text(main, "WM_STATE"), 3, "the main window to come back")
    wait_for(lambda: main in d.active(), 3, "the main window to be active again")

    about = program.choose(main, "Help", "About", lambda: d.window_named(program.proc.pid, "About Rulvane"))
    d.screenshot(d.wm + "-about")
    # Read once the window manager has taken the window in.
    wait_for(lambda: not d.on_taskbar(about), 2, "the About window to have no taskbar entry (%s)"
             % d.run("xprop", "-id", str(about), "WM_TRANSIENT_FOR", "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE"))
    check("0x%x" % main in d.prop_text(about, "WM_TRANSIENT_FOR"), "the About window is not transient for Main")
    check(d.frame_extents(about) == (0, 0, 0, 0),
          "the window manager framed the About window, buttons and all: %s" % (d.frame_extents(about),))
    wait_for(lambda: centred(d.frame_rect(about)), 3, "the About window to be centred")
    wait_for(lambda: about in d.active(), 3, "the About window to be active")
    # Its own caption moves it, as a title bar would, once the pointer has
    # gone past the drag distance (the first of five steps here).
    x, y, w, _ = d.client_rect(about)
    d.drag((x + w // 2, y + 8), (x + w // 2 + 120, y + 8 + 90))
    moved_to = lambda: d.client_rect(about)[:2]
    wait_for(lambda: moved_to()[0] - x >= 90 and moved_to()[1] - y >= 70, 3,
             "a drag on About's caption to move it by 120, 90 (from %s, to %s)" % ((x, y), moved_to()))
    # A click on it is a click, press and release together: About keeps
    # the keyboard, and Esc closes it.
    x, y = moved_to()
    d.run("xdotool", "mousemove", str(x + w // 2), str(y + 8), "click", "1")
    time.sleep(0.3)
    check(moved_to() == (x, y), "a click on About's caption moved it")
    # So is a press that the hand jitters, by less than the drag distance.
    d.run("xdotool", "mousedown", "1")
    for step in (1, 3, 5):
        time.sleep(0.05)
        d.run("xdotool", "mousemove", str(x + w // 2 + step), str(y + 8 + step // 2 + 1))
    time.sleep(0.05)
    d.run("xdotool", "mouseup", "1")
    time.sleep(0.3)
    check(moved_to() == (x, y), "a press on About's caption that moved 5, 3 pixels moved About to %s from %s"
          % (moved_to(), (x, y)))
    d.key("Escape")
    wait_for(lambda: about not in d.windows(program.proc.pid), 3, "Esc to close About after a click on its caption")

    wait_for(lambda: main in d.active(), 3, "the main window to be active after About")
    # The choice took once Main is gone; the program must then be over.
    program.choose(main, "Menu", "Quit", lambda: main not in d.windows(program.proc.pid))
    program.ends_with(0, 5, "Menu, Quit")


def run_click_and_close(d, program):
    """A click on the splash, then the window manager's close on Main."""
    splash = splash_checks(d, program)
    x, y, w, h = d.client_rect(splash)
    started = time.monotonic()
    d.click(x + w // 2, y + h // 2)
    main = program.main()
    check(time.monotonic() - started < 2, "the main window took %.1f s after the click"
          % (time.monotonic() - started))
    check(splash not in d.windows(program.proc.pid), "the click left the splash up")
    # The window manager's Alt+F4 closes the active window: wait for Main to be it.
    wait_for(lambda: main in d.active(), 3, "the main window to be active")
    d.key("alt+F4")
    program.ends_with(0, 5, "closing the main window with Alt+F4")


def about_over_main(d, program):
    """Past the splash with Return, then Help, About by mouse: (Main, About)."""
    program.splash()
    d.key("Return")
    main = program.main()
    wait_for(lambda: main in d.active(), 3, "the main window to be active")
    about = program.choose(main, "Help", "About", lambda: d.window_named(program.proc.pid, "About Rulvane"))
    wait_for(lambda: about in d.active(), 3, "the About window to be active")
    return main, about


def run_close_main_under_about(d, program):
    """Main closed by the window manager while About is open; Enter on About ends."""
    main, about = about_over_main(d, program)
    # Main's menu bar, right of its menus, is clear of About in the middle
    # of the screen: a click there makes Main active, and Alt+F4 closes it.
    # About's caption shows it has the keyboard, on the highlight; once Main
    # has the keyboard, it is grey, though About stands for Main.
    ax, ay, _, _ = d.client_rect(about)
    grey = lambda c: max(c) - min(c) <= 2
    wait_for(lambda: not grey(d.colour_at(ax + 6, ay + 4)), 3, "About's caption to look active")
    x, y, w, _ = d.client_rect(main)
    d.click(x + w - 40, y + 10)
    wait_for(lambda: main in d.active(), 3, "a click to make the main window active")
    wait_for(lambda: grey(d.colour_at(ax + 6, ay + 4)), 3,
             lambda: "About's caption to look inactive while Main has the keyboard (%s)" % (d.colour_at(ax + 6, ay + 4),))
    d.key("alt+F4")
    wait_for(lambda: main not in d.windows(program.proc.pid), 3, "Alt+F4 to close the main window")
    time.sleep(1.0)
    check(program.proc.poll() is None, "the program ended when Main closed under About")
    check(about in d.windows(program.proc.pid), "the About window closed with Main")
    # The keyboard's own focus, not just the window manager's word for it.
    wait_for(lambda: d.run("xdotool", "getwindowfocus").strip() == str(about), 3,
             "the keyboard focus on the About window once Main closed")
    time.sleep(0.3)
    d.key("Return")
    program.ends_with(0, 5, "Enter on About, with Main closed")


def run_quit_shortcut(d, program):
    """Ctrl+Q quits from the About window."""
    about_over_main(d, program)
    d.key("ctrl+q")
    program.ends_with(0, 5, "Ctrl+Q on About")


def run_quit_by_place_of_q(d, program):
    """Ctrl with the key where Q is, under a Russian layout alone: the
    layout has no Q, so the toolkit finds no Ctrl+Q; the program quits."""
    program.splash()
    d.key("Return")
    main = program.main()
    wait_for(lambda: main in d.active(), 3, "the main window to be active")
    d.run("setxkbmap", "ru")
    try:
        # The key by its code, 24, as the hand presses it, not by a letter.
        d.run("xdotool", "keydown", "Control_L", "key", "24", "keyup", "Control_L")
        program.ends_with(0, 5, "Ctrl and the key of Q with the Russian layout alone")
    finally:
        d.run("setxkbmap", "us")


def run_close_splash(d, program):
    """The window manager's close on the splash ends the program, timer and all."""
    splash = splash_checks(d, program)
    d.key("alt+F4")
    program.ends_with(0, 3, "Alt+F4 on the splash")
    check(d.window_named(program.proc.pid, MAIN_TITLE) is None, "the main window came up")


def main():
    binary = os.path.abspath(sys.argv[1])
    runs = (run_keyboard_and_menus, run_click_and_close, run_close_main_under_about, run_quit_shortcut,
            run_quit_by_place_of_q, run_close_splash)
    return run_on_each(sys.argv[2:] or list(WINDOW_MANAGERS), runs, Desktop, lambda d: Program(d, binary),
                       "rulvane-desktop-")


if __name__ == "__main__":
    sys.exit(main())
