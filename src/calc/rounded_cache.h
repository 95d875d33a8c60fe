// The slots that a rounding run stored as a whole number n of thousandths,
// with n and the bits stored: showing such a slot needs no test of its
// value, as long as the slot still holds those bits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "sheet.h"

namespace honegumi {

class RoundedCache {
public:
    // Remembers that slot holds x = n/1000 (or −n/1000).
    void remember(int slot, double x, unsigned long long n) {
        Rounded& r = rounded_[static_cast<size_t>(slot)];
        std::memcpy(&r.bits, &x, sizeof r.bits);
        r.n = n;
        set_[slot >> 6] |= 1ULL << (slot & 63);
    }
    // n of the slot when it still holds the bits remembered with it.
    bool find(int slot, uint64_t bits, uint64_t& n) const {
        const Rounded& r = rounded_[static_cast<size_t>(slot)];
        if ((set_[slot >> 6] >> (slot & 63) & 1) == 0 || r.bits != bits) return false;
        n = r.n;
        return true;
    }

private:
    struct Rounded {
        unsigned long long bits;
        unsigned long long n;
    };
    static_assert(kSlotCount <= 128, "one bit a slot");
    unsigned long long set_[2] = {0, 0};
    std::array<Rounded, kSlotCount> rounded_;
};

}  // namespace honegumi
