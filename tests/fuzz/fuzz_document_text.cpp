// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of the text a file holds (documents, compressed files, other encodings) on
// arbitrary files: no crash, no hang, no memory beyond the limits, and the union rule: a file
// whose bytes hold the phrase contains it, whatever its text.
//
// Input, in order:
//   flags: bit 0 matches case; bits 1-2 pick the code page
//   one byte: the phrase's length in bytes, then the phrase (UTF-8)
//   the rest: the file
#include "FuzzCodePages.h"
#include "FuzzFailure.h"
#include "FuzzInput.h"
#include "ScratchFile.h"
#include "search/FileSearcher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFile scratch;
    FuzzInput input(data, size);
    const uint8_t flags = input.byte();
    const bool matchCase = flags & 1;
    const CodePage& codePage = fuzzCodePage((flags >> 1) & 3);
    const QString phrase = QString::fromUtf8(input.bytes(input.byte()));
    const QString& path = scratch.write(input.rest());

    FileSearcher bytesOnly(codePage);
    bytesOnly.setReadsTextBeyondBytes(false);
    FileSearcher searcher(codePage);
    const bool inBytes = bytesOnly.contains(path, phrase, matchCase);
    const bool found = searcher.contains(path, phrase, matchCase);
    if (inBytes && !found)
        failCheck(QStringLiteral("the bytes hold \"%1\" but the file is judged to lack it")
                      .arg(excerpt(phrase, 0, 80)));
    return 0;
}
