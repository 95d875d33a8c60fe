// The commands with damaged files, odd paths and lost output, each run as a
// process of its own without a display.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli_fixture.h"

namespace {

using honegumi::testing::aboutFile;
using honegumi::testing::Cli;
using honegumi::testing::quote;
using honegumi::testing::Result;
using honegumi::testing::slurp;

const std::string kEllipsis = "\xe2\x80\xa6";

class CliFiles : public Cli {
protected:
    // The command with its standard output sent to `out` (a file of the
    // folder when empty). A command that waits is stopped after 20 s and
    // reads as exit code 124.
    Result run(const std::string& args, const std::string& out = "") const {
        const std::string outFile = (dir_ / "out").string(), errFile = (dir_ / "err").string();
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 " +
                                quote(HONEGUMI_BINARY) + " " + args + " >" + quote(out.empty() ? outFile : out) +
                                " 2>" + quote(errFile);
        const int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(outFile), slurp(errFile)};
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // The portal sample with line `lineNo` (1-based) replaced.
    std::string portalWithLine(const std::string& name, int lineNo, const std::string& text) const {
        std::string file = slurp(std::string(HONEGUMI_EXAMPLES) + "/portal.mrm");
        size_t start = 0;
        for (int i = 1; i < lineNo; ++i) start = file.find("\r\n", start) + 2;
        file.replace(start, file.find("\r\n", start) - start, text);
        std::ofstream(dir_ / name, std::ios::binary) << file;
        return quote(path(name));
    }
};

}  // namespace

TEST_F(CliFiles, ABadLineIsQuotedWholeAndSafely) {
    using namespace std::string_literals;
    const std::string nul = portalWithLine("nul.mrm", 11,
                                           "1\0"s
                                           "2");
    Result r = run("calc " + nul);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, aboutFile(path("nul.mrm"), "'1\\x002' は浮動小数点数ではありません."));
    r = run("calc --json " + nul);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("\"error\": \"'1\\\\x002' は浮動小数点数ではありません.\""), std::string::npos) << r.out;

    // Escape sequences of a damaged file never reach the terminal.
    r = run("calc " + portalWithLine("esc.mrm", 11, "\x1b]0;owned\x07\x1b[2J"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, aboutFile(path("esc.mrm"), "'\\x1B]0;owned\\x07\\x1B[2J' は浮動小数点数ではありません."));

    // Ten million characters on one line: 80 of them in the message.
    r = run("calc " + portalWithLine("huge.mrm", 11, std::string(10'000'000, '9') + "x"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err,
              aboutFile(path("huge.mrm"), "'" + std::string(80, '9') + kEllipsis + "' は浮動小数点数ではありません."));
    if (!HONEGUMI_HAVE_GUI) return;  // the report needs Qt
    r = run("report " + quote(path("huge.mrm")) + " -o " + quote(path("r.txt")));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err,
              aboutFile(path("huge.mrm"), "'" + std::string(80, '9') + kEllipsis + "' は浮動小数点数ではありません."));
}

TEST_F(CliFiles, LostOutputIsAFailure) {
    for (const std::string& args : {"calc --json " + example("portal.mrm"), "calc " + example("gable.yrm"),
                                    std::string("--help"), std::string("--version"), std::string("calc --help")}) {
        SCOPED_TRACE(args);
        const Result r = run(args, "/dev/full");
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "標準出力への書き込みに失敗しました: ディスクの空きがありません (I/O エラー 28)\n");
    }
    // A failing command keeps its own message and exit code; the JSON of
    // the failure is lost as well.
    const Result r = run("calc --json " + portalWithLine("bad.mrm", 11, "x"), "/dev/full");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, aboutFile(path("bad.mrm"), "'x' は浮動小数点数ではありません.") +
                         "標準出力への書き込みに失敗しました: ディスクの空きがありません (I/O エラー 28)\n");
}

TEST_F(CliFiles, APipeOrDeviceIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(path("held.mrm").c_str(), 0600), 0);
    const int writer = ::open(path("held.mrm").c_str(), O_RDWR | O_CLOEXEC);  // the other process
    ASSERT_GE(writer, 0);
    std::filesystem::create_symlink("/dev/zero", dir_ / "zero.arm");
    for (const std::string& name : {std::string("held.mrm"), std::string("zero.arm")}) {
        SCOPED_TRACE(name);
        // Built by appending: GCC 12 warns falsely (-Wrestrict) about "'" + a
        // temporary string.
        std::string quoted = "'";
        quoted += path(name);
        const std::string refused = aboutFile(path(name), quoted + "' は通常のファイルではありません.");
        Result r = run("calc " + quote(path(name)));
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, refused);
        if (HONEGUMI_HAVE_GUI) {  // the report needs Qt
            r = run("report " + quote(path(name)) + " -o " + quote(path("r.txt")));
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.err, refused);
        }
    }
    ::close(writer);
}

TEST_F(CliFiles, ReportsReplaceFilesAsSafelyAsSaves) {
    if (!HONEGUMI_HAVE_GUI) GTEST_SKIP() << "built without Qt: no report output";
    for (const char* ext : {".txt", ".pdf"}) {
        SCOPED_TRACE(ext);
        // A read-only file of the user is refused and stays.
        const std::string ro = path(std::string("ro") + ext);
        std::ofstream(ro) << "mine";
        ::chmod(ro.c_str(), 0444);
        Result r = run("report " + example("portal.mrm") + " -o " + quote(ro));
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, aboutFile(ro, "アクセスが拒否されました (I/O エラー 13)"));
        EXPECT_EQ(slurp(ro), "mine");

        // A link is followed to its file, which keeps its permissions.
        const std::string real = path(std::string("real") + ext), link = path(std::string("link") + ext);
        std::ofstream(real) << "old";
        ::chmod(real.c_str(), 0604);
        std::filesystem::create_symlink(real, link);
        r = run("report " + example("arch.arm") + " -o " + quote(link));
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_NE(slurp(real), "old");
        struct stat st {};
        ASSERT_EQ(::stat(real.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0604u);
    }
    // A missing folder: the Japanese text, not the C library's English one.
    const Result r = run("report " + example("portal.mrm") + " -o " + quote(path("none/r.txt")));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, aboutFile(path("none/r.txt"), "ファイルが見つかりません (I/O エラー 2)"));
    // Nothing but the files of the test is left in the folder.
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) (void)e, ++n;
    EXPECT_EQ(n, 8u);  // ro, real and link of each format, out, err
}
