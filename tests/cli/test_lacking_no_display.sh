#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The search on the command line needs no display and loads no GUI library: none is named in the
# program or pulled in by the libraries it names, and it searches with no display in reach.
# `vantorel --lacking` hands over to it before anything of the window starts.
# Usage: test_lacking_no_display.sh VANTOREL-LACKING VANTOREL
set -euo pipefail
program=$(realpath "$1")
window_program=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

gui='libQt6(Gui|Widgets|OpenGL|XcbQpa|WaylandClient)|libX11|libxcb|libwayland|libEGL|libGL'
needed=$(readelf -d "$program" | grep NEEDED || true)
if grep -Eq "$gui" <<<"$needed"; then
    echo "FAIL: the program names a GUI library:"; grep -E "$gui" <<<"$needed"; failed=1
fi
loaded=$(ldd "$program")
if grep -Eq "$gui" <<<"$loaded"; then
    echo "FAIL: a GUI library is loaded with it:"; grep -E "$gui" <<<"$loaded"; failed=1
fi

printf 'a phrase\n' >"$work/has.txt"
printf 'nothing\n' >"$work/lacks.txt"
# search COMMAND...: searches the two files with no display in reach.
search() {
    local status=0 out
    out=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR \
              "$@" has.txt lacks.txt 2>"$work/err") || status=$?
    if [ "$out" != "lacks.txt" ] || [ "$status" -ne 0 ] || [ -s "$work/err" ]; then
        echo "FAIL: $* without a display: status $status, output '$out', errors:"
        cat "$work/err"
        failed=1
    fi
}
search "$program" phrase
search "$window_program" --lacking phrase
[ "$failed" -eq 0 ] && echo "PASS: no GUI library, no display needed"
exit "$failed"
