#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A file system that stops answering during a search, as a network mount does when its server
# goes away: here a FUSE mount (bindfs) whose daemon is stopped with SIGSTOP while the run reads
# a file on it. "Stop" must end the run within a second, leaving that file without a verdict, and
# a close request must end the program within a second, while the daemon still sleeps.
# Usage: test_hung_search.sh PATH-TO-VANTOREL PATH-TO-DRAG-SOURCE PATH-TO-CLOSE-REQUEST
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
close_request=$(realpath "$3")

if ! command -v bindfs >/dev/null || ! command -v fusermount >/dev/null || [ ! -w /dev/fuse ]; then
    echo "SKIP: no FUSE here (bindfs, fusermount and a writable /dev/fuse are needed)"
    exit 77
fi

passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
flunk() {
    echo "FAIL: $1"
    print_program_output
    failed=$((failed + 1))
}

# The files lie under fs/ and the mount at fs/mnt; the list and the results lie in lists/, so that
# no dialog of the program lists the mount's folder.
source_dir=$E2E_TMP/fs/files
mount_dir=$E2E_TMP/fs/mnt
lists=$E2E_TMP/lists
mkdir -p "$source_dir" "$mount_dir" "$lists"
truncate -s 64G "$source_dir/huge.bin"              # sparse: read at once, for long
for i in $(seq 50); do printf 'nothing here\n' > "$source_dir/small-$i.txt"; done
{
    printf '%s\r\n' "$mount_dir/huge.bin"
    for i in $(seq 50); do printf '%s\r\n' "$mount_dir/small-$i.txt"; done
} > "$lists/hung.txt"

bindfs -f "$source_dir" "$mount_dir" >"$E2E_TMP/bindfs.log" 2>&1 &
daemon=$!
release_mount() {
    kill -CONT "$daemon" 2>/dev/null || true
    fusermount -u -z "$mount_dir" 2>/dev/null || true
}
trap 'release_mount; e2e_cleanup' EXIT
for _ in $(seq 100); do mountpoint -q "$mount_dir" && break; sleep 0.1; done
mountpoint -q "$mount_dir" || fail "bindfs did not mount: $(cat "$E2E_TMP/bindfs.log")"

start_display

# Milliseconds since some fixed moment.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Starts the program, loads the list, and starts a search; returns once the program reads the
# large file through the mount, and stops the mount's daemon there.
start_hung_search() {
    start_program "$program"
    pid=${E2E_PIDS[-1]}
    click_load_list
    answer_message_box Return                   # "File should look like: ..."
    answer_file_dialog "^Add File" "$lists/hung.txt"
    set_phrase "needle"
    click_start
    local open=no
    for _ in $(seq 200); do
        if ls -l "/proc/$pid/fd" 2>/dev/null | grep -qF "$mount_dir/huge.bin"; then
            open=yes
            break
        fi
        sleep 0.05
    done
    [ "$open" = yes ] || { flunk "the search never opened the file on the mount"; exit 1; }
    kill -STOP "$daemon"
}

# The first box over the main window within LIMIT milliseconds of now; prints its id.
box_within() {
    local limit=$1 start id
    start=$(now_ms)
    while [ $(( $(now_ms) - start )) -le "$limit" ]; do
        for id in $(xdotool search --onlyvisible --name "^Vantorel\$" 2>/dev/null || true); do
            [ "$id" != "$MAIN_WINDOW" ] && { echo "$id"; return 0; }
        done
        sleep 0.02
    done
    return 1
}

# Whether the program's main thread has ended: the process is gone, or only a thread held in
# the stopped file system keeps it from being reaped.
program_ended() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 0
    [ -z "$state" ] || [ "$state" = Z ] || [ "$state" = X ]
}

# 1. "Stop" while the file system hangs: "Done." within a second, and the file read when it hung
#    gets no verdict, also once the file system answers again.
start_hung_search
xdotool mousemove --sync $(( WIN_X + (120 * 2 + 7800) / 30 )) $(( WIN_Y + (6190 * 2 + 405) / 30 ))
hold_click                                      # the button reads "Stop"
stopped=$(now_ms)
if box=$(box_within 1000); then
    pass "Stop ends the run within a second while the file system hangs ($(( $(now_ms) - stopped )) ms)"
    press_in "$box" Return
    wait_window_gone "$box"
    kill -CONT "$daemon"
    # The read left to its thread returns now; the thread lets go of the file.
    for _ in $(seq 100); do
        ls -l "/proc/$pid/fd" 2>/dev/null | grep -qF "$mount_dir/huge.bin" || break
        sleep 0.05
    done
    save_results_to "$lists/results.txt"
    for _ in $(seq 100); do [ -e "$lists/results.txt" ] && break; sleep 0.1; done
    if [ -e "$lists/results.txt" ] && [ ! -s "$lists/results.txt" ]; then
        pass "the file whose read hung has no verdict"
    else
        flunk "the stopped run listed: $(cat "$lists/results.txt" 2>/dev/null)"
    fi
else
    flunk "Stop did not end the run within a second while the file system hung"
fi
kill -CONT "$daemon"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# 2. A close request while the file system hangs ends the program within a second.
start_hung_search
"$close_request" "$MAIN_WINDOW"
asked=$(now_ms)
ended=no
while [ $(( $(now_ms) - asked )) -le 1000 ]; do
    program_ended "$pid" && { ended=yes; break; }
    sleep 0.02
done
if [ "$ended" = yes ]; then
    pass "a close request ends the program within a second while the file system hangs"
else
    flunk "the program was still running a second after the close request"
fi
kill -CONT "$daemon"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
