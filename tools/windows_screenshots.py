#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""Pictures of the Windows program for the documents, under Wine as the
Wine leg runs it (openbox draws the title bars): one sheet a look, with the
splash, Main after a preset, Main in expert mode after a roll, the message
for a box that holds no number, and About. The looks: 100%, 150% and 200%,
and dark mode on Windows 10 and on Windows 11.

    windows_screenshots.py BUILD_DIR OUT   (BUILD_DIR is build-windows, with
                                            packages/; writes OUT/windows-*.png)
"""

import glob
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))
import windows_test  # noqa: E402
from windows_test import AT, Desktop, Program, open_about_by_keys  # noqa: E402
from waiting import MAIN_TITLE, wait_for  # noqa: E402

LOOKS = [
    ("windows-100", 96, False, "win10"),
    ("windows-150", 144, False, "win10"),
    ("windows-200", 192, False, "win10"),
    ("windows-10-dark", 96, True, "win10"),
    ("windows-11-dark", 96, True, "win11"),
]


def grab(d, window, path):
    x, y, w, h = d.frame_rect(window)
    d.run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", path)
    return path


def pictures(d, program, scratch):
    shots = []
    splash = program.splash()
    time.sleep(1)
    shots.append(grab(d, splash, os.path.join(scratch, "1-splash.png")))
    d.key("Return")
    main = wait_for(lambda: d.window_named(None, MAIN_TITLE), 10, "the main window")
    time.sleep(1)
    d.click(*d.client_point(main, AT["threedsix"]))
    time.sleep(0.5)
    shots.append(grab(d, main, os.path.join(scratch, "2-simple.png")))
    d.click(*d.client_point(main, AT["SwitchToExpert"]))
    time.sleep(0.5)
    d.click(*d.client_point(main, AT["NumOfDice"]))
    for text in ("20", "100", "+15"):
        d.key("ctrl+a")
        d.run("xdotool", "type", text)
        d.key("Tab")
    d.key("space")
    time.sleep(0.5)
    shots.append(grab(d, main, os.path.join(scratch, "3-expert.png")))
    d.click(*d.client_point(main, AT["NumOfDice"]))
    d.key("ctrl+a")
    d.run("xdotool", "type", "twenty")
    d.click(*d.client_point(main, AT["Roll"]))
    message = wait_for(lambda: d.window_named(None, "Rulvane"), 5, "the message")
    time.sleep(0.5)
    shots.append(grab(d, message, os.path.join(scratch, "4-message.png")))
    d.key("Return")
    time.sleep(0.5)
    about = open_about_by_keys(d)
    time.sleep(0.5)
    shots.append(grab(d, about, os.path.join(scratch, "5-about.png")))
    d.key("ctrl+q")
    return shots


def main():
    build, out = (os.path.abspath(a) for a in sys.argv[1:3])
    scratch = tempfile.mkdtemp(prefix="rulvane-windows-screenshots-")
    archive = glob.glob(os.path.join(build, "packages", "Rulvane-*-win64.zip"))[0]
    folder = windows_test.unpack(archive, scratch)
    windows_test.build_helper(scratch)
    prefix = os.path.join(scratch, "prefix")
    for name, dpi, dark, version in LOOKS:
        look = os.path.join(scratch, name)
        os.makedirs(look)
        d = Desktop(look, prefix, dpi, dark, version)
        program = Program(d, folder)
        try:
            shots = pictures(d, program, look)
        finally:
            program.stop()
            d.close()
        # Side by side on the desktop's ground, each at its own size.
        subprocess.run(["convert", "-background", "#3b6ea5"] + shots
                       + ["-bordercolor", "#3b6ea5", "-border", "12", "-gravity", "center", "+append",
                          "-strip", os.path.join(out, name + ".png")], check=True)
        print("windows_screenshots: %s.png" % name, flush=True)


if __name__ == "__main__":
    main()
