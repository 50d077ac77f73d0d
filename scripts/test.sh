#!/usr/bin/env bash
# Installs what is missing, builds Vantorel and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test headless. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVANTOREL_SANITIZE=ON \
      -DVANTOREL_WERROR=ON -DVANTOREL_TESTS=ON -DVANTOREL_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
