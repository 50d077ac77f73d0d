#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end runs of the real program against what a hostile but ordinary Linux machine offers:
# a FIFO chosen as the results file, a save killed or terminated half-way, and files that take
# long to read, stopped while they are read.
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
if printf '%s\n' "$E2E_TMP/files/lacks.txt" | cmp -s - "$E2E_TMP/after-fifo.txt"; then
    pass "a FIFO as results file is refused and the next save works"
else
    miss "a FIFO as results file is refused and the next save works"
fi

# 2. A save cut short. The window holds many results; it saves them once whole (the new file a
#    save gives), then over an old file, and gets a signal 0-50 ms after "Yes". The file is then
#    the old one or the new one, byte for byte. SIGKILL may leave the hidden temporary behind;
#    SIGTERM waits for the save to end and leaves none, also where the folder may not be written
#    and the file is written in place.
rows=200000
for _ in $(seq "$rows"); do printf '%s\r\n' "$E2E_TMP/files/lacks.txt"; done > "$E2E_TMP/many.txt"
head -n $((rows / 2)) "$E2E_TMP/many.txt" > "$E2E_TMP/half.txt" # a save still long enough
printf 'the old results\r\n' > "$E2E_TMP/old-content.txt"
mkdir -p "$E2E_TMP/closed"
trap 'status=$?; chattr -i "$E2E_TMP/closed" 2>/dev/null || true; e2e_cleanup "$status"' EXIT

# Saves the results whole to a new file, which a save puts in place only once it is complete.
save_new_file() {
    rm -f "$E2E_TMP/new.txt"
    save_results_to "$E2E_TMP/new.txt"
    for _ in $(seq 1200); do [ -e "$E2E_TMP/new.txt" ] && return 0; sleep 0.1; done
    fail "the save to a new file did not finish"
}

# Saves the results over FOLDER/old.txt and sends SIGNAL to the program 0-50 ms after "Yes".
signal_during_save() {
    local signal=$1 folder=$2 what=$3
    local pid=${E2E_PIDS[-1]} box delay status=0 left kept
    rm -f "$folder"/.old.txt.*.tmp                # what an earlier SIGKILL left
    click_save_results
    answer_file_dialog "^Save$" "$folder/old.txt"
    box=$(wait_message_box)                     # "Are you sure you wish to overwrite ... ?"
    focus_window "$box"
    delay=$(printf '0.%03d' $((RANDOM % 51)))
    xdotool key --clearmodifiers Return
    sleep "$delay"
    kill "-$signal" "$pid"
    wait "$pid" 2>/dev/null || status=$?
    left=$(ls -A "$folder" | grep -c '^\.old\.txt\..*\.tmp$' || true)
    if cmp -s "$folder/old.txt" "$E2E_TMP/old-content.txt"; then
        kept="the old file"
    elif cmp -s "$folder/old.txt" "$E2E_TMP/new.txt"; then
        kept="the new file"
    else
        miss "$what: SIG$signal ${delay} s after Yes left $(stat -c %s "$folder/old.txt") bytes," \
            "neither the old file nor the new one"
        return
    fi
    if [ "$signal" = KILL ]; then
        pass "$what: SIGKILL ${delay} s after Yes leaves $kept whole ($left temporary file left)"
    elif [ "$left" -ne 0 ] || [ "$status" -ne 143 ]; then
        miss "$what: SIG$signal ${delay} s after Yes left $left temporary file(s), status $status"
    else
        pass "$what: SIG$signal ${delay} s after Yes ends the save first: $kept whole, no temporary"
    fi
}

load_list "$E2E_TMP/many.txt"
search_and_wait
save_new_file
cp "$E2E_TMP/old-content.txt" "$E2E_TMP/old.txt"
signal_during_save KILL "$E2E_TMP" "a save beside the old file"

for where in beside in-place; do
    folder=$E2E_TMP
    cp "$E2E_TMP/old-content.txt" "$E2E_TMP/old.txt"
    if [ "$where" = in-place ]; then
        folder=$E2E_TMP/closed
        cp "$E2E_TMP/old-content.txt" "$folder/old.txt"
        # A folder no one may add to, root included, where the file itself may be written.
        if ! chattr +i "$folder" 2>/dev/null; then
            echo "SKIP: the file system here cannot close a folder to root (chattr +i)"
            continue
        fi
    fi
    start_program "$program"
    load_list "$E2E_TMP/half.txt"
    set_phrase "needle"
    search_and_wait
    save_new_file
    signal_during_save TERM "$folder" "a save $where"
    chattr -i "$E2E_TMP/closed" 2>/dev/null || true
done

# 3. Files that take long to read: the window stays alive and "Stop" ends the run at once.
truncate -s 64G "$E2E_TMP/files/huge.bin"
for big in "$E2E_TMP/files/huge.bin" /proc/self/pagemap; do
    [ -r "$big" ] || continue
    start_program "$program"
    printf '%s\r\n' "$big" "$E2E_TMP/files/lacks.txt" > "$E2E_TMP/long.txt"
    load_list "$E2E_TMP/long.txt"
    set_phrase "needle"
    click_start
    wait_file_open "${E2E_PIDS[-1]}" "$big"     # the run is in the long read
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
    stop_program
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
