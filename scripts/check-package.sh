#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Release Debian package and checks it as a distribution would take it: lintian with no
# error and no warning, the desktop entry, the description for software centres, the binary's
# hardening and stripping, and the icons in every size. Exits non-zero on any failure.
# Usage: scripts/check-package.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/release"
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$root"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOREL_TESTS=OFF \
      -DVANTOREL_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/vantorel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/vantorel_*.deb)
echo "checking $deb"

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
failed=0
check() { # NAME COMMAND...: runs the command, which prints what is wrong
    local name=$1
    shift
    if "$@"; then echo "PASS: $name"; else echo "FAIL: $name"; failed=$((failed + 1)); fi
}
# Passes when the command succeeds and prints nothing.
silent() {
    local out
    out=$("$@" 2>&1) && [ -z "$out" ] && return 0
    printf '%s\n' "$out"
    return 1
}

check "lintian: no error, no warning" lintian --fail-on error,warning "$deb"
check "desktop entry" silent desktop-file-validate "$contents/usr/share/applications/vantorel.desktop"
# Claiming a text type would make the program the default opener of text files wherever the
# desktop has none set (xdg-open notes.txt would start it instead of the editor).
claims_no_text_type() {
    local types
    types=$(sed -n 's/^MimeType=//p' "$1")
    if grep -Eq '(^|;)text/' <<<"$types"; then echo "claims a text type: $types"; return 1; fi
}
check "desktop entry claims no text type" \
    claims_no_text_type "$contents/usr/share/applications/vantorel.desktop"
check "AppStream description" appstreamcli validate --no-net \
    "$contents"/usr/share/metainfo/*.metainfo.xml

binary="$contents/usr/lib/vantorel/vantorel"
hardening() {
    # Each listing is read whole first: grep -q would end the pipe early, and pipefail would
    # count the cut-off readelf as a failure.
    local ok=0 dynamic segments header symbols sections
    dynamic=$(readelf -dW "$binary")
    segments=$(readelf -lW "$binary")
    header=$(readelf -hW "$binary")
    symbols=$(readelf --dyn-syms -W "$binary")
    sections=$(readelf -SW "$binary")
    grep -q 'BIND_NOW' <<<"$dynamic" || { echo "not bound at start (no BIND_NOW)"; ok=1; }
    grep -q 'GNU_RELRO' <<<"$segments" || { echo "no read-only relocations"; ok=1; }
    grep -Eq 'Type: +DYN' <<<"$header" || { echo "not position-independent"; ok=1; }
    grep -Eq ' (__stack_chk_fail|__[a-z0-9_]+_chk)(@|$)' <<<"$symbols" ||
        { echo "no stack protector and no checked libc call"; ok=1; }
    if grep -Eq '\.(symtab|debug_[a-z]+) ' <<<"$sections"; then
        echo "symbols or debug sections left in"
        ok=1
    fi
    return "$ok"
}
check "binary hardened and stripped" hardening
binary="$contents/usr/lib/vantorel/vantorel-extract"
check "document helper present, hardened and stripped" hardening

icons() {
    local ok=0 side file bytes
    for side in 16 22 24 32 48 64 128 256; do
        file="$contents/usr/share/icons/hicolor/${side}x${side}/apps/vantorel.png"
        if [ ! -f "$file" ]; then echo "no icon of $side pixels"; ok=1; continue; fi
        # The PNG header holds the width and the height as 4-byte numbers from byte 16.
        bytes=$(od -An -tu1 -j16 -N8 "$file" | tr -s ' ' | sed 's/^ //')
        [ "$bytes" = "0 0 $((side / 256)) $((side % 256)) 0 0 $((side / 256)) $((side % 256))" ] ||
            { echo "the $side-pixel icon is not $side x $side"; ok=1; }
    done
    [ -f "$contents/usr/share/icons/hicolor/scalable/apps/vantorel.svg" ] ||
        { echo "no scalable icon"; ok=1; }
    return "$ok"
}
check "icons in every size" icons

echo "package checks: $failed failed"
[ "$failed" -eq 0 ]
