#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The search on the command line against grep: over a generated tree of a few thousand files
# (plain, Latin-1, empty, binary, CR LF, long lines, the phrase in any capitals, anywhere, across
# the boundary of two reads), its list for an ASCII phrase equals `grep -L -F` under LC_ALL=C,
# exact and ignoring case. UTF-16 files, which grep reads as bytes, are checked against the
# answers they were written with.
# Usage: test_lacking_against_grep.sh VANTOREL-LACKING
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import os, random, sys
work = sys.argv[1]
rng = random.Random(25)
phrases = [b"quokka marmalade", b"x=1"]
words = b"the of and to in is was that for it with as on be at by quokka marmalade x 1 =".split()
latin1 = ["café", "naïve", "über", "façade", "señor", "déjà"]

def text(size, line_end=b"\n", accents=False):
    out = bytearray()
    while len(out) < size:
        line = []
        for _ in range(rng.randint(3, 15)):
            if accents and rng.random() < 0.1:
                line.append(rng.choice(latin1).encode("latin-1"))
            else:
                line.append(rng.choice(words))
        out += b" ".join(line) + line_end
    return bytes(out[:size])

def recase(phrase):
    return bytes(c ^ 0x20 if chr(c).isalpha() and rng.random() < 0.5 else c for c in phrase)

def binary(size):
    # No byte-order mark at the start, and no byte that starts the two UTF-8 characters that
    # lower-case into ASCII (which grep's C locale leaves alone).
    data = bytearray(rng.getrandbits(8) for _ in range(size))
    for i, b in enumerate(data):
        if b in (0xE2, 0xC4):
            data[i] = 0
    if data:
        data[0] = 0
    return bytes(data)

paths = []
utf16 = []  # (path, text, answers)
for i in range(3000):
    folder = os.path.join(work, "t", f"d{i % 37:02d}")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, f"f{i:04d}")
    kind = i % 8
    if kind == 0:
        data = b""
    elif kind == 1:
        data = binary(rng.randint(1, 4000))
    elif kind == 2:
        data = text(rng.randint(1, 3000), accents=True)
    elif kind == 3:
        data = text(rng.randint(1, 3000), line_end=b"\r\n")
    elif kind == 4:
        # One long line, the phrase (if any) across the boundary of two reads of 128 KiB.
        data = text(rng.randint(131000, 140000), line_end=b" ")
    else:
        data = text(rng.randint(1, 6000))
    if data and rng.random() < 0.5:
        phrase = rng.choice(phrases)
        if rng.random() < 0.5:
            phrase = recase(phrase)
        at = rng.choice([0, len(data) // 2, len(data), min(len(data), 131072 - 5)])
        data = data[:at] + phrase + data[at:]
    with open(path, "wb") as f:
        f.write(data)
    paths.append(path)
    if i % 100 == 0:
        # UTF-16, little- and big-endian: the phrase, the phrase in other capitals, or neither.
        for endian, mark in (("utf-16-le", b"\xff\xfe"), ("utf-16-be", b"\xfe\xff")):
            for variant in ("exact", "recased", "none"):
                body = {"exact": "some quokka marmalade here", "recased": "some QUOKKA Marmalade",
                        "none": "quokka jam"}[variant]
                upath = os.path.join(folder, f"u{i:04d}-{endian}-{variant}")
                with open(upath, "wb") as f:
                    f.write(mark + body.encode(endian))
                utf16.append((upath, variant))
with open(os.path.join(work, "list0"), "wb") as f:
    f.write(b"".join(p.encode() + b"\0" for p in paths))
with open(os.path.join(work, "list"), "wb") as f:
    f.write(b"".join(p.encode() + b"\n" for p in paths))
with open(os.path.join(work, "utf16.list"), "w") as f:
    f.writelines(p + "\n" for p, _ in utf16)
# Lacking "quokka marmalade": exact, and ignoring case.
with open(os.path.join(work, "utf16.exact"), "w") as f:
    f.writelines(p + "\n" for p, v in utf16 if v != "exact")
with open(os.path.join(work, "utf16.ignore"), "w") as f:
    f.writelines(p + "\n" for p, v in utf16 if v == "none")
PY

failed=0
check() { # NAME EXPECTED ACTUAL
    if cmp -s "$2" "$3"; then
        echo "PASS: $1 ($(grep -c '' "$3") files listed)"
    else
        echo "FAIL: $1"; diff "$2" "$3" | head -20; failed=1
    fi
}
for phrase in "quokka marmalade" "x=1"; do
    for mode in exact ignore; do
        flag=()
        [ "$mode" = ignore ] && flag=(-i)
        (LC_ALL=C xargs -0 grep -L -F "${flag[@]}" -e "$phrase" -- <"$work/list0" || true) >"$work/grep.out"
        status=0
        LC_ALL=C.UTF-8 "$program" "${flag[@]}" --from "$work/list" -- "$phrase" \
            >"$work/vantorel.out" 2>"$work/err" || status=$?
        if [ "$status" -ne 0 ] || [ -s "$work/err" ]; then
            echo "FAIL: '$phrase' $mode: status $status"; cat "$work/err"; failed=1
        fi
        check "'$phrase' $mode against grep" "$work/grep.out" "$work/vantorel.out"
    done
done
for mode in exact ignore; do
    flag=()
    [ "$mode" = ignore ] && flag=(-i)
    LC_ALL=C.UTF-8 "$program" "${flag[@]}" --from "$work/utf16.list" "quokka marmalade" \
        >"$work/utf16.out" || true
    check "UTF-16 $mode" "$work/utf16.$mode" "$work/utf16.out"
done
exit "$failed"
