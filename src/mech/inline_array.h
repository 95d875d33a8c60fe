// An array of plain records held inside its owner up to N entries and on the
// heap beyond that. The statics of one load case needs a few dozen entries,
// and a heap block costs more to set up and free than filling them does.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace honegumi::mech {

template <class T, std::size_t N>
class InlineArray {
    static_assert(std::is_trivially_copyable_v<T>, "plain records only");

public:
    InlineArray() = default;
    InlineArray(const InlineArray& o) { *this = o; }
    InlineArray& operator=(const InlineArray& o) {
        if (this == &o) return *this;
        size_ = o.size_;
        if (o.data_ == o.inline_) {
            std::copy(o.inline_, o.inline_ + size_, inline_);
            heap_.clear();
            data_ = inline_;
        } else {
            heap_ = o.heap_;
            data_ = heap_.data();
        }
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }

    // New entries are value-initialised (zeros).
    void resize(std::size_t n) {
        if (n > N || data_ != inline_) {
            if (data_ == inline_) heap_.assign(inline_, inline_ + size_);
            heap_.resize(n);
            data_ = heap_.data();
        } else {
            for (std::size_t i = size_; i < n; ++i) inline_[i] = T{};
        }
        size_ = n;
    }
    // Inserts value before entry i.
    void insert(std::size_t i, const T& value) {
        resize(size_ + 1);
        T* d = data();
        for (std::size_t k = size_ - 1; k > i; --k) d[k] = d[k - 1];
        d[i] = value;
    }

private:
    T inline_[N];
    std::vector<T> heap_;
    std::size_t size_ = 0;
    T* data_ = inline_;  // inline_ or the heap block
};

}  // namespace honegumi::mech
