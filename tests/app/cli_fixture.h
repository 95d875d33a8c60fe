// The command line run as its own process, without a display: a scratch
// folder for the files a test writes and the run of one command line.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "scratch_dir.h"

namespace honegumi::testing {

struct Result {
    int code;
    std::string out, err;
};

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A command's message about its file: "honegumi: FILE: message", one line.
inline std::string aboutFile(const std::string& file, const std::string& message) {
    return "honegumi: " + file + ": " + message + "\n";
}

inline std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class Cli : public ::testing::Test {
    ScratchDir scratch_{"honegumi-cli-"};

protected:
    // No display and no platform plugin: the command must not need one.
    // env: assignments put before the command, e.g. "LD_DEBUG=libs".
    Result run(const std::string& args, const std::string& env = "") const {
        // The program's settings (which `report` reads) in the scratch folder.
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME=" +
                                quote((dir_ / "config").string()) + " " + env + " " + quote(HONEGUMI_BINARY) + " " +
                                args + " >" + quote((dir_ / "out").string()) + " 2>" + quote((dir_ / "err").string());
        const int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir_ / "out"), slurp(dir_ / "err")};
    }
    std::string example(const std::string& name) const { return quote(std::string(HONEGUMI_EXAMPLES) + "/" + name); }
    std::string file(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return quote((dir_ / name).string());
    }

    const std::filesystem::path dir_ = scratch_.path();
};

}  // namespace honegumi::testing
