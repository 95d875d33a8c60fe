// The way from a project to its results that the window and every command
// take: the calculation input of a loaded project, the file's order of the
// radio groups, and the runs that differ from the plain engine calls.
#include "project_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

using namespace honegumi;
using namespace honegumi::files;

namespace {

std::string sample(const std::string& name) {
    std::ifstream in(std::string(HONEGUMI_EXAMPLES) + "/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Sample {
    const char* file;
    FrameKind kind;
    std::vector<RadioLine> lines;  // the radio groups' lines at the top of the file
};
// The file layouts: the portal's and the lean-to's setting line comes
// first, the gable's "チェック" line; the arch and the irregular portal have
// the "チェック" line alone.
const Sample kSamples[] = {
    {"portal.mrm", FrameKind::Portal, {RadioLine::Setting, RadioLine::TickAll}},
    {"gable.yrm", FrameKind::Gable, {RadioLine::TickAll, RadioLine::Setting}},
    {"arch.arm", FrameKind::Arch, {RadioLine::TickAll}},
    {"irregular.irm", FrameKind::IrregularPortal, {RadioLine::TickAll}},
    {"leanto.grm", FrameKind::LeanTo, {RadioLine::Setting, RadioLine::TickAll}},
};

}  // namespace

TEST(ProjectRun, RadioLinesStandInTheFilesOrder) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.file);
        EXPECT_EQ(radioLines(s.kind), s.lines);
        // A state with the two groups on different items is written and read
        // back with each value on its group's line.
        ProjectState st = readProject(s.kind, sample(s.file));
        st.setting = kindInfo(s.kind).settingGroup ? 1 : 0;
        st.tickAll = 0;
        const std::string text = writeProject(st);
        size_t at = 0;
        for (RadioLine line : s.lines) {
            const size_t end = text.find("\r\n", at);
            EXPECT_EQ(text.substr(at, end - at), line == RadioLine::Setting ? "1" : "0");
            at = end + 2;
        }
        const ProjectState back = readProject(s.kind, text);
        EXPECT_EQ(back.setting, st.setting);
        EXPECT_EQ(back.tickAll, st.tickAll);
    }
}

// The input of a loaded sample: its fields as Open fills them, the setting
// item as the tab reports it (-1 without a setting group), its ticks. The
// samples were saved after a calculation, so calculating them again shows
// the panels that Open shows.
TEST(ProjectRun, TheInputOfALoadedProjectIsTheTabsAfterOpen) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.file);
        const ProjectState st = readProject(s.kind, sample(s.file));
        const CalcInput in = projectInput(st);
        EXPECT_EQ(in.setting, kindInfo(s.kind).settingGroup ? st.setting : -1);
        EXPECT_EQ(in.fields, fieldTexts(s.kind, st.setting, st.sheet));
        EXPECT_EQ(in.ticked, st.ticked);
        CalcInput reused;
        reused.fields = {{"Edit999", "x"}};
        projectInputInto(st, reused);
        EXPECT_EQ(reused.fields, in.fields);
        EXPECT_EQ(reused.setting, in.setting);

        FrameSheet sheet;
        const CalcOutput out = runFormulas(st, in, sheet);
        EXPECT_FALSE(out.error);
        std::vector<PanelWrite> shown;
        for (const PanelWrite& w : panelTexts(s.kind, st.setting, st.sheet)) shown.push_back(w);
        for (const PanelWrite& w : out.writes) {
            const auto it =
                std::find_if(shown.begin(), shown.end(), [&](const PanelWrite& p) { return p.panel == w.panel; });
            ASSERT_NE(it, shown.end()) << w.panel;
            EXPECT_EQ(it->text, w.text) << w.panel;
        }
    }
}

// The arch's point load moved beyond mid-span: the formulas refuse case 3
// (and stop there); the check solves it and the cases after it by stiffness
// alone, while the computed cases' check leaves them out with their solutions.
TEST(ProjectRun, TheComputedCasesCheckLeavesTheRefusedCaseOut) {
    std::string text = sample("arch.arm");
    const std::string near = "\r\n20\r\n4\r\n6\r\n";
    const size_t at = text.find(near);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, near.size(), "\r\n20\r\n7\r\n3\r\n");
    const ProjectState st = readProject(FrameKind::Arch, text);
    const CalcInput in = projectInput(st);
    const mech::TabCheck all = runCheck(st.kind, in, mech::kSteelYoung);
    const mech::TabCheck computed = runComputedCheck(st.kind, in, mech::kSteelYoung);
    ASSERT_EQ(all.cases.size(), 6u);
    EXPECT_TRUE(all.cases[2].outsideFormulas);
    for (size_t c = 3; c < 6; ++c) EXPECT_TRUE(all.cases[c].notComputed) << c + 1;
    ASSERT_EQ(computed.cases.size(), 2u);
    ASSERT_EQ(computed.solution.cases.size(), 2u);
    for (size_t c = 0; c < 2; ++c) {
        EXPECT_EQ(computed.cases[c].number, all.cases[c].number);
        EXPECT_FALSE(computed.cases[c].outsideFormulas);
        EXPECT_EQ(computed.solution.cases[c].number, all.solution.cases[c].number);
    }
    // The combinations see the same computed cases, and the formulas' error.
    const CombinationRun combos = runCombinations(st.kind, in, mech::defaultCombinations());
    ASSERT_TRUE(combos.error);
    EXPECT_NE(combos.error->find("l/2"), std::string::npos);
}
