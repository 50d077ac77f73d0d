#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: a save over an old results file that the program's end interrupts. The file is
# then the old one or what the save wrote, whole, and no hidden temporary file is left: when a
# search is started from the window during the save and SIGTERM comes, and when the display
# goes away (a logout, a crashed session) during the save.
# Usage: test_save_interrupted.sh PATH-TO-VANTOREL
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
miss() { echo "FAIL: $1"; failed=$((failed + 1)); }

start_display
mkdir -p "$E2E_TMP/files" "$E2E_TMP/out"
printf 'nothing here\n' > "$E2E_TMP/files/lacks.txt"
rows=100000
for _ in $(seq "$rows"); do printf '%s\r\n' "$E2E_TMP/files/lacks.txt"; done > "$E2E_TMP/many.txt"
printf 'the old results\r\n' > "$E2E_TMP/old-content.txt"

# A window whose results are the long list, saved whole once to new.txt (what a save gives).
prepare() {
    start_program "$program"
    click_load_list
    answer_message_box Return                   # "File should look like: ..."
    answer_file_dialog "^Add File" "$E2E_TMP/many.txt"
    set_phrase "needle"
    search_and_wait
    rm -f "$E2E_TMP/new.txt"
    save_results_to "$E2E_TMP/new.txt"
    for _ in $(seq 1200); do [ -e "$E2E_TMP/new.txt" ] && break; sleep 0.1; done
    [ -e "$E2E_TMP/new.txt" ] || fail "the save to a new file did not finish"
    cp "$E2E_TMP/old-content.txt" "$E2E_TMP/out/old.txt"
}

# Starts a save over out/old.txt and answers "Yes" to the question about overwriting it.
start_save_over_old() {
    local box
    click_save_results
    answer_file_dialog "^Save$" "$E2E_TMP/out/old.txt"
    box=$(wait_message_box)                     # "Are you sure you wish to overwrite ... ?"
    focus_window "$box"
    xdotool key --clearmodifiers Return
    wait_window_gone "$box"
}

# What out/old.txt holds: "the old file", "the new file", "rows N" (the first N rows of the new
# file, whole lines: the rows the save had gathered when a search cleared them), or "torn".
kept_content() {
    local file=$E2E_TMP/out/old.txt size
    if cmp -s "$file" "$E2E_TMP/old-content.txt"; then echo "the old file"; return; fi
    if cmp -s "$file" "$E2E_TMP/new.txt"; then echo "the new file"; return; fi
    size=$(stat -c %s "$file")
    if [ "$size" -gt 0 ] && cmp -s -n "$size" "$file" "$E2E_TMP/new.txt" &&
        [ "$(tail -c 1 "$file" | od -An -c | tr -d ' ')" = '\n' ]; then
        echo "rows $(grep -c '' "$file")"
        return
    fi
    echo "torn ($size bytes)"
}

temporaries() { ls -A "$E2E_TMP/out" | grep -c '^\.old\.txt\..*\.tmp$' || true; }

# 1. "Start Searching" clicked during the save, then SIGTERM: the program ends (at once, or once
#    the file is written), the file whole and no temporary left. When the click lands is left to
#    the machine here; test_start_during_save presses it between two rows every time.
prepare
pid=${E2E_PIDS[-1]}
start_save_over_old
click_start                                     # refused while the save goes on
kill -TERM "$pid"
wait_exit "$pid"
status=$EXIT_STATUS
kept=$(kept_content)
left=$(temporaries)
what="a search started during a save, then SIGTERM"
if [ "$status" = 143 ] && [ "$left" = 0 ] && [[ "$kept" != torn* ]]; then
    pass "$what: ended with status 143, $kept kept, no temporary"
else
    miss "$what: status $status, $kept kept, $left temporary file(s)"
fi

# 2. The display killed 0-50 ms after "Yes": the program ends without a window, the file whole
#    and no temporary left.
prepare
pid=${E2E_PIDS[-1]}
start_save_over_old
sleep "$(printf '0.%03d' $((RANDOM % 51)))"
kill -KILL "$E2E_DISPLAY_PID"
wait_exit "$pid"
status=$EXIT_STATUS
kept=$(kept_content)
left=$(temporaries)
what="the display lost during a save"
if [ "$left" = 0 ] && { [ "$kept" = "the old file" ] || [ "$kept" = "the new file" ]; }; then
    pass "$what: ended with status $status, $kept kept, no temporary"
else
    miss "$what: status $status, $kept kept, $left temporary file(s)"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
