#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end runs of the real program over file names that are bytes, not text of the locale: a
# folder holding a name that is no UTF-8 and a Latin-1 name is scanned, searched and saved, and
# the saved bytes are compared, under a UTF-8 locale and under an ISO-8859-1 locale made with
# localedef in the test's own folder.
# Usage: test_byte_names.sh PATH-TO-VANTOREL
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
passed=0
failed=0

start_display
folder="$E2E_TMP/names"
mkdir -p "$folder"
for name in $'bad\xff.txt' $'lat1\xe9.txt' 'plain.txt' $'utf8\xc3\xa9.txt'; do
    printf 'nothing to find\n' > "$folder/$name"
done
# The saved file: each path's own bytes, in the byte order of the names, LF after each.
expected="$E2E_TMP/expected.txt"
: > "$expected"
while IFS= read -r -d '' path; do
    printf '%s\n' "$path" >> "$expected"
done < <(LC_ALL=C find "$folder" -type f -print0 | LC_ALL=C sort -z)

locales=("C.UTF-8")
mkdir -p "$E2E_TMP/locale"
if localedef -i en_US -f ISO-8859-1 "$E2E_TMP/locale/en_US.ISO-8859-1" >/dev/null 2>&1; then
    locales+=("en_US.ISO-8859-1")
else
    echo "SKIP: no ISO-8859-1 locale could be made here (localedef and the locale sources)"
fi

for locale in "${locales[@]}"; do
    export LOCPATH="$E2E_TMP/locale" LC_ALL="$locale"
    [ "$locale" = "C.UTF-8" ] && unset LOCPATH
    start_program "$program"
    click_add_folder
    box=$(wait_message_box)                     # the extension
    focus_window "$box"
    xdotool key --clearmodifiers ctrl+a
    type_text "txt"
    xdotool key --clearmodifiers Return
    wait_window_gone "$box"
    answer_file_dialog "^Please select folder:" "$folder"
    set_phrase "needle"
    search_and_wait
    saved="$E2E_TMP/saved-$locale.txt"
    save_results_to "$saved"
    if cmp -s "$expected" "$saved"; then
        echo "PASS: names as bytes under $locale"; passed=$((passed + 1))
    else
        echo "FAIL: names as bytes under $locale"; failed=$((failed + 1))
        echo "  expected:"; od -c "$expected" | head -n 20
        echo "  actual:"; od -c "$saved" 2>/dev/null | head -n 20
    fi
    stop_program
done
unset LOCPATH LC_ALL

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
