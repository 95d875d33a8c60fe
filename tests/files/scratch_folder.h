// A fresh folder of its own for each test that writes files, and the error
// text of a command that fails.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "numeric.h"

namespace honegumi::testing {

// The CommandError text f throws, or "<no error>".
inline std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const CommandError& e) {
        return e.what();
    }
    return "<no error>";
}

class ScratchFolder : public ::testing::Test {
protected:
    explicit ScratchFolder(std::string prefix) : prefix_(std::move(prefix)) {}
    void SetUp() override {
        std::random_device random;
        do dir_ = std::filesystem::temp_directory_path() / (prefix_ + std::to_string(random()));
        while (!std::filesystem::create_directory(dir_));
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void put(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    size_t entries() const { return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir_), {})); }

    std::filesystem::path dir_;

private:
    std::string prefix_;
};

}  // namespace honegumi::testing
