#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target: each regression input once, then fuzzing for a fixed time from the seed
# corpus (and the regression inputs). New inputs go to a working corpus under WORK; the folders
# in the repository are only read. A crash, a leak, a timeout or a failed check ends with a
# non-zero status, shows the end of the fuzzer's log and leaves the input in WORK/artifacts/.
#
#   run-fuzz-target.sh TARGET SEEDS REGRESSIONS WORK SECONDS [DICTIONARY]
set -euo pipefail
target=$1 seeds=$2 regressions=$3 work=$4 seconds=$5
dictionary=()
[ -n "${6:-}" ] && dictionary=(-dict="$6")

mkdir -p "$work/corpus" "$work/artifacts" "$work/tmp"
export TMPDIR="$work/tmp"
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
options=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/artifacts/")
log="$work/last-run.log"

# Runs the target with its log in $log; on failure shows the log's end and stops.
run() {
    if ! "$target" "${options[@]}" "$@" >"$log" 2>&1; then
        tail -n 80 "$log"
        echo "FAILED: $(basename "$target") $*; the whole log is $log"
        exit 1
    fi
}

shopt -s nullglob
inputs=("$regressions"/*)
if ((${#inputs[@]})); then
    run "${inputs[@]}"
    echo "${#inputs[@]} regression inputs passed"
fi
# The working corpus comes first: libFuzzer adds what it finds to the first folder only.
corpora=("$work/corpus" "$seeds")
[ -d "$regressions" ] && corpora+=("$regressions")
run "${dictionary[@]}" -max_total_time="$seconds" -print_final_stats=1 "${corpora[@]}"
grep -E '^(Done|stat::(average_exec_per_sec|new_units_added|peak_rss_mb))' "$log"
