#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""The real program natively on Wayland, under each compositor in turn.

Every compositor runs nested, in a window on its own Xvfb, and takes real
input there (xdotool): keys and clicks reach the program only through the
compositor. What happened is read back from the screen (the windows drawn,
the title bars the program draws itself), from sway's IPC tree, and from the
program's own protocol log (WAYLAND_DEBUG=1: app id, parent, size limits,
keyboard focus, maximise requests, protocol errors). A failure names the
compositor and the check.

    wayland_test.py BINARY [COMPOSITOR ...]   (default: sway kwin mutter weston)
"""

import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

import numpy

import waiting
from waiting import MAIN_TITLE, RunningProgram, check, run_on_each, start_session_bus, start_xvfb, wait_for

X_SCREEN = (1280, 1024)
OUTPUT = (1200, 950)  # the compositor's own screen, at the top left of the X screen

# The title bars that the program draws itself fill one colour: where the
# compositor draws none, the default palette's window colour (239) a shade
# darker, as the desktops' own are; elsewhere About's caption, on the
# palette's highlight (48, 140, 198) darkened for white text.
PLAIN_BAR = (230, 230, 230)
HIGHLIGHT = (41, 120, 170)

SPLASH, MAIN, ABOUT = "Rulvane", MAIN_TITLE, "About Rulvane"
SPLASH_SIZE = (492, 283)
APP_ID = "org.rulvane.rulvane"


class ProtocolLog:
    """The program's WAYLAND_DEBUG log, read again at each question."""

    # An object is interface@id, or interface#id since libwayland 1.23,
    # which also names the event queue of a line.
    STAMP = re.compile(r"^\[\s*\d+\.\d+\]")
    LINE = re.compile(r"^\[\s*\d+\.\d+\]\s+(?:\{[^}]*\}\s+)?(->\s+)?(\w+)[@#](\d+)\.(\w+)\((.*)\)$")

    def __init__(self, path):
        self.path = path

    def read(self):
        toplevels = []      # each: title, app_id, min, max, parent, destroyed, maximise and minimise requests
        by_toplevel = {}    # object id -> its toplevel, while the id is in use
        surface_of = {}     # xdg_surface id -> wl_surface id
        toplevel_of_surface = {}
        self.focus = []     # the title of each window that got the keyboard, in order (None: none)
        self.popups = 0
        self.errors = []
        self.messages = []
        for line in open(self.path, errors="replace"):
            line = line.rstrip("\n")
            found = self.LINE.match(line)
            if not found:
                if line.strip() and not self.STAMP.match(line):
                    self.messages.append(line)
                continue
            _, interface, number, message, args = found.groups()
            if interface == "wl_display" and message == "error":
                self.errors.append(line)
            elif interface == "xdg_wm_base" and message == "get_xdg_surface":
                ids = re.findall(r"[@#](\d+)", args)
                surface_of[ids[0]] = ids[1]
            elif interface == "xdg_surface" and message == "get_toplevel":
                new = re.search(r"[@#](\d+)", args).group(1)
                toplevel = dict(title=None, app_id=None, min=None, max=None, parent=None, destroyed=False,
                                maximise=0, minimise=0, decorated=False)
                toplevels.append(toplevel)
                by_toplevel[new] = toplevel
                toplevel_of_surface[surface_of.get(number)] = toplevel
            elif interface == "zxdg_decoration_manager_v1" and message == "get_toplevel_decoration":
                # A server-side title bar is asked for this window.
                by_toplevel[re.findall(r"[@#](\d+)", args)[1]]["decorated"] = True
            elif interface == "xdg_surface" and message == "get_popup":
                self.popups += 1
            elif interface == "xdg_toplevel" and number in by_toplevel:
                toplevel = by_toplevel[number]
                if message == "set_title":
                    toplevel["title"] = json.loads(args)
                elif message == "set_app_id":
                    toplevel["app_id"] = json.loads(args)
                elif message in ("set_min_size", "set_max_size"):
                    toplevel[message[4:7]] = tuple(int(v) for v in args.split(","))
                elif message == "set_parent":
                    parent = re.search(r"[@#](\d+)", args)
                    toplevel["parent"] = by_toplevel[parent.group(1)]["title"] if parent else None
                elif message == "set_maximized":
                    toplevel["maximise"] += 1
                elif message == "set_minimized":
                    toplevel["minimise"] += 1
                elif message == "destroy":
                    toplevel["destroyed"] = True
                    del by_toplevel[number]
            elif interface == "wl_keyboard" and message in ("enter", "leave"):
                surface = re.search(r"wl_surface[@#](\d+)", args)
                toplevel = toplevel_of_surface.get(surface.group(1)) if surface and message == "enter" else None
                self.focus.append(toplevel["title"] if toplevel else None)
        return toplevels

    def window(self, title):
        """The newest window of that title, shown or gone; None if none was made."""
        found = [t for t in self.read() if t["title"] == title]
        return found[-1] if found else None

    def shown(self, title):
        window = self.window(title)
        return window if window and not window["destroyed"] else None

    def focused(self):
        self.read()
        return self.focus[-1] if self.focus else None


def xwd_pixels(data):
    """The pixels of an X window dump of a 24-bit screen, as rows of (r, g, b)."""
    check(len(data) >= 100, "no picture of the screen could be taken")
    fields = struct.unpack(">25I", data[:100])  # the header is big-endian
    header_size, width, height, byte_order = fields[0], fields[4], fields[5], fields[7]
    bits_per_pixel, bytes_per_line, colours = fields[11], fields[12], fields[19]
    check(bits_per_pixel in (24, 32), "the screen has %d bits a pixel" % bits_per_pixel)
    size = bits_per_pixel // 8
    rows = numpy.frombuffer(data, numpy.uint8, bytes_per_line * height, header_size + 12 * colours)
    pixels = rows.reshape(height, bytes_per_line)[:, :width * size].reshape(height, width, size)
    # Least significant byte first: blue, green, red (and the pad).
    return pixels[:, :, [2, 1, 0]] if byte_order == 0 else pixels[:, :, [size - 3, size - 2, size - 1]]


def components(mask):
    """Bounding boxes (x, y, w, h) of the True areas of a mask, each of 400
    pixels or more, but for those inside another."""
    boxes = white_areas(mask, 400)
    # A picture in a window can hold a part of its own: the window counts.
    inside = lambda a, b: a != b and b[0] <= a[0] and b[1] <= a[1] and a[0] + a[2] <= b[0] + b[2] \
        and a[1] + a[3] <= b[1] + b[3]
    return [a for a in boxes if not any(inside(a, b) for b in boxes)]


def white_areas(mask, least):
    """The 8-connected areas of True in a 2-D mask, of at least `least`
    pixels, as boxes (x, y, w, h): ImageMagick 7's own labelling takes over
    a second for a screen, which a splash's ten seconds cannot spare."""
    parent = []

    def root(a):
        while parent[a] != a:
            parent[a] = parent[parent[a]]
            a = parent[a]
        return a

    runs = []       # (y, start, end, label), end exclusive
    above = []      # the runs of the row above
    for y in range(mask.shape[0]):
        edges = numpy.flatnonzero(numpy.diff(numpy.concatenate(([0], mask[y].view(numpy.int8), [0]))))
        row = []
        first = 0
        for start, end in zip(edges[0::2].tolist(), edges[1::2].tolist()):
            while first < len(above) and above[first][2] < start:
                first += 1
            label = None
            k = first
            # Runs above that touch this one, diagonally too.
            while k < len(above) and above[k][1] <= end:
                other = root(above[k][3])
                if label is None:
                    label = other
                elif other != label:
                    parent[other] = label
                k += 1
            if label is None:
                label = len(parent)
                parent.append(label)
            row.append((y, start, end, label))
        runs.extend(row)
        above = row
    areas = {}
    for y, start, end, label in runs:
        x0, y0, x1, y1, count = areas.get(root(label), (start, y, end, y + 1, 0))
        areas[root(label)] = (min(x0, start), min(y0, y), max(x1, end), max(y1, y + 1), count + end - start)
    return sorted((x0, y0, x1 - x0, y1 - y0) for x0, y0, x1, y1, count in areas.values() if count >= least)


class Compositor(waiting.Desktop):
    """A compositor nested on a new Xvfb, its input, and what it shows."""

    own_title_bars = False  # no server-side decorations: the program draws Main's title bar

    def open(self, scratch):
        self.scratch = scratch
        xvfb, display = start_xvfb(X_SCREEN, os.path.join(scratch, "xvfb.log"))
        self.procs.append(xvfb)
        self.x_env = dict(os.environ, DISPLAY=display)
        self.runtime = tempfile.mkdtemp(prefix="runtime-", dir=scratch)
        os.chmod(self.runtime, 0o700)
        self.env = dict(self.x_env, XDG_RUNTIME_DIR=self.runtime, HOME=scratch,
                        XDG_CONFIG_HOME=os.path.join(scratch, "config"))
        for name in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP",
                     "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(name, None)
        shutil.rmtree(self.env["XDG_CONFIG_HOME"], ignore_errors=True)
        self.log = open(os.path.join(scratch, self.name + ".log"), "a")
        self.start()
        wait_for(lambda: self.alive() and os.path.exists(self.socket()), 60, "%s to start" % self.name)
        self.park_pointer()
        # Its empty screen once drawn, fade-ins and all: two looks alike.
        looks = [self.grab()]

        def settled():
            time.sleep(0.5)
            looks.append(self.grab())
            return numpy.array_equal(looks[-2], looks[-1])
        wait_for(settled, 30, "%s to draw its empty screen" % self.name)
        self.empty = looks[-1]
        self.save(self.empty, "empty")

    def spawn(self, args, env=None, preexec=None):
        proc = subprocess.Popen(args, env=env or self.env, stdout=self.log, stderr=self.log, preexec_fn=preexec)
        self.procs.append(proc)
        self.compositor = proc

    def alive(self):
        check(self.compositor.poll() is None, "%s ended (see %s.log)" % (self.name, self.name))
        return True

    def socket(self):
        return os.path.join(self.runtime, "wayland-rulvane")

    def program_env(self):
        # A runtime folder of the program's own: sway's belongs to its user.
        runtime = tempfile.mkdtemp(prefix="program-runtime-", dir=self.scratch)
        env = dict(self.env, WAYLAND_DISPLAY=self.socket(), QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="1",
                   XDG_RUNTIME_DIR=runtime)
        env.pop("DISPLAY")  # natively on Wayland, never through Xwayland
        return env

    # Real input, through the compositor's window on the X server.
    def xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.x_env, capture_output=True)

    def key(self, *keys):
        self.xdotool("key", "--delay", "60", *keys)
        time.sleep(0.3)

    def click(self, x, y, count=1):
        self.xdotool("mousemove", x, y)
        time.sleep(0.2)
        self.xdotool("click", "--repeat", count, "--delay", "80", "1")
        time.sleep(0.3)

    def drag(self, start, end):
        self.xdotool("mousemove", *start)
        time.sleep(0.2)
        self.xdotool("mousedown", "1")
        time.sleep(0.2)
        for step in range(1, 6):
            self.xdotool("mousemove", start[0] + (end[0] - start[0]) * step // 5,
                         start[1] + (end[1] - start[1]) * step // 5)
            time.sleep(0.08)
        self.xdotool("mouseup", "1")
        time.sleep(0.5)
        self.park_pointer()

    def park_pointer(self):
        """The pointer in the screen's corner, out of every window."""
        self.xdotool("mousemove", OUTPUT[0] - 2, OUTPUT[1] - 2)
        time.sleep(0.2)

    # What the compositor shows. A look is a dump of the X screen, read
    # with numpy: on a loaded machine a splash's ten seconds have room for
    # many such looks, where ImageMagick's took seconds each.
    def grab(self):
        out = subprocess.run(["xwd", "-root", "-silent"], env=self.x_env, capture_output=True).stdout
        self.last = xwd_pixels(out)[:OUTPUT[1], :OUTPUT[0]]
        return self.last

    def close(self):
        # The last look, for a failure's logs: taken before the screen goes.
        if getattr(self, "last", None) is not None:
            self.save(self.last, "last")
        waiting.Desktop.close(self)

    def save(self, pixels, name):
        """A picture for the logs."""
        path = os.path.join(self.scratch, "%s-%s.png" % (self.name, name))
        subprocess.run(["convert", "-size", "%dx%d" % (pixels.shape[1], pixels.shape[0]), "-depth", "8", "rgb:-",
                        path], input=numpy.ascontiguousarray(pixels).tobytes(), capture_output=True)

    def windows(self):
        """Whatever differs from the empty screen, as boxes (the program's
        windows, with any frame the compositor gives them), once two looks
        in a row agree."""
        def look():
            # Not every compositor paints its background the same way twice.
            difference = numpy.abs(self.grab().astype(numpy.int16) - self.empty.astype(numpy.int16))
            grey = difference @ numpy.array([0.2126, 0.7152, 0.0722])
            return [b for b in components(grey > 0.12 * 255) if b[2] * b[3] > 4000]
        before = look()
        for _ in range(10):
            time.sleep(0.2)
            now = look()
            if now == before:
                return now
            before = now
        return now

    def title_bars(self):
        """The title bars that the program draws itself, as boxes."""
        colour = PLAIN_BAR if self.own_title_bars else HIGHLIGHT
        mask = numpy.all(self.grab() == colour, axis=2)
        return [b for b in components(mask) if b[2] > 200 and 12 <= b[3] <= 40]

    def pixels(self, box):
        """What the screen shows in a box."""
        x, y, w, h = box
        return self.grab()[y:y + h, x:x + w].copy()

    # What differs from one compositor to the next.
    def close_active(self):
        """Closes the active window as the compositor's own key does."""
        self.key("alt+F4")

    def try_to_maximise(self, main_bar):
        """Every way of this compositor's to maximise Main."""
        raise NotImplementedError


class Weston(Compositor):
    name = "weston"
    own_title_bars = True

    def start(self):
        ini = os.path.join(self.scratch, "weston.ini")
        with open(ini, "w") as out:
            out.write("[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n"
                      "background-color=0xff204060\n[input-method]\npath=\n")
        self.spawn(["weston", "--backend=x11-backend.so", "--use-pixman", "--width=%d" % OUTPUT[0], "--height=%d" % OUTPUT[1],
                    "--socket=wayland-rulvane", "--config=" + ini])

    def try_to_maximise(self, main_bar):
        x, y, w, h = main_bar
        self.click(x + w // 2, y + h // 2, count=2)  # a double click on the title bar
        self.park_pointer()


class Mutter(Compositor):
    name = "mutter"
    own_title_bars = True

    def start(self):
        self.procs.append(start_session_bus(self.env))
        env = dict(self.env, MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d" % OUTPUT)
        self.spawn(["mutter", "--nested", "--no-x11", "--wayland-display", "wayland-rulvane"], env=env)

    def try_to_maximise(self, main_bar):
        x, y, w, h = main_bar
        self.click(x + w // 2, y + h // 2, count=2)
        self.park_pointer()
        self.key("super+Up")  # GNOME's Maximize


class KWin(Compositor):
    name = "kwin"

    def start(self):
        self.procs.append(start_session_bus(self.env))
        # The packaged binary carries a file capability that a container
        # may refuse to run; KWin runs only from its own path, so a copy
        # without the capability stands in for it in a mount namespace.
        self.env["KWIN_COMPOSE"] = "Q"  # drawn by QPainter: no OpenGL on a software renderer
        copy = os.path.join(self.scratch, "kwin_wayland")
        shutil.copy("/usr/bin/kwin_wayland", copy)
        self.spawn(["unshare", "--mount", "sh", "-c",
                    'mount --bind "$0" /usr/bin/kwin_wayland && exec /usr/bin/kwin_wayland "$@"', copy,
                    "--x11-display", self.x_env["DISPLAY"], "--socket", "wayland-rulvane", "--no-lockscreen",
                    "--width", str(OUTPUT[0]), "--height", str(OUTPUT[1])])

    def try_to_maximise(self, main_bar):
        self.key("super+Prior")  # KWin's Maximize Window


class Sway(Compositor):
    name = "sway"
    USER = 65534  # sway refuses to run as root: nobody runs it

    def start(self):
        os.chown(self.runtime, self.USER, self.USER)
        config = os.path.join(self.scratch, "sway.config")
        with open(config, "w") as out:
            out.write("output * mode %dx%d bg #204060 solid_color\nbindsym Mod1+F4 kill\n"
                      "seat * hide_cursor 0\n" % OUTPUT)
        os.chmod(config, 0o644)
        env = dict(self.env, WLR_BACKENDS="x11", WLR_RENDERER="pixman", WLR_X11_OUTPUTS="1",
                   WAYLAND_DISPLAY="wayland-rulvane", HOME=self.runtime)

        def as_nobody():
            os.setgroups([])
            os.setgid(self.USER)
            os.setuid(self.USER)
        self.spawn(["sway", "-c", config], env=env, preexec=as_nobody)

    def socket(self):
        # sway names its socket itself.
        found = [n for n in os.listdir(self.runtime) if n.startswith("wayland-") and not n.endswith(".lock")]
        return os.path.join(self.runtime, found[0]) if found else os.path.join(self.runtime, "none")

    def tree(self):
        sockets = [n for n in os.listdir(self.runtime) if n.startswith("sway-ipc.")]
        out = subprocess.run(["swaymsg", "-s", os.path.join(self.runtime, sockets[0]), "-t", "get_tree", "-r"],
                             capture_output=True, text=True).stdout
        views = []

        def walk(node):
            if node.get("app_id") is not None or node.get("pid"):
                views.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(json.loads(out))
        return views

    def try_to_maximise(self, main_bar):
        pass  # sway has no maximised state: a fixed-size window floats


COMPOSITORS = {"sway": Sway, "kwin": KWin, "mutter": Mutter, "weston": Weston}


class Program(RunningProgram):
    def __init__(self, compositor, binary):
        self.c = compositor
        self.log_path = os.path.join(compositor.scratch, "rulvane-%d.log" % time.monotonic_ns())
        self.proc = subprocess.Popen([binary], env=compositor.program_env(),
                                     stdout=open(self.log_path, "w"), stderr=subprocess.STDOUT)
        self.log = ProtocolLog(self.log_path)

    def wait_shown(self, title, seconds=10):
        return wait_for(lambda: self.alive() and self.log.shown(title), seconds, "the %r window" % title)

    def wait_focus(self, title, seconds=8):
        wait_for(lambda: self.log.focused() == title, seconds,
                 lambda: "the keyboard focus on %r (it went to %s)" % (title, self.log.focus[-3:]))

    def alive(self):
        check(self.proc.poll() is None, "the program ended with status %s" % self.proc.poll())
        return True


    def check_quiet(self):
        """No protocol error, and nothing but the protocol log on standard error."""
        self.log.read()
        check(not self.log.errors, "protocol error: %s" % self.log.errors[:1])
        check(not self.log.messages, "the program wrote to standard error: %s" % self.log.messages[:3])



def bar_of_width(c, width, seconds=3):
    """The program's own title bar of a window of that width (border included)."""
    return wait_for(lambda: [b for b in c.title_bars() if abs(b[2] - (width - 2)) <= 1], seconds,
                    "a title bar %d pixels wide" % (width - 2))[0]


def splash_checks(c, program):
    splash = program.wait_shown(SPLASH)
    looks = []
    drawn = lambda: looks.append(c.windows()) or (len(looks[-1]) == 1 and looks[-1][0][2:] == SPLASH_SIZE)
    wait_for(drawn, 8, lambda: "the splash drawn at %dx%d with no title bar or frame (%s)"
             % (SPLASH_SIZE + (looks[-1] if looks else None,)))
    boxes = looks[-1]
    check(splash["app_id"] == APP_ID, "the splash's app id is %r" % splash["app_id"])
    check(not splash["decorated"], "the splash asks the compositor for a title bar")
    program.wait_focus(SPLASH)
    return boxes[0]


def main_checks(c, program):
    main = program.wait_shown(MAIN, 8)
    check(main["app_id"] == APP_ID, "Main's app id is %r, not the launcher's %r" % (main["app_id"], APP_ID))
    check(main["min"] and main["min"] == main["max"], "Main's size is not fixed: %s to %s" % (main["min"], main["max"]))
    program.wait_focus(MAIN)
    return main


def open_about(c, program, what):
    """Help, About by the keyboard: F10 opens Menu; Esc closes its popup and
    leaves the menu bar active, Right moves to Help and Down opens it. (With
    Right straight from one open popup to the next, KWin ends the new
    popup's grab at once.)"""
    def popup_on(key, what):
        popups = program.log.read() and program.log.popups
        c.key(key)
        wait_for(lambda: program.log.read() and program.log.popups > popups, 3, what)
        time.sleep(0.3)
    popup_on("F10", what)
    c.key("Escape", "Right")
    popup_on("Down", "Down to open the Help menu")
    c.key("Return")
    program.wait_shown(ABOUT, 3)


def run_keys_and_about(c, program):
    """Keys on the splash; Main, no maximise; About, its caption, and Main closed under it."""
    splash_checks(c, program)
    c.key("Left")
    time.sleep(0.8)
    check(program.log.shown(SPLASH), "an arrow key closed the splash")
    check(program.log.window(MAIN) is None, "an arrow key opened the main window")
    c.key("space")
    main = main_checks(c, program)
    check(not program.log.shown(SPLASH), "Space left the splash up")

    boxes = wait_for(lambda: c.windows(), 3, "Main on the screen")
    main_bar = bar_of_width(c, main["min"][0]) if c.own_title_bars else None
    c.try_to_maximise(main_bar)
    time.sleep(1.0)
    program.alive()
    check(main["maximise"] == 0 and program.log.window(MAIN)["maximise"] == 0, "Main asked to be maximised")
    after = c.windows()
    check(after == boxes, "a maximise changed Main: %s, then %s" % (boxes, after))
    if isinstance(c, Sway):
        view = [v for v in c.tree() if v.get("name") == MAIN][0]
        check(view["type"] == "floating_con", "sway tiles Main, so it can be resized")

    open_about(c, program, "F10 to open the menu")
    about = program.log.shown(ABOUT)
    check(about["parent"] == MAIN, "About is not a child of Main (its parent: %r)" % about["parent"])
    check(not about["decorated"], "About asks the compositor for a title bar")
    program.wait_focus(ABOUT)
    bar = bar_of_width(c, 384)
    c.key("Escape")
    wait_for(lambda: not program.log.shown(ABOUT), 3, "Esc to close About")
    program.wait_focus(MAIN)  # with no click
    open_about(c, program, "F10 to open the menu after About")
    program.wait_focus(ABOUT)

    # Its caption moves it: to a corner away from Main's middle and title bar.
    bar = bar_of_width(c, 384)
    x, y, w, h = bar
    to_bottom = not main_bar or main_bar[1] < OUTPUT[1] / 2
    target = (30 + 200, OUTPUT[1] - 270 + 10) if to_bottom else (30 + 200, 20)
    if main_bar and main_bar[0] + main_bar[2] / 2 < OUTPUT[0] / 2:
        target = (OUTPUT[0] - 420 + 200, target[1])
    c.drag((x + 40, y + h // 2), (target[0] - 160, target[1]))
    moved = bar_of_width(c, 384)
    check(abs(moved[0] - x) + abs(moved[1] - y) > 100, "dragging About's caption left it at %s (from %s)" % (moved[:2], bar[:2]))
    c.save(c.grab(), "about-moved")

    # Main closed while About is open: the program runs on, About stays.
    if c.own_title_bars:
        mx, my, mw, mh = bar_of_width(c, main["min"][0])
        c.click(mx + mw - 10, my + mh // 2)  # Main's close button
    else:
        c.click(OUTPUT[0] // 2, 40 + OUTPUT[1] // 2 - 200)  # Main, centred by these compositors
        program.wait_focus(MAIN)
        c.close_active()
    wait_for(lambda: not program.log.shown(MAIN), 3, "Main to close")
    time.sleep(1.0)
    program.alive()
    check(program.log.shown(ABOUT), "About closed with Main")
    bar_of_width(c, 384)
    program.wait_focus(ABOUT)
    c.key("Return")
    program.ends_with(0, 5, "Enter on About, with Main closed")
    program.check_quiet()


def run_click_and_quit(c, program):
    """A click on the splash, then Ctrl+Q."""
    x, y, w, h = splash_checks(c, program)
    started = time.monotonic()
    c.click(x + w // 2, y + h // 2)
    c.park_pointer()
    main_checks(c, program)
    check(time.monotonic() - started < 3, "the main window took %.1f s after the click" % (time.monotonic() - started))
    check(not program.log.shown(SPLASH), "the click left the splash up")
    c.key("ctrl+q")
    program.ends_with(0, 5, "Ctrl+Q")
    program.check_quiet()


def run_minimise(c, program):
    """Main minimised by its title bar's button or the compositor's key."""
    splash_checks(c, program)
    c.key("Return")
    main = main_checks(c, program)
    wait_for(lambda: c.windows(), 3, "Main on the screen")
    if c.own_title_bars:
        x, y, w, h = bar_of_width(c, main["min"][0])
        c.click(x + w - 10 - h, y + h // 2)  # the button left of close
        c.park_pointer()
        wait_for(lambda: program.log.window(MAIN)["minimise"] > 0, 3, "Main to ask to be minimised")
    elif isinstance(c, KWin):
        c.key("super+Next")  # KWin's Minimize Window
    else:
        return  # sway has no minimised state
    wait_for(lambda: not c.windows(), 3, "Main to leave the screen when minimised")
    program.alive()
    program.check_quiet()


def differing_pixels(a, b):
    return int(numpy.any(a != b, axis=2).sum())


def run_message_box(c, program):
    """The error message: a fixed size and no maximise; the program's own title bar and Main's inactive where it draws them."""
    splash_checks(c, program)
    c.key("space")
    main = main_checks(c, program)
    c.key("shift+Tab")  # Switch To Expert Mode
    c.key("space")
    time.sleep(0.5)
    c.key("ctrl+a")
    c.xdotool("type", "x")
    c.key("Tab", "Tab", "Tab")  # Roll
    if not c.own_title_bars:
        # The compositor draws the message's title bar, from its size alone.
        c.key("space")
        message = program.wait_shown(SPLASH, 3)
        check(message["decorated"], "the message asks the compositor for no title bar")
        check(message["min"] and message["min"] == message["max"], "the message's size is not fixed")
        program.wait_focus(SPLASH)
        c.key("Return")
        wait_for(lambda: not program.log.shown(SPLASH), 3, "OK to close the message")
        program.wait_focus(MAIN)
        program.check_quiet()
        return
    main_bar = bar_of_width(c, main["min"][0])
    active = c.pixels(main_bar)
    for closing in ("its close button", "OK"):
        before = c.windows()
        c.key("space")
        message = program.wait_shown(SPLASH, 3)  # titled as the program, as the splash was
        check(not message["decorated"], "the message asks the compositor for a title bar")
        check(message["min"] and message["min"] == message["max"], "the message's size is not fixed")
        program.wait_focus(SPLASH)
        bar = bar_of_width(c, message["min"][0])
        # Main, no longer active, says so in its title bar.
        inactive = c.pixels(main_bar)
        check(differing_pixels(active, inactive) > 20, "Main's title bar looks the same inactive as active")
        shown = c.windows()
        c.try_to_maximise(bar)
        time.sleep(1.0)
        program.alive()
        check(program.log.window(SPLASH)["maximise"] == 0, "the message asked to be maximised")
        check(c.windows() == shown, "a maximise changed the message: %s, then %s" % (shown, c.windows()))
        if closing == "OK":
            c.key("Return")
        else:
            x, y, w, h = bar
            c.click(x + w - 10, y + h // 2)
            c.park_pointer()
        wait_for(lambda: not program.log.shown(SPLASH), 3, "%s to close the message" % closing)
        program.wait_focus(MAIN)
        wait_for(lambda: c.windows() == before, 3, "the message to leave the screen")
        # The dice box has the focus, its text selected: Roll is three Tabs on.
        c.key("Tab", "Tab", "Tab")
    program.alive()
    program.check_quiet()


def main():
    binary = os.path.abspath(sys.argv[1])
    runs = (run_keys_and_about, run_click_and_quit, run_minimise, run_message_box)
    return run_on_each(sys.argv[2:] or list(COMPOSITORS), runs, lambda name, scratch: COMPOSITORS[name](scratch),
                       lambda c: Program(c, binary), "rulvane-wayland-")


if __name__ == "__main__":
    sys.exit(main())
