#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real drag and drop between two processes over the X11 drag protocol: files and a folder
# dragged from another program onto the input list arrive as entries; plain text is refused.
# Usage: test_drag_drop.sh PATH-TO-VANTOREL PATH-TO-DRAG-SOURCE
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
source_program=$(realpath "$2")
passed=0
failed=0
check() {
    if cmp -s "$2" "$3"; then echo "PASS: $1"; passed=$((passed + 1));
    else echo "FAIL: $1"; failed=$((failed + 1)); echo "  expected:"; cat -A "$2"; echo "  actual:"; cat -A "$3"; fi
}

# Presses on the drag source and moves in small steps onto the input list, then releases.
drag_onto_input_list() {
    local source_window sx sy tx ty
    source_window=$(wait_windows "^Drag Source$" 1 | head -n1)
    read -r sx sy < <(xdotool getwindowgeometry --shell "$source_window" |
        awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x + 100, y + 60}')
    tx=$((WIN_X + 268)); ty=$((WIN_Y + 68))
    xdotool mousemove --sync "$sx" "$sy"; sleep 0.3
    xdotool mousedown 1; sleep 0.3
    for step in $(seq 1 20); do
        xdotool mousemove --sync $((sx + (tx - sx) * step / 20)) $((sy + (ty - sy) * step / 20))
        sleep 0.05
    done
    sleep 0.5
    xdotool mouseup 1
    sleep 1
}

start_display
data="$E2E_TMP/data"
mkdir -p "$data/folder/sub"
printf 'plain\n' > "$data/one.txt"
printf 'top\n' > "$data/folder/a.txt"
printf 'deeper\n' > "$data/folder/sub/b.txt"

# Files and a folder: the file first, then the folder's tree level by level.
start_program "$program"
(unset QT_QPA_PLATFORM; "$source_program" "$data/one.txt" "$data/folder" > "$E2E_TMP/source.log" 2>&1) &
E2E_PIDS+=($!)
drag_onto_input_list
set_phrase "needle"
search_and_wait
save_results_to "$E2E_TMP/dropped.txt"
printf '%s\n' "$data/one.txt" "$data/folder/a.txt" "$data/folder/sub/b.txt" > "$E2E_TMP/expected.txt"
check "files and a folder dropped from another program" "$E2E_TMP/expected.txt" "$E2E_TMP/dropped.txt"
grep -q "drop action 1" "$E2E_TMP/source.log" && { echo "PASS: the drop is a copy"; passed=$((passed + 1)); } ||
    { echo "FAIL: the drop is a copy"; cat "$E2E_TMP/source.log"; failed=$((failed + 1)); }
stop_program "${E2E_PIDS[-2]}"
stop_program "${E2E_PIDS[-1]}"

# Plain text naming a file is refused: the list stays empty, so the run finds no entry.
start_program "$program"
(unset QT_QPA_PLATFORM; "$source_program" --text "$data/one.txt" > "$E2E_TMP/source2.log" 2>&1) &
E2E_PIDS+=($!)
drag_onto_input_list
set_phrase "needle"
click_start
answer_message_box Return                       # "No folders added."
save_results_to "$E2E_TMP/text-drop.txt"
: > "$E2E_TMP/empty.txt"
check "plain text is refused" "$E2E_TMP/empty.txt" "$E2E_TMP/text-drop.txt"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
