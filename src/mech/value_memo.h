// The values of one function of the member parameter t already computed,
// found again by t itself: a fixed table of open addressing, hashed by the
// double nearest t, without a heap block or a search through every entry.
// Only the occupancy word is set up; an entry is written when it is kept.
// The value found is the one computed at that very t, so a table that keeps
// more or fewer places changes the speed and never a result.
#pragma once

#include <cstdint>
#include <cstring>

#include "extended.h"

namespace honegumi::mech {

template <unsigned Slots>
class ValueMemo {
    static_assert(Slots >= 2 && Slots <= 64 && (Slots & (Slots - 1)) == 0, "a power of two up to 64");

public:
    // Only the occupancy is set: the entries are written as they are kept.
    ValueMemo() {}

    // Forgets every value.
    void clear() {
        used_ = 0;
        count_ = 0;
    }

    // The value kept for t, or false.
    bool find(ext t, ext& value) const {
        for (unsigned i = start(t), n = 0; n < Slots; ++n, i = (i + 1) & (Slots - 1)) {
            if (!(used_ >> i & 1)) return false;
            if (at_[i] == t) {
                value = value_[i];
                return true;
            }
        }
        return false;
    }
    // Keeps the value of t while the table is at most three quarters full.
    void keep(ext t, ext value) {
        if (count_ >= Slots / 4 * 3) return;
        unsigned i = start(t);
        while (used_ >> i & 1) {
            if (at_[i] == t) return;
            i = (i + 1) & (Slots - 1);
        }
        used_ |= std::uint64_t{1} << i;
        at_[i] = t;
        value_[i] = value;
        ++count_;
    }
    template <class F>
    ext recall(ext t, F compute) {
        ext v;
        if (find(t, v)) return v;
        v = compute();
        keep(t, v);
        return v;
    }

private:
    static constexpr unsigned log2(unsigned n) { return n > 1 ? 1 + log2(n / 2) : 0; }
    static unsigned start(ext t) {
        // Equal parameters give equal doubles; the product's top bits mix
        // every bit of the double.
        const double d = static_cast<double>(t);
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        constexpr unsigned shift = 64 - log2(Slots);
        return static_cast<unsigned>((bits * 0x9E3779B97F4A7C15ULL) >> shift);
    }

    std::uint64_t used_ = 0;
    unsigned count_ = 0;
    ext at_[Slots];
    ext value_[Slots];
};

}  // namespace honegumi::mech
