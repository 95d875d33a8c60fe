// Every output written by the one safe replace, with the same refusals and
// temporary files; messages that name the failing file with a reason; a
// full disk; valid JSON for any input; the list of --files-from. Each
// command runs as a process of its own without a display.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "temp_files.h"

namespace {

using honegumi::testing::Cli;
using honegumi::testing::quote;
using honegumi::testing::Result;
using honegumi::testing::slurp;
namespace fs = std::filesystem;

// A strict JSON reader that only says whether a text is one JSON value
// (RFC 8259): no bare inf or nan, no trailing commas.
class JsonCheck {
public:
    explicit JsonCheck(const std::string& s) : s_(s) {}
    bool valid() {
        blanks();
        if (!value()) return false;
        blanks();
        return i_ == s_.size();
    }

private:
    void blanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
    }
    bool word(const char* w) {
        const std::string t(w);
        if (s_.compare(i_, t.size(), t) != 0) return false;
        i_ += t.size();
        return true;
    }
    bool string() {
        if (s_[i_] != '"') return false;
        for (++i_; i_ < s_.size(); ++i_) {
            const auto c = static_cast<unsigned char>(s_[i_]);
            if (c == '"') {
                ++i_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') ++i_;
        }
        return false;
    }
    bool number() {
        const size_t start = i_;
        if (s_[i_] == '-') ++i_;
        size_t digits = 0;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_, ++digits;
        if (digits == 0) return false;
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            if (i_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[i_]))) return false;
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (i_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[i_]))) return false;
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        }
        return i_ > start;
    }
    bool value() {
        if (i_ >= s_.size()) return false;
        const char c = s_[i_];
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++i_;
            blanks();
            if (i_ < s_.size() && s_[i_] == close) return ++i_, true;
            for (;;) {
                blanks();
                if (c == '{') {
                    if (i_ >= s_.size() || !string()) return false;
                    blanks();
                    if (i_ >= s_.size() || s_[i_++] != ':') return false;
                    blanks();
                }
                if (!value()) return false;
                blanks();
                if (i_ >= s_.size()) return false;
                if (s_[i_] == close) return ++i_, true;
                if (s_[i_++] != ',') return false;
            }
        }
        if (c == '"') return string();
        if (word("true") || word("false") || word("null")) return true;
        return number();
    }
    const std::string& s_;
    size_t i_ = 0;
};

class CliReliability : public Cli {
protected:
    // The command with standard output to `out` (a file of the folder when
    // empty), stopped after 20 s (exit code 124). HONEGUMI_TEST_BINARY, when
    // set, names another build of the program to run them on (an older one,
    // to see the tests fail there).
    Result run(const std::string& args, const std::string& out = "") const {
        const std::string outFile = (dir_ / "out").string(), errFile = (dir_ / "err").string();
        const char* other = std::getenv("HONEGUMI_TEST_BINARY");
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 " +
                                quote(other && *other ? other : HONEGUMI_BINARY) + " " + args + " >" +
                                quote(out.empty() ? outFile : out) + " 2>" + quote(errFile);
        const int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(outFile), slurp(errFile)};
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void put(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // The files of a folder whose names start as the program's temporary files do.
    static std::vector<std::string> temporaries(const fs::path& folder) {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string n = e.path().filename().string();
            if (n.rfind(".honegumi", 0) == 0) found.push_back(n);
        }
        return found;
    }
    // The lean-to sample with line `lineNo` (1-based) replaced.
    std::string leanToWithLine(const std::string& name, int lineNo, const std::string& text) const {
        std::string file = slurp(std::string(HONEGUMI_EXAMPLES) + "/leanto.grm");
        size_t start = 0;
        for (int i = 1; i < lineNo; ++i) start = file.find("\r\n", start) + 2;
        file.replace(start, file.find("\r\n", start) - start, text);
        put(name, file);
        return quote(path(name));
    }
};

// The commands that write a file, with the output's name.
struct Writer {
    const char* what;
    std::string args(const std::string& out) const { return std::string(what) + " -o " + quote(out); }
    const char* ext;
};

std::vector<Writer> writers() {
#if HONEGUMI_HAVE_GUI
    std::vector<Writer> w = {{"report " HONEGUMI_EXAMPLES "/portal.mrm", ".txt"},
                             {"report " HONEGUMI_EXAMPLES "/portal.mrm", ".pdf"}};
    for (const char* ext : {".svg", ".png", ".pdf"}) w.push_back({"diagram " HONEGUMI_EXAMPLES "/gable.yrm", ext});
#else
    // Without Qt the program writes no report; the SVG diagram it writes.
    std::vector<Writer> w = {{"diagram " HONEGUMI_EXAMPLES "/gable.yrm", ".svg"}};
#endif
    return w;
}

}  // namespace

// Diagrams are written as reports are: the same refusals, the same messages,
// nothing left behind, and a file written through a link keeps the link.
TEST_F(CliReliability, EveryOutputIsRefusedAndWrittenAlike) {
    for (const Writer& w : writers()) {
        SCOPED_TRACE(std::string(w.what) + " " + w.ext);
        fs::remove_all(dir_ / "o");
        fs::create_directory(dir_ / "o");
        auto in = [&](const std::string& name) { return path("o/" + name + w.ext); };

        // The user's own read-only file (the superuser too) and another user's.
        put("o/ro" + std::string(w.ext), "mine");
        ::chmod(in("ro").c_str(), 0444);
        Result r = run(w.args(in("ro")));
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "honegumi: " + in("ro") + ": アクセスが拒否されました (I/O エラー 13)\n");
        EXPECT_EQ(slurp(in("ro")), "mine");
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(in("ro").c_str(), 4242, 4242), 0);
            r = run(w.args(in("ro")));
            EXPECT_EQ(r.code, 1);
            struct stat st {};
            ASSERT_EQ(::stat(in("ro").c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, 4242u);
            EXPECT_EQ(st.st_mode & 07777, 0444u);
        }
        // A pipe and a device are no plain files; a folder and a loop of links
        // fail with their reasons. The device is a node of the test's own
        // folder (the superuser's): a faulty write must never reach a real one.
        ASSERT_EQ(::mkfifo(in("fifo").c_str(), 0600), 0);
        std::vector<std::string> special = {"fifo"};
        if (::mknod(in("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
            special.push_back("null");
            fs::create_symlink(in("null"), in("to-null"));
            special.push_back("to-null");
        }
        for (const std::string& name : special) {
            r = run(w.args(in(name)));
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.err, "honegumi: " + in(name) +
                                 ": 通常のファイルではありません (パイプやデバイスには書き込みません)\n");
        }
        EXPECT_TRUE(fs::is_fifo(in("fifo")));
        if (special.size() > 1) {
            EXPECT_TRUE(fs::is_character_file(in("null")));
        }
        fs::create_directory(in("dir"));
        r = run(w.args(in("dir")));
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "honegumi: " + in("dir") + ": ファイルではなくフォルダーです (I/O エラー 21)\n");
        fs::create_symlink(in("loop2"), in("loop1"));
        fs::create_symlink(in("loop1"), in("loop2"));
        r = run(w.args(in("loop1")));
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err,
                  "honegumi: " + in("loop1") + ": シンボリックリンクが循環しているか多すぎます (I/O エラー 40)\n");
        r = run(w.args(path("o/none/x") + w.ext));
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "honegumi: " + path("o/none/x") + w.ext + ": ファイルが見つかりません (I/O エラー 2)\n");
        r = run(w.args(path("o/") + std::string(300, 'n') + w.ext));
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "honegumi: " + path("o/") + std::string(300, 'n') + w.ext +
                             ": ファイル名が長すぎます (I/O エラー 36)\n");

        // A link is followed; the file keeps its mode; the link stays.
        put("o/real" + std::string(w.ext), "old");
        ::chmod(in("real").c_str(), 0604);
        fs::create_symlink(in("real"), in("link"));
        r = run(w.args(in("link")));
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(fs::is_symlink(in("link")));
        EXPECT_NE(slurp(in("real")), "old");
        struct stat st {};
        ASSERT_EQ(::stat(in("real").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0604u);

        // The temporary file of a write that was killed goes with the next write.
        const std::string stale =
            std::string(honegumi::files::temp::kPrefix) + honegumi::files::temp::hostTag() + ".999999999.AbCdEf";
        put("o/" + stale, "half");
        r = run(w.args(in("next")));
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(temporaries(dir_ / "o").empty()) << temporaries(dir_ / "o").front();
    }
}

// On a full disk every output fails with its reason and leaves the old file
// whole; output to a full standard output reports the disk's error, 28.
TEST_F(CliReliability, AFullDiskFailsAndLeavesTheOldFile) {
    for (const std::string& args : {"check " + example("portal.mrm"), "check --json " + example("portal.mrm"),
                                    "combos " + example("gable.yrm"), "combos --tsv " + example("gable.yrm"),
                                    "design " + example("portal.mrm"), "design --json " + example("portal.mrm")}) {
        SCOPED_TRACE(args);
        const Result r = run(args, "/dev/full");
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "標準出力への書き込みに失敗しました: ディスクの空きがありません (I/O エラー 28)\n");
    }
    fs::create_directory(dir_ / "small");
    if (::mount("tmpfs", path("small").c_str(), "tmpfs", 0, "size=4m") != 0)
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << std::strerror(errno)
                     << "): the full-disk writes are not tried";
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount(at.c_str()); }
    } unmount{path("small")};
    for (const Writer& w : writers()) {
        SCOPED_TRACE(std::string(w.what) + " " + w.ext);
        const std::string out = path("small/out") + w.ext;
        int full = 0;
        put("small/out" + std::string(w.ext), "old picture");
        // Filled to a few levels below the size of the output.
        for (int leave : {0, 512, 4096, 20000}) {
            SCOPED_TRACE(leave);
            fs::remove(dir_ / "small/fill");
            {
                std::ofstream fill(dir_ / "small/fill", std::ios::binary);
                const std::string block(4096, 'x');
                while (fill.write(block.data(), block.size())) {
                }
            }
            const auto size = fs::file_size(dir_ / "small/fill");
            fs::resize_file(dir_ / "small/fill", size > static_cast<uintmax_t>(leave) ? size - leave : 0);
            const Result r = run(w.args(out));
            if (r.code == 0 && slurp(out) != "old picture") continue;  // the output fitted in what was left
            ++full;
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.err, "honegumi: " + out + ": ディスクの空きがありません (I/O エラー 28)\n");
            EXPECT_EQ(slurp(out), "old picture");
            EXPECT_TRUE(temporaries(dir_ / "small").empty());
        }
        EXPECT_GT(full, 0) << "no fill level left too little room";
        fs::remove(dir_ / "small/fill");
        const Result r = run(w.args(out));
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(slurp(out), "old picture");
        fs::remove(out);
    }
}

// A file that cannot be read is named with the reason in every command.
TEST_F(CliReliability, EveryCommandNamesTheFileAndTheReason) {
    fs::create_directory(dir_ / "folder.mrm");
    // Longer than any project file may be, and without its lines.
    {
        std::ofstream big(dir_ / "big.mrm", std::ios::binary);
        big.seekp((65 << 20) - 1);
        big.put('\0');
    }
    const std::vector<std::pair<std::string, std::string>> files = {
        {path("none.mrm"), "ファイルが見つかりません (I/O エラー 2)"},
        {path("folder.mrm"), "ファイルではなくフォルダーです (I/O エラー 21)"},
        {path("big.mrm"), "ファイルが大きすぎます (I/O エラー 27)"},
        {path(std::string(300, 'n') + ".mrm"), "ファイル名が長すぎます (I/O エラー 36)"},
        {path("none/x.mrm"), "ファイルが見つかりません (I/O エラー 2)"},
    };
    std::vector<std::string> commands = {"calc", "calc --json", "check", "check --json", "combos", "design"};
#if HONEGUMI_HAVE_GUI
    commands.push_back("report -o " + quote(path("r.txt")));
    commands.push_back("diagram -o " + quote(path("d.svg")));
#endif
    for (const auto& [file, reason] : files)
        for (const std::string& command : commands) {
            SCOPED_TRACE(command + " " + file);
            const Result r = run(command + " " + quote(file));
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.err, "honegumi: " + file + ": " + reason + "\n");
        }
    // calc's JSON carries the reason as the file's error.
    const Result r = run("calc --json " + quote(path("none.mrm")));
    EXPECT_NE(r.out.find("\"error\": \"ファイルが見つかりません (I/O エラー 2)\""), std::string::npos) << r.out;
}

// A modulus out of range is refused with the range; no value beyond a
// double reaches an output: JSON has null and the case's error, the text
// the error text.
TEST_F(CliReliability, YoungsModulusIsBoundedAndNoOutputHoldsInfinity) {
    const std::string young = "--young にはヤング係数 (N/mm², 1 以上 10000000 以下の数) を指定してください\n";
    for (const char* e : {"4.9e-324", "0.5", "0", "-205000", "1.0000001e7", "1e308", "inf", "nan"})
        for (const char* command : {"calc", "check"}) {
            SCOPED_TRACE(std::string(command) + " " + e);
            const Result r = run(std::string(command) + " --young " + e + " " + example("portal.mrm"));
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(r.err, young);
        }
    for (const char* e : {"1", "10000000", "205000"}) {
        const Result r = run(std::string("check --json --young ") + e + " " + example("portal.mrm"));
        EXPECT_EQ(r.code, 0) << e << r.err;
        EXPECT_TRUE(JsonCheck(r.out).valid()) << r.out;
    }
    const std::string beyond = "反力または変位が大きすぎて表せません. 荷重とヤング係数を確かめてください.";
    for (int line : {24, 30, 38, 52})
        for (const char* load : {"1e308", "-1e308"}) {
            SCOPED_TRACE(std::to_string(line) + " " + load);
            const std::string file = leanToWithLine("big.grm", line, load);
            for (const char* command : {"calc --json ", "check --json ", "calc --jsonl ", "check --json --young 1 "}) {
                const Result r = run(command + file);
                EXPECT_TRUE(JsonCheck(r.out).valid()) << command << r.out;
                EXPECT_NE(r.out.find("\"error\": \"" + beyond + "\""), std::string::npos) << command;
            }
            Result r = run("check " + file);
            EXPECT_EQ(r.out.find("inf"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find(beyond), std::string::npos);
#if HONEGUMI_HAVE_GUI
            r = run("report " + file + " --diagrams -o " + quote(path("r.txt")));
            const std::string text = slurp(path("r.txt"));
            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
            EXPECT_NE(text.find(beyond), std::string::npos);
#endif
        }
}

// The list of --files-from: a folder, a read error and a NUL byte are errors
// with exit code 1, after the results of the names before them.
TEST_F(CliReliability, AListThatCannotBeReadIsAnError) {
    fs::create_directory(dir_ / "list");
    Result r = run("calc --files-from " + quote(path("list")));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "honegumi: " + path("list") + ": ファイルではなくフォルダーです (I/O エラー 21)\n");
    r = run("calc --files-from " + quote(path("missing")));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "honegumi: " + path("missing") + ": ファイルが見つかりません (I/O エラー 2)\n");
    // A file whose reading fails (the kernel answers EIO at its start).
    r = run("calc --files-from /proc/self/mem");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "honegumi: /proc/self/mem: 読み書きに失敗しました (I/O エラー 5)\n");
    if (::geteuid() != 0) {
        put("secret", "x.mrm\n");
        ::chmod(path("secret").c_str(), 0);
        r = run("calc --files-from " + quote(path("secret")));
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "honegumi: " + path("secret") + ": アクセスが拒否されました (I/O エラー 13)\n");
    }
    using namespace std::string_literals;
    const std::string portal = std::string(HONEGUMI_EXAMPLES) + "/portal.mrm";
    put("nul.txt", portal + "\n\n"s + "a\0b.mrm\n"s + portal + "\n");
    for (const std::string& list : {quote(path("nul.txt")), "- < " + quote(path("nul.txt"))}) {
        r = run("calc --jsonl --files-from " + list);
        EXPECT_EQ(r.code, 1);
        // The first file was computed, nothing after the bad line.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        const std::string name = list[0] == '-' ? "標準入力" : path("nul.txt");
        EXPECT_EQ(r.err, "honegumi: " + name + ": 3 行目に NUL 文字があります\n");
    }
}

// A link that another user planted in a shared folder is not followed by a
// report or a diagram of the superuser, as the kernel would not follow it.
TEST_F(CliReliability, ALinkPlantedInASharedFolderIsRefusedWithTheReason) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to make a link of another user";
    fs::create_directory(dir_ / "shared");
    ::chmod(path("shared").c_str(), 01777);
    put("root-only.txt", "secret");
    ::chmod(path("root-only.txt").c_str(), 0600);
    for (const Writer& w : writers()) {
        SCOPED_TRACE(std::string(w.what) + " " + w.ext);
        const std::string link = path("shared/out") + w.ext;
        fs::remove(link);
        fs::create_symlink(path("root-only.txt"), link);
        ASSERT_EQ(::lchown(link.c_str(), 4242, 4242), 0);
        const Result r = run(w.args(link));
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err,
                  "honegumi: " + link + ": アクセスが拒否されました (I/O エラー 13): '" + link +
                      "' は誰でも書き込めるフォルダーにある他のユーザーのシンボリックリンクなので、たどりません\n");
        EXPECT_EQ(slurp(path("root-only.txt")), "secret");
    }
}
