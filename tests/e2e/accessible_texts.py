#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints what a screen reader reads of a running program: one line per object of its
# accessibility tree (AT-SPI, on the session's accessibility bus), its role and its name, with
# the window it lies in: "WINDOW<TAB>ROLE<TAB>NAME". Names with line breaks show them as \r, \n.
# Usage: accessible_texts.py APPLICATION-NAME
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"


def a11y_bus():
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    address = launcher.GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(str(address))


def name_of(bus, ref):
    obj = bus.get_object(ref[0], ref[1], introspect=False)
    return str(obj.Get(ACCESSIBLE, "Name", dbus_interface="org.freedesktop.DBus.Properties"))


def walk(bus, ref, window, out, depth=0):
    obj = bus.get_object(ref[0], ref[1], introspect=False)
    role = str(obj.GetRoleName(dbus_interface=ACCESSIBLE))
    name = name_of(bus, ref)
    if depth == 1:
        window = name
    shown = name.replace("\r", "\\r").replace("\n", "\\n")
    out.append(f"{window}\t{role}\t{shown}")
    if depth > 40:
        return
    for child in obj.GetChildren(dbus_interface=ACCESSIBLE):
        walk(bus, (str(child[0]), str(child[1])), window, out, depth + 1)


def main():
    wanted = sys.argv[1]
    bus = a11y_bus()
    root = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                          introspect=False)
    out = []
    for app in root.GetChildren(dbus_interface=ACCESSIBLE):
        ref = (str(app[0]), str(app[1]))
        try:
            if name_of(bus, ref) == wanted:
                walk(bus, ref, "", out)
        except dbus.exceptions.DBusException:
            continue  # an application that went away meanwhile
    if not out:
        sys.exit(f"no application named {wanted!r} on the accessibility bus")
    print("\n".join(out))


main()
