// The input fields of a calculation, looked up by name. The fields named
// "Edit<n>" (every field of the tabs) are found by their number in an index
// made on the first look-up; the formula units name their fields with
// literals, so the number is worked out at compile time where a field is
// named, and the look-up costs one test of a bit.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>

namespace honegumi {

class FieldIndex {
public:
    static constexpr int kIndexed = 100;
    static_assert(kIndexed <= 128, "two words of bits");

    // n of a name "Edit<n>" (digits without a leading zero, n < kIndexed), else -1.
    static constexpr int number(const char* name) { return number(name, std::char_traits<char>::length(name)); }
    static constexpr int number(const char* name, size_t length) {
        if (length < 5 || length > 7 || name[0] != 'E' || name[1] != 'd' || name[2] != 'i' || name[3] != 't' ||
            name[4] == '0')
            return -1;
        int n = 0;
        for (size_t i = 4; i < length; ++i) {
            if (name[i] < '0' || name[i] > '9') return -1;
            n = n * 10 + (name[i] - '0');
        }
        return n < kIndexed ? n : -1;
    }

    // The text of the field among `fields` (always the same map), empty when
    // the field is missing; `number` is number(field).
    const std::string& text(const std::map<std::string, std::string>& fields, const char* field, int number) const;

private:
    void build(const std::map<std::string, std::string>& fields) const;

    mutable bool indexed_ = false;
    mutable unsigned long long set_[2];  // which entries of index_ are set
    mutable std::array<const std::string*, kIndexed> index_;
};

}  // namespace honegumi
