#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the start-up puts its report and the window on a screen lower than the window: a hand
# pointer file that is no picture brings its report in the middle of the screen, and the window
# that follows keeps its title bar on the screen (its top at the screen's top), centred across.
# Usage: test_start_up_place.sh PATH-TO-VANTOREL
E2E_SCREEN=1024x600x24
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
passed=0
failed=0
check() {
    if [ "$2" -le "$3" ]; then echo "PASS: $1"; passed=$((passed + 1))
    else echo "FAIL: $1 (off by $2 pixels)"; failed=$((failed + 1)); fi
}
distance() { local d=$(( $1 - $2 )); echo "${d#-}"; }

start_display

# The program with the files it reads beside itself, and a hand pointer file that is no picture.
folder="$E2E_TMP/program"
mkdir -p "$folder"
cp -r "$program" "$(dirname "$program")/x" "$(dirname "$program")/Samples" \
    "$(dirname "$program")/drag.ico" "$folder/"
printf 'this is not a cursor\n' > "$folder/HAND-M.CUR"

export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM
E2E_LOGS+=("$E2E_TMP/program.log")           # shown on a failure
wait_display
"$folder/$(basename "$program")" >"$E2E_TMP/program.log" 2>&1 &
E2E_PIDS+=($!)

report=$(wait_windows "^Application Error$" 1 | head -n1)
wait_idle
eval "$(xdotool getwindowgeometry --shell "$report")"
check "the start-up report stands in the middle of the screen" \
    $(( $(distance $((X + WIDTH / 2)) 512) + $(distance $((Y + HEIGHT / 2)) 300) )) 4
focus_window "$report"
hold_key Return
wait_window_gone "$report"

MAIN_WINDOW=$(wait_windows "^Vantorel$" 1 | head -n1)
wait_idle
eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW")"
check "the window too high for the screen stands at its top" "$(distance "$Y" 0)" 0
check "the window stands in the middle across" "$(distance $((X + WIDTH / 2)) 512)" 4

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
