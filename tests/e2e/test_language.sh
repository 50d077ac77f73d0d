#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in the user's language: started under German (a locale made in the test's own
# folder), the window's captions, a message box, the save dialog's buttons and an error report
# whose description comes from the system (a file taken for a folder) read German; started under C, the same read today's
# English texts byte for byte. The texts are read as a screen reader reads them, from the
# accessibility bus of a session bus of the test's own.
# Usage: test_language.sh PATH-TO-VANTOREL
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
flunk() {
    echo "FAIL: $1"
    failed=$((failed + 1))
    echo "  the program's output:"
    sed 's/^/    /' "$E2E_TMP/program.log"
}

mkdir -p "$E2E_TMP/locale"
localedef -i de_DE -f UTF-8 "$E2E_TMP/locale/de_DE.UTF-8" >/dev/null 2>&1 ||
    fail "no German locale could be made here (localedef and the locales package)"

# A session bus of our own, on which the accessibility bus starts when Qt asks for it.
exec 8>"$E2E_TMP/bus"
dbus-daemon --session --nofork --nosyslog --print-address=8 >/dev/null 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 100); do [ -s "$E2E_TMP/bus" ] && break; sleep 0.1; done
[ -s "$E2E_TMP/bus" ] || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_TMP/bus")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# What a screen reader reads of the program now, one "WINDOW<TAB>ROLE<TAB>NAME" per line.
read_texts() {
    local out=$1
    for _ in $(seq 50); do
        /usr/bin/python3 "$here/accessible_texts.py" vantorel >"$out" 2>"$E2E_TMP/reader.err" && return 0
        sleep 0.2
    done
    cat "$E2E_TMP/reader.err" >&2
    fail "the accessibility tree could not be read"
}
# Waits until the tree holds the line (a fixed string) and keeps that reading in the file.
wait_text() {
    local out=$1 line=$2
    for _ in $(seq 50); do
        read_texts "$out"
        grep -qxF -- "$line" "$out" && return 0
        sleep 0.2
    done
    return 1
}
expect_line() { # NAME FILE LINE
    if grep -qxF -- "$3" "$2"; then pass "$1"; else
        flunk "$1"; echo "  wanted: $3"; echo "  read:"; sed 's/^/    /' "$2" | head -n 80; fi
}
# The buttons' captions of the main window, in the order of the tree.
captions() { awk -F'\t' '$1 == "Vantorel" && $2 == "push button" {print $3}' "$1"; }


# Runs the program under a locale (the environment's settings given as NAME=VALUE... before
# "--") and reads the window, the help box, the save dialog and the error report of a failed save
# into $E2E_TMP/<tag>.*.
run_in() {
    local settings=()
    while [ "$1" != -- ]; do settings+=("$1"); shift; done
    shift
    local tag=$1 start_caption=$2 help_caption=$3 save_title=$4 error_caption=$5
    # A first start each time: the file dialog remembers no folder, whose names it would offer
    # to complete what is typed.
    rm -rf "$E2E_TMP/config"
    # A file taken for a folder: the save fails with the system's own error (ENOTDIR).
    mkdir -p "$E2E_TMP/$tag"
    printf 'a file\n' >"$E2E_TMP/$tag/plain.txt"
    local bad_target="$E2E_TMP/$tag/plain.txt/results.txt"
    start_program env "${settings[@]}" "$program"
    wait_text "$E2E_TMP/$tag.window" "Vantorel	push button	$start_caption" ||
        flunk "$tag: the window is read"
    click_help
    wait_text "$E2E_TMP/$tag.help" "$help_caption	push button	OK" || flunk "$tag: the help box is read"
    answer_message_box Return "$help_caption"
    click_save_results
    wait_windows "^$save_title\$" 1 >/dev/null
    wait_text "$E2E_TMP/$tag.dialog" "$save_title	dialog	$save_title" ||
        flunk "$tag: the save dialog is read"
    answer_file_dialog "^$save_title\$" "$bad_target"
    wait_message_box "$error_caption" >/dev/null
    wait_text "$E2E_TMP/$tag.error" "$error_caption	push button	OK" ||
        flunk "$tag: the error report is read"
    answer_message_box Return "$error_caption"
    kill "${E2E_PIDS[-1]}"
    wait "${E2E_PIDS[-1]}" 2>/dev/null || true
}

start_display
contact="https://www.quillmark.example/contact/"
location="in Vantorel2021/08/31.Form1.PushButton2_Click "

# German.
run_in LOCPATH="$E2E_TMP/locale" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE= -- \
    de "Suche starten" Vantorel Speichern Anwendungsfehler
expect_line "German: the option frame" "$E2E_TMP/de.window" "Vantorel	panel	Vergleich"
expect_line "German: the list file button" "$E2E_TMP/de.window" \
    "Vantorel	push button	Dateiliste aus Textdatei laden"
expect_line "German: the check box" "$E2E_TMP/de.window" \
    "Vantorel	check box	Groß-/Kleinschreibung beachten"
expect_line "German: the help box" "$E2E_TMP/de.help" \
    "Vantorel	label	Fragen? Wenden Sie sich bitte an das Team von Quillmark: $contact"
expect_line "German: the save dialog's button to save" "$E2E_TMP/de.dialog" \
    "Speichern	push button	Speichern"
expect_line "German: the save dialog's button to cancel" "$E2E_TMP/de.dialog" \
    "Speichern	push button	Abbrechen"
if grep -qF "Anwendungsfehler	label	Ist kein Verzeichnis\\n${location}bei Zeile " \
    "$E2E_TMP/de.error"; then pass "German: the error report, with the system's description"
else flunk "German: the error report, with the system's description"; cat "$E2E_TMP/de.error"; fi

# C: today's English texts, byte for byte.
run_in LANG=C LC_ALL=C LANGUAGE= -- C "Start Searching" Vantorel Save \
    "Application Error"
english="Add Files To Search
Add All Files In Folder
Load List Of Files From Text File
Clear List
Help
Load Sample/Example Files
Remove Filenames Containing X
Remove Filenames Not Cont. X
Start Searching
Save Results As Text File
Copy Results To Clipboard
Remove Results Containing X
Remove Results Not Cont. X
Clear Results"
if [ "$(captions "$E2E_TMP/C.window" | sort)" = "$(sort <<<"$english")" ]; then
    pass "C: every button's caption in English"
else
    flunk "C: every button's caption in English"; captions "$E2E_TMP/C.window"
fi
expect_line "C: the check box" "$E2E_TMP/C.window" "Vantorel	check box	Match Case"
expect_line "C: the option frame" "$E2E_TMP/C.window" "Vantorel	panel	Match Option"
expect_line "C: the help box" "$E2E_TMP/C.help" \
    "Vantorel	label	Questions? Please contact Team Quillmark at $contact"
expect_line "C: the save dialog's button to save" "$E2E_TMP/C.dialog" "Save	push button	Save"
expect_line "C: the save dialog's button to cancel" "$E2E_TMP/C.dialog" "Save	push button	Cancel"
expect_line "C: the error report" "$E2E_TMP/C.error" \
    "Application Error	label	Path not found\\n${location}at line 130\\n\\nPlease email screenshot of this message to support@quillmark.example"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
