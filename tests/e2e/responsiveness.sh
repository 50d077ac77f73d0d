# SPDX-License-Identifier: GPL-3.0-or-later
# How fast the running program answers the user during a long search, seen from outside as a
# user sees it: a click that shows its effect, "Stop" until "Done.", the PDF helpers it runs.
# Sourced after desktop.sh.

# Milliseconds since some fixed moment.
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# LIMIT milliseconds, doubled where the machine is loaded (more runnable processes than cores over
# the last minute), where the program shares its cores with others; says so on standard error.
allowance_ms() {
    local limit=$1 load cores
    read -r load _ </proc/loadavg
    cores=$(nproc)
    if awk -v l="$load" -v c="$cores" 'BEGIN { exit !(l > c) }'; then
        echo "NOTE: load $load on $cores cores: allowing $((limit * 2)) ms instead of $limit" >&2
        echo $((limit * 2))
    else
        echo "$limit"
    fi
}

# Whether a box other than the main window shows ("Done." is captioned as the window is).
box_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name "^Vantorel\$" 2>/dev/null || true); do
        [ "$id" != "$MAIN_WINDOW" ] && { echo "$id"; return 0; }
    done
    return 1
}

# Waits at most LIMIT milliseconds from the moment SINCE (now_ms) for a box over the main window;
# prints its id and the milliseconds it took.
box_within() {
    local since=$1 limit=$2 id
    while [ $(($(now_ms) - since)) -le "$limit" ]; do
        if id=$(box_shown); then
            echo "$id $(($(now_ms) - since))"
            return 0
        fi
        sleep 0.02
    done
    return 1
}

# The input list's first rows as the screen shows them (their pixels' checksum): x 12-311,
# y 28-49 of the window, below the list's header whatever the font.
first_rows_pixels() {
    { import -window "$MAIN_WINDOW" -crop 300x22+12+28 +repage rgb:- 2>/dev/null || true; } | md5sum
}

# A Ctrl+click on the input list's first row, pressed and held as a hand does: it selects the
# row or, selected, clears it, either way a change on the screen that only the window's thread
# can paint. Prints the milliseconds from the release until the list shows the change; fails
# when it does not show within LIMIT milliseconds.
click_answer_ms() {
    local limit=$1 before after released
    xdotool mousemove --sync $((WIN_X + 68)) $((WIN_Y + 40))
    # What the pointer's arrival changes (a row drawn as hovered) is shown before the click.
    before=$(first_rows_pixels)
    for _ in $(seq 20); do
        after=$(first_rows_pixels)
        [ "$after" = "$before" ] && break
        before=$after
    done
    xdotool keydown ctrl mousedown 1
    sleep 0.12
    xdotool mouseup 1 keyup ctrl
    released=$(now_ms)
    while [ $(($(now_ms) - released)) -le "$limit" ]; do
        if [ "$(first_rows_pixels)" != "$before" ]; then
            echo $(($(now_ms) - released))
            return 0
        fi
        sleep 0.02
    done
    return 1
}

# The process ids of the PDF helpers the program runs.
pdf_helpers() {
    local pid=$1
    pgrep -P "$pid" -x vantorel-extrac 2>/dev/null || true
}

# The processor time (in clock ticks) the program's PDF helpers have taken, summed.
pdf_helper_ticks() {
    local total=0 helper rest
    for helper in $(pdf_helpers "$1"); do
        rest=$(sed 's/^.*) //' "/proc/$helper/stat" 2>/dev/null) || continue
        set -- $rest
        total=$((total + ${12} + ${13}))
    done
    echo "$total"
}

# A click on "Start Searching" / "Stop", pressed and held as a hand does; prints the moment of
# its release.
click_start_stop() {
    xdotool mousemove --sync $((WIN_X + (120 * 2 + 7800) / 30)) $((WIN_Y + (6190 * 2 + 405) / 30))
    hold_click
    now_ms
}
