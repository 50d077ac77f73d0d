#!/usr/bin/env bash
# Takes the README's picture from the real program on a virtual display: a first start, the
# sample files loaded, a search for the sample phrase, then the main window alone.
# Usage: scripts/screenshot.sh [PATH-TO-VANTOREL] [OUTPUT.png]
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/bin/vantorel}
output=$(realpath -m "${2:-$root/docs/screenshot.png}")
source "$root/tests/e2e/desktop.sh"
start_display
start_program "$program"
click_load_samples
answer_message_box Escape      # leave the samples folder closed
search_and_wait
mkdir -p "$(dirname "$output")"
screenshot_main_window "$output"
echo "wrote $output"
