// A fresh folder of its own for each test that writes files, and the error
// text of a command that fails.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "numeric.h"
#include "scratch_dir.h"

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
    explicit ScratchFolder(const std::string& prefix) : scratch_(prefix), dir_(scratch_.path()) {}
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

private:
    ScratchDir scratch_;

protected:
    const std::filesystem::path dir_;
};

}  // namespace honegumi::testing
