#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A click that a box holds back leaves no trace in the main window: with "Help" up, a click on
# "Clear List" does nothing, and after the box is answered with Enter a Space does not reach
# "Clear List" either, so the list keeps its entries.
# Usage: test_held_back_click.sh PATH-TO-VANTOREL
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
passed=0
failed=0

start_display

corpus="$E2E_TMP/corpus"
mkdir -p "$corpus"
for name in one two three; do printf 'no phrase in %s\n' "$name" > "$corpus/$name.txt"; done
printf '%s\r\n' "$corpus/one.txt" "$corpus/two.txt" "$corpus/three.txt" > "$E2E_TMP/list.txt"

start_program "$program"
click_load_list
answer_message_box Return                       # "File should look like: ..."
answer_file_dialog "^Add File" "$E2E_TMP/list.txt"
set_phrase "Needle"

click_help
help=$(wait_message_box)
click_clear_list                                # held back by the box
focus_window "$help"
hold_key Return
wait_window_gone "$help"
hold_key space
# The Space goes to whatever had the focus before the held-back click: "Help" again.
for id in $(xdotool search --onlyvisible --name '^Vantorel$' 2>/dev/null || true); do
    [ "$id" != "$MAIN_WINDOW" ] && press_in "$id" Return && wait_window_gone "$id"
done

search_and_wait
save_results_to "$E2E_TMP/saved.txt"
printf '%s\n' "$corpus/one.txt" "$corpus/two.txt" "$corpus/three.txt" > "$E2E_TMP/expected.txt"
if cmp -s "$E2E_TMP/expected.txt" "$E2E_TMP/saved.txt"; then
    echo "PASS: a click held back by a box, then Enter and Space, leave the list whole"
    passed=$((passed + 1))
else
    echo "FAIL: a click held back by a box, then Enter and Space, leave the list whole"
    failed=$((failed + 1))
    echo "  saved:"; od -c "$E2E_TMP/saved.txt" 2>/dev/null | head -n 10 || echo "  (nothing)"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
