#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture from the installed program on a virtual display, so that it shows
# the paths a user of the package sees (/usr/lib/vantorel/Samples/...): builds the Debian
# package, installs it, then a first start, the sample files loaded, a search for the sample
# phrase, and the main window alone. Needs root (or sudo) to install the package.
# Usage: scripts/screenshot.sh [OUTPUT.png]
#        scripts/screenshot.sh --program PATH-TO-VANTOREL [OUTPUT.png]   (no install)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=/usr/bin/vantorel
if [ "${1:-}" = "--program" ]; then
    program=$2
    shift 2
else
    "$root/scripts/install-deps.sh"
    build="$root/build/release"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOREL_TESTS=OFF \
          -DVANTOREL_BENCH=OFF >/dev/null
    cmake --build "$build" -j"$(nproc)"
    (cd "$build" && cpack -G DEB >/dev/null)
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --reinstall \
        "$build"/vantorel_*_amd64.deb >/dev/null
fi
output=$(realpath -m "${1:-$root/docs/screenshot.png}")
source "$root/tests/e2e/desktop.sh"
start_display
start_program "$program"
click_load_samples
answer_message_box Escape      # leave the samples folder closed
search_and_wait
mkdir -p "$(dirname "$output")"
screenshot_main_window "$output"
echo "wrote $output"
