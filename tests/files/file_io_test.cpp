// The operating system's side of the files: what Open reads and how every
// file the program writes is replaced.
#include "file_io.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "file_error.h"
#include "project.h"
#include "scratch_folder.h"

using namespace honegumi;
using namespace honegumi::files;

namespace {

using honegumi::testing::errorOf;

// The refusal of a name that is no plain file.
std::string refusal(const std::string& name) {
    std::string s = "'";
    s += name;
    return s + "' は通常のファイルではありません.";
}

class FileIo : public honegumi::testing::ScratchFolder {
protected:
    FileIo() : ScratchFolder("honegumi-io-") {}
};

}  // namespace

// A pipe that another process holds open for writing never ends: Open must
// refuse it at once instead of waiting. The read runs beside the test so
// that a wait shows as a failure, not as a hung test; closing the writer
// ends such a wait.
TEST_F(FileIo, APipeHeldOpenIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(path("held.mrm").c_str(), 0600), 0);
    const int writer = ::open(path("held.mrm").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    auto load = std::async(std::launch::async, [&] { return errorOf([&] { loadProjectFile(path("held.mrm")); }); });
    const bool finished = load.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    ::close(writer);
    EXPECT_TRUE(finished) << "Open waits on a pipe";
    EXPECT_EQ(load.get(), refusal(path("held.mrm")));
}

TEST_F(FileIo, DevicesAreRefused) {
    for (const char* device : {"/dev/null", "/dev/zero"}) {
        SCOPED_TRACE(device);
        const std::string name = path("device.grm");
        std::filesystem::remove(name);
        std::filesystem::create_symlink(device, name);
        EXPECT_EQ(errorOf([&] { loadProjectFile(name); }), refusal(name));
    }
    // Nor is anything but a plain file replaced. Tried on a pipe of the
    // test's own folder only: a faulty replace must never reach a device.
    ASSERT_EQ(::mkfifo(path("pipe.txt").c_str(), 0600), 0);
    EXPECT_EQ(errorOf([&] { io::replaceFile(path("pipe.txt"), "x"); }), refusal(path("pipe.txt")));
    struct stat st {};
    ASSERT_EQ(::lstat(path("pipe.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(FileIo, LinksAreFollowedToTheFileTheyName) {
    // A chain of links, one of them relative to a folder of its own.
    std::filesystem::create_directory(dir_ / "sub");
    put("sub/real.txt", "old");
    std::filesystem::create_symlink("sub/real.txt", dir_ / "one.txt");
    std::filesystem::create_symlink(dir_ / "one.txt", dir_ / "two.txt");
    io::replaceFile(path("two.txt"), "new");
    EXPECT_EQ(read("sub/real.txt"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "one.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "two.txt"));
    // A link to a file not there yet creates that file.
    std::filesystem::create_symlink("sub/later.txt", dir_ / "later.txt");
    io::replaceFile(path("later.txt"), "made");
    EXPECT_EQ(read("sub/later.txt"), "made");
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "later.txt"));
    // A loop of links fails with the I/O error of ELOOP.
    std::filesystem::create_symlink("loop-b", dir_ / "loop-a");
    std::filesystem::create_symlink("loop-a", dir_ / "loop-b");
    EXPECT_EQ(errorOf([&] { io::replaceFile(path("loop-a"), "x"); }), "I/O エラー (40).");
    EXPECT_EQ(entries(), 6u);  // sub, one, two, later, loop-a, loop-b
}

TEST_F(FileIo, AReadOnlyFileIsRefusedEvenForTheSuperuser) {
    put("ro.txt", "mine");
    ::chmod(path("ro.txt").c_str(), 0444);
    EXPECT_EQ(errorOf([&] { io::replaceFile(path("ro.txt"), "x"); }), "ファイルへのアクセスが拒否されました.");
    EXPECT_EQ(read("ro.txt"), "mine");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIo, TheReplacementKeepsModeAndOwner) {
    put("f.txt", "old");
    ::chmod(path("f.txt").c_str(), 0604);
    const bool superuser = ::geteuid() == 0;
    if (superuser) {
        ASSERT_EQ(::chown(path("f.txt").c_str(), 4242, 4343), 0);
    }
    io::replaceFile(path("f.txt"), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path("f.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    if (superuser) {
        EXPECT_EQ(st.st_uid, 4242u);
        EXPECT_EQ(st.st_gid, 4343u);
    } else {
        EXPECT_EQ(st.st_uid, ::geteuid());
    }
    EXPECT_EQ(read("f.txt"), "new");
}

TEST_F(FileIo, AFailedWriteLeavesNoTemporaryFile) {
    put("f.txt", "old");
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 3;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string err = errorOf([&] { io::replaceFile(path("f.txt"), "longer text"); });
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(err, "I/O エラー (27).");
    EXPECT_EQ(read("f.txt"), "old");
    EXPECT_EQ(entries(), 1u);
}

// A save killed half-way (here by SIGXFSZ in a child process) leaves its
// temporary file, named after the program and the process; the next save to
// that folder removes it, as that process has ended.
TEST_F(FileIo, ATemporaryFileOfAKilledSaveIsRemovedByTheNextSave) {
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit noCore{};
        ::setrlimit(RLIMIT_CORE, &noCore);
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 10;
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        ProjectState st;
        st.kind = FrameKind::Portal;
        try {
            saveProjectFile(path("frame.mrm"), st);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) left.push_back(e.path().filename().string());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind(".honegumi-tmp.", 0), 0u) << left[0];
    const std::string pid = std::to_string(child);
    EXPECT_NE(left[0].find("." + pid + "."), std::string::npos) << left[0];

    ProjectState st;
    st.kind = FrameKind::Portal;
    saveProjectFile(path("frame.mrm"), st);
    EXPECT_EQ(read("frame.mrm"), writeProject(st));
    EXPECT_EQ(entries(), 1u);
}

// The kernel's fs.protected_symlinks rule, kept by the program itself: in a
// sticky folder that everyone may write, a link of another user is not
// followed, one of the user or of the folder's owner is. Needs the
// superuser to give a link away.
TEST_F(FileIo, ALinkPlantedByAnotherUserInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to make a link of another user";
    std::filesystem::create_directory(dir_ / "shared");
    ::chmod(path("shared").c_str(), 01777);
    put("secret.txt", "root only");
    ::chmod(path("secret.txt").c_str(), 0600);
    std::filesystem::create_symlink(path("secret.txt"), dir_ / "shared/out.txt");
    const uid_t other = 4242;
    ASSERT_EQ(::lchown(path("shared/out.txt").c_str(), other, other), 0);
    const std::string link = path("shared/out.txt");
    const std::string why =
        "'" + link + "' は誰でも書き込めるフォルダーにある他のユーザーのシンボリックリンクなので、たどりません";
    try {
        io::replaceFile(link, "x");
        ADD_FAILURE() << "the planted link was followed";
    } catch (const FileError& e) {
        EXPECT_EQ(e.code(), EACCES);
        EXPECT_EQ(std::string(e.what()), "ファイルへのアクセスが拒否されました. (" + why + ")");
        EXPECT_EQ(commandReason(e), "アクセスが拒否されました (I/O エラー 13): " + why);
    }
    EXPECT_EQ(read("secret.txt"), "root only");
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "shared/out.txt"));
    // A link further down a chain is judged in its own folder as well.
    std::filesystem::create_symlink(link, dir_ / "via.txt");
    EXPECT_NE(errorOf([&] { io::replaceFile(path("via.txt"), "x"); }).find(why), std::string::npos);
    EXPECT_EQ(read("secret.txt"), "root only");

    // The folder's owner's link is followed, and so is the user's own.
    ASSERT_EQ(::chown(path("shared").c_str(), other, other), 0);
    io::replaceFile(link, "by the folder's owner");
    EXPECT_EQ(read("secret.txt"), "by the folder's owner");
    ASSERT_EQ(::chown(path("shared").c_str(), 0, 0), 0);
    ASSERT_EQ(::lchown(link.c_str(), 0, 0), 0);
    io::replaceFile(link, "mine");
    EXPECT_EQ(read("secret.txt"), "mine");
    // Outside a sticky folder any link is followed, as before.
    ::chmod(path("shared").c_str(), 0777);
    ASSERT_EQ(::lchown(link.c_str(), other, other), 0);
    io::replaceFile(link, "not sticky");
    EXPECT_EQ(read("secret.txt"), "not sticky");
}

// The reasons the commands give, by error number.
TEST(FileReasons, EveryCommonErrorHasItsReason) {
    const std::vector<std::pair<int, std::string>> cases = {
        {ENOENT, "ファイルが見つかりません (I/O エラー 2)"},
        {EISDIR, "ファイルではなくフォルダーです (I/O エラー 21)"},
        {EFBIG, "ファイルが大きすぎます (I/O エラー 27)"},
        {ENOSPC, "ディスクの空きがありません (I/O エラー 28)"},
        {ENAMETOOLONG, "ファイル名が長すぎます (I/O エラー 36)"},
        {EACCES, "アクセスが拒否されました (I/O エラー 13)"},
        {EPERM, "アクセスが拒否されました (I/O エラー 1)"},
        {EROFS, "読み取り専用のファイルシステムです (I/O エラー 30)"},
        {ELOOP, "シンボリックリンクが循環しているか多すぎます (I/O エラー 40)"},
        {EIO, "読み書きに失敗しました (I/O エラー 5)"},
        {ENOTDIR, "途中のフォルダーが見つかりません (I/O エラー 20)"},
        {EDOM, "I/O エラー 33"},  // no reason of its own: the number alone
    };
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(fileReason(code), text);
        // The window keeps its own texts.
        const FileError e(code, fileErrorText(code));
        EXPECT_EQ(std::string(e.what()), fileErrorText(code));
        EXPECT_EQ(commandReason(e), text);
    }
    // Any other failure keeps its text; a refusal without an error number
    // its own reason.
    EXPECT_EQ(commandReason(CommandError("'x' は浮動小数点数ではありません.")), "'x' は浮動小数点数ではありません.");
    const FileError fifo = FileError::refusal("'p' は通常のファイルではありません.", "通常のファイルではありません");
    EXPECT_EQ(std::string(fifo.what()), "'p' は通常のファイルではありません.");
    EXPECT_EQ(commandReason(FileError(fifo, "ファイル 'p' に書き込めません: ")), "通常のファイルではありません");
    // The failures of Open and Save carry their numbers.
    try {
        loadProjectFile("/nonexistent-folder/x.mrm");
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_EQ(e.code(), ENOENT);
    }
}
#endif  // !_WIN32
