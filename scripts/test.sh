#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Vantorel and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test headless; then builds the fuzz targets with
# clang and runs each briefly. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# Qt 6.7 and later refuse a connect without a context object; find one before building.
"$root/scripts/check-connect-context.pl"
build="$root/build/test"
# A compiler cache, where the machine has one, makes a rebuild after a small change quick;
# paths under the checkout are hashed relative to it, so other checkouts share the cache. The
# debug builds would otherwise hash their working folder too, and a clone elsewhere (a fresh one
# for each run) would rebuild everything.
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVANTOREL_SANITIZE=ON \
      -DVANTOREL_WERROR=ON -DVANTOREL_TESTS=ON -DVANTOREL_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

# The Release Debian package, built in a tree of its own and checked as a distribution would.
"$root/scripts/check-package.sh"

# The tests of code that uses threads, again under ThreadSanitizer, in a build of their own.
tsan="$root/build/tsan"
cmake -S "$root" -B "$tsan" -DCMAKE_BUILD_TYPE=Debug -DVANTOREL_TSAN=ON -DVANTOREL_BENCH=OFF \
      -DVANTOREL_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build "$tsan" -j"$(nproc)" --target test_search_ahead test_lacking_command test_file_judges
(cd "$tsan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure)

# The fuzz targets, built with clang in a build of their own: each runs its regression inputs,
# then fuzzes for a short fixed time from its seeds (tests/fuzz/CMakeLists.txt).
fuzz="$root/build/fuzz"
cmake -S "$root" -B "$fuzz" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
      -DVANTOREL_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$fuzz" -j"$(nproc)"
cd "$fuzz"
ctest --output-on-failure -j"$(nproc)"
