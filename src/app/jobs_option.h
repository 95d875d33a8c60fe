// The --jobs N option of `honegumi calc`: the threads that compute files at
// the same time, an integer from 1 to 256.
#pragma once

#include <charconv>
#include <cstring>

namespace honegumi {

inline constexpr const char* kJobsError = "--jobs には同時に計算するスレッドの数 (1〜256 の整数) を指定してください\n";

inline bool parseJobs(const char* text, unsigned& jobs) {
    const char* end = text + std::strlen(text);
    unsigned v = 0;
    const auto r = std::from_chars(text, end, v);
    if (r.ec != std::errc() || r.ptr != end || v < 1 || v > 256) return false;
    jobs = v;
    return true;
}

}  // namespace honegumi
