#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a tight limit on processes (ulimit -u), which also bounds threads, the window still shows
# and paints, and a search still runs: the program's helper threads start only when a run needs
# them, and a refused thread start leaves the work to the window's thread.
# The limit does not bind root; as root the program runs as the user nobody.
# Usage: test_few_processes.sh PATH-TO-VANTOREL
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
flunk() {
    echo "FAIL: $1"
    echo "--- the program's output ---"
    cat "$E2E_TMP/program.log" 2>/dev/null || true
    echo "---"
    failed=$((failed + 1))
}

# Qt itself needs 3 + N threads, N the processors the program may use: the window's; its X
# connection's reader (QXcbEventQueue, started with the connection); the session bus's
# (QDBusConnection, started by the accessibility bridge at the first look whether a screen reader
# listens); and up to N of the QtGui thread pool's ("Thread (pooled)"), which the raster paint
# engine splits large fills over at the first paint and waits for. A pool thread that the limit
# refuses leaves its part of the fill queued on a thread that never runs, and the window thread
# waits for it for ever (a black window), so no lower limit can work. The program adds no thread
# until a search or a file-system call needs one, and does without one the limit refuses.
limit=${E2E_PROCESS_LIMIT:-$((3 + $(nproc)))}
as_user=()
home=$E2E_TMP/home
mkdir -p "$home/files"
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "SKIP: no setpriv to leave root"; exit 77; }
    chmod 711 "$E2E_TMP"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
for i in $(seq 20); do printf 'nothing here\n' > "$home/files/f-$i.txt"; done
printf 'a needle here\n' > "$home/files/holds.txt"
for f in "$home"/files/*; do printf '%s\r\n' "$f"; done > "$home/list.txt"
mkdir -p -m 700 "$home/runtime" "$home/config"
[ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$home"

start_display
(
    ulimit -u "$limit"
    export XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime HOME=$home
    unset QT_QPA_PLATFORM
    exec "${as_user[@]}" "$program"
) >"$E2E_TMP/program.log" 2>&1 &
E2E_PIDS+=($!)
MAIN_WINDOW=$(wait_windows "^Vantorel$" 1 | head -n1)
wait_idle
read -r WIN_X WIN_Y < <(xdotool getwindowgeometry --shell "$MAIN_WINDOW" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')

# A window that never painted is black; the window's face is the desktop's button colour.
painted=no
for _ in $(seq 50); do
    mean=$(import -window "$MAIN_WINDOW" png:- 2>/dev/null | convert - -format '%[fx:mean]' info: 2>/dev/null || echo 0)
    if awk -v m="$mean" 'BEGIN { exit !(m > 0.2) }'; then painted=yes; break; fi
    sleep 0.1
done
if [ "$painted" = yes ]; then pass "the window paints under ulimit -u $limit"
else flunk "the window stayed dark under ulimit -u $limit (mean brightness $mean)"; fi

click_load_list
answer_message_box Return                       # "File should look like: ..."
answer_file_dialog "^Add File" "$home/list.txt"
set_phrase "needle"
search_and_wait                                 # "Done."
save_results_to "$home/results.txt"
for _ in $(seq 100); do [ -e "$home/results.txt" ] && break; sleep 0.1; done
if [ "$(grep -c 'f-' "$home/results.txt" 2>/dev/null)" = 20 ] && ! grep -q holds "$home/results.txt"; then
    pass "a search runs under ulimit -u $limit"
else
    flunk "the search under ulimit -u $limit gave: $(cat "$home/results.txt" 2>/dev/null)"
fi

# Qt's drawing pool lets its threads end after half a minute idle, and the room they leave is
# Qt's again: a run then started keeps its helper threads out of it, and the window goes on
# painting through the run (a helper in that room would leave the window waiting for ever).
for _ in $(seq 600); do
    grep -qx 'Thread (pooled)' /proc/"${E2E_PIDS[-1]}"/task/*/comm 2>/dev/null || break
    sleep 0.1
done
if grep -qx 'Thread (pooled)' /proc/"${E2E_PIDS[-1]}"/task/*/comm 2>/dev/null; then
    flunk "Qt's pooled threads never ended"
else
    rm -f "$home/results.txt"
    search_and_wait                             # "Done.": 20 more rows
    save_results_to "$home/results.txt"
    for _ in $(seq 100); do [ -e "$home/results.txt" ] && break; sleep 0.1; done
    if [ "$(grep -c 'f-' "$home/results.txt" 2>/dev/null)" = 40 ]; then
        pass "a search after Qt's drawing threads ended runs under ulimit -u $limit"
    else
        flunk "the search after Qt's drawing threads ended gave: $(cat "$home/results.txt" 2>/dev/null)"
    fi
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
