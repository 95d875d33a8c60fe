// The sample files hold what a calculation of their own fields gives:
// Open, 計算 and Save write each of them again byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine.h"
#include "project.h"

using namespace honegumi;

TEST(Examples, AreTheirOwnCalculation) {
    for (const char* name : {"portal.mrm", "gable.yrm", "arch.arm", "irregular.irm", "leanto.grm"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string(HONEGUMI_EXAMPLES) + "/" + name;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();

        files::ProjectState st = files::loadProjectFile(path);
        EXPECT_EQ(st.ticked, (std::array<bool, 6>{true, true, true, true, true, true}));
        CalcInput input;
        input.fields = files::fieldTexts(st.kind, st.setting, st.sheet);
        input.setting = st.setting;
        input.ticked = st.ticked;
        const CalcOutput out = calculate(st.kind, st.sheet, input);
        ASSERT_FALSE(out.error) << *out.error;
        files::copyFieldsToSheet(st.kind, st.setting, input.fields, st.sheet);
        EXPECT_EQ(files::writeProject(st), text.str());
    }
}
