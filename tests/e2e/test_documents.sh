#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The files people keep, each holding the phrase only in the text it holds (a Word document, an
# OpenDocument text, a PDF, a gzip-compressed text, a Latin-1 text), and one plain text lacking
# it: only the plain text is listed.
# Usage: test_documents.sh PATH-TO-VANTOREL
source "$(dirname "$0")/desktop.sh"
program=$(realpath "$1")
data="$E2E_TMP/data"
mkdir -p "$data/odt" "$data/docx/word"

# The phrase is Straße: its bytes in none of the files as the locale (UTF-8) writes it.
printf 'application/vnd.oasis.opendocument.text' > "$data/odt/mimetype"
cat > "$data/odt/content.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:text>
<text:p>Die Stra<text:span>&#223;e</text:span> ist lang.</text:p></office:text></office:body>
</office:document-content>
XML
printf '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>' \
    > "$data/docx/[Content_Types].xml"
cat > "$data/docx/word/document.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:r><w:t>Die Str</w:t></w:r><w:r><w:t>a&#xDF;e ist lang.</w:t></w:r></w:p></w:body></w:document>
XML
(cd "$data/odt" && zip -X -q -0 ../letter.odt mimetype && zip -X -q ../letter.odt content.xml)
(cd "$data/docx" && zip -X -q ../letter.docx '[Content_Types].xml' word/document.xml)
# A PDF whose text is a hex string in a font of the Windows encoding (ß is DF there).
cat > "$data/letter.pdf" <<'PDF'
%PDF-1.4
1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj
2 0 obj <</Type/Pages/Kids[3 0 R]/Count 1>> endobj
3 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]/Resources<</Font<</F1 4 0 R>>>>/Contents 5 0 R>> endobj
4 0 obj <</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>> endobj
5 0 obj <</Length 51>> stream
BT /F1 24 Tf 72 700 Td <4469652053747261DF65> Tj ET
endstream endobj
trailer <</Root 1 0 R>>
%%EOF
PDF
printf 'Die Stra\xc3\x9fe ist lang.\n' | gzip -c > "$data/changelog.gz"
printf 'Die Stra\xdfe ist lang.\n' > "$data/latin1.txt"
printf 'Die Strasse ist lang.\n' > "$data/plain.txt"

start_display
start_program "$program" "$data/letter.docx" "$data/letter.odt" "$data/letter.pdf" \
    "$data/changelog.gz" "$data/latin1.txt" "$data/plain.txt"
set_phrase "Straße"
search_and_wait
save_results_to "$E2E_TMP/lacking.txt"
printf '%s\n' "$data/plain.txt" > "$E2E_TMP/expected.txt"
if cmp -s "$E2E_TMP/expected.txt" "$E2E_TMP/lacking.txt"; then
    echo "PASS: only the plain text lacking the phrase is listed"
else
    echo "  expected:"; cat -A "$E2E_TMP/expected.txt"
    echo "  actual:"; cat -A "$E2E_TMP/lacking.txt"
    echo "  the program's output:"; cat "$E2E_TMP/program.log"
    fail "only the plain text lacking the phrase is listed"
fi
