#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a 1024x600 screen and acting on a result as on any file of the desktop: the
# window fits the screen with every control on it; a result's context menu copies its path and
# asks the file manager (a stand-in on a session bus of the test's own) to show it; a result
# dragged to another program arrives as a file URI with the name's bytes percent-encoded; and
# "Clear Results" works by a click.
# Usage: test_window_and_results.sh PATH-TO-VANTOREL DRAG-SOURCE CLOSE-REQUEST DROP-TARGET
E2E_SCREEN=1024x600x24
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
drop_target=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)
passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
flunk() {
    echo "FAIL: $1"; failed=$((failed + 1))
    echo "  the program said:"; sed 's/^/    /' "$E2E_TMP/program.log" 2>/dev/null | tail -n 20
}
expect_same() { if [ "$2" == "$3" ]; then pass "$1"; else flunk "$1"; echo "  expected: $2"; echo "  actual:   $3"; fi; }

# The window's controls stand where its layout puts them at its present size: the design's
# twips mapped as the window maps them (the lists take the height; all stretch across).
layout() {
    /usr/bin/python3 - "$WIN_W" "$WIN_H" "$@" <<'PY'
import math, sys
w, h, left, top, width, height = (int(v) for v in sys.argv[1:7])
other = 711 - 242
w = max(w, 536); h = max(h, math.ceil(2 * 56 + other * 0.85))
ws = (w - 16) / 520; lh = max(56, 121 + (h - 711) / 2); os_ = min(1, (h - 2 * lh) / other)
def x(t):
    d = t / 15
    return d if d <= 8 else 8 + (d - 8) * ws
def y(t):
    bands = [0, 120, 1935, 6705, 8520, 10**9]
    at = 0.0
    for i in range(5):
        upto = min(t, bands[i + 1])
        if upto <= bands[i]:
            break
        part = (upto - bands[i]) / 15
        at += part / 121 * lh if i in (1, 3) else part * os_
    return at
print(round(x(left)), round(y(top)), round(x(left + width)), round(y(top + height)))
PY
}
window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW")"
    WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
}
# The desktop.sh helpers click controls by their design places; here those follow the size.
click_twips() {
    local l t r b
    read -r l t r b < <(layout "$@")
    xdotool mousemove --sync $((WIN_X + (l + r) / 2)) $((WIN_Y + (t + b) / 2))
    hold_click
    wait_idle
}
# A press of the right button on the first result, held as a hand holds it.
right_click_first_result() {
    local l t r b
    read -r l t r b < <(layout 120 6705 7800 1815)
    xdotool mousemove --sync $((WIN_X + l + 60)) $((WIN_Y + t + 32))
    xdotool mousedown 3; sleep 0.12; xdotool mouseup 3
    wait_idle
}
choose_menu_entry() { # the entry's place in the menu, from 1
    for _ in $(seq "$1"); do hold_key Down; done
    hold_key Return
}

start_display
# A session bus of our own, with the stand-in file manager on it.
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
    { read -r address; read -r pid; echo "DBUS_SESSION_BUS_ADDRESS='$address' bus_pid=$pid"; })"
export DBUS_SESSION_BUS_ADDRESS
E2E_PIDS+=("$bus_pid")
/usr/bin/python3 "$here/file_manager_double.py" "$E2E_TMP/shown.txt" >"$E2E_TMP/fm.log" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 100); do grep -q ready "$E2E_TMP/fm.log" 2>/dev/null && break; sleep 0.1; done
grep -q ready "$E2E_TMP/fm.log" || fail "the stand-in file manager did not start: $(cat "$E2E_TMP/fm.log")"

data="$E2E_TMP/data"
mkdir -p "$data"
lacking="$data/"$'caf\xe9 #1.txt'
printf 'nothing here\n' > "$lacking"
printf 'a needle here\n' > "$data/has.txt"
lacking_uri="file://$(/usr/bin/python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1].encode("utf-8", "surrogateescape"), safe="/"))' "$lacking")"

start_program "$program" "$lacking" "$data/has.txt"
window_geometry

# 1. The window fits the screen, every control inside it.
if [ "$WIN_X" -ge 0 ] && [ "$WIN_Y" -ge 0 ] && [ $((WIN_X + WIN_W)) -le 1024 ] &&
   [ $((WIN_Y + WIN_H)) -le 600 ] && [ "$WIN_H" -lt 711 ]; then
    pass "the window is made to fit a 1024x600 screen (${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y)"
else
    flunk "the window is made to fit a 1024x600 screen (${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y)"
fi
outside=""
for control in "120 120 7800 1815" "120 6705 7800 1815" "4080 3550 3840 405" \
               "120 9120 3840 405" "4080 9120 3840 405" "120 9630 7800 405" "120 10140 7800 405"; do
    read -r l t r b < <(layout $control)
    [ $((WIN_Y + b)) -le 600 ] && [ $((WIN_X + r)) -le 1024 ] || outside="$outside [$control]"
done
[ -z "$outside" ] && pass "both lists, the buttons and the bar are on the screen" ||
    flunk "controls below or beside the screen:$outside"

set_phrase "needle"
search_and_wait

# 2. "Copy Path" from the context menu.
right_click_first_result
choose_menu_entry 3
copied=$(xclip -o -selection clipboard 2>/dev/null | od -An -tx1 | tr -d ' \n')
expected=$(printf '%s' "$data/caf"$'\xef\xbf\xbd'" #1.txt" | od -An -tx1 | tr -d ' \n')
expect_same "Copy Path puts the result's path on the clipboard" "$expected" "$copied"

# 3. "Show in Folder" asks the file manager over the session bus.
right_click_first_result
choose_menu_entry 2
for _ in $(seq 100); do [ -s "$E2E_TMP/shown.txt" ] && break; sleep 0.1; done
expect_same "Show in Folder calls ShowItems with the file's URI" \
    "uri $lacking_uri|startup-id " "$(paste -sd'|' "$E2E_TMP/shown.txt" 2>/dev/null)"

# 4. A result dragged to another program.
"$drop_target" >"$E2E_TMP/dropped.txt" 2>"$E2E_TMP/drop_target.log" &
E2E_PIDS+=($!)
target=$(wait_windows "^Drop Target$" 1 | head -n1)
eval "$(xdotool getwindowgeometry --shell "$target")"
read -r l t r b < <(layout 120 6705 7800 1815)
xdotool mousemove --sync $((WIN_X + l + 60)) $((WIN_Y + t + 32))
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((WIN_X + l + 60 + (X + 100 - WIN_X - l - 60) * step / 8)) \
        $((WIN_Y + t + 32 + (Y + 60 - WIN_Y - t - 32) * step / 8))
    sleep 0.05
done
sleep 0.12
xdotool mouseup 1
for _ in $(seq 100); do [ -s "$E2E_TMP/dropped.txt" ] && break; sleep 0.1; done
expect_same "a dragged result arrives as its file URI" \
    "uri-list $lacking_uri\\r\\n" "$(grep '^uri-list ' "$E2E_TMP/dropped.txt" 2>/dev/null)"

# 5. "Clear Results" by a click: a save afterwards writes no line.
save_results_to "$E2E_TMP/before.txt"
click_twips 120 9630 7800 405
save_results_to "$E2E_TMP/after.txt"
if [ -s "$E2E_TMP/before.txt" ] && [ -e "$E2E_TMP/after.txt" ] && [ ! -s "$E2E_TMP/after.txt" ]; then
    pass "Clear Results works by a click on the small screen"
else
    flunk "Clear Results works by a click on the small screen"
fi
# The saved results end their lines with LF alone.
expect_same "saved results end with LF" "$(printf '%s\n' "$lacking" | od -An -tx1)" \
    "$(od -An -tx1 "$E2E_TMP/before.txt")"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
