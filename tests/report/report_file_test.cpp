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
#include "scratch_folder.h"

using namespace honegumi;
using namespace honegumi::report;

namespace {

using honegumi::testing::errorOf;

class ReportFile : public honegumi::testing::ScratchFolder {
protected:
    ReportFile() : ScratchFolder("honegumi-report-") {}
    std::string cannotWrite(const std::string& name, const std::string& reason) const {
        return "ファイル '" + path(name) + "' に書き込めません: " + reason;
    }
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
