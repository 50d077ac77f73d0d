#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the input list's benchmarks in Release and runs them headless:
#   bench/filelist/run.sh [TREE]
# TREE: an existing folder tree to scan; without it a tree of 200,000 files is built and removed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOREL_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target bench_folder_scan bench_list_file
export QT_QPA_PLATFORM=offscreen
"$build/bin/bench_folder_scan" "$@"
"$build/bin/bench_list_file"
