#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""The Windows program under Wine, on a real X server (Xvfb) with a window
manager, driven by real X input (xdotool) and read back from the screen.

It runs the program as the zip unpacks it, so that only the DLLs and
plug-ins the package carries are found: the splash by key and by click, a
preset, an expert roll, an error and the box it names, About, and the ways
to end; the windows at 150% and 200%; dark mode with the Windows 11 style;
the message where the platform plug-in is missing; then the installer
installing and uninstalling silently. Before any of it, that the package
holds every DLL its files load and none that nothing loads.

Wine is no Windows: openbox draws the title bars that Windows would (its
own keys are off, so that Alt+F4 is Windows' own, through Wine), and Wine
has no Arial, so the leg names Liberation Sans in its place, as every
Windows has Arial, and draws text with the toolkit's FreeType engine, since
Wine's own leaves out some glyphs at 8.25 points.

    windows_test.py BUILD_DIR [LEG...]
BUILD_DIR is the build-windows folder, with packages/; LEG names legs to
run (by the start of their names: package, wine, dark, plug-in,
installer), else all run.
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
from glyphs import read_digits
from waiting import MAIN_TITLE, Failure, RunningProgram, check, run_on_each, start_xvfb, wait_for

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

    def open(self, scratch, prefix, dpi=96, dark=False):
        self.wm = "wine"
        self.scratch = scratch
        self.prefix = prefix
        self.scale = dpi / 96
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
        # The screen's DPI, and for dark mode Windows 11 (whose style the
        # toolkit takes only there) with apps in the dark.
        self.reg("HKCU\\Control Panel\\Desktop", "LogPixels", "REG_DWORD", str(dpi))
        self.reg("HKCU\\Software\\Wine", "Version", "REG_SZ", "win11" if dark else "win10")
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


def run_dark(d, program):
    """Dark mode with the Windows 11 style: Main follows it, About keeps its light face."""
    program.splash()
    d.key("Return")
    main = main_checks(d, program)
    x, y, w, h = d.client_rect(main)
    ground = d.colour_at(x + w - d.px(8), y + h - d.px(8))
    d.screenshot("wine-dark-main")
    check(max(ground) < 100, "Main's ground is %s in dark mode" % (ground,))
    # By keys: the Windows 11 style spaces the menu bar otherwise.
    about = open_about_by_keys(d)
    time.sleep(0.5)
    d.screenshot("wine-dark-about")
    ax, ay, aw, ah = d.client_rect(about)
    face = d.colour_at(ax + aw // 2, ay + ah - d.px(12))
    check(min(face) > 200, "About's face is %s in dark mode, not light" % (face,))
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


class NoProgram:
    """For a run that starts its programs itself."""

    def stop(self):
        pass


SETUP = None


def run_installer(d, _):
    """The installer for this user, silent: the program, its Start-menu entry and uninstaller; then gone again."""
    setup = SETUP
    user = d.wine("cmd", "/c", "echo", "%USERNAME%").stdout.strip()
    drive_c = os.path.join(d.prefix, "drive_c")
    installed = os.path.join(drive_c, "users", user, "AppData", "Local", "Programs", "Rulvane")
    menu = os.path.join(drive_c, "users", user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                        "Programs", "Rulvane.lnk")
    key = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Rulvane"
    done = d.wine(setup, "/S", "/CurrentUser", timeout=120)
    check(done.returncode == 0, "the installer ended with status %d" % done.returncode)
    found = glob.glob(os.path.join(drive_c, "**", "rulvane.exe"), recursive=True)
    check(os.path.exists(os.path.join(installed, "rulvane.exe")),
          "the installer put no rulvane.exe in %s (found: %s)" % (installed, found))
    check(os.path.exists(os.path.join(installed, "platforms", "qwindows.dll")), "the installer left out the plug-in")
    check(os.path.exists(menu), "the installer made no Start-menu entry")
    entry = d.wine("reg", "query", key, "/v", "UninstallString").stdout
    check("Uninstall.exe" in entry, "no uninstaller is listed for Windows' Apps settings: %r" % entry)

    # The installed program starts and ends.
    program = Program(d, installed)
    try:
        program.splash()
        d.key("Return")
        program.main()
        d.key("ctrl+q")
        program.ends_with(0, 10, "Ctrl+Q on the installed program")
    finally:
        program.stop()

    # The uninstaller copies itself away and returns at once: its work is
    # done when the folder has gone.
    d.wine(os.path.join(installed, "Uninstall.exe"), "/S", "/CurrentUser", timeout=120)
    subprocess.run(["wineserver", "--wait"], env=d.env, timeout=120)
    wait_for(lambda: not os.path.exists(installed), 30, "the uninstaller to remove the program's folder")
    check(not os.path.exists(menu), "the uninstaller left the Start-menu entry")
    check(d.wine("reg", "query", key).returncode != 0, "the uninstaller left its entry in the registry")


def main():
    build = os.path.abspath(sys.argv[1])
    packages = os.path.join(build, "packages")
    archive = glob.glob(os.path.join(packages, "Rulvane-*-win64.zip"))[0]
    setup = glob.glob(os.path.join(packages, "Rulvane-*-win64-setup.exe"))[0]
    scratch = os.path.join(build, "wine-leg")
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    with zipfile.ZipFile(archive) as z:
        z.extractall(scratch)
    folder = os.path.join(scratch, os.path.basename(archive)[:-len(".zip")])
    for root, _, names in os.walk(folder):
        for name in names:
            os.chmod(os.path.join(root, name), 0o755)
    broken = folder + "-without-plugin"
    shutil.copytree(folder, broken)
    os.remove(os.path.join(broken, "platforms", "qwindows.dll"))

    global HELPER
    HELPER = os.path.join(scratch, "windows_of.exe")
    subprocess.run(["x86_64-w64-mingw32-gcc-posix", "-O2", "-o", HELPER,
                    os.path.join(os.path.dirname(os.path.abspath(__file__)), "windows_of.c")], check=True)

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
            print("PASS package: it holds every DLL its files load, and none that nothing loads", flush=True)
        except Failure as failure:
            print("FAIL package: %s" % failure, flush=True)
            status = 1

    legs = [
        ("wine", lambda s: Desktop(s, prefix), lambda d: Program(d, folder),
         (run_keys_and_rolls, run_click_and_alt_f4, run_about_modeless, run_close_splash)),
        ("wine at 150%", lambda s: Desktop(s, prefix, 144), lambda d: Program(d, folder), (run_keys_and_rolls,)),
        ("wine at 200%", lambda s: Desktop(s, prefix, 192), lambda d: Program(d, folder), (run_keys_and_rolls,)),
        ("dark, Windows 11", lambda s: Desktop(s, prefix, 96, True), lambda d: Program(d, folder), (run_dark,)),
        ("plug-in missing", lambda s: Desktop(s, prefix), lambda d: Program(d, broken), (run_missing_plugin,)),
        ("installer", lambda s: Desktop(s, prefix), lambda d: NoProgram(), (run_installer,)),
    ]
    global SETUP
    SETUP = setup
    for name, open_desktop, open_program, runs in legs:
        if wanted(name):
            status |= run_on_each([name], runs, lambda _, s: open_desktop(s), open_program, "rulvane-wine-")
    return status


if __name__ == "__main__":
    sys.exit(main())
