// SPDX-License-Identifier: GPL-3.0-or-later
// The searched file's text reader: whatever the bytes, its chunks joined are the file's text in
// the code page, every chunk but the last is full, and there is always one.
//
// Input: one byte picks the code page; two bytes (high first) say how many times the block is
// repeated after the first time; the rest is the block. Repeating takes the file past the sizes
// the reader reads and cuts in (64 KiB reads, 65,536-character chunks), up to 144 KiB.
#include "DecodedText.h"
#include "FuzzCodePages.h"
#include "FuzzFailure.h"
#include "FuzzInput.h"
#include "ScratchFile.h"
#include "support/TextChunkReader.h"

namespace {

constexpr size_t MaxFileBytes = 144 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFile scratch;
    FuzzInput input(data, size);
    // Only UTF-8 and one single-byte page: the reader treats every single-byte page alike.
    const CodePage& codePage = fuzzCodePage(input.byte() % 2);
    const size_t times = 1 + input.number16();
    const QByteArray file = repeatedBlock(input.rest(), times, MaxFileBytes);

    const QStringList chunks = ReadTextChunks(scratch.write(file), codePage);
    if (chunks.isEmpty())
        failCheck(QStringLiteral("no chunk for a file of %1 bytes").arg(file.size()));
    for (qsizetype i = 0; i + 1 < chunks.size(); ++i)
        if (chunks[i].size() != TextChunkLength)
            failCheck(QStringLiteral("chunk %1 of %2 holds %3 characters")
                          .arg(i)
                          .arg(chunks.size())
                          .arg(chunks[i].size()));
    if (chunks.size() > 1 && chunks.back().isEmpty())
        failCheck(QStringLiteral("an empty last chunk after %1 full ones").arg(chunks.size() - 1));
    expectSameText("joined chunks and the file's text", decodedText(file, codePage),
                   chunks.join(QString()));
    return 0;
}
