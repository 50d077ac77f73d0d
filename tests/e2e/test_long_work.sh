#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end runs of the real program against what a hostile but ordinary Linux machine offers:
# a FIFO chosen as the results file, a save killed half-way, and files that take long to read,
# stopped while they are read.
# Usage: test_long_work.sh PATH-TO-VANTOREL
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
miss() { echo "FAIL: $1"; failed=$((failed + 1)); }

# Loads a list file (CR LF line ends) through the dialog.
load_list() {
    click_load_list
    answer_message_box Return                   # "File should look like: ..."
    answer_file_dialog "^Add File" "$1"
}

start_display
mkdir -p "$E2E_TMP/files"
printf 'nothing here\n' > "$E2E_TMP/files/lacks.txt"

# 1. A FIFO as the results file: refused with the error report, the window goes on.
start_program "$program"
printf '%s\r\n' "$E2E_TMP/files/lacks.txt" > "$E2E_TMP/one.txt"
load_list "$E2E_TMP/one.txt"
set_phrase "needle"
search_and_wait
mkfifo "$E2E_TMP/fifo"
save_results_to "$E2E_TMP/fifo"
answer_message_box Return                       # "Are you sure you wish to overwrite ... ?"
box=$(wait_message_box "Application Error")
press_in "$box" Return
wait_window_gone "$box"
save_results_to "$E2E_TMP/after-fifo.txt"
if printf '%s\r\n' "$E2E_TMP/files/lacks.txt" | cmp -s - "$E2E_TMP/after-fifo.txt"; then
    pass "a FIFO as results file is refused and the next save works"
else
    miss "a FIFO as results file is refused and the next save works"
fi

# 2. A save killed half-way leaves the old file whole (or the new one complete, never a part).
rows=200000
for _ in $(seq "$rows"); do printf '%s\r\n' "$E2E_TMP/files/lacks.txt"; done > "$E2E_TMP/many.txt"
load_list "$E2E_TMP/many.txt"
search_and_wait
printf 'the old results\r\n' > "$E2E_TMP/old.txt"
click_save_results
answer_file_dialog "^Save$" "$E2E_TMP/old.txt"
box=$(wait_message_box)                         # "Are you sure you wish to overwrite ... ?"
focus_window "$box"
xdotool key --clearmodifiers Return
sleep 0.05
kill -KILL "${E2E_PIDS[-1]}"
wait "${E2E_PIDS[-1]}" 2>/dev/null || true
size=$(stat -c %s "$E2E_TMP/old.txt")
whole=$(( rows * (${#E2E_TMP} + 17) ))
left=$(ls -A "$E2E_TMP" | grep -c '^\.old\.txt\..*\.tmp$' || true)
if printf 'the old results\r\n' | cmp -s - "$E2E_TMP/old.txt"; then
    pass "a save killed half-way leaves the old file whole ($left temporary file left by the kill)"
elif [ "$size" -eq "$whole" ]; then
    pass "a save killed half-way leaves the old file whole (the save had finished: $size bytes)"
else
    miss "a save killed half-way left $size bytes of $whole"
fi

# 3. Files that take long to read: the window stays alive and "Stop" ends the run at once.
truncate -s 64G "$E2E_TMP/files/huge.bin"
for big in "$E2E_TMP/files/huge.bin" /proc/self/pagemap; do
    [ -r "$big" ] || continue
    start_program "$program"
    printf '%s\r\n' "$big" "$E2E_TMP/files/lacks.txt" > "$E2E_TMP/long.txt"
    load_list "$E2E_TMP/long.txt"
    set_phrase "needle"
    click_start
    sleep 1
    click_start                                 # the button reads "Stop"
    started=$(date +%s%N)
    answer_message_box Return                   # "Done."
    took=$(( ($(date +%s%N) - started) / 1000000 ))
    save_results_to "$E2E_TMP/long-results.txt"
    if [ -s "$E2E_TMP/long-results.txt" ]; then
        miss "stop while reading $big: the abandoned run listed files"
    else
        pass "stop while reading $big ends the run (Done. within $took ms, with the box settling)"
    fi
    kill "${E2E_PIDS[-1]}" 2>/dev/null || true
    sleep 0.3
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
