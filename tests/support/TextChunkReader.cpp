// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TextChunkReader.h"

#include "platform/ReadableFile.h"
#include "platform/Utf8Decoder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Decodes UTF-8 text into out: each byte that is no UTF-8 becomes the replacement character.
// A sequence that the end of the bytes cuts short is left for the next read, unless the text
// ends there. Returns the bytes taken.
size_t decodeUtf8Text(const char* bytes, size_t n, bool atEnd, QString& out) {
    // No character takes more UTF-16 units than it takes bytes.
    out.resize(static_cast<qsizetype>(n));
    auto* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* in = reinterpret_cast<const uint8_t*>(bytes);
    size_t i = 0;
    while (i < n) {
        if (in[i] < 0x80) {
            *dst++ = in[i++];
            continue;
        }
        const Utf8Sequence s = decodeUtf8Sequence(in + i, n - i);
        if (s.cut && !atEnd)
            break;
        if (!s.valid) {
            *dst++ = QChar::ReplacementCharacter;
        } else if (s.character >= 0x10000) {
            *dst++ = QChar::highSurrogate(s.character);
            *dst++ = QChar::lowSurrogate(s.character);
        } else {
            *dst++ = static_cast<char16_t>(s.character);
        }
        i += s.length;
    }
    out.resize(dst - reinterpret_cast<char16_t*>(out.data()));
    return i;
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
    QString text;
    size_t carried = 0; // the start of a UTF-8 sequence that the last read cut off
    for (;;) {
        const size_t n = file.read(buffer.data() + carried, buffer.size() - carried);
        if (!codePage.isUtf8()) {
            if (n == 0)
                break;
            cutter.append(
                codePage.decode(QByteArrayView(buffer.data(), static_cast<qsizetype>(n))));
            continue;
        }
        // A byte-order mark stays a character of the text.
        const size_t held = carried + n;
        const size_t taken = decodeUtf8Text(buffer.data(), held, n == 0, text);
        cutter.append(text);
        carried = held - taken;
        std::memmove(buffer.data(), buffer.data() + taken, carried);
        if (n == 0)
            break;
    }
    return cutter.finish();
}
