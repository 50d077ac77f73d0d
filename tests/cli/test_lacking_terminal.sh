#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The progress line: on a terminal, standard error shows the files done and the rate while the
# search goes, and the line is erased at the end; with standard error a pipe nothing is written
# there. The names on standard output are the same either way.
# Usage: test_lacking_terminal.sh VANTOREL-LACKING
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

for i in $(seq 1 400); do
    if ((i % 2)); then echo "a phrase $i" >"$work/f$i"; else echo "nothing $i" >"$work/f$i"; fi
done
# Listed many times over, so that the search lasts long enough for the line to be drawn.
for _ in $(seq 1 50); do ls "$work"/f*; done >"$work/list"

# `script` gives the program a terminal for standard error; standard output goes to a file.
script -qec "'$program' --from '$work/list' phrase >'$work/tty.out'" "$work/tty.err" >/dev/null
if ! grep -q 'files/s' "$work/tty.err"; then
    echo "FAIL: no progress on a terminal:"; od -c "$work/tty.err" | head; failed=1
fi
# The last progress drawn is erased after it (script's own lines aside).
if ! python3 -c '
import sys
data = open(sys.argv[1], "rb").read()
sys.exit(0 if data.rfind(b"\r\x1b[K") > data.rfind(b"files/s") else 1)' "$work/tty.err"; then
    echo "FAIL: the progress line was not erased at the end"; failed=1
fi
"$program" --from "$work/list" phrase >"$work/pipe.out" 2>"$work/pipe.err"
if [ -s "$work/pipe.err" ]; then
    echo "FAIL: standard error is a pipe, yet it got:"; head -c 300 "$work/pipe.err"; failed=1
fi
if ! cmp -s "$work/tty.out" "$work/pipe.out" || [ "$(grep -c '' "$work/pipe.out")" -ne 10000 ]; then
    echo "FAIL: the names differ with a terminal"; failed=1
fi
[ "$failed" -eq 0 ] && echo "PASS: progress on a terminal only, erased at the end"
exit "$failed"
