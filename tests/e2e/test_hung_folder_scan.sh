#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: a file system that stops answering during "Add All Files In Folder" (a user-space
# file system, the kind sshfs and many network mounts are, stopped with SIGSTOP) leaves the
# window alive: a close request ends the program within a second.
# Usage: test_hung_folder_scan.sh PATH-TO-VANTOREL DRAG-SOURCE CLOSE-REQUEST
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
close_request=$3

if ! command -v bindfs >/dev/null || [ ! -w /dev/fuse ]; then
    echo "SKIP: no bindfs or no /dev/fuse here"
    exit 0
fi

# A tree of many folders seen through bindfs, so that the walk is still under way when the file
# system stops: ten thousand folders take the walk seconds through a user-space file system,
# far longer than the test needs to see it there.
mkdir -p "$E2E_TMP/tree" "$E2E_TMP/mount"
mkdir -p "$E2E_TMP"/tree/{1..100}/{1..100}
for a in $(seq 100); do printf 'nothing here\n' > "$E2E_TMP/tree/$a/file.txt"; done
bindfs "$E2E_TMP/tree" "$E2E_TMP/mount" ||
    { echo "SKIP: bindfs cannot mount here"; exit 0; }
bindfs_pid=$(pgrep -n -f "bindfs $E2E_TMP/tree" || true)
[ -n "$bindfs_pid" ] || fail "the bindfs process of the mount is not found"
unmount() {
    kill -CONT "$bindfs_pid" 2>/dev/null || true
    fusermount -u -z "$E2E_TMP/mount" 2>/dev/null || umount -l "$E2E_TMP/mount" 2>/dev/null || true
}
trap 'status=$?; unmount; e2e_cleanup "$status"' EXIT

# Waits until the program holds a folder of the mount open: the walk is reading it.
wait_walk_in_mount() {
    local pid=$1
    # One look at all the descriptors at a time, so that a short-lived one is not missed.
    for _ in $(seq 1000); do
        [ -n "$(find /proc/"$pid"/fd -lname "$E2E_TMP/mount/*" -print -quit 2>/dev/null)" ] &&
            return 0
        sleep 0.005
    done
    fail "the folder walk never read the mount"
}

# Waits until a thread of the program waits in the kernel for the stopped file system: the walk
# met a folder it had not read yet.
wait_stuck_in_mount() {
    local pid=$1 wchan
    for _ in $(seq 600); do
        for wchan in /proc/"$pid"/task/*/wchan; do
            grep -qE 'fuse|request_wait_answer' "$wchan" 2>/dev/null && return 0
        done
        sleep 0.01
    done
    fail "the program never waited for the stopped file system"
}

start_display
start_program "$program"
pid=${E2E_PIDS[-1]}
click_add_folder
box=$(wait_message_box)                         # the extension
focus_window "$box"
xdotool key --clearmodifiers ctrl+a
type_text "txt"
xdotool key --clearmodifiers Return
wait_window_gone "$box"
answer_file_dialog "^Please select folder:" "$E2E_TMP/mount"
wait_walk_in_mount "$pid"
kill -STOP "$bindfs_pid"
wait_stuck_in_mount "$pid"

# The program's own thread ends and its window goes; a thread that waits in the kernel for the
# file system may keep the process itself until the file system answers, which no program can
# change.
gone() {
    local state
    state=$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null || echo gone)
    { [ "$state" = gone ] || [ "$state" = Z ]; } &&
        ! xdotool search --onlyvisible --pid "$pid" --name . >/dev/null 2>&1
}
asked=$(date +%s%N)
"$close_request" "$MAIN_WINDOW"
for _ in $(seq 100); do gone && break; sleep 0.02; done
took=$(( ($(date +%s%N) - asked) / 1000000 ))
if ! gone; then
    # Where each of the program's threads waits, for whoever reads the log.
    for task in /proc/"$pid"/task/*; do
        echo "thread ${task##*/}: $(cut -d' ' -f3 "$task/stat" 2>/dev/null)" \
             "$(cat "$task/wchan" 2>/dev/null) $(head -n 4 "$task/stack" 2>/dev/null | tr '\n' ' ')"
    done >&2
    unmount
    fail "a close request during a walk of a stopped file system left the program running" \
         "for $took ms"
fi
[ "$took" -le 1000 ] ||
    fail "a close request during a walk of a stopped file system took $took ms to end it"
echo "PASS: a close request during a walk of a stopped file system ends the program and takes" \
     "its window away ($took ms)"
