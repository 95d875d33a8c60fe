// The names of a list as the multi-file calc reads them, against a loop of
// fgets with a buffer of 4,096 bytes, on odd lists: long lines, CRs, no line
// end at the end; a NUL byte, which ends the list at its line; and the call
// before a read that would wait.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "name_list.h"
#include "scratch_dir.h"

namespace {

std::vector<std::string> byFgets(const std::string& path) {
    std::vector<std::string> out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    std::string name;
    char chunk[4096];
    while (std::fgets(chunk, sizeof chunk, f)) {
        name += chunk;
        if ((name.empty() || name.back() != '\n') && !std::feof(f)) continue;
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (!name.empty()) out.push_back(name);
        name.clear();
    }
    if (!name.empty()) out.push_back(name);
    std::fclose(f);
    return out;
}

std::vector<std::string> byNameList(const std::string& path, long long* nulLine = nullptr) {
    std::vector<std::string> out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    honegumi::NameList list(fd);
    std::string name;
    while (list.next(name, [] {})) out.push_back(name);
    if (nulLine) *nulLine = list.nulLine();
    EXPECT_EQ(list.error(), 0);
    ::close(fd);
    return out;
}

class NameListTest : public ::testing::Test {
    honegumi::testing::ScratchDir scratch_{"honegumi-names-"};

protected:
    std::string write(const std::string& text) const {
        const std::string p = (dir_ / "list").string();
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // The names fgets gives for the text up to the line that holds the
    // first NUL byte, and that line's number (0 without one).
    std::vector<std::string> expected(const std::string& text, long long& nulLine) const {
        const size_t nul = text.find('\0');
        nulLine = 0;
        std::string kept = text;
        if (nul != std::string::npos) {
            nulLine = 1 + static_cast<long long>(std::count(text.begin(), text.begin() + static_cast<long>(nul), '\n'));
            const size_t lineStart = text.rfind('\n', nul);
            kept = lineStart == std::string::npos ? std::string() : text.substr(0, lineStart + 1);
        }
        const std::string p = (dir_ / "kept").string();
        std::ofstream(p, std::ios::binary) << kept;
        return byFgets(p);
    }
    void expectAsFgets(const std::string& text) const {
        long long wantLine = 0, gotLine = -1;
        const std::vector<std::string> want = expected(text, wantLine);
        EXPECT_EQ(byNameList(write(text), &gotLine), want);
        EXPECT_EQ(gotLine, wantLine);
    }
    const std::filesystem::path dir_ = scratch_.path();
};

}  // namespace

TEST_F(NameListTest, TheNamesFgetsGives) {
    using namespace std::string_literals;
    const std::string cases[] = {
        "",
        "\n\n\r\n",
        "a.mrm\r\n\r\n\nb.arm\r\r\nc.mrm",
        "a\rb\n",
        std::string(5000, 'x') + "\ny\n",
        std::string(4094, 'y') + "\nz\n",
        std::string(4095, 'y') + "\nz\n",
        std::string(4096, 'y') + "\nz\n",
        std::string(4095, 'y'),
        std::string(8190, 'y') + "\n",
        std::string(8190, 'y') + "\r\n",
        "a\0cd\nb\nc\n"s,
        "\0a\nb\n"s,
        "a\nb\r\0x\n"s,
        "\0\n\0\n"s,
        std::string(4000, 'q') + "\0"s + std::string(200, 'r') + "\ns\n",
        std::string(4094, 'q') + "\r\r\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)) + " size " + std::to_string(text.size()));
        expectAsFgets(text);
    }
    // Random lists of a few letters, line ends, CRs and rare NUL bytes, with
    // lines around the piece length.
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int lines = static_cast<int>(rng() % 6);
        for (int l = 0; l < lines; ++l) {
            const size_t len = rng() % 3 == 0 ? 4090 + rng() % 12 : rng() % 40;
            for (size_t i = 0; i < len; ++i) {
                const unsigned r = rng() % 100;
                text += r < 2 ? '\0' : r < 5 ? '\r' : static_cast<char>('a' + r % 3);
            }
            if (rng() % 5) text += rng() % 4 ? "\n" : "\r\n";
        }
        SCOPED_TRACE(round);
        expectAsFgets(text);
        if (::testing::Test::HasFailure()) break;
    }
}

TEST_F(NameListTest, BeforeWaitingForAPipe) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], "a\n", 2), 2);
    honegumi::NameList list(fds[0]);
    int waits = 0;
    // Called when the pipe is empty: the other end then sends the rest.
    auto beforeWait = [&] {
        ++waits;
        ASSERT_EQ(::write(fds[1], "b\n", 2), 2);
        ::close(fds[1]);
    };
    std::string name;
    ASSERT_TRUE(list.next(name, beforeWait));
    EXPECT_EQ(name, "a");
    EXPECT_EQ(waits, 0);
    ASSERT_TRUE(list.next(name, beforeWait));
    EXPECT_EQ(name, "b");
    EXPECT_EQ(waits, 1);
    EXPECT_FALSE(list.next(name, beforeWait));
    EXPECT_EQ(waits, 1);
    ::close(fds[0]);
}
