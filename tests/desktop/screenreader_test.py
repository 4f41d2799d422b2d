#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""The program as a screen reader meets it: a real AT-SPI client on the
accessibility bus reads the running program, presses its buttons and types
into its boxes, and hears the names of the results change.

Run inside a session bus:  dbus-run-session -- screenreader_test.py BUILD_DIR
Also runs tst_accessibility with the bus up, so that its update checks run.
"""

import glob
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from glyphs import contrast, screen_area
from waiting import MAIN_TITLE, Failure, check, wait_for

SIDES = (4, 6, 8, 10, 12, 20, 100)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Rulvane":
            return app
    return None


def window(app, title):
    for win in app:
        if win is not None and win.name == title:
            return win
    return None


def named(win, role, name):
    for node in descendants(win):
        if node.getRole() == role and node.name == name:
            return node
    return None


def result_names(win):
    return [n.name for n in descendants(win) if n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("Result: ")]


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            return action.doAction(i)
    return action.doAction(0)


def name_changes_while(do):
    """The accessible names announced while do() runs, as a reader hears them."""
    heard = []

    def listen(event):
        heard.append(event.source.name)

    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")

    def act():
        do()
        GLib.timeout_add(1500, lambda: pyatspi.Registry.stop() or False)
        return False

    GLib.idle_add(act)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listen, "object:property-change:accessible-name")
    return heard


def registry_up():
    try:
        pyatspi.Registry.getDesktop(0).childCount
        return True
    except Exception:
        return False


def wheel_over_another_box(boxes):
    """A real wheel, from the X server, over the box the user is not in:
    it changes neither that box nor where the keys go."""
    edits = [next(n for n in descendants(box) if n.getRole() == pyatspi.ROLE_TEXT) for box in boxes]
    text = lambda edit: edit.queryText().getText(0, -1)

    def centre(node):
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return str(extents.x + extents.width // 2), str(extents.y + extents.height // 2)

    dice, sides = edits[0], edits[1]
    subprocess.run(["xdotool", "mousemove", *centre(sides), "click", "1"], check=True)
    wait_for(lambda: sides.getState().contains(pyatspi.STATE_FOCUSED), 3, "a click to put the keys in How Many Sides?")
    subprocess.run(["xdotool", "key", "ctrl+a", "type", "6"], check=True)
    wait_for(lambda: text(sides) == "6", 3, "How Many Sides? to read 6")
    subprocess.run(["xdotool", "mousemove", *centre(dice)], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "click", "5"], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "type", "9"], check=True)
    wait_for(lambda: text(sides) == "69", 3,
             lambda: "the 9 typed after the wheel to land in How Many Sides? (it reads %r, How Many Dice? %r)"
             % (text(sides), text(dice)))
    check(text(dice) == "3", "the wheel over How Many Dice? changed it to %r" % text(dice))
    check(not dice.getState().contains(pyatspi.STATE_FOCUSED), "the wheel gave How Many Dice? the keys")


def box_edges(box):
    """A box as drawn on the screen: the weakest, over its four sides, of
    the strongest contrast with the window two pixels deep; and those
    pixels, to tell a focused box from one without the focus."""
    e = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    area = screen_area(e.x - 3, e.y, e.width + 3, e.height)
    ground = area[e.height // 2][0]
    w, h = e.width, e.height
    sides = [[area[0][3 + w // 2], area[1][3 + w // 2]], [area[h - 1][3 + w // 2], area[h - 2][3 + w // 2]],
             [area[h // 2][3], area[h // 2][4]], [area[h // 2][2 + w], area[h // 2][1 + w]]]
    weakest = min(max(contrast(p, ground) for p in side) for side in sides)
    return weakest, sides


def frames_and_focus_show(style, boxes):
    """Each box's edge stands out from the window, and the box with the keys
    looks otherwise than one without them (the wheel check left the keys in
    How Many Sides?)."""
    plain, unfocused = box_edges(boxes[0])
    focused, with_focus = box_edges(boxes[1])
    what = "under %s, the boxes' edges are %.2f:1 and %.2f:1 with the focus" % (style, plain, focused)
    check(plain >= 1.5 and focused >= 1.5, what)
    check(with_focus != unfocused, what + ", and the focus does not show")


def styles():
    """The styles the program runs under here: its own choice, and each
    desktop style that is installed."""
    return [None] + [name for name, plugin in (("Breeze", "breeze6.so"), ("Adwaita", "adwaita.so"))
                     if glob.glob("/usr/lib/*/qt6/plugins/styles/" + plugin)]


def read_the_program(build, style):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([os.path.join(build, "rulvane")] + (["-style", style] if style else []), env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = wait_for(application, 10, "the program on the accessibility bus")
        wait_for(lambda: app.childCount > 0, 5, "the splash")
        subprocess.run(["xdotool", "key", "space"], check=True)
        main = wait_for(lambda: window(app, MAIN_TITLE), 5, "the main window on the bus")

        # Every preset reads as its roll.
        for count in range(1, 6):
            for sides in SIDES:
                name = "Roll %d %s of %d sides" % (count, "die" if count == 1 else "dice", sides)
                check(named(main, pyatspi.ROLE_PUSH_BUTTON, name), "no button reads \"%s\"" % name)

        # A press through the Action interface rolls, and the reader hears it.
        heard = name_changes_while(lambda: press(named(main, pyatspi.ROLE_PUSH_BUTTON, "Roll 2 dice of 6 sides")))
        spoken = [n for n in heard if n.startswith("Result: ")]
        check(spoken and re.fullmatch(r"Result: (\d+) from 2d6", spoken[-1]), "heard %s after 2d6" % heard)
        check(2 <= int(spoken[-1].split()[1]) <= 12, "2d6 gave %s" % spoken[-1])
        check(spoken[-1] in result_names(main), "the simple result does not read %s" % spoken[-1])

        # The expert boxes take text, Roll rolls with it.
        press(named(main, pyatspi.ROLE_PUSH_BUTTON, "Switch To Expert Mode"))
        # The boxes are reported shown one by one: wait for all three. The
        # panel comes back as new objects, and the old ones may go while
        # they are read: then read again.
        def showing_boxes():
            try:
                boxes = [n for n in descendants(main) if n.getRole() == pyatspi.ROLE_COMBO_BOX
                         and n.getState().contains(pyatspi.STATE_SHOWING)]
            except GLib.GError:
                return None
            return boxes if len(boxes) == 3 else None
        boxes = wait_for(showing_boxes, 3, "the three expert boxes to show")
        for box, text in zip(boxes, ("3", "6", "+2")):
            edit = next((n for n in descendants(box) if n.getRole() == pyatspi.ROLE_TEXT), box)
            check(edit.queryEditableText().setTextContents(text), "a box did not take \"%s\"" % text)
        heard = name_changes_while(lambda: press(named(main, pyatspi.ROLE_PUSH_BUTTON, "Roll")))
        spoken = [n for n in heard if n.startswith("Result: ")]
        check(spoken and re.fullmatch(r"Result: (\d+) from 3d6, Modifier: \+2", spoken[-1]),
              "heard %s after 3d6+2" % heard)
        check(5 <= int(spoken[-1].split()[1]) <= 20, "3d6+2 gave %s" % spoken[-1])
        check("Asked for: 3d6, Modifier: +2" in [n.name for n in descendants(main)], "the echo does not read back")
        wheel_over_another_box(boxes)
        frames_and_focus_show(style or "the program's own style", boxes)
    finally:
        program.kill()
        program.wait()


def main():
    build = os.path.abspath(sys.argv[1])
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = ":" + xvfb.stdout.readline().decode().strip()
    subprocess.run(["dbus-update-activation-environment", "DISPLAY"], check=False)
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    failures = []
    try:
        # The program looks for the accessibility bus once, as it starts:
        # the bus and its registry must be up by then.
        wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True, text=True).stdout.count("unix:"), 10,
            "the accessibility bus")
        wait_for(registry_up, 10, "the accessibility registry")
        for style in styles():
            under = " under %s" % style if style else ""
            try:
                read_the_program(build, style)
                print("PASS screen reader%s: presets, presses, typing, spoken results, a wheel over another box, "
                      "the boxes' frames and focus" % under)
            except Failure as failure:
                failures.append(str(failure))
                print("FAIL screen reader%s: %s" % (under, failure))
        # The accessibility test, with a bridge up: its update checks run.
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   RULVANE_SCREEN_READER="1")
        test = subprocess.run([os.path.join(build, "tests", "tst_accessibility")], env=env,
                              capture_output=True, text=True)
        if test.returncode != 0:
            failures.append("tst_accessibility with the bus up")
            print(test.stdout[-3000:])
        print("%s tst_accessibility with the bus up" % ("PASS" if test.returncode == 0 else "FAIL"))
    finally:
        bus.terminate()
        xvfb.terminate()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
