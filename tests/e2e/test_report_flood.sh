#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A search over 2,000 files that do not exist brings one error report per file. The user must
# not be trapped answering them all: closing the main window while a report is up ends the
# program, and a click on "Stop" while a report is up ends the run once that report is answered.
# Usage: test_report_flood.sh PATH-TO-VANTOREL PATH-TO-DRAG-SOURCE PATH-TO-CLOSE-REQUEST
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
close_request=$(realpath "$3")
passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
flunk() { echo "FAIL: $1"; failed=$((failed + 1)); }

start_display

for i in $(seq 2000); do printf '%s/missing/file-%04d.txt\r\n' "$E2E_TMP" "$i"; done \
    > "$E2E_TMP/flood.txt"

start_flood() {
    start_program "$program"
    click_load_list
    answer_message_box Return                   # "File should look like: ..."
    answer_file_dialog "^Add File" "$E2E_TMP/flood.txt"
    set_phrase "Needle"
    click_start
}

# The next box over the main window: a report or the "Done." message; prints "id caption".
next_box() {
    local id caption
    for _ in $(seq 300); do
        for caption in "Application Error" "Vantorel"; do
            for id in $(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null || true); do
                [ "$id" != "$MAIN_WINDOW" ] && { echo "$id $caption"; return 0; }
            done
        done
        sleep 0.1
    done
    fail "no box appeared"
}

# 1. Closing the main window, as its close button does, while a report is up.
start_flood
pid=${E2E_PIDS[-1]}
answer_message_box Return "Application Error"
wait_message_box "Application Error" >/dev/null
"$close_request" "$MAIN_WINDOW"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    flunk "closing the window during a report ends the program"
    kill "$pid" 2>/dev/null || true
else
    status=0
    wait "$pid" || status=$?
    if [ "$status" -eq 0 ]; then pass "closing the window during a report ends the program"
    else flunk "the program ended with status $status when closed during a report"; fi
fi

# 2. "Stop" clicked while the first report is up: once that report is answered, the run ends.
start_flood
report=$(wait_message_box "Application Error")
# The box stands over the middle of the window; moved aside, as a user would drag it, it leaves
# the button free.
xdotool windowmove "$report" 0 0
wait_idle
click_start                                     # the button reads "Stop"
# The click went to the window, but the keyboard stays with the report: Enter answers it.
xdotool key --clearmodifiers Return
wait_window_gone "$report"
further=0
while read -r id caption < <(next_box); do
    press_in "$id" Return
    wait_window_gone "$id"
    [ "$caption" = "Vantorel" ] && break
    further=$((further + 1))
    [ "$further" -gt 2 ] && break
done
if [ "$further" -le 2 ] && [ "$caption" = "Vantorel" ]; then
    pass "Stop clicked during a report ends the run after $further further report(s)"
else
    flunk "Stop clicked during a report: the reports went on"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
