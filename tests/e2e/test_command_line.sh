#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started from a terminal or a file manager: --help, --version and an unknown option
# answer without a window (and without a display); files and folders given, one of them a name
# that is no UTF-8, join the input list as a drop would add them; with no display to reach it
# says so in one line; the window carries its icon
# and the class its desktop entry names.
# Usage: test_command_line.sh PATH-TO-VANTOREL
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
desktop_entry=$(realpath "$(dirname "$0")/../../packaging/vantorel.desktop")
passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
flunk() { echo "FAIL: $1"; failed=$((failed + 1)); }

# Runs the program with no display of any kind; records its status, output and errors.
run_without_display() {
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE timeout 30 "$program" "$@" \
        >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
    echo "$status" >"$E2E_TMP/status"
}
expect_answer() { # NAME STATUS STDOUT-PATTERN STDERR-PATTERN (a pattern "" wants it empty)
    local name=$1 status=$2 out=$3 err=$4 ok=1
    [ "$(cat "$E2E_TMP/status")" = "$status" ] || ok=0
    if [ -z "$out" ]; then [ ! -s "$E2E_TMP/out" ] || ok=0
    else grep -Eq "$out" "$E2E_TMP/out" || ok=0; fi
    if [ -z "$err" ]; then [ ! -s "$E2E_TMP/err" ] || ok=0
    else grep -Eq "$err" "$E2E_TMP/err" || ok=0; fi
    if [ "$ok" = 1 ]; then pass "$name"; else
        flunk "$name"; echo "  status $(cat "$E2E_TMP/status")"
        echo "  out:"; head -n 5 "$E2E_TMP/out"; echo "  err:"; head -n 5 "$E2E_TMP/err"; fi
}

run_without_display --help
expect_answer "--help prints the usage and ends" 0 '^Usage: .*vantorel \[options\]' ""
run_without_display --version
expect_answer "--version prints the version and ends" 0 '^Vantorel [0-9]+\.[0-9]+\.[0-9]+$' ""
run_without_display --frobnicate "$E2E_TMP"
expect_answer "an unknown option is refused with the usage" 2 "" \
    "^vantorel: Unknown option 'frobnicate'\.$"
grep -q '^Usage: ' "$E2E_TMP/err" && pass "the refusal shows the usage" ||
    flunk "the refusal shows the usage"

# No display to reach: one line that says so instead of Qt's abort, status 1, no core dump.
mkdir -p -m 700 "$E2E_TMP/no-compositor"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$E2E_TMP/no-compositor" \
    timeout 30 "$program" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
echo "$status" >"$E2E_TMP/status"
expect_answer "Wayland asked for and no compositor: one line, status 1" 1 "" \
    "^vantorel: cannot open the window: no Wayland compositor at .*/no-compositor/wayland-0\.$"
[ "$(wc -l <"$E2E_TMP/err")" -eq 1 ] && pass "the refusal to start is one line" ||
    flunk "the refusal to start is one line"
run_without_display
expect_answer "no display at all: one line, status 1" 1 "" \
    "^vantorel: cannot open the window: no X display \(DISPLAY is not set\)\.$"

# Files and a folder given: the files as given (a relative one made full), the folder's tree
# level by level without the names the drop leaves out.
start_display
data="$E2E_TMP/data"
mkdir -p "$data/folder/sub"
printf 'plain\n' > "$data/one.txt"
printf 'plain\n' > "$data/"$'caf\xe9.txt'
printf 'top\n' > "$data/folder/a.txt"
printf 'locked\n' > "$data/folder/~lock.txt"
printf 'hidden\n' > "$data/folder/.hidden"
printf 'deeper\n' > "$data/folder/sub/b.txt"
cd "$data"                                       # one.txt is given relative to it
start_program "$program" "$data/"$'caf\xe9.txt' "$data/folder" -- one.txt
set_phrase "needle"
search_and_wait
save_results_to "$E2E_TMP/given.txt"
printf '%s\n' "$data/"$'caf\xe9.txt' "$data/folder/a.txt" "$data/folder/sub/b.txt" \
    "$data/one.txt" > "$E2E_TMP/expected.txt"
if cmp -s "$E2E_TMP/expected.txt" "$E2E_TMP/given.txt"; then
    pass "files and a folder given join the list"
else
    flunk "files and a folder given join the list"
    echo "  expected:"; cat -A "$E2E_TMP/expected.txt"; echo "  actual:"; cat -A "$E2E_TMP/given.txt"
fi

# The window's icon reaches the window manager, in more than one size, and the window's class
# is the one the desktop entry names.
xprop -id "$MAIN_WINDOW" _NET_WM_ICON > "$E2E_TMP/icon" 2>&1 || true
sizes=$(grep -o 'Icon ([0-9]* x [0-9]*)' "$E2E_TMP/icon" | tr '\n' ' ' || true)
if grep -q '^_NET_WM_ICON(CARDINAL) = ' "$E2E_TMP/icon" && [[ "$sizes" == *"Icon (16 x 16)"* ]] &&
   [[ "$sizes" == *"Icon (48 x 48)"* ]]; then
    pass "the window has its icon"
else
    flunk "the window has its icon"; echo "  sizes: $sizes"; head -c 300 "$E2E_TMP/icon"
fi
class=$(xprop -id "$MAIN_WINDOW" WM_CLASS)
desktop_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
if [ "${class##*, }" = "\"$desktop_class\"" ]; then
    pass "the window's class is the desktop entry's"
else
    flunk "the window's class is the desktop entry's"; echo "  $class, entry: $desktop_class"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
