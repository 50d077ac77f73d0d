// SPDX-License-Identifier: GPL-3.0-or-later
// The least a program built on Qt Core pays from exec to exit: it loads the library (and ICU and
// GLib behind it) and does nothing else. The command line's start-up is timed against it.
#include <QtGlobal>

int main() {
    // A call into the library keeps the linker from dropping it.
    return qVersion()[0] == '\0' ? 1 : 0;
}
