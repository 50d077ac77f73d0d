#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Documents made to exhaust a reader, in a list with ordinary files, searched by the real
# program:
# 1. Compressed files that expand to gigabytes (a Word document's body and a gzip-compressed
#    text of spaces, a bzip2-compressed one of zeros, each with the phrase at its end) and a PDF
#    whose second page never ends: the run ends, the bombs and the PDF are judged by their bytes
#    (listed as lacking the phrase), the ordinary files as always, and the window answers a
#    click during the run.
# 2. The same PDF first in the list: while its page is read, the window answers a click, and
#    "Stop" ends the run within a second, the PDF helper with it.
# Usage: test_hostile_documents.sh PATH-TO-VANTOREL
here=$(dirname "$0")
source "$here/desktop.sh"
source "$here/responsiveness.sh"
program=$(realpath "$1")
passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
flunk() { echo "FAIL: $1"; failed=$((failed + 1)); }

data="$E2E_TMP/data"
mkdir -p "$data"
cp "$here/../support/endless-page.pdf" "$data/endless.pdf"
# The bombs, made in a moment: one block of compressed blanks, written again and again.
python3 - "$data" <<'PY'
import bz2, os, struct, sys, zlib
folder = sys.argv[1]
piece = 64 << 20
blanks, nothing = b" " * piece, bytes(piece)
def deflated(data, flush):
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush(flush)
# A full flush ends the blocks on a byte and forgets the past: the same bytes again expand again.
spaces = deflated(blanks, zlib.Z_FULL_FLUSH)
spaces_crc = zlib.crc32(blanks)

# A Word document whose body is a gigabyte of blanks before the phrase.
head = (b'<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="http://schemas.'
        b'openxmlformats.org/wordprocessingml/2006/main"><w:body><w:p><w:r><w:t xml:space='
        b'"preserve">')
tail = b"a needle</w:t></w:r></w:p></w:body></w:document>"
copies = 16
body = deflated(head, zlib.Z_FULL_FLUSH) + spaces * copies + deflated(tail, zlib.Z_FINISH)
crc = zlib.crc32(head)
for _ in range(copies):
    crc = zlib.crc32(blanks, crc)
crc = zlib.crc32(tail, crc)
size = len(head) + piece * copies + len(tail)
types = (b'<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/'
         b'2006/content-types"/>')
entries = [(b"[Content_Types].xml", 0, types, zlib.crc32(types), len(types)),
           (b"word/document.xml", 8, body, crc, size)]
out, central = bytearray(), bytearray()
for name, method, data, crc, size in entries:
    central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, method, 0, 0x21, crc,
                           len(data), size, len(name), 0, 0, 0, 0, 0, len(out)) + name
    out += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, method, 0, 0x21, crc, len(data),
                       size, len(name), 0) + name + data
out += central + struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 2, 2, len(central),
                             len(out), 0)
open(os.path.join(folder, "bomb.docx"), "wb").write(out)

# A gzip-compressed text of ten gigabytes of blanks, in members, then the phrase.
def member(body, crc, size):
    return b"\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03" + body + struct.pack("<II", crc, size)
blank_member = member(spaces + deflated(b"", zlib.Z_FINISH), spaces_crc, piece)
with open(os.path.join(folder, "bomb.txt.gz"), "wb") as f:
    for _ in range(160):
        f.write(blank_member)
    f.write(member(deflated(b"a needle\n", zlib.Z_FINISH), zlib.crc32(b"a needle\n"), 9))

# A bzip2-compressed text of ten gigabytes of zeros in a few kilobytes, then the phrase.
zeros = bz2.compress(nothing, 9)
with open(os.path.join(folder, "bomb.bz2"), "wb") as f:
    for _ in range(160):
        f.write(zeros)
    f.write(bz2.compress(b"a needle\n"))
PY
# The ordinary files.
mkdir -p "$data/docx/word"
printf '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>' \
    > "$data/docx/[Content_Types].xml"
printf '<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:p><w:r><w:t>a nee</w:t></w:r><w:r><w:t>dle</w:t></w:r></w:p></w:body></w:document>' \
    > "$data/docx/word/document.xml"
(cd "$data/docx" && zip -X -q ../holds.docx '[Content_Types].xml' word/document.xml)
printf 'a needle\n' | gzip -c > "$data/holds.txt.gz"
printf 'a needle\n' > "$data/holds.txt"
printf 'nothing here\n' > "$data/lacks.txt"
for f in bomb.docx bomb.txt.gz bomb.bz2 endless.pdf holds.docx holds.txt.gz; do
    ! grep -q needle "$data/$f" || fail "the bytes of $f hold the phrase: the test shows nothing"
done

start_display

# 1. The bombs and the endless page among ordinary files: the run ends, and the window answers
#    meanwhile.
list=(holds.docx bomb.docx lacks.txt bomb.txt.gz endless.pdf holds.txt.gz bomb.bz2 holds.txt)
start_program "$program" "${list[@]/#/$data/}"
pid=${E2E_PIDS[-1]}
set_phrase "needle"
started=$(click_start_stop)
# The endless page holds the run for the bound of one page (ten seconds): time to click.
if answer=$(click_answer_ms "$(allowance_ms 1000)"); then
    if box_shown >/dev/null; then
        flunk "the run ended before the window answered the click: nothing shown"
    else
        pass "the window answers a click during the run over the bombs ($answer ms)"
    fi
else
    flunk "the window did not answer a click during the run over the bombs"
fi
if read -r box took < <(box_within "$started" 90000); then
    pass "the run over the bombs and the endless page ends ($took ms)"
    press_in "$box" Return
    wait_window_gone "$box"
    save_results_to "$E2E_TMP/results.txt"
    for _ in $(seq 100); do [ -e "$E2E_TMP/results.txt" ] && break; sleep 0.1; done
    printf "$data/%s\n" bomb.docx lacks.txt bomb.txt.gz endless.pdf bomb.bz2 > "$E2E_TMP/expected.txt"
    if cmp -s "$E2E_TMP/expected.txt" "$E2E_TMP/results.txt"; then
        pass "the bombs and the endless PDF are judged by their bytes, the other files as always"
    else
        echo "  expected:"; cat "$E2E_TMP/expected.txt"
        echo "  listed:"; cat "$E2E_TMP/results.txt" 2>/dev/null || true
        flunk "the files listed as lacking the phrase"
    fi
else
    flunk "the run over the bombs and the endless page did not end within 90 s"
fi
stop_program "$pid"

# 2. "Stop" while the endless page is read.
start_program "$program" "$data/endless.pdf" "$data/lacks.txt"
pid=${E2E_PIDS[-1]}
set_phrase "needle"
click_start_stop >/dev/null
# The run is in the endless page once its PDF helper has worked a while.
for _ in $(seq 300); do
    [ "$(pdf_helper_ticks "$pid")" -ge 30 ] && break
    sleep 0.1
done
[ "$(pdf_helper_ticks "$pid")" -ge 30 ] || fail "no PDF helper of the program read the endless page"
if answer=$(click_answer_ms "$(allowance_ms 1000)"); then
    pass "the window answers a click while the endless page is read ($answer ms)"
else
    flunk "the window did not answer a click while the endless page was read"
fi
limit=$(allowance_ms 1000)
released=$(click_start_stop)
if read -r box took < <(box_within "$released" "$limit"); then
    pass "Stop ends the run in the endless page within $limit ms ($took ms)"
    press_in "$box" Return
    wait_window_gone "$box"
else
    flunk "Stop did not end the run in the endless page within $limit ms"
    box_within "$released" 30000 >/dev/null || true
fi
gone=$(now_ms)
while helpers=$(pdf_helpers "$pid") && [ -n "$helpers" ] &&
    [ $(($(now_ms) - gone)) -le "$limit" ]; do sleep 0.05; done
if [ -z "$helpers" ]; then
    pass "no PDF helper is left once the run has ended"
else
    flunk "PDF helpers left after the run: $helpers"
fi
save_results_to "$E2E_TMP/stopped.txt"
for _ in $(seq 100); do [ -e "$E2E_TMP/stopped.txt" ] && break; sleep 0.1; done
if [ -e "$E2E_TMP/stopped.txt" ] && [ ! -s "$E2E_TMP/stopped.txt" ]; then
    pass "the stopped run gave the endless PDF no verdict"
else
    flunk "the stopped run listed: $(cat "$E2E_TMP/stopped.txt" 2>/dev/null)"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] || { print_program_output; E2E_OUTPUT_SHOWN=1; exit 1; }
