#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A search with the real window (search_form_bench) where the program's own threads could
# exhaust the process's limits:
# - 1,000,000 entries (20,000 small files, each listed fifty times) under `ulimit -v` 1.5 GB,
#   with the files in the page cache, then with them dropped from it (the hinting threads start);
# - 2,000 files, their pages dropped from the cache first so that the hinting threads start,
#   under `ulimit -n` 32.
# Each run must list exactly the entries that lack the phrase, in list order, and report no file.
# Prints each run's time, peak memory and threads; exits non-zero on a wrong result or a report.
#
#     bench/run-million-entries.sh [FOLDER]      # FOLDER: where the files go (default: a temporary one)
#     BUILD_DIR=build/some-tree bench/run-million-entries.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-"$root/build-release"}
[ -n "${BUILD_DIR:-}" ] ||
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOREL_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target search_form_bench >/dev/null
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

work=${1:-}
if [ -z "$work" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
phrase='quokka marmalade'
python3 - "$work" "$phrase" <<'PY'
import os, sys
work, phrase = sys.argv[1], sys.argv[2]
files = []
for i in range(20000):
    path = os.path.join(work, "m", f"d{i % 50:02d}", f"f{i:05d}.txt")
    files.append(path)
    if os.path.exists(path):
        continue
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = f"line {i} of some text\n" * (20 + i % 200)
    if i % 2 == 0:
        text = text[: len(text) // 2] + phrase + text[len(text) // 2 :]
    with open(path, "w") as f:
        f.write(text)
lacks = [p for i, p in enumerate(files) if i % 2 == 1]
for name, listed, lacking in (("million", files * 50, lacks * 50),
                              ("few", files[:2000], [p for p in files[:2000] if p in set(lacks)])):
    with open(os.path.join(work, name + ".list"), "w") as f:
        f.writelines(p + "\n" for p in listed)
    with open(os.path.join(work, name + ".expected"), "w") as f:
        f.writelines(p + "\n" for p in lacking)
PY

status=0
# run NAME LIMIT-COMMAND: searches NAME.list under the limit and checks the outcome.
run() {
    local name=$1 limit=$2
    local out="$work/$name.out" err="$work/$name.err"
    (
        $limit
        /usr/bin/time -f "peak memory %M KiB, %e s" \
            "$build/bin/search_form_bench" "$work/$name.list" "$phrase"
    ) >"$out" 2>"$err" || true
    local reports
    reports=$(grep -cv -e '^run-ms' -e '^threads' -e '^peak memory' -e '^QStandardPaths' "$err" || true)
    local summary
    summary="$name ($limit): $(grep -c '' "$work/$name.list") entries, $(grep '^peak' "$err" || echo 'no figures'), $(grep '^threads' "$err" || echo 'threads ?')"
    if cmp -s "$out" "$work/$name.expected" && [ "$reports" -eq 0 ]; then
        echo "$summary: every result right, no report"
    else
        echo "$summary: WRONG ($(grep -c '' "$out") rows of $(grep -c '' "$work/$name.expected"), $reports report lines)"
        grep -v -e '^run-ms' -e '^threads' "$err" | sort | uniq -c | sort -rn | head -5
        status=1
    fi
}

# Takes the listed files out of the page cache, so that the reads are cold and the hinting
# threads start (no root needed).
drop_from_cache() {
    python3 - "$1" <<'PY'
import os, sys
for path in set(open(sys.argv[1]).read().split("\n")):
    if path:
        fd = os.open(path, os.O_RDONLY)
        os.fdatasync(fd)
        os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        os.close(fd)
PY
}

# Every file in the page cache first, whatever another program dropped meanwhile: the hinting
# threads must not start on this run.
python3 - "$work/few.list" "$work/million.list" <<'PY'
import sys
for path in set(open(sys.argv[2]).read().split("\n")):
    if path:
        open(path, "rb").read()
PY
run million "ulimit -v 1500000"
drop_from_cache "$work/few.list"
drop_from_cache "$work/million.list"
run million "ulimit -v 1500000"
drop_from_cache "$work/few.list"
run few "ulimit -n 32"
exit "$status"
