# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real program on an X display from outside, as a user would: xdotool clicks at the
# controls' positions, types, and answers message boxes and file dialogs. Sourced by the
# end-to-end tests and the screenshot script.

set -euo pipefail

E2E_TMP=$(mktemp -d)
E2E_PIDS=()
E2E_LOGS=() # the program's own output, one file for each start
e2e_cleanup() {
    local status=${1:-$?}
    # A test that ends with a failure says what the programs said, whatever way it failed.
    if [ "$status" -ne 0 ] && [ -z "${E2E_OUTPUT_SHOWN:-}" ]; then print_program_output; fi
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# The output of every program started so far and of the display: what the program said before
# a failure is the first thing whoever reads the log needs, and the temporary folder goes.
print_program_output() {
    local log
    for log in "${E2E_LOGS[@]}" "$E2E_TMP/display.log"; do
        [ -s "$log" ] || continue
        echo "---- $(basename "$log") (last 60 lines) ----" >&2
        tail -n 60 "$log" >&2
    done
}

# A failure leaves a picture of the screen behind for whoever reads the log.
fail() {
    echo "FAIL: $*" >&2
    # Inside $(...) the test's own shell ends next and shows the output then.
    if [ "$BASH_SUBSHELL" -eq 0 ]; then
        print_program_output
        E2E_OUTPUT_SHOWN=1
    fi
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        local shot="${E2E_ARTIFACTS:-/tmp}/vantorel-e2e-failure.png"
        import -window root "$shot" 2>/dev/null && echo "screen at the failure: $shot" >&2
    fi
    exit 1
}

# A virtual display of our own unless one is given; E2E_SCREEN sets its size (WxHxDEPTH).
start_display() {
    if [ -n "${E2E_DISPLAY:-}" ]; then export DISPLAY=$E2E_DISPLAY; return; fi
    exec 9>"$E2E_TMP/display"
    # -noreset: the server does not start over each time its last client goes (a program ended
    # between two cases), a time in which it takes no new client.
    Xvfb -displayfd 9 -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
        >"$E2E_TMP/display.log" 2>&1 &
    E2E_DISPLAY_PID=$!
    E2E_PIDS+=("$E2E_DISPLAY_PID")
    for _ in $(seq 100); do [ -s "$E2E_TMP/display" ] && break; sleep 0.1; done
    [ -s "$E2E_TMP/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
    wait_display
}

# Waits until the display takes a new client.
wait_display() {
    for _ in $(seq 300); do
        xdotool getmouselocation >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "the display $DISPLAY takes no client"
}

# Whether the program's log tells that the display refused it (Qt then aborts at once).
display_refused() {
    grep -qE "could not connect to display|Could not load the Qt platform plugin" "$1"
}

# Waits until the process (a child of this shell: not from inside $(...)) has ended; sets
# EXIT_STATUS to its exit status (128 + N for signal N).
wait_exit() {
    EXIT_STATUS=0
    wait "$1" 2>/dev/null || EXIT_STATUS=$?
}

# Waits until the process holds the file open (its run has come to that file).
wait_file_open() {
    local pid=$1 path fd
    path=$(realpath "$2")
    [ "$2" = /proc/self/pagemap ] && path="/proc/$pid/pagemap"
    for _ in $(seq 300); do
        for fd in /proc/"$pid"/fd/*; do
            [ "$(readlink "$fd" 2>/dev/null)" = "$path" ] && return 0
        done
        sleep 0.05
    done
    fail "the program $pid did not open $2"
}

# Ends a program started here and waits until it has gone with its windows, so that the next
# start meets a display without it.
stop_program() {
    local pid=${1:-${E2E_PIDS[-1]}}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Starts the program with settings of its own (a first start) and waits for its window; any
# further arguments are the program's own.
start_program() {
    local program=$1
    export XDG_CONFIG_HOME="$E2E_TMP/config"
    mkdir -p "$XDG_CONFIG_HOME"
    # Without a runtime folder Qt makes one in /tmp and leaves it there.
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    local attempt pid log found
    for attempt in 1 2; do
        wait_display
        log="$E2E_TMP/program-$(( ${#E2E_LOGS[@]} + 1 )).log"
        E2E_LOGS+=("$log")
        "$program" "${@:2}" >"$log" 2>&1 &
        pid=$!
        E2E_PIDS+=("$pid")
        found=0
        MAIN_WINDOW=$(wait_program_window "$pid") || found=$?
        [ "$found" = 0 ] && break
        [ "$found" = 2 ] && fail "no window named 'Vantorel' of the program $pid appeared"
        # A display that refused the new client is retried once, and said; any other end of
        # the program before its window showed is a failure of the program.
        if [ "$attempt" = 1 ] && display_refused "$log"; then
            echo "NOTE: the display refused the program's connection; starting it once more" \
                 "(its output: $(tr '\n' ' ' < "$log" | cut -c1-300))" >&2
            continue
        fi
        wait_exit "$pid"
        fail "the program ended with status $EXIT_STATUS before its window showed"
    done
    wait_idle
    read -r WIN_X WIN_Y < <(xdotool getwindowgeometry --shell "$MAIN_WINDOW" |
        awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
}

# Waits for the main window of the program with the given process id; prints its id. Fails
# (returns 1) when the program ends first, 2 when no window came in 30 s; a window of an
# earlier program does not count.
wait_program_window() {
    local pid=$1 ids
    for _ in $(seq 300); do
        ids=$(xdotool search --onlyvisible --pid "$pid" --name "^Vantorel$" 2>/dev/null || true)
        if [ -n "$ids" ]; then
            printf '%s\n' "$ids" | head -n1
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 2
}

# Waits until at least COUNT visible windows match the name; prints their ids.
wait_windows() {
    local name=$1 count=$2 ids
    for _ in $(seq 300); do
        ids=$(xdotool search --onlyvisible --name "$name" 2>/dev/null || true)
        if [ "$(printf '%s\n' "$ids" | grep -c .)" -ge "$count" ]; then
            printf '%s\n' "$ids"
            return 0
        fi
        sleep 0.1
    done
    fail "no $count window(s) named '$name' appeared"
}

# The message box over the main window with the given caption ("Vantorel" unless said).
wait_message_box() {
    local caption=${1:-Vantorel} id
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null || true); do
            [ "$id" != "$MAIN_WINDOW" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    fail "no message box captioned '$caption'"
}

wait_window_gone() {
    for _ in $(seq 300); do
        xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    fail "the window $1 stayed open"
}

wait_idle() { sleep "${E2E_SETTLE:-0.4}"; }

# A click as a hand makes it: press, hold for a moment, release.
hold_click() {
    xdotool mousedown 1
    sleep 0.12
    xdotool mouseup 1
}

# A key as a hand presses it, at whatever has the keyboard focus.
hold_key() {
    xdotool keydown --clearmodifiers "$1"
    sleep 0.12
    xdotool keyup --clearmodifiers "$1"
    wait_idle
}

# Presses a key in a window (a message box or dialog), then lets the program settle.
# Without a window manager the program sets the focus itself; XTEST keys then reach the window
# that has it, as a real keyboard's would.
focus_window() {
    xdotool windowfocus "$1" 2>/dev/null || true
    sleep 0.3
}

press_in() {
    local window=$1 key=$2
    focus_window "$window"
    hold_key "$key"
}

# Answers the next message box with a key; the caption is "Vantorel" unless given.
answer_message_box() {
    local box
    box=$(wait_message_box "${2:-Vantorel}")
    press_in "$box" "$1"
    wait_window_gone "$box"
}

# Clicks the centre of a control given by its layout rectangle in twips (left top width height),
# relative to the window's client area.
click_twips() {
    local left=$1 top=$2 width=$3 height=$4
    local x=$(( WIN_X + (left * 2 + width) / 30 ))
    local y=$(( WIN_Y + (top * 2 + height) / 30 ))
    xdotool mousemove --sync "$x" "$y"
    hold_click
    wait_idle
}

# The controls of the main window, by their layout rectangles.
click_add_files()       { click_twips 120 2020 3840 405; }
click_add_folder()      { click_twips 4080 2020 3840 405; }
click_load_list()       { click_twips 120 2530 3840 405; }
click_clear_list()      { click_twips 4080 2530 3840 405; }
click_help()            { click_twips 120 3040 3840 405; }
click_load_samples()    { click_twips 4080 3040 3840 405; }
click_phrase_box()      { click_twips $((120 + 240)) $((4035 + 300)) 7320 780; }
click_match_case()      { click_twips $((120 + 240)) $((5370 + 300)) 1335 255; }
click_start()           { click_twips 120 6190 7800 405; }
click_save_results()    { click_twips 120 8610 3840 405; }
click_copy_results()    { click_twips 4080 8610 3840 405; }
click_input_list()      { click_twips 120 120 7800 1815; }

type_text() { xdotool type --delay 20 -- "$1"; wait_idle; }

# Types a path into the file dialog with the given title and accepts it.
# The name box completes what is typed from the folder it names, and it reads that folder on
# a thread of its own: on a loaded machine the list of completions may open after the path is
# typed, and then takes the Return itself. A dialog still open after a while gets Return again
# (once the list of completions took one, the next reaches the dialog).
answer_file_dialog() {
    local title=$1 path=$2 dialog attempt
    dialog=$(wait_windows "$title" 1 | head -n1)
    sleep 0.5
    focus_window "$dialog"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 10 -- "$path"
    for attempt in 1 2 3; do
        [ "$attempt" = 1 ] || { echo "the dialog '$title' is still open: Return again" >&2; focus_window "$dialog"; }
        xdotool key --clearmodifiers Return
        for _ in $(seq 100); do
            xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 || { wait_idle; return 0; }
            sleep 0.1
        done
    done
    fail "the dialog '$title' stayed open"
}

# Replaces the phrase box's text.
set_phrase() {
    click_phrase_box
    xdotool key --clearmodifiers ctrl+a BackSpace
    type_text "$1"
}

# Runs a search and dismisses "Done.".
search_and_wait() {
    click_start
    answer_message_box Return
}

save_results_to() {
    click_save_results
    answer_file_dialog "^Save$" "$1"
}

screenshot_main_window() { import -window "$MAIN_WINDOW" "$1"; }
