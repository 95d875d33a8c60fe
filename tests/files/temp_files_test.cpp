// The temporary files of the replace routine: recognisable names, and the
// clean-up of those that ended processes left behind.
#include "temp_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#endif

#include "project.h"

using namespace honegumi;
using namespace honegumi::files;

TEST(TempFiles, NamesTellTheMachineAndProcess) {
    struct Case {
        const char* name;
        bool ours;
        const char* host;
        long long pid;
    } cases[] = {
        {".honegumi-tmp.box.1234.Ab3dE9", true, "box", 1234},
        {".honegumi-tmp.my-host_2.7.x", true, "my-host_2", 7},
        {".honegumi-tmp.box.1234.", false, "", 0},        // no unique tail
        {".honegumi-tmp.box.0123.Ab3dE9", false, "", 0},  // not a process number
        {".honegumi-tmp.box.12a.Ab3dE9", false, "", 0},
        {".honegumi-tmp..12.Ab3dE9", false, "", 0},     // no machine
        {".honegumi-tmp.a.b.12.Ab3dE9", false, "", 0},  // a dot is no machine name of ours
        {".honegumi.Ab3dE9", false, "", 0},
        {"frame.mrm", false, "", 0},
        {".honegumi-tmp.", false, "", 0},
    };
    for (const Case& c : cases) {
        const auto owner = temp::ownerOf(c.name);
        EXPECT_EQ(owner.has_value(), c.ours) << c.name;
        if (owner && c.ours) {
            EXPECT_EQ(owner->host, c.host) << c.name;
            EXPECT_EQ(owner->pid, c.pid) << c.name;
        }
    }
    // This process's own names read back as its own.
    const std::string own = temp::stem("") + ".Zz9Zz9";
    const auto owner = temp::ownerOf(own);
    ASSERT_TRUE(owner) << own;
    EXPECT_EQ(owner->host, temp::hostTag());
    EXPECT_TRUE(temp::processRunning(owner->pid));
    EXPECT_EQ(temp::stem("/d/").rfind("/d/.honegumi-tmp.", 0), 0u);
}

#ifndef _WIN32

namespace {

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        do dir_ = std::filesystem::temp_directory_path() / ("honegumi-temp-" + std::to_string(random()));
        while (!std::filesystem::create_directory(dir_));
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void put(const std::string& name) const { std::ofstream(dir_ / name) << "partial"; }
    bool has(const std::string& name) const {
        return std::filesystem::exists(std::filesystem::symlink_status(dir_ / name));
    }
    std::filesystem::path dir_;
};

// The number of a process that has ended (a child reaped at once).
long long endedProcess() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent,
    // which could print test output twice.
    if (child == 0) ::_exit(0);
    // Until waitpid reaps it, an ended child stays a zombie that still holds its process number.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

}  // namespace

TEST_F(TempFolder, FilesOfEndedProcessesGoThoseOfRunningOnesStay) {
    const std::string host = temp::hostTag();
    const long long ended = endedProcess();
    ASSERT_FALSE(temp::processRunning(ended));
    const std::string dead = std::string(temp::kPrefix) + host + "." + std::to_string(ended) + ".aB3xY9";
    const std::string parent = std::string(temp::kPrefix) + host + "." + std::to_string(::getppid()) + ".aB3xY9";
    const std::string mine = temp::stem("") + ".q1w2e3";
    const std::string elsewhere = std::string(temp::kPrefix) + "another-machine." + std::to_string(ended) + ".aB3xY9";
    for (const std::string& n :
         {dead, parent, mine, elsewhere, std::string("frame.mrm"), std::string(".honegumi-tmp.x")})
        put(n);
    // A link or folder of that name is not ours to remove.
    const std::string deadLink = std::string(temp::kPrefix) + host + "." + std::to_string(ended) + ".link01";
    std::filesystem::create_symlink("frame.mrm", dir_ / deadLink);
    const std::string deadFolder = std::string(temp::kPrefix) + host + "." + std::to_string(ended) + ".fold01";
    std::filesystem::create_directory(dir_ / deadFolder);

    EXPECT_EQ(temp::removeStale(dir_.string() + "/"), 1);
    EXPECT_FALSE(has(dead));
    for (const std::string& n :
         {parent, mine, elsewhere, deadLink, deadFolder, std::string("frame.mrm"), std::string(".honegumi-tmp.x")})
        EXPECT_TRUE(has(n)) << n;
}

TEST_F(TempFolder, FilesOfEarlierVersionsGoOnceTheyAreAnHourOld) {
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    for (const char* n :
         {".honegumi.Ab3dE9", ".honegumi.Ab3dE", ".honegumi.Ab3dE9x", ".honegumi.Ab-dE9", "x.honegumi.Ab3dE9"}) {
        put(n);
        std::filesystem::last_write_time(dir_ / n, old);
    }
    put(".honegumi.fresh1");  // may be a save going on now
    EXPECT_EQ(temp::removeStale(dir_.string() + "/"), 1);
    EXPECT_FALSE(has(".honegumi.Ab3dE9"));
    for (const char* n :
         {".honegumi.Ab3dE", ".honegumi.Ab3dE9x", ".honegumi.Ab-dE9", "x.honegumi.Ab3dE9", ".honegumi.fresh1"})
        EXPECT_TRUE(has(n)) << n;
}

TEST_F(TempFolder, ASaveClearsTheFolderItWritesTo) {
    const long long ended = endedProcess();
    const std::string dead = std::string(temp::kPrefix) + temp::hostTag() + "." + std::to_string(ended) + ".kill09";
    const std::string live =
        std::string(temp::kPrefix) + temp::hostTag() + "." + std::to_string(::getppid()) + ".live01";
    put(dead);
    put(live);
    ProjectState st;
    st.kind = FrameKind::Arch;
    saveProjectFile(path("frame.arm"), st);
    EXPECT_FALSE(has(dead));
    EXPECT_TRUE(has(live));
    EXPECT_TRUE(has("frame.arm"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);
}

#endif  // !_WIN32
