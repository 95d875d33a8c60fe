// `honegumi calc` over many files in one run (names as arguments, from a
// list file or from standard input; text, JSON and JSON lines), and the
// command line's independence of Qt.
#include <algorithm>
#include <string>
#include <vector>

#include "cli_fixture.h"

using namespace honegumi::testing;

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

class CliFiles : public Cli {
protected:
    std::string examplePath(const std::string& name) const { return std::string(HONEGUMI_EXAMPLES) + "/" + name; }
    // A portal file whose calculation divides by zero (l = 0).
    std::string zeroSpan() const {
        std::string text = slurp(examplePath("portal.mrm"));
        text.replace(text.find("\r\n10\r\n20000\r\n"), 6, "\r\n0\r\n");
        std::ofstream(dir_ / "zero.mrm", std::ios::binary) << text;
        return (dir_ / "zero.mrm").string();
    }
    std::string missing() const { return (dir_ / "none.arm").string(); }
};

}  // namespace

TEST_F(CliFiles, TextOfEachFileInTurnAndTheFailuresInTheirOwnLines) {
    const std::string single = run("calc " + example("portal.mrm")).out;
    const std::string zeroSingle = run("calc " + quote(zeroSpan())).out;
    const Result r = run("calc " + example("portal.mrm") + " " + quote(missing()) + " " + quote(zeroSpan()) + " " +
                         example("arch.arm"));
    EXPECT_EQ(r.code, 1);
    const std::string arch = run("calc " + example("arch.arm")).out;
    EXPECT_EQ(r.out, "==> " + examplePath("portal.mrm") + " <==\n" + single + "\n" +
                         "==> " + missing() + " <==\nエラー: I/O エラー (2).\n\n" +
                         "==> " + zeroSpan() + " <==\n" + zeroSingle + "エラー: 0 による浮動小数点数除算.\n\n" +
                         "==> " + examplePath("arch.arm") + " <==\n" + arch);
    EXPECT_EQ(r.err, missing() + ": I/O エラー (2).\n" + zeroSpan() + ": 0 による浮動小数点数除算.\n");

    const Result good = run("calc " + example("portal.mrm") + " " + example("leanto.grm"));
    EXPECT_EQ(good.code, 0);
    EXPECT_EQ(good.err, "");
}

TEST_F(CliFiles, JsonLinesFromStandardInput) {
    // Names as a list on stdin: a Windows line end and blank lines are fine.
    const std::string list = file("list.txt", examplePath("gable.yrm") + "\r\n\n" + missing() + "\n" + zeroSpan() +
                                                  "\n" + examplePath("leanto.grm"));
    const Result r = run("calc --files-from - --jsonl < " + list);
    EXPECT_EQ(r.code, 1);
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 4u) << r.out;
    EXPECT_EQ(out[0].rfind("{\"file\": \"" + examplePath("gable.yrm") + "\", \"kind\": \"Gable\", ", 0), 0u);
    EXPECT_NE(out[0].find("[\"Panel116\", \"123.034\"]"), std::string::npos);
    EXPECT_EQ(out[1], "{\"file\": \"" + missing() +
                          "\", \"kind\": \"Arch\", \"settings\": null, \"checks\": null, \"slots\": null, "
                          "\"panels\": [], \"error\": \"I/O エラー (2).\"}");
    EXPECT_NE(out[2].find("\"error\": \"0 による浮動小数点数除算.\"}"), std::string::npos);
    EXPECT_NE(out[3].find("\"error\": null}"), std::string::npos);
    for (const std::string& l : out) {
        EXPECT_EQ(l.front(), '{');
        EXPECT_EQ(l.back(), '}');
    }

    // Each line is the one-file JSON with "file" put first, on one line.
    std::string pretty = run("calc --json " + example("leanto.grm")).out;
    std::string flat;
    for (const std::string& l : lines(pretty)) {
        const size_t start = l.find_first_not_of(' ');
        if (!flat.empty() && flat.back() == ',') flat += ' ';
        flat += l.substr(start == std::string::npos ? l.size() : start);
    }
    EXPECT_EQ(out[3], "{\"file\": \"" + examplePath("leanto.grm") + "\", " + flat.substr(1));
}

TEST_F(CliFiles, JsonArrayFromAListFile) {
    const std::string list = file("list.txt", examplePath("arch.arm") + "\n" + examplePath("irregular.irm") + "\n");
    const Result r = run("calc --json --files-from " + list + " " + example("portal.mrm"));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("[\n{\n  \"file\": \"" + examplePath("portal.mrm") + "\",\n  \"kind\": \"Portal\"", 0), 0u);
    EXPECT_NE(r.out.find("},\n{\n  \"file\": \"" + examplePath("arch.arm") + "\",\n  \"kind\": \"Arch\""),
              std::string::npos);
    EXPECT_NE(r.out.find("},\n{\n  \"file\": \"" + examplePath("irregular.irm") + "\""), std::string::npos);
    EXPECT_EQ(r.out.substr(r.out.size() - 4), "}\n]\n");

    // An empty list gives an empty array; a list that cannot be read, usage.
    EXPECT_EQ(run("calc --json --files-from - < /dev/null").out, "[]\n");
    const Result bad = run("calc --files-from " + quote(missing()));
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find(missing()), std::string::npos);
}

// The command line needs none of Qt: the dynamic loader's own record of
// every library it loads (LD_DEBUG=libs) names no Qt library for calc, help
// and version, while the report command does load the GUI library and Qt.
TEST_F(CliFiles, CalcLoadsNoQt) {
    for (const std::string& args : {"calc " + example("portal.mrm"), "calc --jsonl " + example("arch.arm"),
                                    std::string("--help"), std::string("--version")}) {
        SCOPED_TRACE(args);
        const Result r = run(args, "LD_DEBUG=libs");
        EXPECT_EQ(r.code, 0);
        EXPECT_NE(r.err.find("libstdc++"), std::string::npos) << "LD_DEBUG gave no record";
        EXPECT_EQ(r.err.find("libQt"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("honegumi_gui"), std::string::npos);
    }
#if HONEGUMI_HAVE_GUI
    const Result report = run("report " + example("portal.mrm") + " -o " + quote((dir_ / "r.txt").string()),
                              "LD_DEBUG=libs");
    EXPECT_EQ(report.code, 0);
    EXPECT_NE(report.err.find("honegumi_gui"), std::string::npos);
    EXPECT_NE(report.err.find("libQt6Core"), std::string::npos);
#endif
}
