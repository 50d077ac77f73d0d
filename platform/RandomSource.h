// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A uniform random source, seeded by the caller.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void seed(uint32_t seed) = 0;
    // A value from 0 up to, but not including, 1.
    virtual double next() = 0;
};
