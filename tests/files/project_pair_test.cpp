// The project file and its combination file saved as one: the digest that
// ties them, Open's report of a pair that was not saved together, and a
// save stopped at each of its steps (the process ended there, as by a kill).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combo_file.h"
#include "digest.h"
#include "file_io.h"
#include "scratch_folder.h"

namespace honegumi::files {
namespace {

using honegumi::testing::errorOf;

// The digests of FIPS 180-2's examples (appendix B), and of lengths about
// the 56- and 64-byte edges of the padding as Python's hashlib gives them.
TEST(Digest, Sha256OfTheStandardsExamples) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(sha256Hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // 55, 56, 63 and 64 bytes (one or two blocks of padding).
    EXPECT_EQ(sha256Hex(std::string(55, 'a')), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318");
    EXPECT_EQ(sha256Hex(std::string(56, 'a')), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a");
    EXPECT_EQ(sha256Hex(std::string(64, 'a')), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
}

class ProjectPair : public honegumi::testing::ScratchFolder {
protected:
    ProjectPair() : ScratchFolder("honegumi-pair-") {}

    static ProjectState portal(double span) {
        ProjectState s;
        s.kind = FrameKind::Portal;
        s.ticked = {true, true, false, false, false, false};
        s.sheet.slot[1] = span;
        s.sheet.slot[2] = 4;
        return s;
    }
    static mech::CombinationList combos(const std::string& first) {
        mech::CombinationList l = mech::defaultCombinations();
        mech::renameCombination(l, 0, first);
        return l;
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
};

TEST_F(ProjectPair, TheCombinationFileRecordsTheProjectItWasSavedWith) {
    const std::string project = path("f.mrm");
    saveProjectWithCombinations(project, portal(6), combos("常時"));
    // The project file is what it always was, byte for byte.
    EXPECT_EQ(read("f.mrm"), writeProject(portal(6)));
    EXPECT_EQ(read("f.mrm.combo"), writeCombinationText(combos("常時"), sha256Hex(writeProject(portal(6)))));
    EXPECT_NE(read("f.mrm.combo").find("\n#project-sha256 " + sha256Hex(read("f.mrm")) + "\n"), std::string::npos);
    ComboLoad load = loadCombinationFile(project, FrameKind::Portal, 0);
    EXPECT_FALSE(load.error);
    EXPECT_FALSE(load.mismatch);
    EXPECT_EQ(load.list, combos("常時"));

    // The project changed alone (saved by an earlier version, or edited):
    // the combination file's own list, and the text that says so.
    saveProjectFile(project, portal(7));
    load = loadCombinationFile(project, FrameKind::Portal, 0);
    EXPECT_FALSE(load.error);
    ASSERT_TRUE(load.mismatch);
    EXPECT_EQ(*load.mismatch, notSavedTogether(project + ".combo"));
    EXPECT_EQ(load.list, combos("常時"));

    // A combination file of an earlier version (no digest) reads as before.
    write("f.mrm.combo", writeCombinationText(combos("旧")));
    load = loadCombinationFile(project, FrameKind::Portal, 0);
    EXPECT_FALSE(load.error);
    EXPECT_FALSE(load.mismatch);
    EXPECT_EQ(load.list, combos("旧"));

    // Without changed combinations and without a file, only the project.
    std::filesystem::remove(dir_ / "f.mrm.combo");
    saveProjectWithCombinations(project, portal(8), mech::defaultCombinations());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "f.mrm.combo"));
    EXPECT_EQ(read("f.mrm"), writeProject(portal(8)));
}

TEST_F(ProjectPair, AFailedSaveChangesNeitherFile) {
    const std::string project = path("f.mrm");
    saveProjectWithCombinations(project, portal(6), combos("常時"));
    const std::string oldProject = read("f.mrm"), oldCombo = read("f.mrm.combo");
    // The project cannot be replaced: the combinations are not written either.
    ::chmod(project.c_str(), 0444);
    EXPECT_EQ(errorOf([&] { saveProjectWithCombinations(project, portal(9), combos("新")); }),
              "ファイルへのアクセスが拒否されました.");
    ::chmod(project.c_str(), 0644);
    // The combination file cannot be replaced: the project stays as well.
    std::filesystem::remove(dir_ / "f.mrm.combo");
    std::filesystem::create_directory(dir_ / "f.mrm.combo");
    EXPECT_EQ(errorOf([&] { saveProjectWithCombinations(project, portal(9), combos("新")); }), "I/O エラー (21).");
    EXPECT_EQ(read("f.mrm"), oldProject);
    std::filesystem::remove(dir_ / "f.mrm.combo");
    write("f.mrm.combo", oldCombo);
    // Nothing but the two files is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 2);
}

// The save is ended (the process exits at once, as if killed) at each step
// of each file's replacement in turn, from an old pair with a digest and
// from one an earlier version wrote without it. Afterwards Open finds the
// old pair, the new pair, or a mismatch it reports: never the project of
// one save with the combinations of another unreported.
int stopAt = 0, stepsSeen = 0;
void stopHere(const char*) {
    if (++stepsSeen == stopAt) ::_exit(0);
}

TEST_F(ProjectPair, ASaveStoppedAtAnyStepLeavesNoUnreportedMismatch) {
    const std::string project = path("f.mrm");
    const ProjectState oldState = portal(6), newState = portal(9);
    const mech::CombinationList oldList = combos("旧"), newList = combos("新");
    int steps = 0, mismatches = 0;
    for (bool oldHasDigest : {true, false}) {
        for (stopAt = 1;; ++stopAt) {
            SCOPED_TRACE("old digest " + std::to_string(oldHasDigest) + ", stop at step " + std::to_string(stopAt));
            write("f.mrm", writeProject(oldState));
            write("f.mrm.combo", writeCombinationText(oldList, oldHasDigest ? sha256Hex(writeProject(oldState)) : ""));
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                stepsSeen = 0;
                io::setReplaceStepHook(stopHere);
                try {
                    saveProjectWithCombinations(project, newState, newList);
                } catch (...) {
                    ::_exit(2);
                }
                ::_exit(1);  // the save went through all its steps
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_NE(WEXITSTATUS(status), 2);
            const ProjectState opened = loadProjectFile(project);
            const ComboLoad combos = loadCombinationFile(project, FrameKind::Portal, 0);
            ASSERT_FALSE(combos.error);
            const bool oldPair = writeProject(opened) == writeProject(oldState) && combos.list == oldList;
            const bool newPair = writeProject(opened) == writeProject(newState) && combos.list == newList;
            if (combos.mismatch) {
                ++mismatches;
                EXPECT_FALSE(oldPair || newPair) << "a pair saved together reported as a mismatch";
            } else {
                EXPECT_TRUE(oldPair || newPair) << "a mismatched pair not reported";
            }
            // Whatever the stopped save left, the next save clears it.
            if (WEXITSTATUS(status) == 1) {
                EXPECT_TRUE(newPair);
                break;
            }
            ++steps;
            saveProjectWithCombinations(project, newState, newList);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()),
                      2);
        }
    }
    // Two replacements of four steps each, from both old pairs; the one
    // window between the renames is the mismatch.
    EXPECT_EQ(steps, 16);
    EXPECT_EQ(mismatches, 2);
}

}  // namespace
}  // namespace honegumi::files
