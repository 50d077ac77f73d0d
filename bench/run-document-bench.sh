#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the search over the document corpus of make-document-corpus.py (PDF, Word, OpenDocument
# and gzip-compressed text, equally mixed, about 50 KiB of text each), warm cache: the window's
# whole run (search_form_bench), the engine alone (search_engine_bench), and the ordinary
# per-file pipelines run two at a time (pdftotext, unzip -p, zcat into grep -q, by xargs -P2).
# Checks that each lists exactly the files lacking the phrase, then prints the times and ratios,
# and whether the window's run meets its bar: at most half the pipelines' time.
#
#     bench/run-document-bench.sh                 # 2,000 documents, 3 runs
#     COUNT=400 RUNS=1 DRIVERS=search_engine_bench bench/run-document-bench.sh
# BUILD_DIR names an existing build tree to take the drivers from (built there, not configured).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
phrase='quokka marmalade'
count=${COUNT:-2000}
runs=${RUNS:-3}
read -ra drivers <<<"${DRIVERS:-search_form_bench search_engine_bench}"
export QT_QPA_PLATFORM=offscreen

build=${BUILD_DIR:-"$root/build-release"}
[ -n "${BUILD_DIR:-}" ] ||
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOREL_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target "${drivers[@]}" vantorel-extract >/dev/null

corpus=${CORPUS_DIR:-"$root/build-release/document-corpus"}
if [ ! -s "$corpus/documents.list" ] || [ "$(wc -l <"$corpus/documents.list")" -ne "$count" ]; then
    rm -rf "$corpus"
    python3 "$root/bench/make-document-corpus.py" "$corpus" "$count" "$phrase"
fi
list="$corpus/documents.list"
cat $(cat "$list") >/dev/null # warm the cache

# The pipelines: each file's text through the ordinary tool into grep -q; a file lacking the
# phrase is printed.
pipeline() {
    xargs -P2 -n1 -d '\n' sh -c '
        case "$1" in
        *.pdf) pdftotext -q "$1" - ;;
        *.docx) unzip -p "$1" word/document.xml ;;
        *.odt) unzip -p "$1" content.xml ;;
        *.gz) zcat "$1" ;;
        esac | grep -qF "$0" || printf "%s\n" "$1"' "$phrase" <"$list"
}

seconds() { # COMMAND... : runs it, its output to $out, and prints the seconds it took
    local start end
    start=$(date +%s.%N)
    "$@" >"$out"
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}

out=$(mktemp)
trap 'rm -f "$out"' EXIT
check() { # NAME: the output lists exactly the expected files
    if ! sort "$out" | cmp -s - "$corpus/expected.txt"; then
        echo "$1 listed other files than expected:" >&2
        sort "$out" | diff - "$corpus/expected.txt" | head >&2
        exit 1
    fi
}

load_at_start=$(cut -d' ' -f1-3 /proc/loadavg)
declare -A best
for ((run = 1; run <= runs; run++)); do
    t=$(seconds pipeline); check pipelines
    [ -z "${best[pipelines]:-}" ] || (($(echo "$t < ${best[pipelines]}" | bc))) && best[pipelines]=$t
    for driver in "${drivers[@]}"; do
        t=$(seconds "$build/bin/$driver" "$list" "$phrase" 2>/dev/null); check "$driver"
        [ -z "${best[$driver]:-}" ] || (($(echo "$t < ${best[$driver]}" | bc))) && best[$driver]=$t
    done
done
echo "document corpus: $count files, best of $runs warm runs; $(nproc) cores, load average" \
     "$load_at_start at the start, $(cut -d' ' -f1-3 /proc/loadavg) at the end"
printf '  %-22s %8.2f s\n' pipelines "${best[pipelines]}"
for driver in "${drivers[@]}"; do
    printf '  %-22s %8.2f s  (%.2fx the pipelines)\n' "$driver" "${best[$driver]}" \
        "$(echo "${best[$driver]} / ${best[pipelines]}" | bc -l)"
done
if [ -n "${best[search_form_bench]:-}" ]; then
    ratio=$(echo "${best[search_form_bench]} / ${best[pipelines]}" | bc -l)
    verdict=missed
    (($(echo "$ratio <= 0.5" | bc -l))) && verdict=met
    printf '  bar: the window <= 0.50x the pipelines: %s (%.2fx)\n' "$verdict" "$ratio"
fi
