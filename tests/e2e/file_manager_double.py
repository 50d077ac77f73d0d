#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Stands in for the desktop's file manager on a session bus of the test's own: takes the name
# org.freedesktop.FileManager1 and writes each ShowItems call's arguments to the file given, one
# line per URI and then the startup id, so the end-to-end test can check what the program asked.
# Usage: file_manager_double.py OUTPUT-FILE
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

INTERFACE = "org.freedesktop.FileManager1"


class FileManager(dbus.service.Object):
    def __init__(self, bus, output):
        super().__init__(bus, "/org/freedesktop/FileManager1")
        self.output = output

    @dbus.service.method(INTERFACE, in_signature="ass", out_signature="")
    def ShowItems(self, uris, startup_id):
        with open(self.output, "a", encoding="utf-8") as out:
            for uri in uris:
                out.write("uri " + str(uri) + "\n")
            out.write("startup-id " + str(startup_id) + "\n")

    @dbus.service.method(INTERFACE, in_signature="ass", out_signature="")
    def ShowFolders(self, uris, startup_id):
        pass


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(INTERFACE, bus, do_not_queue=True)
    manager = FileManager(bus, sys.argv[1])
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name, manager


if __name__ == "__main__":
    main()
