#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""Runs a command on a GNOME desktop that prefers dark, as a program in a
sandbox (Flatpak, Snap) meets it: the desktop portal's settings answer
color-scheme 1 (prefer dark), and the toolkit reads them through its
xdgdesktopportal platform theme, which it takes by itself in a sandbox.
Outside one, GNOME's own and GTK's themes do not read that preference
(on Debian 13 a Qt program stays light there). To be run inside a session
bus of its own:

    dbus-run-session -- dark_desktop.py COMMAND...
"""
import os
import subprocess
import sys

from gi.repository import Gio, GLib

SETTINGS = """<node><interface name="org.freedesktop.portal.Settings">
  <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="v" direction="out"/></method>
  <method name="ReadOne"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="v" direction="out"/></method>
  <method name="ReadAll"><arg type="as" direction="in"/><arg type="a{sa{sv}}" direction="out"/></method>
  <property name="version" type="u" access="read"/>
</interface></node>"""
PREFER_DARK = GLib.Variant("u", 1)


def answer(connection, sender, path, interface, method, parameters, invocation):
    if method == "ReadAll":
        invocation.return_value(GLib.Variant("(a{sa{sv}})",
                                             ({"org.freedesktop.appearance": {"color-scheme": PREFER_DARK}},)))
        return
    namespace, key = parameters.unpack()
    if (namespace, key) != ("org.freedesktop.appearance", "color-scheme"):
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "no such setting")
    elif method == "Read":
        # The old call wraps the value once more.
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", PREFER_DARK),)))
    else:
        invocation.return_value(GLib.Variant("(v)", (PREFER_DARK,)))


def main():
    loop = GLib.MainLoop()
    interface = Gio.DBusNodeInfo.new_for_xml(SETTINGS).interfaces[0]
    owned = []

    def acquired(connection, name):
        connection.register_object("/org/freedesktop/portal/desktop", interface, answer,
                                   lambda *args: GLib.Variant("u", 2), None)
        owned.append(name)
        loop.quit()

    def lost(connection, name):
        loop.quit()

    Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                     None, acquired, lost)
    loop.run()
    if not owned:
        sys.exit("dark desktop: could not own the portal's name on the session bus")

    env = dict(os.environ, XDG_CURRENT_DESKTOP="GNOME", QT_QPA_PLATFORMTHEME="xdgdesktopportal",
               RULVANE_DARK_DESKTOP="1")
    command = subprocess.Popen(sys.argv[1:], env=env)
    # The portal answers while the command runs; GLib reaps it.
    ended = []

    def done(pid, status):
        ended.append(os.waitstatus_to_exitcode(status))
        loop.quit()

    GLib.child_watch_add(GLib.PRIORITY_DEFAULT, command.pid, done)
    loop.run()
    code = ended[0]
    sys.exit(code if code >= 0 else 128 - code)


if __name__ == "__main__":
    main()
