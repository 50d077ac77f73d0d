// SPDX-License-Identifier: GPL-3.0-or-later
// The list file's line splitter, fed its bytes in pieces of many sizes, against a plain
// splitter that takes the whole file at once.
//
// Input: one byte picks the code page; one byte tells how many piece sizes follow (0 to 7, none
// meaning one piece), then those sizes, one byte each, used in turn (0 feeds an empty piece);
// the rest is the file. Sizes that are all 0 feed one empty piece, then the whole file.
#include "FuzzCodePages.h"
#include "FuzzFailure.h"
#include "FuzzInput.h"
#include "filelist/ListFile.h"

#include <algorithm>
#include <vector>

namespace {

// The lines of a list file as its loader must give them, as the bytes each names. Lines end at
// CR LF, at a lone CR or at a lone LF; a line end at the very end of the file, whichever it is,
// gives no further line; an empty file has no line. Under UTF-8 a byte-order mark at the very
// start of the file is no part of the first line; anywhere else it stays. Nothing else in a
// line is interpreted.
// The line rule lives here alone; a change to it changes this function.
QByteArrayList referenceLines(QByteArrayView file, const CodePage& codePage) {
    if (codePage.isUtf8() && file.startsWith("\xEF\xBB\xBF"))
        file = file.sliced(3);
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (file[i] != '\r' && file[i] != '\n')
            continue;
        lines << file.sliced(start, i - start).toByteArray();
        if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < file.size())
        lines << file.sliced(start).toByteArray();
    return lines;
}

// The splitter's lines as the bytes they name: a line keeps every byte, also one that is no
// text in the code page.
QByteArrayList namedBytes(const QStringList& lines, const CodePage& codePage) {
    QByteArrayList out;
    for (const QString& line : lines)
        out << codePage.encodeName(line);
    return out;
}

QStringList shown(const QByteArrayList& lines) {
    QStringList out;
    for (const QByteArray& line : lines)
        out << QString::fromLatin1(line);
    return out;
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
    expectSameLines("lines", shown(referenceLines(file, codePage)),
                    shown(namedBytes(splitter.lines(), codePage)));
    return 0;
}
