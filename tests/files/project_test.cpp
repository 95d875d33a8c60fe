#include "project.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <csignal>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "gable_slots.h"
#include "leanto_slots.h"
#include "portal_slots.h"

using namespace honegumi;
using namespace honegumi::files;
namespace ga = honegumi::gable_slots;
namespace le = honegumi::leanto_slots;
namespace po = honegumi::portal_slots;

namespace {

// The refusal of a name that is no plain file.
std::string refusal(const std::string& name) {
    std::string s = "'";
    s += name;
    return s + "' は通常のファイルではありません.";
}

std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const CommandError& e) {
        return e.what();
    }
    return "<no error>";
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeAll(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// A folder of its own for each test, removed afterwards.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        do dir_ = std::filesystem::temp_directory_path() / ("honegumi-files-" + std::to_string(random()));
        while (!std::filesystem::create_directory(dir_));
    }
    void TearDown() override {
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(dir_);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    size_t entries() const { return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir_), {})); }
    std::filesystem::path dir_;
};

// The portal after a pinned calculation of case 1 with w 10, the other
// cases unticked, and Save's copy of the fields.
ProjectState pinnedUniformPortal() {
    ProjectState st;
    st.kind = FrameKind::Portal;
    st.setting = 0;
    st.tickAll = 0;
    st.ticked = {true, false, false, false, false, false};
    CalcInput in;
    in.fields = {{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}, {"Edit5", "10"}};
    in.ticked = st.ticked;
    const CalcOutput out = calculate(FrameKind::Portal, st.sheet, in);
    EXPECT_FALSE(out.error);
    copyFieldsToSheet(FrameKind::Portal, 0, in.fields, st.sheet);
    return st;
}

// A complete, valid file text of the kind with every slot 1 and the given
// text in place of line `lineNo` (1-based).
std::string fileWithLine(FrameKind kind, int lineNo, const std::string& text) {
    ProjectState st;
    st.kind = kind;
    st.sheet.slot.fill(1.0);
    std::vector<std::string> lines = splitCrLf(writeProject(st));
    lines[static_cast<size_t>(lineNo - 1)] = text;
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

}  // namespace

TEST(ProjectFile, PortalLayoutByteForByte) {
    const std::string text = writeProject(pinnedUniformPortal());
    const auto lines = splitCrLf(text);
    ASSERT_EQ(lines.size(), 73u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(lines[0], "0");  // 柱脚
    EXPECT_EQ(lines[1], "0");  // チェック
    const std::vector<std::string> boxes(lines.begin() + 2, lines.begin() + 8);
    EXPECT_EQ(boxes, (std::vector<std::string>{"True", "False", "False", "False", "False", "False"}));
    EXPECT_EQ(lines[8], "4");        // h
    EXPECT_EQ(lines[9], "10");       // l
    EXPECT_EQ(lines[10], "20000");   // Ig
    EXPECT_EQ(lines[11], "10000");   // Ic
    EXPECT_EQ(lines[12], "0.8");     // k
    EXPECT_EQ(lines[13], "10");      // w
    EXPECT_EQ(lines[14], "50");      // Va
    EXPECT_EQ(lines[15], "13.587");  // Ha, the worked example's hand value (portal_test.cpp)
    EXPECT_EQ(lines[72], "0");       // slot 64
}

TEST(ProjectFile, CheckBoxLinesFollowTheBoxNumbers) {
    // The portal's third line is CheckBox3, the two-point case 4; the fourth
    // is CheckBox4, the one-point case 3.
    ProjectState st;
    st.kind = FrameKind::Portal;
    st.ticked = {false, false, true, false, false, false};
    auto lines = splitCrLf(writeProject(st));
    EXPECT_EQ(lines[4], "False");
    EXPECT_EQ(lines[5], "True");
    ProjectState back = readProject(FrameKind::Portal, writeProject(st));
    EXPECT_EQ(back.ticked, st.ticked);

    // The gable writes the チェック group first, then 柱脚.
    ProjectState g;
    g.kind = FrameKind::Gable;
    g.tickAll = 1;
    g.setting = 0;
    lines = splitCrLf(writeProject(g));
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "0");
    // The arch and the irregular portal have one radio line and 72 lines.
    for (FrameKind k : {FrameKind::Arch, FrameKind::IrregularPortal}) {
        ProjectState a;
        a.kind = k;
        a.tickAll = 1;
        lines = splitCrLf(writeProject(a));
        EXPECT_EQ(lines.size(), 72u);
        EXPECT_EQ(lines[0], "1");
        EXPECT_EQ(lines[1], "False");
    }
}

TEST(ProjectFile, WrittenAndReadBackRestoresEverything) {
    for (int k = 0; k < kFrameKindCount; ++k) {
        const auto kind = static_cast<FrameKind>(k);
        SCOPED_TRACE(kindInfo(kind).extension);
        ProjectState st;
        st.kind = kind;
        st.setting = kind == FrameKind::Arch || kind == FrameKind::IrregularPortal ? 0 : 1;
        st.tickAll = 1;
        st.ticked = {true, false, true, true, false, true};
        for (int i = 0; i < kSlotCount; ++i) st.sheet[i] = (i % 7 - 3) * 1.25 + i / 1024.0;
        st.sheet[10] = 1e-5;
        st.sheet[11] = -1234567890123456.0;
        const ProjectState back = readProject(kind, writeProject(st));
        EXPECT_EQ(back.kind, kind);
        EXPECT_EQ(back.setting, st.setting);
        EXPECT_EQ(back.tickAll, st.tickAll);
        EXPECT_EQ(back.ticked, st.ticked);
        for (int i = 0; i < kSlotCount; ++i)
            if (i != 11) {
                EXPECT_EQ(back.sheet[i], st.sheet[i]) << "slot " << i;
            }
        EXPECT_EQ(back.sheet[11], -1234567890123460.0);  // 15 significant digits
    }
}

TEST(ProjectFile, OpenShowsFieldsAndPanelsOfTheSavedPortal) {
    const ProjectState back = readProject(FrameKind::Portal, writeProject(pinnedUniformPortal()));
    const auto fields = fieldTexts(FrameKind::Portal, back.setting, back.sheet);
    EXPECT_EQ(fields.at("Edit1"), "4");
    EXPECT_EQ(fields.at("Edit5"), "10");
    EXPECT_EQ(fields.at("Edit6"), "0");
    std::map<std::string, std::string> panels;
    for (const auto& w : panelTexts(FrameKind::Portal, back.setting, back.sheet)) panels[w.panel] = w.text;
    // The worked example's values (hand calculation, tests/calc/portal_test.cpp).
    EXPECT_EQ(panels.at("Panel2"), "0.8");
    EXPECT_EQ(panels.at("Panel4"), "50");
    EXPECT_EQ(panels.at("Panel5"), "13.587");
    EXPECT_EQ(panels.at("Panel6"), "-54.348");
    EXPECT_EQ(panels.at("Panel7"), "70.652");
    EXPECT_EQ(panels.at("Panel9"), "0");    // unticked case: the stored 0
    EXPECT_EQ(panels.count("Panel8"), 0u);  // fixed bases only
}

TEST(ProjectFile, ReadingRules) {
    const FrameKind P = FrameKind::Portal;
    // Radio lines: the platform's integer form, clamped to -1 .. last item.
    struct IntCase {
        const char* text;
        int setting;
    } ints[] = {{"1", 1},   {"0", 0}, {"-1", -1}, {"+1", 1},         {"  1", 1},
                {"007", 1}, {"5", 1}, {"-7", -1}, {"2147483647", 1}, {"-2147483648", -1}};
    for (const auto& c : ints) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readProject(P, fileWithLine(P, 1, c.text)).setting, c.setting);
    }
    for (const char* bad : {"", "x", "1 ", "1.0", "0x1", "$1", "-", "2147483648", "99999999999999999999", "１"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(errorOf([&] { readProject(P, fileWithLine(P, 2, bad)); }),
                  std::string("''") + bad + "'' は整数ではありません.");
    }
    EXPECT_EQ(errorOf([&] { readProject(P, fileWithLine(P, 1, "abc")); }), "''abc'' は整数ではありません.");
    EXPECT_EQ(errorOf([&] { readProject(P, fileWithLine(P, 40, "abc")); }), "'abc' は浮動小数点数ではありません.");
    EXPECT_EQ(errorOf([&] { readProject(P, fileWithLine(P, 73, "")); }), "'' は浮動小数点数ではありません.");
    EXPECT_EQ(errorOf([&] { readProject(P, fileWithLine(P, 9, "1e5000")); }), "'1e5000' は浮動小数点数ではありません.");
    EXPECT_EQ(errorOf([&] { readProject(P, fileWithLine(P, 9, "1e400")); }), "浮動小数点数のオーバーフロー.");

    // Exactly "True" ticks.
    for (const char* text : {"true", "TRUE", "True ", " True", "1", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readProject(P, fileWithLine(P, 3, text)).ticked[0]);
    }
    EXPECT_TRUE(readProject(P, fileWithLine(P, 3, "True")).ticked[0]);
}

TEST(ProjectFile, ShortFilesAndLineEnds) {
    const FrameKind L = FrameKind::LeanTo;
    const std::string full = fileWithLine(L, 1, "1");
    // Missing lines read as empty: the first missing slot line stops it.
    EXPECT_EQ(errorOf([&] { readProject(L, full.substr(0, full.size() - 3)); }), "'' は浮動小数点数ではありません.");
    EXPECT_EQ(errorOf([&] { readProject(L, "0\r\n0\r\n"); }), "'' は浮動小数点数ではありません.");
    EXPECT_EQ(errorOf([&] { readProject(L, ""); }), "'''' は整数ではありません.");
    // The last line may lack its line end; lines after the last slot are ignored.
    EXPECT_EQ(readProject(L, full.substr(0, full.size() - 2)).sheet[kSlotCount - 1], 1.0);
    EXPECT_EQ(readProject(L, full + "garbage\r\nmore").sheet[kSlotCount - 1], 1.0);

    // LF alone ends a line as CR LF does, also mixed in one file.
    std::string lf;
    for (char c : full)
        if (c != '\r') lf += c;
    const ProjectState a = readProject(L, full), b = readProject(L, lf);
    EXPECT_EQ(b.setting, 1);
    EXPECT_EQ(b.sheet.slot, a.sheet.slot);
    std::string mixed = full;
    mixed.erase(mixed.find('\r'), 1);
    EXPECT_EQ(readProject(L, mixed).sheet.slot, a.sheet.slot);
    // A CR alone does not end a line; the message shows it as "\x0D".
    EXPECT_EQ(errorOf([&] { readProject(L, "1\r0\r\n"); }), "''1\\x0D0'' は整数ではありません.");
}

TEST(ProjectFile, LargestDoubleReadsBack) {
    // The largest doubles are written as 1.79769313486232E308, above
    // DBL_MAX; the file must still open.
    ProjectState st;
    st.kind = FrameKind::Arch;
    st.sheet[5] = DBL_MAX;
    st.sheet[6] = -DBL_MAX;
    st.sheet[7] = std::nextafter(DBL_MAX, 0.0);
    const std::string text = writeProject(st);
    EXPECT_NE(text.find("\r\n1.79769313486232E308\r\n-1.79769313486232E308\r\n"), std::string::npos);
    const ProjectState back = readProject(FrameKind::Arch, text);
    EXPECT_EQ(back.sheet[5], DBL_MAX);
    EXPECT_EQ(back.sheet[6], -DBL_MAX);
    EXPECT_EQ(back.sheet[7], DBL_MAX);
    EXPECT_EQ(writeProject(back), text);
    // Beyond that text a value is still an overflow.
    EXPECT_EQ(errorOf([&] { readProject(FrameKind::Arch, fileWithLine(FrameKind::Arch, 8, "1.79769313486233E308")); }),
              "浮動小数点数のオーバーフロー.");
}

TEST(FileNames, ExtensionsWithoutRegardToCase) {
    struct Case {
        const char* name;
        std::optional<FrameKind> kind;
    } cases[] = {
        {"frame.mrm", FrameKind::Portal},
        {"frame.MRM", FrameKind::Portal},
        {"/a/b.c/frame.Yrm", FrameKind::Gable},
        {"x.arm", FrameKind::Arch},
        {"x.irM", FrameKind::IrregularPortal},
        {"x.grm", FrameKind::LeanTo},
        {"x.txt", std::nullopt},
        {"framemrm", std::nullopt},
        {".mrm", std::nullopt},
        {"dir.mrm/frame", std::nullopt},
        {"frame.mrm.bak", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(kindFromFileName(c.name), c.kind) << c.name;
}

TEST(FileNames, SaveAsksForANameUnlessItIsTheKindsFile) {
    EXPECT_TRUE(saveNeedsDialog(FrameKind::Portal, ""));
    EXPECT_TRUE(saveNeedsDialog(FrameKind::Portal, "*.mrm"));
    EXPECT_TRUE(saveNeedsDialog(FrameKind::Gable, "*.mrm"));
    EXPECT_TRUE(saveNeedsDialog(FrameKind::Gable, "/d/*.yrm"));
    EXPECT_TRUE(saveNeedsDialog(FrameKind::Gable, "/d/frame.mrm"));  // another kind's file
    EXPECT_TRUE(saveNeedsDialog(FrameKind::Portal, "/d/frame.txt"));
    EXPECT_FALSE(saveNeedsDialog(FrameKind::Portal, "/d/frame.mrm"));
    EXPECT_FALSE(saveNeedsDialog(FrameKind::Portal, "/d/frame.MRM"));
    EXPECT_FALSE(saveNeedsDialog(FrameKind::LeanTo, "g.grm"));

    EXPECT_EQ(withExtension(FrameKind::Portal, "/d/frame"), "/d/frame.mrm");
    EXPECT_EQ(withExtension(FrameKind::Portal, "/d/frame.mrm"), "/d/frame.mrm");
    EXPECT_EQ(withExtension(FrameKind::Portal, "/d/frame.MRM"), "/d/frame.MRM");
    EXPECT_EQ(withExtension(FrameKind::Arch, "/d.v2/frame"), "/d.v2/frame.arm");
    // A name ending in another extension would be refused by Open or read
    // as another kind: it gets the kind's extension too.
    EXPECT_EQ(withExtension(FrameKind::Arch, "frame.yrm"), "frame.yrm.arm");
    EXPECT_EQ(withExtension(FrameKind::LeanTo, "frame.txt"), "frame.txt.grm");
    EXPECT_EQ(withExtension(FrameKind::LeanTo, "/d/.grm"), "/d/.grm.grm");
}

TEST(FileNames, ErrorTexts) {
    EXPECT_EQ(fileErrorText(EACCES), "ファイルへのアクセスが拒否されました.");
    EXPECT_EQ(fileErrorText(EPERM), "ファイルへのアクセスが拒否されました.");
    EXPECT_EQ(fileErrorText(EROFS), "ファイルへのアクセスが拒否されました.");
    EXPECT_EQ(fileErrorText(ENOSPC), "I/O エラー (28).");
    EXPECT_EQ(notAProjectFile("a.txt"), "'a.txt' は骨組早見ＱＸのファイルではありません.");
}

TEST_F(FileTest, SaveAndLoadAFile) {
    const ProjectState st = pinnedUniformPortal();
    saveProjectFile(path("frame.mrm"), st);
    EXPECT_EQ(readAll(path("frame.mrm")), writeProject(st));
    EXPECT_EQ(entries(), 1u);  // no temporary file left
    const ProjectState back = loadProjectFile(path("frame.mrm"));
    EXPECT_EQ(back.kind, FrameKind::Portal);
    EXPECT_EQ(back.sheet.slot, st.sheet.slot);
    // A capital extension names the same kind.
    std::filesystem::rename(path("frame.mrm"), path("FRAME.MRM"));
    EXPECT_EQ(loadProjectFile(path("FRAME.MRM")).sheet.slot, st.sheet.slot);
}

TEST_F(FileTest, LoadRefusesOtherNamesAndMissingFiles) {
    writeAll(path("frame.txt"), writeProject(pinnedUniformPortal()));
    std::string refused = "'";
    refused += path("frame.txt");
    refused += "' は骨組早見ＱＸのファイルではありません.";
    EXPECT_EQ(errorOf([&] { loadProjectFile(path("frame.txt")); }), refused);
    EXPECT_EQ(errorOf([&] { loadProjectFile(path("none.mrm")); }), "I/O エラー (2).");
#ifndef _WIN32
    std::filesystem::create_directory(path("folder.mrm"));
    EXPECT_EQ(errorOf([&] { loadProjectFile(path("folder.mrm")); }), "I/O エラー (21).");
    // A pipe is refused at once, without waiting for a writer.
    ASSERT_EQ(::mkfifo(path("pipe.arm").c_str(), 0600), 0);
    EXPECT_EQ(errorOf([&] { loadProjectFile(path("pipe.arm")); }), refusal(path("pipe.arm")));
#endif
    // A file that fails anywhere gives no state at all.
    writeAll(path("bad.yrm"), fileWithLine(FrameKind::Gable, 73, "x"));
    EXPECT_EQ(errorOf([&] { loadProjectFile(path("bad.yrm")); }), "'x' は浮動小数点数ではありません.");
}

#ifndef _WIN32
TEST_F(FileTest, AFailedSaveLeavesTheOldFile) {
    const std::string target = path("frame.grm");
    writeAll(target, "old contents\r\n");
    ::chmod(target.c_str(), 0640);

    // Make every write beyond 100 bytes fail (EFBIG) and check that the
    // old file stays and no temporary file is left behind.
    ProjectState st;
    st.kind = FrameKind::LeanTo;
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string err = errorOf([&] { saveProjectFile(target, st); });
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(err, "I/O エラー (27).");
    EXPECT_EQ(readAll(target), "old contents\r\n");
    EXPECT_EQ(entries(), 1u);

    // A complete save replaces it and keeps its permissions.
    saveProjectFile(target, st);
    EXPECT_EQ(readAll(target), writeProject(st));
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileTest, SaveIntoAFolderOrThroughALink) {
    ProjectState st;
    st.kind = FrameKind::Arch;
    std::filesystem::create_directory(path("x.arm"));
    EXPECT_EQ(errorOf([&] { saveProjectFile(path("x.arm"), st); }), "I/O エラー (21).");
    EXPECT_EQ(errorOf([&] { saveProjectFile(path("none/x.arm"), st); }), "I/O エラー (2).");

    writeAll(path("real.arm"), "old\r\n");
    std::filesystem::create_symlink("real.arm", path("link.arm"));
    saveProjectFile(path("link.arm"), st);
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.arm")));
    EXPECT_EQ(readAll(path("real.arm")), writeProject(st));
}

TEST_F(FileTest, SaveRespectsPermissions) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    ProjectState st;
    st.kind = FrameKind::Portal;
    writeAll(path("ro.mrm"), "old\r\n");
    ::chmod(path("ro.mrm").c_str(), 0444);
    EXPECT_EQ(errorOf([&] { saveProjectFile(path("ro.mrm"), st); }), "ファイルへのアクセスが拒否されました.");
    EXPECT_EQ(readAll(path("ro.mrm")), "old\r\n");
    std::filesystem::create_directory(path("locked"));
    ::chmod(path("locked").c_str(), 0555);
    EXPECT_EQ(errorOf([&] { saveProjectFile(path("locked/a.mrm"), st); }), "ファイルへのアクセスが拒否されました.");
}

#else
TEST_F(FileTest, SaveRefusesAReadOnlyFileAndAFolder) {
    ProjectState st;
    st.kind = FrameKind::Portal;
    writeAll(path("ro.mrm"), "old\r\n");
    std::filesystem::permissions(path("ro.mrm"), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
    EXPECT_EQ(errorOf([&] { saveProjectFile(path("ro.mrm"), st); }), "ファイルへのアクセスが拒否されました.");
    EXPECT_EQ(readAll(path("ro.mrm")), "old\r\n");
    std::filesystem::permissions(path("ro.mrm"), std::filesystem::perms::owner_all);
    std::filesystem::create_directory(path("x.mrm"));
    EXPECT_EQ(errorOf([&] { saveProjectFile(path("x.mrm"), st); }), "ファイルへのアクセスが拒否されました.");
    EXPECT_EQ(errorOf([&] { saveProjectFile(path("none/x.mrm"), st); }), "I/O エラー (3).");
    EXPECT_EQ(entries(), 2u);
}
#endif  // !_WIN32

TEST(Fields, SaveCopiesNonEmptyFieldsInMapOrder) {
    FrameSheet sheet;
    sheet[po::W1] = 7;
    sheet[po::P2] = 8;
    copyFieldsToSheet(FrameKind::Portal, 0, {{"Edit1", "4"}, {"Edit5", ""}, {"Edit6", " 2.5 "}}, sheet);
    EXPECT_EQ(sheet[po::H], 4);
    EXPECT_EQ(sheet[po::W1], 7);  // empty: unchanged
    EXPECT_EQ(sheet[po::P2], 2.5);
    // A bad text stops at that field; the fields before it stay copied.
    EXPECT_EQ(errorOf([&] {
                  copyFieldsToSheet(FrameKind::Portal, 0, {{"Edit1", "9"}, {"Edit7", "1,5"}, {"Edit12", "3"}}, sheet);
              }),
              "'1,5' は浮動小数点数ではありません.");
    EXPECT_EQ(sheet[po::H], 9);
    EXPECT_EQ(sheet[po::P6], 0);
}

TEST(Fields, HiddenFieldsNeverReplaceAResult) {
    // Under fixed bases the portal's S29 is Va = Vd and the gable's S17 is
    // Ma = Md: the hidden Edit10 and Edit30 are not copied.
    struct Case {
        FrameKind kind;
        const char* field;
        int slot;
        int setting;
        double want;
    } cases[] = {
        {FrameKind::Portal, "Edit10", po::S29, 1, 5},  {FrameKind::Portal, "Edit10", po::S29, 0, 2},
        {FrameKind::Portal, "Edit10", po::S29, -1, 2}, {FrameKind::Gable, "Edit30", ga::S17, 1, 5},
        {FrameKind::Gable, "Edit30", ga::S17, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " setting " + std::to_string(c.setting));
        FrameSheet sheet;
        sheet[c.slot] = 5;
        copyFieldsToSheet(c.kind, c.setting, {{c.field, "2"}}, sheet);
        EXPECT_EQ(sheet[c.slot], c.want);
    }
    // Open still shows S29 in Edit10 whatever the fixity.
    FrameSheet sheet;
    sheet[po::S29] = 12.5;
    EXPECT_EQ(fieldTexts(FrameKind::Portal, 1, sheet).at("Edit10"), "12.5");
}

TEST(Fields, LeanToRiseOrXByShape) {
    FrameSheet sheet;
    copyFieldsToSheet(FrameKind::LeanTo, 0, {{"Edit51", "1.5"}, {"Edit60", "2"}}, sheet);
    EXPECT_EQ(sheet[le::F], 1.5);
    copyFieldsToSheet(FrameKind::LeanTo, 1, {{"Edit51", "1.5"}, {"Edit60", "2"}}, sheet);
    EXPECT_EQ(sheet[le::X], 2);
    sheet[le::F] = 3.25;
    auto mono = fieldTexts(FrameKind::LeanTo, 0, sheet), flat = fieldTexts(FrameKind::LeanTo, 1, sheet);
    EXPECT_EQ(mono.at("Edit51"), "3.25");
    EXPECT_EQ(mono.count("Edit60"), 0u);
    EXPECT_EQ(flat.at("Edit60"), "3.25");
    EXPECT_EQ(flat.count("Edit51"), 0u);
}

TEST(Fields, EveryCalculationFieldIsInTheMap) {
    // A field the calculation reads but the map lacks would be lost by Save.
    const std::map<FrameKind, std::vector<const char*>> read = {
        {FrameKind::Portal,
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12",
          "Edit29"}},
        {FrameKind::Gable,
         {"Edit33", "Edit34", "Edit35", "Edit36", "Edit37", "Edit13", "Edit30", "Edit14", "Edit15", "Edit16", "Edit17",
          "Edit18", "Edit31", "Edit19"}},
        {FrameKind::Arch,
         {"Edit41", "Edit42", "Edit43", "Edit44", "Edit45", "Edit32", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24",
          "Edit25", "Edit26", "Edit27"}},
        {FrameKind::IrregularPortal,
         {"Edit28", "Edit38", "Edit39", "Edit40", "Edit46", "Edit52", "Edit53", "Edit54", "Edit55", "Edit56", "Edit57",
          "Edit58"}},
    };
    for (const auto& [kind, fields] : read) {
        // Round trip through the sheet: each field's text comes back.
        std::map<std::string, std::string> in;
        int n = 1;
        for (const char* f : fields) in[f] = std::to_string(n++);
        FrameSheet sheet;
        copyFieldsToSheet(kind, 0, in, sheet);
        EXPECT_EQ(fieldTexts(kind, 0, sheet), in) << kindInfo(kind).extension;
    }
}
