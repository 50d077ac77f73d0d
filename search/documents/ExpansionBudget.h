// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// What a compressed file or a document may expand to, so that no file (a zip bomb, say) can
// exhaust the program: at most 256 MiB of expanded bytes, and at most 1000 bytes for each
// byte read of the container (less a small allowance for containers of a few bytes).
class ExpansionBudget {
  public:
    static constexpr uint64_t MostExpandedBytes = uint64_t(256) << 20;
    static constexpr uint64_t MostRatio = 1000;
    static constexpr uint64_t Allowance = uint64_t(1) << 20;

    // Counts `more` expanded bytes; false once the expansion passes a limit.
    bool spend(uint64_t more, uint64_t containerBytesRead) {
        expanded_ += more;
        return expanded_ <= MostExpandedBytes &&
               expanded_ <= Allowance + MostRatio * containerBytesRead;
    }

  private:
    uint64_t expanded_ = 0;
};
