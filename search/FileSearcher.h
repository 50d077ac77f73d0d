// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "search/BytePhraseFinder.h"
#include "search/CaseFolding.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Tells whether a file's text contains a phrase: what the search run asks of every file.
//
// It streams the file rather than taking its whole text from ReadTextChunks
// (tests/support/TextChunkReader.h), for three reasons:
// - The phrase may straddle the boundary between two reads. The last bytes searched, as many as
//   the phrase has in the form searched less one, are kept in front of the next read, so an
//   occurrence is found wherever the reads cut it (a text cut into separate chunks would lose it).
// - Reading stops at the phrase's first occurrence: a large file that holds it near its start
//   costs one read.
// - Memory stays flat in the file's size: one buffer of ReadSize bytes (and one for the text
//   converted from it) serves every file, where ReadTextChunks holds a file's whole text.
//
// Both take a file's text to be its bytes in the code page, and both keep a UTF-8 byte-order
// mark (EF BB BF) as text: the character U+FEFF under UTF-8, three characters under a
// single-byte code page. They differ in two ways:
// - A file whose first two bytes are a UTF-16 mark (FF FE little-endian, FE FF big-endian) is
//   judged here on its UTF-16 text, the mark left out. ReadTextChunks recognises no mark: it
//   gives the mark's two bytes and the zero bytes between the letters as characters.
// - Under UTF-8, bytes that are not valid UTF-8 are compared here as they stand, where
//   ReadTextChunks turns them into the replacement character.
//
// A file also contains the phrase when the text it holds does: as a document (PDF,
// OpenDocument, Office Open XML, EPUB), as a compressed file (gzip, bzip2, xz, zstd: its
// expanded bytes judged as a file's bytes are, one level deep) or as text in another encoding
// than the locale's (search/documents/OtherEncoding.h). Only files whose bytes lack the phrase
// are read so, their kind told by the first bytes already read; a file whose text cannot be read
// (damaged, encrypted, over the limits) keeps its bytes' verdict. So a file's bytes holding the
// phrase always make it contain it, as before; reading its text only adds files that contain it.
class ReadableFile;
class ByteSource;
class PdfExtractor;
class CompressedSource;

class FileSearcher {
  public:
    // The bytes of one read: enough that the calls to read cost little, few enough to stay in
    // the processor's cache.
    static constexpr size_t ReadSize = 128 * 1024;

    explicit FileSearcher(CodePage codePage);
    ~FileSearcher();
    FileSearcher(FileSearcher&&) noexcept;
    FileSearcher& operator=(FileSearcher&&) noexcept;

    enum class Verdict { Lacks, Contains, Abandoned };
    // Asked between two reads of one file, so that a caller can keep its window alive during a
    // long file; false abandons the file.
    using KeepReading = std::function<bool()>;

    // Fails with a PlatformError when the file cannot be opened or read, or is not a file.
    bool contains(const QString& path, const QString& phrase, bool matchCase);
    // The same, asking `keepReading` (when given) between reads; Abandoned when it said no.
    Verdict judge(const QString& path, const QString& phrase, bool matchCase,
                  const KeepReading& keepReading);

    // The same for a file already open, read from where it stands (its start, once opened).
    Verdict judge(ReadableFile& file, const QString& phrase, bool matchCase,
                  const KeepReading& keepReading);

    // Whether a file whose bytes lack the phrase is also judged by the text it holds (a
    // document, a compressed file, another encoding); on by default. Off, only the bytes count.
    void setReadsTextBeyondBytes(bool reads) { readsTextBeyondBytes_ = reads; }

    // Lets go of the phrase and of the buffers sized for it (a phrase may be megabytes long),
    // and ends the helper process that reads PDFs: for the end of a search run.
    void release();

  private:
    enum class Encoding { CodePage, Utf16LE, Utf16BE };
    struct Needle {
        bool matchable = false;
        BytePhraseFinder finder;
    };

    // What the bytes' pass saw of a stream, for reading its text beyond its bytes.
    struct Start {
        char head[8] = {};
        size_t headSize = 0;
        bool utf16 = false;
        bool beyondAscii = false;
    };
    Verdict judgeSource(ByteSource& source, const QString& phrase, bool matchCase,
                        const KeepReading& keepReading, bool nested);
    Verdict judgeBytes(ByteSource& source, const QString& phrase, bool matchCase,
                       const KeepReading& keepReading, Start& start);
    Verdict judgeText(ByteSource& source, const Start& start, const QString& phrase, bool matchCase,
                      const KeepReading& keepReading, bool nested);

    // Reads the rest of an expanding stream; whether it expanded whole, within the limits.
    bool expandsWhole(CompressedSource& expanded, const KeepReading& keepReading);

    void prepare(const QString& phrase, bool matchCase);
    const Needle& needleFor(Encoding encoding);
    void reserve(size_t headRoom);

    // Searches the stream's pieces; `piece` has headRoom_ bytes of the same buffer before it.
    bool scanBytes(const Needle& needle, char* piece, size_t n, size_t alignment);
    bool scanUtf8Folded(const Needle& needle, char* piece, size_t n, bool atEnd);
    bool scanUtf16(const Needle& needle, const char* piece, size_t n, bool bigEndian);

    CodePage codePage_;
    bool utf8_;
    BytePhraseFinder::ClassTable exactClasses_{};
    BytePhraseFinder::ClassTable foldedClasses_{};
    BytePhraseFinder::ClassTable asciiClasses_{};

    // The phrase and mode the needles were made for.
    std::optional<QString> phrase_;
    bool matchCase_ = true;
    Needle codePageNeedle_;
    std::optional<Needle> utf16Needle_;

    // The read buffer and the buffer of the converted text, each with head room for the end of
    // the previous piece.
    // Neither is cleared when made: only what was read or converted is ever looked at, and
    // clearing them made every untouched page resident (most of the cost of a one-file search).
    size_t headRoom_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::unique_ptr<char[]> converted_;
    // Ignoring case under UTF-8, a phrase of plain ASCII is found only where the text holds
    // ASCII, in either case, or one of the few characters that lower-case into an ASCII letter
    // of the phrase (the Kelvin sign into 'k', the dotted capital I into 'i'). Pieces without
    // them are searched as read.
    bool asciiPhrase_ = false;
    // Whether text in another encoding than the bytes' may decide the verdict: not for a phrase
    // of plain ASCII matched with its case, which every encoding searched writes the same.
    bool otherEncodingsMatter_ = true;
    std::vector<QByteArray> foldingIntoPhrase_;

    size_t kept_ = 0; // bytes of the previous piece kept in front of the current one
    bool keptInConverted_ = false;
    Utf8CaseFolder folder_;
    uint8_t oddByte_ = 0;
    bool hasOddByte_ = false;
    char16_t highHalf_ = 0; // UTF-16 ignoring case: a character's first half, read last

    bool readsTextBeyondBytes_ = true;
    std::unique_ptr<PdfExtractor> pdf_; // started with the first PDF
};
