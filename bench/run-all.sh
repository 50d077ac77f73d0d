#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every speed goal of the search in one run: the window (search_form_bench, headless) and, where
# the build has it, the command line (vantorel-lacking), against GNU grep and ripgrep (on its
# default threads and on one) over the same lists, in one sitting. Writes the corpora it needs
# (make-search-corpus.py: the same bytes every time, under bench/corpus/, which git ignores),
# checks every tool's list, and prints each ratio, each goal met or missed, and the window's
# peak memory per entry.
#
#     bench/run-all.sh                # tiny-file lists of 100,000 and 1,000,000 entries,
#                                     # corpora A and B warm, corpus A cold (as root)
#     bench/run-all.sh --4m           # also the list of 4,000,000 entries (about 4 more minutes)
#     RUNS=5 BUILD_DIR=build/release bench/run-all.sh
#
# RUNS: timed runs per tool on corpora A and B (default 3, after one untimed run; the list of
# 100,000 tiny entries is timed three times, the longer lists once). CORPUS_DIR: where the corpora go (default bench/corpus). BUILD_DIR: an
# existing build tree to take the drivers from (built there, not configured).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

big=0
for arg in "$@"; do
    case $arg in
    --4m) big=1 ;;
    *)
        echo "usage: $0 [--4m]" >&2
        exit 2
        ;;
    esac
done

"$root/scripts/install-deps.sh" ripgrep python3 time

build=${BUILD_DIR:-"$root/build-release"}
[ -n "${BUILD_DIR:-}" ] ||
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOREL_TESTS=OFF >/dev/null
targets=(search_form_bench)
# The command line is built where the tree knows it. The list of targets is read whole first:
# grep -q ends at the first match, and under pipefail the writer it cut off would fail the test.
known_targets=$(cmake --build "$build" --target help 2>/dev/null || true)
if grep -q 'vantorel-lacking' <<<"$known_targets"; then
    targets+=(vantorel-lacking)
fi
for floor in qt_core_floor read_floor; do
    if grep -q "$floor" <<<"$known_targets"; then
        targets+=("$floor")
    fi
done
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null

corpus=${CORPUS_DIR:-"$root/bench/corpus"}
mkdir -p "$corpus"
corpus=$(cd -P "$corpus" && pwd)
wanted=(S A B)
[ "$big" = 0 ] || wanted+=(S4M)
python3 "$root/bench/make-search-corpus.py" "$corpus" "${wanted[@]}"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec python3 "$root/bench/run-all-times.py" "$build/bin" "$corpus" "$big" "${RUNS:-3}"
