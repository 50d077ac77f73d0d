// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TextChunkReader.h"

#include "platform/ReadableFile.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The length of the bytes up to a UTF-8 sequence that the end of the bytes cuts short.
size_t completeUtf8Prefix(const char* bytes, size_t n) {
    const size_t back = std::min<size_t>(n, 3);
    for (size_t i = 1; i <= back; ++i) {
        const auto b = static_cast<uint8_t>(bytes[n - i]);
        if ((b & 0xC0) == 0x80)
            continue; // a continuation byte: its lead lies further back
        const size_t needed = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return needed > i && b < 0xF8 ? n - i : n;
    }
    return n;
}

// Cuts decoded text into chunks as it arrives, so the text is held once, as its chunks.
class ChunkCutter {
  public:
    void append(QStringView text) {
        while (!text.isEmpty()) {
            const qsizetype room = TextChunkLength - current_.size();
            const qsizetype take = std::min(room, text.size());
            current_.append(text.first(take));
            text = text.sliced(take);
            if (current_.size() == TextChunkLength) {
                chunks_.append(std::move(current_));
                current_ = QString();
                current_.reserve(TextChunkLength);
            }
        }
    }
    QStringList finish() {
        if (!current_.isEmpty() || chunks_.isEmpty())
            chunks_.append(std::move(current_));
        return std::move(chunks_);
    }

  private:
    QStringList chunks_;
    QString current_;
};

} // namespace

QStringList ReadTextChunks(const QString& path, const CodePage& codePage) {
    ReadableFile file(path);
    std::vector<char> buffer(TextReadSize);
    ChunkCutter cutter;
    // The mark of a UTF-8 file stays a character of its text.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    size_t carried = 0; // the start of a UTF-8 sequence that the last read cut off
    for (;;) {
        const size_t n = file.read(buffer.data() + carried, buffer.size() - carried);
        const size_t held = carried + n;
        if (!codePage.isUtf8()) {
            if (n == 0)
                break;
            cutter.append(
                codePage.decode(QByteArrayView(buffer.data(), static_cast<qsizetype>(n))));
            continue;
        }
        const size_t complete = n == 0 ? held : completeUtf8Prefix(buffer.data(), held);
        cutter.append(
            QString(utf8(QByteArrayView(buffer.data(), static_cast<qsizetype>(complete)))));
        carried = held - complete;
        std::memmove(buffer.data(), buffer.data() + complete, carried);
        if (n == 0)
            break;
    }
    return cutter.finish();
}
