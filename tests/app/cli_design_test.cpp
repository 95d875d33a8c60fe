// honegumi design: the member check and the selection from outside, on the
// sample portal (examples/portal.mrm: h 4 m, l 10 m, every case loaded; its
// Ig and Ic are not the sections' Ix, so the check is provisional).
#include "cli_fixture.h"

using honegumi::testing::Cli;
using honegumi::testing::Result;
using honegumi::testing::slurp;

namespace {

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(Cli, DesignChecksEveryMemberUnderEveryCombination) {
    const Result text = run("design " + example("portal.mrm"));
    // The default sections fail the sample (an unbraced 10 m girder): exit 1.
    EXPECT_EQ(text.code, 1) << text.err;
    EXPECT_NE(text.out.find("梁: H-400×200×8×13 (細幅, SS400)"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("※ 断面と Ig・Ic が一致しません"), std::string::npos);
    EXPECT_EQ(count(text.out, "\n部材 "), 3u);
    EXPECT_NE(text.out.find("断面検定で NG があります"), std::string::npos);

    // The same check as JSON: three members, five complete combinations each.
    const Result json = run("design --json " + example("portal.mrm"));
    EXPECT_EQ(json.code, 1);
    EXPECT_NE(json.out.find("\"provisional\": true"), std::string::npos);
    EXPECT_EQ(count(json.out, "\"combination\": \"長期\", \"term\": \"長期\""), 3u);
    EXPECT_EQ(count(json.out, "\"term\": \"短期\""), 12u);
    EXPECT_NE(json.out.find("\"widthThickness\": ["), std::string::npos);

    // Braced every 2 m with the sections' Ix as Ig and Ic, a heavier girder
    // passes and the check is no longer provisional.
    const Result ok = run("design --json --apply --girder H-500x200x10x16 --lb bc=2 " + example("portal.mrm"));
    EXPECT_NE(ok.out.find("\"provisional\": false"), std::string::npos) << ok.out;
    EXPECT_NE(ok.out.find("\"section\": \"H-500×200×10×16\""), std::string::npos);
    EXPECT_NE(ok.out.find("\"lb\": 2,"), std::string::npos);
}

TEST_F(Cli, DesignSelectsTheLightestPassingPairs) {
    const Result r = run("design --select --json " + example("portal.mrm"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(count(r.out, "\"girder\": \"H-"), 5u) << r.out;
    // Lightest first.
    std::vector<double> weights;
    for (size_t at = r.out.find("\"weight\": "); at != std::string::npos; at = r.out.find("\"weight\": ", at + 1))
        weights.push_back(std::stod(r.out.substr(at + 10)));
    ASSERT_EQ(weights.size(), 5u);
    for (size_t k = 1; k < weights.size(); ++k) EXPECT_LE(weights[k - 1], weights[k]);
    const Result tubes = run("design --select BCR295,BCR295 " + example("portal.mrm"));
    EXPECT_EQ(tubes.code, 0) << tubes.err;
    EXPECT_NE(tubes.out.find("自動選定（梁 BCR295, 柱 BCR295; 軽い順）"), std::string::npos) << tubes.out;
    EXPECT_NE(tubes.out.find("梁 □-"), std::string::npos);
}

TEST_F(Cli, DesignOptionsAndTheirErrors) {
    struct Case {
        const char* args;
        int code;
        const char* err;
    } cases[] = {
        {"--girder H-123x45x6x7", 2, "honegumi design: 断面 H-123x45x6x7 はありません\n"},
        {"--steel SS490", 2, "honegumi design: 鋼材 SS490 は扱えません\n"},
        {"--lb bc", 2, "--lb: 部材=長さ (m) で指定してください (例: bc=2.5)\n"},
        {"--method ASD", 2, "--method: 従来式 か λb式 を指定してください\n"},
        {"--select 細幅", 2, nullptr},  // a word without a comma is a second file
        {"--select 細幅,極厚", 2,
         "honegumi design: --select: 系列は 細幅, 中幅, 広幅, BCR295, BCP235, BCP325 から 梁,柱 "
         "の順に指定してください\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = run(std::string("design ") + c.args + " " + example("portal.mrm"));
        EXPECT_EQ(r.code, c.code);
        if (c.err) {
            EXPECT_EQ(r.err.substr(0, std::string(c.err).size()), c.err);
        }
    }
    // A design file beside the project is read; a bad one is named and the
    // defaults are used.
    const std::string project = file("f.mrm", slurp(std::string(HONEGUMI_EXAMPLES) + "/portal.mrm"));
    file("f.mrm.design", "honegumi-design 1\ncolumn\t広幅\tH-350×350×12×19\tSN490B\nmethod\tλb式\n");
    const Result good = run("design --json " + project);
    EXPECT_NE(good.out.find("\"method\": \"λb式\""), std::string::npos) << good.out;
    EXPECT_NE(good.out.find("\"section\": \"H-350×350×12×19\", \"material\": \"SN490B\", \"F\": 325"),
              std::string::npos);
    file("f.mrm.design", "honegumi-design 1\nmethod\tLRFD\n");
    const Result bad = run("design " + project);
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("2 行目: fb の式は 従来式 か λb式 です."), std::string::npos) << bad.err;
    EXPECT_NE(bad.out.find("断面検定（従来式"), std::string::npos);
}

// calc --json carries the check where the project has sections (a design
// file beside it), and nothing new where it has none.
TEST_F(Cli, CalcJsonCarriesTheDesignWhereThereAreSections) {
    const Result plain = run("calc --json " + example("portal.mrm"));
    EXPECT_EQ(plain.out.find("\"design\""), std::string::npos);
    const std::string project = file("g.mrm", slurp(std::string(HONEGUMI_EXAMPLES) + "/portal.mrm"));
    file("g.mrm.design", "honegumi-design 1\nlb\tbc\t2\n");
    const Result r = run("calc --json " + project);
    EXPECT_EQ(r.code, 0) << r.err;
    const size_t at = r.out.find("\n  \"design\": {");
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"lb\": 2,", at), std::string::npos);
    // The same check as design --json prints.
    const Result d = run("design --json " + project);
    EXPECT_NE(d.out.find(r.out.substr(at + 13, 2000)), std::string::npos);
    EXPECT_EQ(run("calc --json --no-mechanics " + project).out.find("\"design\""), std::string::npos);
}
