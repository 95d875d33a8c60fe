// The text report's file: replaced as safely as a project file, with the
// Japanese file error texts.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "numeric.h"
#include "text_grid.h"

using namespace honegumi;
using namespace honegumi::report;

namespace {

std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const CommandError& e) {
        return e.what();
    }
    return "<no error>";
}

class ReportFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        do dir_ = std::filesystem::temp_directory_path() / ("honegumi-report-" + std::to_string(random()));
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
    std::string cannotWrite(const std::string& name, const std::string& reason) const {
        return "ファイル '" + path(name) + "' に書き込めません: " + reason;
    }
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(ReportFile, AReadOnlyFileOfTheUserIsNotReplaced) {
    put("ro.txt", "kept");
    ::chmod(path("ro.txt").c_str(), 0444);
    EXPECT_EQ(errorOf([&] { saveTextFile(path("ro.txt"), "report"); }),
              cannotWrite("ro.txt", "ファイルへのアクセスが拒否されました."));
    EXPECT_EQ(read("ro.txt"), "kept");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ReportFile, ALinkIsFollowedAndStays) {
    put("real.txt", "old");
    ::chmod(path("real.txt").c_str(), 0640);
    std::filesystem::create_symlink("real.txt", dir_ / "link.txt");
    saveTextFile(path("link.txt"), "report");
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "link.txt"));
    EXPECT_EQ(read("real.txt"), "report");
    struct stat st {};
    ASSERT_EQ(::stat(path("real.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), 2u);
}

TEST_F(ReportFile, FailuresGiveTheJapaneseTextsAndLeaveNothingBehind) {
    EXPECT_EQ(errorOf([&] { saveTextFile(path("missing/r.txt"), "x"); }),
              cannotWrite("missing/r.txt", "I/O エラー (2)."));
    std::filesystem::create_directory(dir_ / "taken.txt");
    EXPECT_EQ(errorOf([&] { saveTextFile(path("taken.txt"), "x"); }), cannotWrite("taken.txt", "I/O エラー (21)."));

    // A disk that fills up half-way: the old file stays, no temporary file.
    put("r.txt", "old");
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 5;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string err = errorOf([&] { saveTextFile(path("r.txt"), std::string(100, 'x')); });
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(err, cannotWrite("r.txt", "I/O エラー (27)."));
    EXPECT_EQ(read("r.txt"), "old");
    EXPECT_EQ(entries(), 2u);  // taken.txt and r.txt
}

TEST_F(ReportFile, TheNameInTheMessageIsShownSafely) {
    const std::string name = "missing/\x1b[2J.txt";
    EXPECT_EQ(errorOf([&] { saveTextFile(path(name), "x"); }),
              "ファイル '" + path("missing/") + "\\x1B[2J.txt' に書き込めません: I/O エラー (2).");
}
