// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/BytePhraseFinder.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Set only for x86-64 builds with GCC or Clang, which have __builtin_cpu_supports and target
// attributes; other builds search with the scalar loop alone.
#define VANTOREL_X86_SIMD 1
#include <immintrin.h>
#endif

namespace {

#ifdef VANTOREL_X86_SIMD
bool hasAvx2() {
    // The processor is asked once, on first use, and every later call returns the kept answer.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Shared by every finder: find takes AVX2 only when this is at least 32 and the processor has it,
// and SSE2 otherwise.
int widestVectors = 32;

} // namespace

void BytePhraseFinder::setWidestVectors(int bytes) {
    widestVectors = bytes;
}

// Lower is rarer, and the constructor probes the lowest-scoring positions. 'e' scores 240 and 'z'
// scores 240 - 8 * 25 = 40, while capitals score far lower, 'E' 70 and 'Z' 20.
int BytePhraseFinder::commonness(uint8_t b) {
    // Letters by their frequency in English text, most common first.
    static constexpr char order[] = "etaoinshrdlcumwfgypbvkjxqz";
    if (b == ' ')
        return 255;
    if (b >= 'a' && b <= 'z')
        return 240 - 8 * static_cast<int>(std::strchr(order, b) - order);
    if (b >= 'A' && b <= 'Z')
        return 70 - 2 * static_cast<int>(std::strchr(order, b - 'A' + 'a') - order);
    if (b >= '0' && b <= '9')
        return 90;
    if (b == '\n')
        return 150;
    if (b == '\r' || b == '\t')
        return 100;
    // strchr also matches the list's terminating zero, hence the check; a zero byte scores 30
    // below.
    if (std::strchr(".,-_/()\"'=;:<>{}", b) && b != 0)
        return 85;
    if (b < 0x20 || b == 0x7F)
        return b == 0 ? 30 : 5;
    if (b < 0x80)
        return 45;
    if (b < 0xC0)
        return 60; // UTF-8 continuation bytes
    return 40;
}

BytePhraseFinder::BytePhraseFinder(QByteArray phrase, const ClassTable* classes)
    : phrase_(std::move(phrase)) {
    for (int b = 0; b < 256; ++b)
        classes_[b] = classes ? (*classes)[b] : static_cast<uint8_t>(b);
    // A null table gives each byte its own class, and any identity table lets matchesAt use
    // memcmp.
    for (int b = 0; b < 256 && identity_; ++b)
        identity_ = classes_[b] == b;
    const size_t n = length();
    // An empty phrase gets no probes and vectorised_ stays false; find answers it before looking
    // at them.
    if (n == 0)
        return;

    // The members of each byte's class, and how common the class is in text.
    auto probeAt = [&](size_t offset) {
        // Lists the bytes that map to the phrase byte at offset, in increasing order. A fifth
        // member sets count to MaxClassSize + 1 and stops the scan, and a phrase byte that no byte
        // maps to leaves count at 0.
        Probe p;
        p.offset = offset;
        const auto wanted = static_cast<uint8_t>(phrase_[static_cast<qsizetype>(offset)]);
        for (int b = 0; b < 256; ++b) {
            if (classes_[b] != wanted)
                continue;
            if (p.count == MaxClassSize) {
                p.count = MaxClassSize + 1;
                break;
            }
            p.members[p.count++] = static_cast<uint8_t>(b);
        }
        return p;
    };
    auto weight = [&](const Probe& p) {
        // These positions weigh 1 << 20, more than four members can sum to (at most 4 * 255 =
        // 1020), so they are probed only when every position is like them.
        if (p.count == 0 || p.count > MaxClassSize)
            return 1 << 20;
        int sum = 0;
        for (int i = 0; i < p.count; ++i)
            sum += commonness(p.members[i]);
        return sum;
    };
    // A position's weight is its byte's: worked out once for each byte value, since a phrase
    // may be megabytes long.
    std::array<int, 256> byteWeight{};
    byteWeight.fill(-1);
    auto weightAt = [&](size_t i) {
        // Cached by byte value, since a probe depends only on the value and not on where it
        // stands.
        int& w = byteWeight[static_cast<uint8_t>(phrase_[static_cast<qsizetype>(i)])];
        if (w < 0)
            w = weight(probeAt(i));
        return w;
    };
    // The two rarest positions, preferring two different bytes.
    size_t best = 0;
    int bestWeight = 1 << 30;
    for (size_t i = 0; i < n; ++i) {
        const int w = weightAt(i);
        if (w < bestWeight) {
            best = i;
            bestWeight = w;
        }
    }
    // Starts on a position other than best when the phrase has two or more bytes. A one-byte
    // phrase leaves next equal to best, so both probes look at offset 0.
    size_t next = best == 0 ? std::min<size_t>(1, n - 1) : 0;
    int nextWeight = 1 << 30;
    for (size_t i = 0; i < n; ++i) {
        if (i == best)
            continue;
        int w = weightAt(i);
        // The 1 << 10 penalty outweighs any ordinary sum, so a different byte with a small class
        // beats a repeat of best's byte. A repeat still beats a position weighing 1 << 20.
        if (phrase_[static_cast<qsizetype>(i)] == phrase_[static_cast<qsizetype>(best)])
            w += 1 << 10;
        if (w < nextWeight) {
            next = i;
            nextWeight = w;
        }
    }
    // Ordered by offset, so first_ never lies after second_.
    first_ = probeAt(std::min(best, next));
    second_ = probeAt(std::max(best, next));
    // An empty or oversized class at either probe leaves vectorised_ false, and find then goes to
    // findScalar.
    if (first_.count < 1 || first_.count > MaxClassSize || second_.count < 1 ||
        second_.count > MaxClassSize)
        return;
    // Unused member slots repeat the first member, so every probe compares width_ members.
    const int widest = std::max(first_.count, second_.count);
    // A class of three rounds up to four: with counts 1 and 3, both probes compare four members.
    width_ = widest == 1 ? 1 : widest == 2 ? 2 : 4;
    for (Probe* p : {&first_, &second_})
        for (int i = p->count; i < MaxClassSize; ++i)
            p->members[i] = p->members[0];
    vectorised_ = true;
}

bool BytePhraseFinder::matchesAt(const char* at) const {
    const size_t n = length();
    if (identity_)
        return std::memcmp(at, phrase_.constData(), n) == 0;
    const auto* t = reinterpret_cast<const uint8_t*>(at);
    const auto* p = reinterpret_cast<const uint8_t*>(phrase_.constData());
    // Each text byte is mapped to its class and compared with the phrase byte, which is already a
    // class byte.
    for (size_t i = 0; i < n; ++i)
        if (classes_[t[i]] != p[i])
            return false;
    return true;
}

const char* BytePhraseFinder::findScalar(const char* text, size_t size) const {
    const size_t n = length();
    const auto* t = reinterpret_cast<const uint8_t*>(text);
    const auto a = static_cast<uint8_t>(phrase_[static_cast<qsizetype>(first_.offset)]);
    const auto b = static_cast<uint8_t>(phrase_[static_cast<qsizetype>(second_.offset)]);
    // The two probed bytes are tested before the full comparison, and at + n <= size keeps every
    // compared byte inside the text.
    for (size_t at = 0; at + n <= size; ++at)
        if (classes_[t[at + first_.offset]] == a && classes_[t[at + second_.offset]] == b &&
            matchesAt(text + at))
            return text + at;
    return nullptr;
}

const char* BytePhraseFinder::findOneByte(const char* text, size_t size) const {
    // memchr serves only a one-member class. Under ASCII case classes 'a' has the members 'A' and
    // 'a', so it goes to findScalar.
    if (first_.count == 1)
        return static_cast<const char*>(std::memchr(text, first_.members[0], size));
    return findScalar(text, size);
}

#ifdef VANTOREL_X86_SIMD
// The candidate starts in [0, last] whose two probed bytes are in their classes, a vector at a
// time; `done` tells where the vectors stopped, for the caller to finish the rest.
#define VANTOREL_PAIR_SCAN(Vec, Lanes, splat, load, eq, orv, andv, movemask)                       \
    Vec m1[Width], m2[Width];                                                                      \
    for (int i = 0; i < Width; ++i) {                                                              \
        m1[i] = splat(static_cast<char>(first_.members[i]));                                       \
        m2[i] = splat(static_cast<char>(second_.members[i]));                                      \
    }                                                                                              \
    size_t at = 0;                                                                                 \
    for (; at + (Lanes) <= last + 1; at += (Lanes)) {                                              \
        const Vec v1 = load(reinterpret_cast<const Vec*>(text + at + first_.offset));              \
        const Vec v2 = load(reinterpret_cast<const Vec*>(text + at + second_.offset));             \
        Vec e1 = eq(v1, m1[0]);                                                                    \
        Vec e2 = eq(v2, m2[0]);                                                                    \
        for (int i = 1; i < Width; ++i) {                                                          \
            e1 = orv(e1, eq(v1, m1[i]));                                                           \
            e2 = orv(e2, eq(v2, m2[i]));                                                           \
        }                                                                                          \
        auto mask = static_cast<unsigned>(movemask(andv(e1, e2)));                                 \
        while (mask) {                                                                             \
            const char* candidate = text + at + __builtin_ctz(mask);                               \
            if (matchesAt(candidate)) {                                                            \
                done = at;                                                                         \
                return candidate;                                                                  \
            }                                                                                      \
            mask &= mask - 1;                                                                      \
        }                                                                                          \
    }                                                                                              \
    done = at;                                                                                     \
    return nullptr;

// Bit k of the mask is set when the start at + k passes both probes, and ctz takes the lowest bit
// first, so the earliest match is returned. Each load ends at most at last + offset, below size
// because offset < n.
template <int Width>
const char* BytePhraseFinder::scanSse2(const char* text, size_t last, size_t& done) const {
    VANTOREL_PAIR_SCAN(__m128i, 16, _mm_set1_epi8, _mm_loadu_si128, _mm_cmpeq_epi8, _mm_or_si128,
                       _mm_and_si128, _mm_movemask_epi8)
}

// The target attribute compiles this for AVX2 without requiring AVX2 of the whole program; find
// calls it only once hasAvx2 is true.
template <int Width>
__attribute__((target("avx2"))) const char*
BytePhraseFinder::scanAvx2(const char* text, size_t last, size_t& done) const {
    VANTOREL_PAIR_SCAN(__m256i, 32, _mm256_set1_epi8, _mm256_loadu_si256, _mm256_cmpeq_epi8,
                       _mm256_or_si256, _mm256_and_si256, _mm256_movemask_epi8)
}
#undef VANTOREL_PAIR_SCAN
#endif

const char* BytePhraseFinder::find(const char* text, size_t size) const {
    const size_t n = length();
    // Even a text of size 0 holds the empty phrase, at its start.
    if (n == 0)
        return text;
    if (size < n)
        return nullptr;
    if (n == 1)
        return findOneByte(text, size);
    if (!vectorised_)
        return findScalar(text, size);
    const size_t last = size - n; // the last possible start
    size_t done = 0;
    const char* hit = nullptr;
#ifdef VANTOREL_X86_SIMD
    if (widestVectors >= 32 && hasAvx2())
        hit = width_ == 1   ? scanAvx2<1>(text, last, done)
              : width_ == 2 ? scanAvx2<2>(text, last, done)
                            : scanAvx2<4>(text, last, done);
    else
        hit = width_ == 1   ? scanSse2<1>(text, last, done)
              : width_ == 2 ? scanSse2<2>(text, last, done)
                            : scanSse2<4>(text, last, done);
    if (hit)
        return hit;
#endif
    (void)hit;
    // Finishes the starts the vectors left, from done through last, or the whole text when no
    // vector scan ran; a hit from the vectors has already been returned.
    return findScalar(text + done, size - done);
}
