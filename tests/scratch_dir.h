// A fresh, empty folder under the system's temporary folder for one test,
// removed with everything in it when the test is done. Every test that
// writes files takes its folder from here.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace honegumi::testing {

class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix = "honegumi-test-") {
        std::random_device random;
        do path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
        while (!std::filesystem::create_directory(path_));
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace honegumi::testing
