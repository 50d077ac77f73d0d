// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <array>
#include <cstddef>
#include <cstdint>

// Finds a phrase of bytes in a text of bytes. Each text byte stands for the byte its class maps
// to (identity for exact matching; a case-folding table for single-byte code pages), and the
// phrase is given in those class bytes. Two rare bytes of the phrase, with every text byte of
// their classes, filter the candidates sixteen or thirty-two at a time; only candidates that
// pass are compared in full.
class BytePhraseFinder {
  public:
    using ClassTable = std::array<uint8_t, 256>;

    BytePhraseFinder() = default;
    explicit BytePhraseFinder(QByteArray phrase, const ClassTable* classes = nullptr);

    size_t length() const { return static_cast<size_t>(phrase_.size()); }
    // The first occurrence in [text, text + size), or nullptr. An empty phrase is found at the
    // start of any text.
    const char* find(const char* text, size_t size) const;

    // The widest vectors the filter may use, in bytes: 32 where the processor has them, or 16,
    // which every x86-64 processor has (the tests run both).
    static void setWidestVectors(int bytes);

    // How common a byte is in typical text files: higher is more common.
    static int commonness(uint8_t byte);

  private:
    static constexpr int MaxClassSize = 4;
    struct Probe {
        size_t offset = 0;
        std::array<uint8_t, MaxClassSize> members{};
        int count = 0;
    };
    bool matchesAt(const char* at) const;
    const char* findOneByte(const char* text, size_t size) const;
    const char* findScalar(const char* text, size_t size) const;
    template <int Width> const char* scanSse2(const char* text, size_t last, size_t& done) const;
    template <int Width> const char* scanAvx2(const char* text, size_t last, size_t& done) const;

    QByteArray phrase_;
    ClassTable classes_{};
    bool identity_ = true;
    Probe first_, second_;
    bool vectorised_ = false;
    int width_ = 1; // members compared per probe: 1, 2 or 4
};
