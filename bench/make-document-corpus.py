#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the document corpus: COUNT documents (PDF, Word, OpenDocument text, gzip-compressed
text, equally mixed), each about KIB (50) KiB of text; every second one holds the phrase once, at
a place of its own. Writes FOLDER/documents.list (every file) and FOLDER/expected.txt (the files
lacking the phrase, sorted, which is their order in the list). The end-to-end tests make their
many small documents with it too.

    make-document-corpus.py FOLDER [COUNT] [PHRASE] [KIB]
"""
import gzip
import io
import os
import random
import sys
import zipfile
import zlib

WORDS = ("alpha bravo charlie delta echo foxtrot golf hotel india juliet kilo lima mike "
         "november oscar papa quebec romeo sierra tango uniform victor whiskey xray yankee "
         "zulu harbour lantern meadow pebble quarry saddle thimble velvet willow").split()


def lines_of_text(rng, phrase, holds, kib):
    lines, size = [], 0
    while size < kib * 1024:
        line = " ".join(rng.choices(WORDS, k=10))
        lines.append(line)
        size += len(line) + 1
    if holds:
        lines[rng.randrange(len(lines))] += " " + phrase
    return lines


def xml_escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def pdf(lines):
    # Pages of 60 lines in Helvetica, each content stream deflated.
    objects, pages = [], []
    for start in range(0, len(lines), 60):
        ops = ["BT /F1 9 Tf 40 800 Td 11 TL"]
        for line in lines[start:start + 60]:
            ops.append("(%s) '" % line.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)"))
        ops.append("ET")
        pages.append(zlib.compress("\n".join(ops).encode("latin-1")))
    count = len(pages)
    # 1 catalog, 2 pages, 3 font, then page i at 4 + 2i and its content at 5 + 2i.
    kids = " ".join("%d 0 R" % (4 + 2 * i) for i in range(count))
    objects.append(b"<</Type/Catalog/Pages 2 0 R>>")
    objects.append(("<</Type/Pages/Kids[%s]/Count %d>>" % (kids, count)).encode())
    objects.append(b"<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>")
    for i, stream in enumerate(pages):
        objects.append(("<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Resources<</Font<</F1 "
                        "3 0 R>>>>/Contents %d 0 R>>" % (5 + 2 * i)).encode())
        objects.append(("<</Length %d/Filter/FlateDecode>>stream\n" % len(stream)).encode() +
                       stream + b"\nendstream")
    out = io.BytesIO()
    out.write(b"%PDF-1.4\n")
    offsets = []
    for n, body in enumerate(objects, 1):
        offsets.append(out.tell())
        out.write(b"%d 0 obj\n" % n + body + b"\nendobj\n")
    xref = out.tell()
    out.write(b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1))
    for off in offsets:
        out.write(b"%010d 00000 n \n" % off)
    out.write(b"trailer\n<</Size %d/Root 1 0 R>>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref))
    return out.getvalue()


def docx(lines):
    body = "".join("<w:p><w:r><w:t>%s</w:t></w:r></w:p>" % xml_escape(l) for l in lines)
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.'
                   'openxmlformats.org/package/2006/content-types"/>')
        z.writestr("word/document.xml", '<?xml version="1.0" encoding="UTF-8"?><w:document '
                   'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
                   "<w:body>%s</w:body></w:document>" % body)
    return out.getvalue()


def odt(lines):
    body = "".join("<text:p>%s</text:p>" % xml_escape(l) for l in lines)
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("mimetype", "application/vnd.oasis.opendocument.text",
                   compress_type=zipfile.ZIP_STORED)
        z.writestr("content.xml", '<?xml version="1.0" encoding="UTF-8"?><office:document-content'
                   ' xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text='
                   '"urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:text>'
                   "%s</office:text></office:body></office:document-content>" % body)
    return out.getvalue()


def gz(lines):
    return gzip.compress(("\n".join(lines) + "\n").encode(), mtime=0)


def main():
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    phrase = sys.argv[3] if len(sys.argv) > 3 else "quokka marmalade"
    kib = float(sys.argv[4]) if len(sys.argv) > 4 else 50
    rng = random.Random(2026)
    os.makedirs(folder, exist_ok=True)
    kinds = [("pdf", pdf), ("docx", docx), ("odt", odt), ("txt.gz", gz)]
    paths, lacking = [], []
    for i in range(count):
        ext, make = kinds[i % 4]
        holds = (i // 4) % 2 == 0
        path = os.path.join(os.path.abspath(folder), "doc%05d.%s" % (i, ext))
        with open(path, "wb") as f:
            f.write(make(lines_of_text(rng, phrase, holds, kib)))
        paths.append(path)
        if not holds:
            lacking.append(path)
    with open(os.path.join(folder, "documents.list"), "w") as f:
        f.write("".join(p + "\n" for p in paths))
    with open(os.path.join(folder, "expected.txt"), "w") as f:
        f.write("".join(p + "\n" for p in sorted(lacking)))


if __name__ == "__main__":
    main()
