#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 10,000 small documents (PDF, Word, OpenDocument text, gzip-compressed text, equally mixed) searched
# by the real program under `ulimit -v 2000000`: the window answers a click during the run, its
# memory stays flat, "Stop" pressed in the middle ends the run within a second, and what was
# listed until then is exactly the documents lacking the phrase, in list order.
#
# AddressSanitizer reserves terabytes of address space for its shadow memory, so a sanitized
# program cannot start under any `ulimit -v`: there the test says so, runs without the limit and
# holds the program's resident memory to the same figure instead, with the sanitizer's store of
# freed memory kept small, so that its filling does not pass for growth.
# Usage: test_many_documents.sh PATH-TO-VANTOREL
here=$(dirname "$0")
source "$here/desktop.sh"
source "$here/responsiveness.sh"
program=$(realpath "$1")
passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
flunk() { echo "FAIL: $1"; failed=$((failed + 1)); }

count=10000
# Where the memory is first looked at, and where "Stop" is pressed: early enough that the test
# stays short on a loaded machine running the sanitized program (some 50 documents a second),
# with most of the run still to come.
early=200
stop_at=1000
limit_kb=2000000
phrase="quokka marmalade"
corpus="$E2E_TMP/corpus"
# A thousand documents, each under ten names (hard links): quick to write and to remove where the
# file system discards every freed block.
python3 "$here/../../bench/make-document-corpus.py" "$corpus/distinct" 1000 "$phrase" 1
python3 - "$corpus" "$count" <<'PY'
import os, sys
corpus, count = sys.argv[1], int(sys.argv[2])
distinct = open(os.path.join(corpus, "distinct/documents.list")).read().split()
lacking = set(open(os.path.join(corpus, "distinct/expected.txt")).read().split())
names, expected = [], []
for k in range(count):
    source = distinct[k % len(distinct)]
    name = os.path.join(corpus, "doc%05d.%s" % (k, os.path.basename(source).split(".", 1)[1]))
    os.link(source, name)
    names.append(name)
    if source in lacking:
        expected.append(name)
open(os.path.join(corpus, "documents.list"), "w").write("".join(n + "\n" for n in names))
open(os.path.join(corpus, "expected.txt"), "w").write("".join(n + "\n" for n in expected))
PY
mapfile -t documents <"$corpus/documents.list"
echo "$count documents written in ${SECONDS} s"

limited="$E2E_TMP/limited"
if ldd "$program" 2>/dev/null | grep libasan >/dev/null; then
    echo "NOTE: the program is built with AddressSanitizer, which no ulimit -v lets start:" \
         "its resident memory is held to $limit_kb kB instead"
    limited=$program
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}quarantine_size_mb=16"
else
    printf '#!/bin/sh\nulimit -v %s || exit 1\nexec "%s" "$@"\n' "$limit_kb" "$program" >"$limited"
    chmod +x "$limited"
fi

# The most resident memory the program and its PDF helpers took (kB), and what they hold now.
peak_kb() {
    local total=0 p kb
    for p in "$1" $(pdf_helpers "$1"); do
        kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$p/status" 2>/dev/null) || continue
        total=$((total + ${kb:-0}))
    done
    echo "$total"
}
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# The highest document number any of the program's file descriptors names: how far the run (and
# the workers ahead of it) came.
furthest_document() {
    # A descriptor closed while it is listed makes ls fail; the others still tell.
    { ls -l "/proc/$1/fd" 2>/dev/null || true; } | sed -n 's/.*doc0*\([0-9][0-9]*\)\..*/\1/p' | sort -n |
        tail -n1
}

# Waits until the run has come to the document numbered AT; fails when the program ends or the
# deadline passes first.
wait_document() {
    local pid=$1 at=$2 deadline=$(($(now_ms) + 120000)) seen
    while [ "$(now_ms)" -le "$deadline" ]; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended during the run"
        box_shown >/dev/null && fail "the run ended before document $at was read"
        seen=$(furthest_document "$pid")
        if [ -n "$seen" ] && [ "$seen" -ge "$at" ]; then
            echo "the run came to document $at, ${SECONDS} s into the test"
            return 0
        fi
        sleep 0.05
    done
    fail "the run did not come to document $at within two minutes"
}

start_display
start_program "$limited" "${documents[@]}"
pid=${E2E_PIDS[-1]}
echo "the program shows its window with the documents listed, ${SECONDS} s into the test"
set_phrase "$phrase"
click_start_stop >/dev/null

wait_document "$pid" "$early"
early_kb=$(resident_kb "$pid")
if answer=$(click_answer_ms "$(allowance_ms 1000)"); then
    pass "the window answers a click during the run ($answer ms)"
else
    flunk "the window did not answer a click during the run"
fi
wait_document "$pid" "$stop_at"
late_kb=$(resident_kb "$pid")
peak=$(peak_kb "$pid")
limit=$(allowance_ms 1000)
released=$(click_start_stop)
if read -r box took < <(box_within "$released" "$limit"); then
    pass "Stop in the middle of $count documents ends the run within $limit ms ($took ms)"
    press_in "$box" Return
    wait_window_gone "$box"
else
    flunk "Stop in the middle of $count documents did not end the run within $limit ms"
    read -r box _ < <(box_within "$released" 60000) || fail "the run did not end"
    press_in "$box" Return
    wait_window_gone "$box"
fi

# Between the two looks the memory may grow by what the results list holds and the allocators
# keep, not by what the documents were.
growth=$((late_kb - early_kb))
span=$((stop_at - early))
echo "resident memory: $early_kb kB at document $early, $late_kb kB at $stop_at; peak, with" \
     "the PDF helpers running then, $peak kB"
if [ "$growth" -le 100000 ] && [ "$peak" -le "$limit_kb" ]; then
    pass "memory stays flat over the documents (grew $growth kB over $span documents)"
else
    flunk "memory grew $growth kB over $span documents (peak $peak kB)"
fi

save_results_to "$E2E_TMP/results.txt"
for _ in $(seq 100); do [ -e "$E2E_TMP/results.txt" ] && break; sleep 0.1; done
listed=$(wc -l <"$E2E_TMP/results.txt" 2>/dev/null || echo 0)
if [ "$listed" -gt 0 ] && head -n "$listed" "$corpus/expected.txt" | cmp -s - "$E2E_TMP/results.txt"; then
    pass "the stopped run listed the first $listed documents lacking the phrase, in order"
else
    echo "  listed (first lines):"; head -n 5 "$E2E_TMP/results.txt" 2>/dev/null || true
    flunk "the stopped run listed other files than the documents lacking the phrase"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] || { print_program_output; E2E_OUTPUT_SHOWN=1; exit 1; }
