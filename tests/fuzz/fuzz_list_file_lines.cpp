// The list file's line splitter, fed its bytes in pieces of many sizes, against a plain
// splitter that takes the whole file at once.
//
// Input: one byte picks the code page; one byte tells how many piece sizes follow (0 to 7, none
// meaning one piece), then those sizes, one byte each, used in turn (0 feeds an empty piece);
// the rest is the file. Sizes that are all 0 feed one empty piece, then the whole file.
#include "DecodedText.h"
#include "FuzzCodePages.h"
#include "FuzzFailure.h"
#include "FuzzInput.h"
#include "filelist/ListFile.h"

#include <algorithm>
#include <vector>

namespace {

// The lines of a list file as its loader must give them. Lines end at CR LF, at a lone CR or at
// a lone LF; after a final CR or CR LF no further line follows, after a final lone LF one more,
// empty, line does; an empty file has no line. Each line is its bytes decoded in the code page,
// nothing in it interpreted: a byte-order mark stays a character.
// The line rule lives here alone; a change to it changes this function.
QStringList referenceLines(QByteArrayView file, const CodePage& codePage) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (file[i] != '\r' && file[i] != '\n')
            continue;
        lines << decodedText(file.sliced(start, i - start), codePage);
        if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    const bool endsWithLoneLf =
        file.endsWith('\n') && !(file.size() >= 2 && file[file.size() - 2] == '\r');
    if (start < file.size() || endsWithLoneLf)
        lines << decodedText(file.sliced(start), codePage);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const CodePage& codePage = fuzzCodePage(input.byte());
    std::vector<size_t> pieceSizes;
    for (int n = input.byte() % 8; n > 0; --n)
        pieceSizes.push_back(input.byte());
    const QByteArrayView file = input.rest();

    ListFileLines splitter(codePage);
    if (std::all_of(pieceSizes.begin(), pieceSizes.end(), [](size_t n) { return n == 0; })) {
        if (!pieceSizes.empty())
            splitter.feed({});
        splitter.feed(file);
    } else {
        qsizetype at = 0;
        for (size_t piece = 0; at < file.size(); ++piece) {
            const qsizetype n =
                std::min<qsizetype>(pieceSizes[piece % pieceSizes.size()], file.size() - at);
            splitter.feed(file.sliced(at, n));
            at += n;
        }
    }
    splitter.finish();
    expectSameLines("lines", referenceLines(file, codePage), splitter.lines());
    return 0;
}
