#include <gtest/gtest.h>

#include "inline_array.h"
#include "extended.h"

using honegumi::ext;
using honegumi::mech::InlineArray;

namespace {

struct Rec {
    int a;
    ext b;
};

// Grows past its inline room: entries kept in order, inserts anywhere, and
// copies of either kind are independent of the original.
TEST(InlineArray, KeepsEntriesInsideAndBeyondItsRoom) {
    for (const int count : {0, 1, 3, 4, 5, 11}) {
        SCOPED_TRACE(count);
        InlineArray<Rec, 4> arr;
        EXPECT_TRUE(arr.empty());
        // Inserted at the front, in the middle and at the end in turn.
        std::vector<int> want;
        for (int i = 0; i < count; ++i) {
            const size_t at = i % 3 == 0 ? 0 : i % 3 == 1 ? arr.size() : arr.size() / 2;
            arr.insert(at, Rec{i, i * ext(0.5)});
            want.insert(want.begin() + static_cast<std::ptrdiff_t>(at), i);
        }
        ASSERT_EQ(arr.size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            EXPECT_EQ(arr[k].a, want[k]);
            EXPECT_EQ(arr[k].b, want[k] * ext(0.5));
        }
        InlineArray<Rec, 4> copy = arr;
        InlineArray<Rec, 4> assigned;
        assigned.resize(2);
        assigned = arr;
        if (!arr.empty()) arr[0].a = -1;
        arr.resize(arr.size() + 2);  // new entries are zeros
        EXPECT_EQ(arr[arr.size() - 1].a, 0);
        EXPECT_EQ(arr[arr.size() - 1].b, ext(0.0));
        for (const InlineArray<Rec, 4>* c : {&copy, &assigned}) {
            ASSERT_EQ(c->size(), want.size());
            int k = 0;
            for (const Rec& r : *c) EXPECT_EQ(r.a, want[static_cast<size_t>(k++)]);
        }
    }
}

}  // namespace
