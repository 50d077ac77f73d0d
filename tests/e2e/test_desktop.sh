#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end runs of the real program on an X display: load a list file, search, save and
# compare the bytes; copy to the clipboard and read it back from a second X client; a first
# start with the samples.
# Usage: test_desktop.sh PATH-TO-VANTOREL
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
passed=0
failed=0
check() {
    local name=$1 expected=$2 actual=$3
    if cmp -s "$expected" "$actual"; then
        echo "PASS: $name"; passed=$((passed + 1))
    else
        echo "FAIL: $name"; failed=$((failed + 1))
        echo "  expected:"; od -c "$expected" | head -n 20
        echo "  actual:"; od -c "$actual" | head -n 20
    fi
}

start_display

# A small corpus: two of four files lack the phrase, one holds it in other case only.
corpus="$E2E_TMP/corpus dir"
mkdir -p "$corpus"
printf 'alpha\nthe Needle is here\n' > "$corpus/has.txt"
printf 'nothing to see\r\n' > "$corpus/lacks one.txt"
printf '' > "$corpus/empty.txt"
printf 'THE NEEDLE SHOUTS\n' > "$corpus/other case.txt"
printf '%s\r\n' "$corpus/has.txt" "$corpus/lacks one.txt" "$corpus/empty.txt" \
    "$corpus/other case.txt" > "$E2E_TMP/list.txt"

# 1. Load the list file, search with "Match Case" ticked, save the results.
start_program "$program"
click_load_list
answer_message_box Return                       # "File should look like: ..."
answer_file_dialog "^Add File" "$E2E_TMP/list.txt"
set_phrase "Needle"
search_and_wait
save_results_to "$E2E_TMP/saved.txt"
printf '%s\n' "$corpus/lacks one.txt" "$corpus/empty.txt" "$corpus/other case.txt" \
    > "$E2E_TMP/expected-saved.txt"
check "list file, search and save" "$E2E_TMP/expected-saved.txt" "$E2E_TMP/saved.txt"

# 2. The same results on the clipboard, read back by another X client.
click_copy_results
answer_message_box Return                       # "Results have been copied ..."
xclip -o -selection clipboard > "$E2E_TMP/clipboard.txt" 2>/dev/null || true
check "clipboard read by a second client" "$E2E_TMP/expected-saved.txt" "$E2E_TMP/clipboard.txt"
stop_program

# 3. First start with the samples: load them (declining to open the folder), search for the
#    sample phrase, save, and compare with what grep finds lacking it.
start_program "$program"
click_load_samples
answer_message_box Escape                       # the question about opening the folder: No
search_and_wait
save_results_to "$E2E_TMP/samples.txt"
samples_dir="$(dirname "$program")/Samples"
: > "$E2E_TMP/expected-samples.txt"
while IFS= read -r name; do
    f="$samples_dir/$name"
    grep -qF "This text is not inside" "$f" || printf '%s\n' "$f" >> "$E2E_TMP/expected-samples.txt"
done < <(LC_ALL=C ls -A "$samples_dir" | while IFS= read -r n; do
    [ -f "$samples_dir/$n" ] && printf '%s\n' "$n"; done)
[ -s "$E2E_TMP/expected-samples.txt" ] || fail "the samples show no file lacking the phrase"
check "samples on first start" "$E2E_TMP/expected-samples.txt" "$E2E_TMP/samples.txt"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
