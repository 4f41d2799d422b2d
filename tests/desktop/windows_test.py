#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""The Windows program under Wine, on a real X server (Xvfb) with a window
manager, driven by real X input (xdotool) and read back from the screen.

It runs the program as the zip unpacks it, so that only the DLLs and
plug-ins the package carries are found: the splash by key and by click, a
preset, an expert roll, an error and the box it names, About, and the ways
to end; the windows at 150% and 200%; dark mode on Windows 10 and on
Windows 11, with every button reading as one; the message where the
platform plug-in is missing; then the installer, as a user runs it, page
by page, and silently for this user and for all, and the uninstaller.
Before any of it, the package: that it holds every DLL its files load and
none that nothing loads, and what Windows reads of its files (manifests,
icons, version details).

Wine is no Windows: openbox draws the title bars that Windows would (its
own keys are off, so that Alt+F4 is Windows' own, through Wine), and Wine
has no Arial, so the leg names Liberation Sans in its place, as every
Windows has Arial, and draws text with the toolkit's FreeType engine, since
Wine's own leaves out some glyphs at 8.25 points.

    windows_test.py BUILD_DIR [LEG...]
BUILD_DIR is the build-windows folder, with packages/; LEG names legs to
run (by the start of their names: package, wine, dark, plug-in,
installer), else all run.

What Windows reads of a file is read back with icoutils' wrestool and
icotool.
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import time
import zipfile

import desktop_test
import waiting
from glyphs import contrast, read_digits, screen_area
from waiting import MAIN_TITLE, VERSION, Failure, RunningProgram, check, run_on_each, start_xvfb, wait_for

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WINE_RUN = os.path.join(TOP, "scripts", "wine-run")
OBJDUMP = "x86_64-w64-mingw32-objdump"
SCREEN = desktop_test.SCREEN

# Main's client area below the menu bar, in logical pixels, and where its
# controls stand in it (centres), from the windows' layout in twips.
CLIENT = (419, 356)
AT = {
    "threedsix": (212, 76),
    "SwitchToExpert": (336, 320),
    "NumOfDice": (200, 66),
    "Roll": (344, 120),
}
# A preset's size.
PRESET = (73, 25)
# About's client area, and its buttons in it: left, top, width, height.
ABOUT_CLIENT = (382, 237)
ABOUT_BUTTONS = {"OK": (283, 175, 84, 23), "System Info...": (284, 205, 83, 23)}
# The result labels: left, top, width, height.
SIMPLE_RESULT = (112, 280, 121, 49)
EXPERT_RESULT = (120, 264, 97, 57)
MENU_AT = desktop_test.MENU_AT
ITEM_AT = desktop_test.ITEM_AT

# Where a DLL of Windows' own is found in a Wine prefix; the api-ms and
# ext-ms sets are names that Windows maps to its DLLs itself.
SYSTEM_DIRS = ("drive_c/windows/system32",)
API_SETS = re.compile(r"^(api|ext)-ms-win-.*\.dll$")

# Window styles, as windows_of.exe prints them.
WS_THICKFRAME = 0x00040000
WS_MAXIMIZEBOX = 0x00010000
WS_MINIMIZEBOX = 0x00020000
WS_CAPTION = 0x00C00000
WS_DISABLED = 0x08000000
WS_EX_TOOLWINDOW = 0x00000080
HELPER = None  # windows_of.exe, built at the start


def imports(path):
    """The DLLs a PE file loads, lower case."""
    out = subprocess.run([OBJDUMP, "-p", path], capture_output=True, text=True).stdout
    return {name.lower() for name in re.findall(r"DLL Name: (\S+)", out)}


class Desktop(desktop_test.Desktop):
    """Xvfb, openbox without its own keys, and a Wine prefix set at a DPI and a look."""

    def open(self, scratch, prefix, dpi=96, dark=False, version="win10"):
        self.wm = "wine"
        self.scratch = scratch
        self.prefix = prefix
        self.scale = dpi / 96
        self.look = "%s-%s" % (version, "dark" if dark else "light")
        xvfb, display = start_xvfb(SCREEN, os.path.join(scratch, "xvfb.log"))
        self.procs.append(xvfb)
        self.env = dict(os.environ, DISPLAY=display, WINEPREFIX=prefix,
                        QT_QPA_PLATFORM="windows:fontengine=freetype", HOME=scratch)
        for name in ("QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "RULVANE_WINE_DLL_PATH", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        # openbox as it ships, less its key bindings.
        rc = open("/etc/xdg/openbox/rc.xml").read()
        rc = re.sub(r"<keyboard>.*?</keyboard>", "<keyboard><chainQuitKey>C-g</chainQuitKey></keyboard>", rc,
                    flags=re.S)
        rc_path = os.path.join(scratch, "openbox-rc.xml")
        open(rc_path, "w").write(rc)
        log = open(os.path.join(scratch, "openbox.log"), "a")
        manager = subprocess.Popen(["openbox", "--config-file", rc_path], env=self.env, stdout=log, stderr=log)
        self.procs.append(manager)
        wait_for(lambda: manager.poll() is not None or self.root_prop("_NET_SUPPORTING_WM_CHECK").startswith("window id"),
                 30, "openbox to start")
        check(manager.poll() is None, "openbox ended at start (see openbox.log)")
        # The screen's DPI, the Windows it is (the toolkit takes its
        # Windows 11 style only there), and apps light or dark.
        self.reg("HKCU\\Control Panel\\Desktop", "LogPixels", "REG_DWORD", str(dpi))
        self.reg("HKCU\\Software\\Wine", "Version", "REG_SZ", version)
        self.reg("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", "AppsUseLightTheme",
                 "REG_DWORD", "0" if dark else "1")
        time.sleep(0.5)

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)
        super().close()

    def wine(self, *args, **kwargs):
        return subprocess.run([WINE_RUN] + list(args), env=self.env, capture_output=True, text=True, **kwargs)

    def reg(self, key, name, kind, value):
        self.wine("reg", "add", key, "/v", name, "/t", kind, "/d", value, "/f")

    def said(self):
        """What Windows says of the program's windows: (work area, {title: window})."""
        out = self.wine(HELPER, "rulvane.exe").stdout
        area = tuple(int(v) for v in re.search(r"^area (-?\d+) (-?\d+) (-?\d+) (-?\d+)", out, re.M).groups())
        found = {}
        for line in out.splitlines():
            m = re.match(r'window "(.*)" style=(\w+) exstyle=(\w+) owner="(.*)" frame=([-\d,]+) client=([-\d,]+) '
                         r'taskbar=(\d) dpi=(\d+)', line)
            if m:
                found[m.group(1)] = {
                    "style": int(m.group(2), 16), "exstyle": int(m.group(3), 16), "owner": m.group(4),
                    "frame": tuple(int(v) for v in m.group(5).split(",")),
                    "client": tuple(int(v) for v in m.group(6).split(",")),
                    "taskbar": m.group(7) == "1", "dpi": int(m.group(8))}
        return area, found

    def said_of(self, title):
        return wait_for(lambda: self.said()[1].get(title), 5, "Windows to know the window %r" % title)

    def centred_on_area(self, title, slack):
        area, found = self.said()
        left, top, right, bottom = found[title]["frame"]
        return (abs((left + right) / 2 - (area[0] + area[2]) / 2) <= slack
                and abs((top + bottom) / 2 - (area[1] + area[3]) / 2) <= slack)

    def windows(self, pid=None):
        out = self.run("xdotool", "search", "--onlyvisible", "--class", "rulvane.exe")
        return [int(w) for w in out.split()]

    def window_named(self, pid, title):
        for window in self.windows():
            if self.prop(window, "_NET_WM_NAME").strip('"') == title:
                return window
        return None

    def window_titled(self, title):
        """A window of any program, by its whole title."""
        out = self.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title))
        return int(out.split()[0]) if out.split() else None

    def px(self, logical):
        return int(round(logical * self.scale))

    def client_point(self, main, at):
        """A point of Main's client area below its menu bar, on the screen."""
        x, y, w, h = self.client_rect(main)
        top = y + h - self.px(CLIENT[1])
        return x + self.px(at[0]), top + self.px(at[1])

    def read_total(self, main, label):
        """The number a result label shows, read off the screen."""
        x, y, w, h = self.client_rect(main)
        left = x + self.px(label[0])
        top = y + h - self.px(CLIENT[1]) + self.px(label[1])
        self.shots = getattr(self, "shots", 0) + 1
        screen = os.path.join(self.scratch, "screen-%d.png" % self.shots)
        shot = os.path.join(self.scratch, "result-%d.png" % self.shots)
        self.run("import", "-window", "root", screen)
        subprocess.run(["convert", screen, "-crop", "%dx%d+%d+%d" % (self.px(label[2]), self.px(label[3]), left, top),
                        "+repage", "-resize", "%d%%" % int(300 / self.scale), "-colorspace", "Gray",
                        "-bordercolor", "white", "-border", "40", shot], capture_output=True)
        return read_digits(shot, self.scratch)


class Program(RunningProgram):
    def __init__(self, desktop, folder, exe="rulvane.exe"):
        self.desktop = desktop
        log = open(os.path.join(desktop.scratch, "rulvane.log"), "a")
        self.proc = subprocess.Popen([WINE_RUN, os.path.join(folder, exe)], cwd=folder, env=desktop.env,
                                     stdout=log, stderr=log)

    def splash(self):
        return wait_for(lambda: self.desktop.windows(), 30, "the splash to show")[0]

    def main(self):
        return wait_for(lambda: self.desktop.window_named(None, MAIN_TITLE), 10, "the main window to show")

    def choose(self, main, menu, item, then):
        d = self.desktop
        for _ in range(3):
            x, y, w, h = d.client_rect(main)
            d.click(x + d.px(MENU_AT[menu][0]), y + d.px(MENU_AT[menu][1]))
            time.sleep(0.5)
            d.click(x + d.px(ITEM_AT[item][0]), y + d.px(ITEM_AT[item][1]))
            try:
                return wait_for(then, 3, "%s, %s to take" % (menu, item))
            except Failure:
                d.key("Escape")
        raise Failure("%s, %s by mouse did nothing" % (menu, item))


def splash_checks(d, program):
    splash = program.splash()
    wait_for(lambda: splash in d.active(), 5, "the splash to be the active window")
    said = d.said_of("Rulvane")
    check(said["exstyle"] & WS_EX_TOOLWINDOW and not said["taskbar"],
          "the splash has a taskbar button (exstyle %08x)" % said["exstyle"])
    check(not said["style"] & (WS_CAPTION | WS_THICKFRAME), "the splash has a frame (style %08x)" % said["style"])
    wait_for(lambda: d.centred_on_area("Rulvane", 2), 3, lambda: "the splash to be centred (at %s in %s)"
             % (d.said()[1]["Rulvane"]["frame"], d.said()[0]))
    return splash


def main_checks(d, program):
    main = program.main()
    wait_for(lambda: main in d.active(), 5, "the main window to be active")
    said = d.said_of(MAIN_TITLE)
    check(said["dpi"] == round(96 * d.scale), "Main is at %d DPI, not %d" % (said["dpi"], round(96 * d.scale)))
    left, top, right, bottom = said["client"]
    check(abs(right - left - d.px(CLIENT[0])) <= 1 and bottom - top > d.px(CLIENT[1]),
          "Main's client area is %dx%d at %d%%, for %dx%d below its menu bar"
          % (right - left, bottom - top, 100 * d.scale, d.px(CLIENT[0]), d.px(CLIENT[1])))
    check(said["taskbar"], "Main has no taskbar button")
    check(said["style"] & WS_MINIMIZEBOX, "Main cannot be minimised (style %08x)" % said["style"])
    check(not said["style"] & (WS_MAXIMIZEBOX | WS_THICKFRAME),
          "Main can be maximised or resized (style %08x)" % said["style"])
    wait_for(lambda: d.centred_on_area(MAIN_TITLE, 1 + 2 * d.scale), 3,
             lambda: "the main window to be centred (at %s in %s)" % (d.said()[1][MAIN_TITLE]["frame"], d.said()[0]))
    check("Icon (" in d.prop_text(main, "_NET_WM_ICON"), "the main window has no icon")
    return main


def about_checks(d):
    about = wait_for(lambda: d.window_named(None, "About Rulvane"), 5, "About to show")
    said = d.said_of("About Rulvane")
    check(said["owner"] == MAIN_TITLE and not said["taskbar"],
          "About is not owned by Main, or has a taskbar button (owner %r)" % said["owner"])
    wait_for(lambda: d.centred_on_area("About Rulvane", 1 + 2 * d.scale), 3, "About to be centred")
    wait_for(lambda: about in d.active(), 3, "About to be active")
    return about


def open_about_by_keys(d):
    """F10 opens the first menu, Right opens Help, Down goes to About and
    Return chooses it: an opened menu has no item chosen until Down."""
    for key in ("F10", "Right", "Down", "Return"):
        d.key(key)
        time.sleep(0.4)
    return about_checks(d)


def roll_and_read(d, main, button, label, low, high, what):
    d.click(*d.client_point(main, AT[button]))
    read = wait_for(lambda: d.read_total(main, label), 3, "a total for %s" % what)
    check(read.isdigit() and low <= int(read) <= high, "%s gave %r, not a total from %d to %d" % (what, read, low, high))
    return int(read)


def run_keys_and_rolls(d, program):
    """Space on the splash, a preset and an expert roll, an error and its box, About by F10, Ctrl+Q."""
    splash = splash_checks(d, program)
    d.key("Left")
    time.sleep(0.8)
    check(splash in d.windows(), "an arrow key closed the splash")
    d.key("space")
    main = main_checks(d, program)
    check(splash not in d.windows(), "Space left the splash up")
    check(d.read_total(main, SIMPLE_RESULT) == "", "the Space that left the splash rolled a preset")
    d.screenshot("wine-main-%d" % (100 * d.scale))
    roll_and_read(d, main, "threedsix", SIMPLE_RESULT, 3, 18, "3d6")

    d.click(*d.client_point(main, AT["SwitchToExpert"]))
    time.sleep(0.5)
    # A number of dice that is no number: the message, then the box it named.
    d.click(*d.client_point(main, AT["NumOfDice"]))
    d.key("ctrl+a")
    d.run("xdotool", "type", "x")
    d.click(*d.client_point(main, AT["Roll"]))
    message = wait_for(lambda: d.window_named(None, "Rulvane"), 5, "the message for dice that are no number")
    wait_for(lambda: message in d.active(), 3, "the message to have the keyboard")
    d.screenshot("wine-error")
    d.key("Return")
    wait_for(lambda: message not in d.windows(), 3, "Enter to close the message")
    wait_for(lambda: main in d.active(), 3, "Main to be active after the message")
    # The box has the focus, its text selected: what is typed replaces it.
    d.run("xdotool", "type", "2")
    d.key("Tab")
    d.run("xdotool", "type", "6")
    d.key("Tab")
    d.run("xdotool", "type", "+3")
    d.key("Tab")
    d.key("space")  # Roll, next in the tab order
    read = wait_for(lambda: d.read_total(main, EXPERT_RESULT), 3, "the total of 2d6+3")
    check(read.isdigit() and 5 <= int(read) <= 15, "2d6+3 gave %r" % read)

    open_about_by_keys(d)
    d.screenshot("wine-about-%d" % (100 * d.scale))
    d.key("ctrl+q")
    program.ends_with(0, 10, "Ctrl+Q on About")


def run_click_and_alt_f4(d, program):
    """A click on the splash, Alt+F4 on Main ends."""
    splash = splash_checks(d, program)
    x, y, w, h = d.client_rect(splash)
    d.click(x + w // 2, y + h // 2)
    main = main_checks(d, program)
    check(splash not in d.windows(), "the click left the splash up")
    d.key("alt+F4")
    program.ends_with(0, 10, "Alt+F4 on Main")


def run_about_modeless(d, program):
    """Return on the splash, Help, About and Menu, Quit by mouse; Main works while About is open."""
    program.splash()
    d.key("Return")
    main = main_checks(d, program)
    program.choose(main, "Help", "About", lambda: d.window_named(None, "About Rulvane"))
    about = about_checks(d)
    # About is modeless: Windows leaves Main enabled, and Main rolls while
    # About is open (the preset that has the focus, 1d4, by Space). About
    # stands over Main's result: the total is read once it has gone.
    check(not d.said_of(MAIN_TITLE)["style"] & WS_DISABLED, "About disabled Main, as a modal window does")
    x, y, w, h = d.client_rect(main)
    d.click(x + w - d.px(30), y + d.px(8))
    wait_for(lambda: main in d.active(), 3, "a click to make Main active with About open")
    d.key("space")
    time.sleep(0.5)
    check(about in d.windows(), "About closed when Main was used")
    ax, ay, aw, ah = d.client_rect(about)
    d.click(ax + aw // 2, ay + d.px(60))
    wait_for(lambda: about in d.active(), 3, "a click to make About active again")
    d.key("Escape")
    wait_for(lambda: about not in d.windows(), 3, "Esc to close About")
    read = wait_for(lambda: d.read_total(main, SIMPLE_RESULT), 3, "the total of 1d4, rolled with About open")
    check(read in ("1", "2", "3", "4"), "1d4 with About open gave %r" % read)
    program.choose(main, "Menu", "Quit", lambda: main not in d.windows())
    program.ends_with(0, 10, "Menu, Quit")


def run_close_splash(d, program):
    """Alt+F4 on the splash ends the program, and no main window comes."""
    splash_checks(d, program)
    d.key("alt+F4")
    program.ends_with(0, 10, "Alt+F4 on the splash")
    check(d.window_named(None, MAIN_TITLE) is None, "the main window came up")


def face_and_caption(area):
    """A button as the screen shows it: the colour most of its middle row
    has, its face, and of its pixels the one that stands out most from
    that, its caption."""
    row = area[len(area) // 2]
    face = max(set(row), key=row.count)
    caption = max((p for line in area for p in line), key=lambda p: contrast(p, face))
    return face, caption


def button_edge(area, ground):
    """How far a button's edge stands out from a ground: its strongest pixel
    within four of the outside, at the middle of its top and of its foot."""
    middle = len(area[0]) // 2
    return max(contrast(line[middle], ground) for line in area[:4] + area[-4:])


def check_button_reads(d, x, y, w, h, what, ground=None):
    """A button reads on the screen: its caption stands out 4.5:1 from its
    face, and, on a ground given, an edge of it shows (1.25:1)."""
    area = screen_area(x, y, w, h, env=d.env)
    face, caption = face_and_caption(area)
    check(contrast(face, caption) >= 4.5, "%s: its caption %s on its face %s is %.2f:1"
          % (what, caption, face, contrast(face, caption)))
    if ground is not None:
        edge = button_edge(area, ground)
        check(edge >= 1.25, "%s: its edge stands out %.2f:1 from %s" % (what, edge, ground))


def run_dark(d, program):
    """Dark mode: Main follows it, its buttons read, under the mouse too, and
    About keeps its light face, with buttons that read as buttons on it."""
    program.splash()
    d.key("Return")
    main = main_checks(d, program)
    x, y, w, h = d.client_rect(main)
    ground = d.colour_at(x + w - d.px(8), y + h - d.px(8))
    check(max(ground) < 100, "Main's ground is %s in dark mode" % (ground,))
    # A preset under the mouse, with the focus, as a click leaves it.
    cx, cy = d.client_point(main, AT["threedsix"])
    bw, bh = d.px(PRESET[0]), d.px(PRESET[1])
    d.click(cx, cy)
    time.sleep(0.5)
    d.screenshot("wine-%s-main" % d.look)
    check_button_reads(d, cx - bw // 2 + 1, cy - bh // 2 + 1, bw - 2, bh - 2, "3d6 under the mouse")
    # By keys: the Windows 11 style spaces the menu bar otherwise.
    about = open_about_by_keys(d)
    time.sleep(0.5)
    d.screenshot("wine-%s-about" % d.look)
    ax, ay, aw, ah = d.client_rect(about)
    face = d.colour_at(ax + aw // 2, ay + ah - d.px(12))
    check(min(face) > 200, "About's face is %s in dark mode, not light" % (face,))
    # Its buttons stand at the foot of its client area, on the right.
    for name, (bx, by, bw, bh) in ABOUT_BUTTONS.items():
        left = ax + aw - d.px(ABOUT_CLIENT[0] - bx) - d.px(1)
        top = ay + ah - d.px(ABOUT_CLIENT[1] - by) - d.px(1)
        check_button_reads(d, left, top, d.px(bw), d.px(bh), "About's %s" % name, face)
    d.key("ctrl+q")
    program.ends_with(0, 10, "Ctrl+Q")


def run_missing_plugin(d, program):
    """Without platforms\\qwindows.dll: the toolkit's message that says so, then status 1."""
    # Titled by the program's file name: the program names itself later.
    message = wait_for(lambda: d.window_named(None, "rulvane"), 30, "the message that the plug-in is missing")
    d.screenshot("wine-missing-plugin")
    wait_for(lambda: message in d.active(), 3, "the message to have the keyboard")
    d.key("Return")
    program.ends_with(1, 10, "the message that the plug-in is missing")


def check_package(folder, prefix):
    """Every DLL that a file of the package loads is in the package or in
    Windows, and every DLL of the package is loaded by one of its files (the
    plug-ins by the toolkit, from their folders)."""
    files = [os.path.join(root, name) for root, _, names in os.walk(folder) for name in names
             if name.lower().endswith((".exe", ".dll"))]
    shipped = {os.path.basename(f).lower() for f in files if os.path.dirname(f) == folder}
    system = set()
    for d in SYSTEM_DIRS:
        system |= {n.lower() for n in os.listdir(os.path.join(prefix, d))}
    loaded = set()
    for f in files:
        for dll in imports(f):
            check(dll in shipped or dll in system or API_SETS.match(dll), "%s loads %s, which neither the package nor Windows has"
                  % (os.path.relpath(f, folder), dll))
            loaded.add(dll)
    unused = sorted(n for n in shipped if n.endswith(".dll") and n not in loaded)
    check(not unused, "the package carries DLLs that nothing loads: %s" % ", ".join(unused))
    check(os.path.exists(os.path.join(folder, "platforms", "qwindows.dll")), "the package has no platforms\\qwindows.dll")
    check(glob.glob(os.path.join(folder, "styles", "*.dll")), "the package has no style plug-in")
    for notice in ("Rulvane.txt", "Qt.txt", "LGPL-3.0.txt", "GPL-3.0.txt", "GCC-runtime.txt", "MinGW-w64.txt",
                   "SOURCES.txt"):
        check(os.path.exists(os.path.join(folder, "licenses", notice)), "the package has no licenses\\%s" % notice)


# Every size of icon that Windows draws a program's at.
ICON_SIZES = {16, 24, 32, 48, 256}


def resources(path, kind, scratch):
    """The resources of one type (wrestool's numbers) of a PE file, as files."""
    out = os.path.join(scratch, "resources", os.path.basename(path), str(kind))
    os.makedirs(out, exist_ok=True)
    # Raw but for icons, which come out as ICO files.
    raw = [] if kind == 14 else ["--raw"]
    subprocess.run(["wrestool", "-x", "-t", str(kind)] + raw + ["-o", out, path], check=True, capture_output=True)
    return [os.path.join(out, name) for name in sorted(os.listdir(out))]


def icon_sizes(path, scratch):
    """The sizes of the icon that Explorer shows for a PE file: its first."""
    icons = resources(path, 14, scratch)
    check(icons, "%s has no icon" % os.path.basename(path))
    listed = subprocess.run(["icotool", "-l", icons[0]], capture_output=True, text=True, check=True).stdout
    return {int(w) for w in re.findall(r"--width=(\d+)", listed)}


def manifest(path, scratch):
    found = resources(path, 24, scratch)
    check(found, "%s has no manifest" % os.path.basename(path))
    return open(found[0], encoding="utf-8").read()


def version_strings(path, scratch):
    """The version details that Explorer's Properties show of a PE file."""
    found = resources(path, 16, scratch)
    check(found, "%s has no version details" % os.path.basename(path))
    text = open(found[0], "rb").read().decode("utf-16-le", errors="replace")
    return dict(re.findall(r"(ProductName|ProductVersion|FileVersion|FileDescription|CompanyName)\x00+([^\x00]+)",
                           text))


def check_windows_reads(folder, setup, scratch):
    """What Windows reads of the program and the installer before they run."""
    program = os.path.join(folder, "rulvane.exe")
    found = manifest(program, scratch)
    for part, what in (('level="asInvoker"', "runs as the user who starts it"),
                       ("PerMonitorV2", "is aware of each monitor's DPI (v2)"),
                       ("true/pm", "is aware of each monitor's DPI, as Windows 8.1 reads it"),
                       ("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "supports Windows 10 and 11"),
                       ("<longPathAware", "takes long paths")):
        check(part in found, "rulvane.exe's manifest does not say that it %s (%s)" % (what, part))
    check('level="asInvoker"' in manifest(setup, scratch),
          "the installer's manifest asks for an administrator")
    for path in (program, setup):
        sizes = icon_sizes(path, scratch)
        check(sizes >= ICON_SIZES, "%s's icon has %s pixels, not %s"
              % (os.path.basename(path), sorted(sizes), sorted(ICON_SIZES)))
    details = version_strings(setup, scratch)
    check(details.get("ProductVersion") == VERSION and details.get("ProductName") == "Rulvane"
          and "setup" in details.get("FileDescription", ""), "the installer's version details are %r" % details)
    sources = open(os.path.join(folder, "licenses", "SOURCES.txt"), encoding="utf-8").read()
    check("configure -release" in sources, "SOURCES.txt does not give the configure line Qt was built with")
    for root, _, names in os.walk(folder):
        for name in names:
            if b"rulvane.example" in open(os.path.join(root, name), "rb").read():
                raise Failure("%s names the reserved rulvane.example" % os.path.relpath(os.path.join(root, name), folder))


class NoProgram:
    """For a run that starts its programs itself."""

    def stop(self):
        pass


SETUP = None


UNINSTALL_KEY = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Rulvane"


def installed_places(d, everyone):
    """Where an install for this user, or for every user, puts the program
    and its Start-menu entry, and the hive of its uninstall key."""
    drive_c = os.path.join(d.prefix, "drive_c")
    if everyone:
        folder = os.path.join(drive_c, "Program Files", "Rulvane")
        menu = os.path.join(drive_c, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
        return folder, os.path.join(menu, "Rulvane.lnk"), "HKLM"
    user = d.wine("cmd", "/c", "echo", "%USERNAME%").stdout.strip()
    home = os.path.join(drive_c, "users", user, "AppData")
    menu = os.path.join(home, "Roaming", "Microsoft", "Windows", "Start Menu", "Programs")
    return os.path.join(home, "Local", "Programs", "Rulvane"), os.path.join(menu, "Rulvane.lnk"), "HKCU"


def reg_value(d, hive, name):
    """A value of the uninstall key in a hive, as reg prints it, or None."""
    out = d.wine("reg", "query", hive + "\\" + UNINSTALL_KEY, "/v", name)
    found = re.search(r"^\s*%s\s+(REG_\w+)\s+(.*?)\s*$" % name, out.stdout, re.M)
    return found.groups() if found else None


def check_installed(d, everyone):
    """An install in its mode's folder, with its entry and its key in its
    hive, and none in the other's; the installed program starts and ends."""
    folder, menu, hive = installed_places(d, everyone)
    other = "HKCU" if everyone else "HKLM"
    found = glob.glob(os.path.join(d.prefix, "drive_c", "**", "rulvane.exe"), recursive=True)
    check(os.path.exists(os.path.join(folder, "rulvane.exe")),
          "the installer put no rulvane.exe in %s (found: %s)" % (folder, found))
    check(os.path.exists(os.path.join(folder, "platforms", "qwindows.dll")), "the installer left out the plug-in")
    check(os.path.exists(menu), "the installer made no Start-menu entry at %s" % menu)
    uninstall = reg_value(d, hive, "UninstallString")
    check(uninstall and "Uninstall.exe" in uninstall[1],
          "no uninstaller is listed in %s for Windows' Apps settings: %r" % (hive, uninstall))
    check(reg_value(d, other, "UninstallString") is None, "an uninstall key is in %s as well" % other)
    size = reg_value(d, hive, "EstimatedSize")
    check(size and size[0] == "REG_DWORD" and 5000 < int(size[1], 16) < 100000,
          "Apps & features is given no size in KiB: %r" % (size,))
    check(reg_value(d, hive, "URLInfoAbout") is None, "a home page is listed, though the build was given none")
    return folder, menu, hive


def start_and_end(d, folder):
    program = Program(d, folder)
    try:
        program.splash()
        d.key("Return")
        program.main()
        d.key("ctrl+q")
        program.ends_with(0, 10, "Ctrl+Q on the installed program")
    finally:
        program.stop()


def uninstall(d, folder, menu, hive, mode):
    # The uninstaller copies itself away and returns at once: its work is
    # done when the folder has gone.
    d.wine(os.path.join(folder, "Uninstall.exe"), "/S", "/" + mode, timeout=120)
    subprocess.run(["wineserver", "--wait"], env=d.env, timeout=120)
    wait_for(lambda: not os.path.exists(folder), 30, "the uninstaller to remove the program's folder")
    check(not os.path.exists(menu), "the uninstaller left the Start-menu entry")
    check(d.wine("reg", "query", hive + "\\" + UNINSTALL_KEY).returncode != 0,
          "the uninstaller left its entry in the registry")


def run_installer(d, _):
    """The installer silent, as a script runs it: a plain /S installs for
    this user, in their own folder; /S /AllUsers, as administrator (as
    everyone is under Wine), for all. Each starts, and is removed again."""
    done = d.wine(SETUP, "/S", timeout=120)
    check(done.returncode == 0, "the installer ended with status %d" % done.returncode)
    folder, menu, hive = check_installed(d, everyone=False)
    start_and_end(d, folder)
    uninstall(d, folder, menu, hive, "CurrentUser")

    done = d.wine(SETUP, "/S", "/AllUsers", timeout=120)
    check(done.returncode == 0, "the installer for all ended with status %d" % done.returncode)
    folder, menu, hive = check_installed(d, everyone=True)
    uninstall(d, folder, menu, hive, "AllUsers")


def run_installer_pages(d, _):
    """The installer as a user runs it, page by page with Enter: it offers
    to install just for them, shows where, and at the end offers to start
    Rulvane, which then starts."""
    setup = subprocess.Popen([WINE_RUN, SETUP], env=d.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        title = "Rulvane %s Setup" % VERSION
        window = wait_for(lambda: d.window_titled(title), 60, "the installer's window")
        d.screenshot("wine-installer-welcome")
        # Welcome, the licences, who gets it (just me, chosen already), the
        # folder, then the files; the last page's Finish starts Rulvane.
        for page in ("licences", "mode", "folder"):
            wait_for(lambda: window in d.active(), 10, "the installer to be active")
            d.key("Return")
            time.sleep(1)
            d.screenshot("wine-installer-" + page)
        d.key("Return")
        folder, menu, hive = installed_places(d, everyone=False)
        wait_for(lambda: os.path.exists(os.path.join(folder, "Uninstall.exe")), 60, "the files to be installed")
        time.sleep(2)
        d.screenshot("wine-installer-finish")
        d.key("Return")
        wait_for(lambda: setup.poll() is not None, 30, "the installer to end")
        splash = wait_for(lambda: d.window_named(None, "Rulvane"), 30, "Rulvane to start from the last page")
        check(splash is not None, "Rulvane did not start")
        d.key("Return")
        wait_for(lambda: d.window_named(None, MAIN_TITLE), 10, "the main window to show")
        d.key("ctrl+q")
        wait_for(lambda: d.window_named(None, MAIN_TITLE) is None, 10, "Rulvane to end")
        check_installed(d, everyone=False)
        uninstall(d, folder, menu, hive, "CurrentUser")
    finally:
        if setup.poll() is None:
            setup.kill()


def unpack(archive, scratch):
    """The zip unpacked as a user unpacks it, into a folder of its name."""
    with zipfile.ZipFile(archive) as z:
        z.extractall(scratch)
    folder = os.path.join(scratch, os.path.basename(archive)[:-len(".zip")])
    for root, _, names in os.walk(folder):
        for name in names:
            os.chmod(os.path.join(root, name), 0o755)
    return folder


def build_helper(scratch):
    """windows_of.exe, which says what Windows knows of the windows."""
    global HELPER
    HELPER = os.path.join(scratch, "windows_of.exe")
    subprocess.run(["x86_64-w64-mingw32-gcc-posix", "-O2", "-o", HELPER,
                    os.path.join(os.path.dirname(os.path.abspath(__file__)), "windows_of.c")], check=True)


def main():
    build = os.path.abspath(sys.argv[1])
    packages = os.path.join(build, "packages")
    archive = glob.glob(os.path.join(packages, "Rulvane-*-win64.zip"))[0]
    setup = glob.glob(os.path.join(packages, "Rulvane-*-win64-setup.exe"))[0]
    scratch = os.path.join(build, "wine-leg")
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    folder = unpack(archive, scratch)
    broken = folder + "-without-plugin"
    shutil.copytree(folder, broken)
    os.remove(os.path.join(broken, "platforms", "qwindows.dll"))

    build_helper(scratch)

    # One Wine prefix for the leg, made once: making one takes a while.
    prefix = os.path.join(scratch, "prefix")
    env = dict(os.environ, WINEPREFIX=prefix)
    env.pop("DISPLAY", None)
    subprocess.run([WINE_RUN, "cmd", "/c", "exit"], env=env, capture_output=True)

    chosen = sys.argv[2:]
    wanted = lambda leg: not chosen or any(leg.startswith(c) for c in chosen)
    status = 0
    if wanted("package"):
        try:
            check_package(folder, prefix)
            check_windows_reads(folder, setup, scratch)
            print("PASS package: it holds every DLL its files load, and none that nothing loads; Windows reads "
                  "its manifests, icons and version details", flush=True)
        except Failure as failure:
            print("FAIL package: %s" % failure, flush=True)
            status = 1

    legs = [
        ("wine", lambda s: Desktop(s, prefix), lambda d: Program(d, folder),
         (run_keys_and_rolls, run_click_and_alt_f4, run_about_modeless, run_close_splash)),
        ("wine at 150%", lambda s: Desktop(s, prefix, 144), lambda d: Program(d, folder), (run_keys_and_rolls,)),
        ("wine at 200%", lambda s: Desktop(s, prefix, 192), lambda d: Program(d, folder), (run_keys_and_rolls,)),
        ("dark, Windows 10", lambda s: Desktop(s, prefix, 96, True), lambda d: Program(d, folder), (run_dark,)),
        ("dark, Windows 11", lambda s: Desktop(s, prefix, 96, True, "win11"), lambda d: Program(d, folder),
         (run_dark,)),
        ("plug-in missing", lambda s: Desktop(s, prefix), lambda d: Program(d, broken), (run_missing_plugin,)),
        ("installer", lambda s: Desktop(s, prefix), lambda d: NoProgram(), (run_installer, run_installer_pages)),
    ]
    global SETUP
    SETUP = setup
    for name, open_desktop, open_program, runs in legs:
        if wanted(name):
            status |= run_on_each([name], runs, lambda _, s: open_desktop(s), open_program, "rulvane-wine-")
    return status


if __name__ == "__main__":
    sys.exit(main())
