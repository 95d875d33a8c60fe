// `honegumi calc` over many files in one run (names as arguments, from a
// list file or from standard input; text, JSON and JSON lines), and the
// command line's independence of Qt.
#include <fstream>
#include <iterator>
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

// The JSON without the blanks and line ends between its tokens.
std::string compact(const std::string& json) {
    std::string out;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < json.size())
                out += json[++i];
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c != ' ' && c != '\n') {
            out += c;
        }
    }
    return out;
}

class CliCalcFiles : public Cli {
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

TEST_F(CliCalcFiles, TextOfEachFileInTurnAndTheFailuresInTheirOwnLines) {
    const std::string single = run("calc " + example("portal.mrm")).out;
    const std::string zeroSingle = run("calc " + quote(zeroSpan())).out;
    const Result r = run("calc " + example("portal.mrm") + " " + quote(missing()) + " " + quote(zeroSpan()) + " " +
                         example("arch.arm"));
    EXPECT_EQ(r.code, 1);
    const std::string arch = run("calc " + example("arch.arm")).out;
    EXPECT_EQ(r.out, "==> " + examplePath("portal.mrm") + " <==\n" + single + "\n" + "==> " + missing() +
                         " <==\nエラー: ファイルが見つかりません (I/O エラー 2)\n\n" + "==> " + zeroSpan() + " <==\n" +
                         zeroSingle + "エラー: 0 による浮動小数点数除算.\n\n" + "==> " + examplePath("arch.arm") +
                         " <==\n" + arch);
    EXPECT_EQ(r.err, aboutFile(missing(), "ファイルが見つかりません (I/O エラー 2)") +
                         aboutFile(zeroSpan(), "0 による浮動小数点数除算."));

    const Result good = run("calc " + example("portal.mrm") + " " + example("leanto.grm"));
    EXPECT_EQ(good.code, 0);
    EXPECT_EQ(good.err, "");
}

TEST_F(CliCalcFiles, JsonLinesFromStandardInput) {
    // Names as a list on stdin: a Windows line end and blank lines are fine.
    const std::string list = file("list.txt", examplePath("gable.yrm") + "\r\n\n" + missing() + "\n" + zeroSpan() +
                                                  "\n" + examplePath("leanto.grm"));
    const Result r = run("calc --files-from - --jsonl < " + list);
    EXPECT_EQ(r.code, 1);
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 4u) << r.out;
    EXPECT_EQ(out[0].rfind("{\"file\": \"" + examplePath("gable.yrm") + "\", \"kind\": \"Gable\", ", 0), 0u);
    // N of the gable sample's fixed bases, the worked example's hand value (gable_test.cpp).
    EXPECT_NE(out[0].find("[\"Panel116\", \"123.034\"]"), std::string::npos);
    EXPECT_EQ(out[1],
              "{\"file\": \"" + missing() +
                  "\", \"kind\": \"Arch\", \"settings\": null, \"checks\": null, \"slots\": null, "
                  "\"panels\": [], \"diagrams\": [], \"check\": [], \"displacements\": [], \"combinations\": null, "
                  "\"error\": \"ファイルが見つかりません (I/O エラー 2)\"}");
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

TEST_F(CliCalcFiles, JsonArrayFromAListFile) {
    const std::string list = file("list.txt", examplePath("arch.arm") + "\n" + examplePath("irregular.irm") + "\n");
    const Result r = run("calc --json --files-from " + list + " " + example("portal.mrm"));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("[\n{\n  \"file\": \"" + examplePath("portal.mrm") + "\",\n  \"kind\": \"Portal\"", 0), 0u);
    EXPECT_NE(r.out.find("},\n{\n  \"file\": \"" + examplePath("arch.arm") + "\",\n  \"kind\": \"Arch\""),
              std::string::npos);
    EXPECT_NE(r.out.find("},\n{\n  \"file\": \"" + examplePath("irregular.irm") + "\""), std::string::npos);
    EXPECT_EQ(r.out.substr(r.out.size() - 4), "}\n]\n");

    // An empty list gives an empty array; a list that cannot be read fails
    // with its reason.
    EXPECT_EQ(run("calc --json --files-from - < /dev/null").out, "[]\n");
    const Result bad = run("calc --files-from " + quote(missing()));
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.err, "honegumi: " + missing() + ": ファイルが見つかりません (I/O エラー 2)\n");
}

// A JSON line is the object `calc --json` prints for the file on its own,
// the diagrams, the check and the displacements included, with "file" first;
// --young reaches every file.
TEST_F(CliCalcFiles, JsonLinesCarryWhatCalcJsonPrints) {
    for (const char* name : {"portal.mrm", "arch.arm"}) {
        SCOPED_TRACE(name);
        const Result one = run(std::string("calc --json --young 100000 ") + example(name));
        ASSERT_EQ(one.code, 0) << one.err;
        for (const char* section : {"\"diagrams\": [\n", "\"check\": [\n", "\"displacements\": [\n"})
            EXPECT_NE(one.out.find(section), std::string::npos) << section;
        EXPECT_NE(one.out.find("\"young\": 100000"), std::string::npos);
        const Result many = run(std::string("calc --jsonl --young 100000 ") + example(name) + " " + example(name));
        ASSERT_EQ(many.code, 0) << many.err;
        const std::vector<std::string> out = lines(many.out);
        ASSERT_EQ(out.size(), 2u);
        const std::string head = "{\"file\":\"" + examplePath(name) + "\",";
        for (const std::string& l : out) {
            EXPECT_EQ(l.find('\n'), std::string::npos);
            const std::string c = compact(l);
            ASSERT_EQ(c.rfind(head, 0), 0u);
            EXPECT_EQ("{" + c.substr(head.size()), compact(one.out));
        }
    }
}

// --no-mechanics leaves the diagrams, the check and the displacements out
// and nothing else: the rest of each object is that of the full JSON.
TEST_F(CliCalcFiles, NoMechanicsLeavesOutThreeSections) {
    const std::string files = example("leanto.grm") + " " + quote(missing());
    const Result full = run("calc --jsonl " + files);
    const Result brief = run("calc --jsonl --no-mechanics " + files);
    EXPECT_EQ(full.code, 1);
    EXPECT_EQ(brief.code, 1);
    const std::vector<std::string> a = lines(full.out), b = lines(brief.out);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const std::string c = compact(a[i]);
        const size_t from = c.find(",\"diagrams\":"), to = c.find(",\"error\":");
        ASSERT_NE(from, std::string::npos);
        ASSERT_NE(to, std::string::npos);
        EXPECT_EQ(compact(b[i]), c.substr(0, from) + c.substr(to));
        EXPECT_EQ(b[i].find("\"check\""), std::string::npos);
    }
    const Result one = run("calc --json --no-mechanics " + example("leanto.grm"));
    EXPECT_EQ(one.code, 0);
    EXPECT_EQ(one.out.find("\"displacements\""), std::string::npos);
    EXPECT_NE(one.out.find("\"panels\": ["), std::string::npos);
}

// The command line needs none of Qt: the dynamic loader's own record of
// every library it loads (LD_DEBUG=libs) names no Qt library for calc (its
// JSON with the diagrams, the check, the displacements and the combinations
// included), check, combos, the SVG diagrams (every case and quantity, one
// case alone), help and version, while the report and the PNG and PDF
// diagrams do load the GUI library and Qt.
TEST_F(CliCalcFiles, CalcLoadsNoQt) {
    const std::string svg = quote((dir_ / "d.svg").string());
    for (const std::string& args :
         {"calc " + example("portal.mrm"), "calc --json " + example("gable.yrm"),
          "calc --jsonl " + example("arch.arm") + " " + example("leanto.grm"), "check " + example("portal.mrm"),
          "check --json --young 100000 " + example("irregular.irm"), "combos --tsv " + example("portal.mrm"),
          "diagram " + example("portal.mrm") + " -o " + svg,
          "diagram " + example("arch.arm") + " -o " + quote((dir_ / "D.SVG").string()) + " --case 2 --quantity Q",
          std::string("--help"), std::string("--version")}) {
        SCOPED_TRACE(args);
        const Result r = run(args, "LD_DEBUG=libs");
        EXPECT_EQ(r.code, 0);
        EXPECT_NE(r.err.find("libstdc++"), std::string::npos) << "LD_DEBUG gave no record";
        EXPECT_EQ(r.err.find("libQt"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("honegumi_gui"), std::string::npos);
    }
    std::ifstream written(dir_ / "d.svg");
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(text.find(">応力図　曲げモーメント M (kNm)</text>"), std::string::npos);
    // Usage errors are told without Qt too.
    const Result bad = run("diagram " + example("portal.mrm") + " -o " + svg + " --quantity X", "LD_DEBUG=libs");
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err.find("libQt"), std::string::npos);
#if HONEGUMI_HAVE_GUI
    const Result report =
        run("report " + example("portal.mrm") + " -o " + quote((dir_ / "r.txt").string()), "LD_DEBUG=libs");
    EXPECT_EQ(report.code, 0);
    EXPECT_NE(report.err.find("honegumi_gui"), std::string::npos);
    EXPECT_NE(report.err.find("libQt6Core"), std::string::npos);
    for (const char* out : {"d.png", "d.pdf"}) {
        const Result diagram =
            run("diagram " + example("portal.mrm") + " -o " + quote((dir_ / out).string()), "LD_DEBUG=libs");
        EXPECT_EQ(diagram.code, 0);
        EXPECT_NE(diagram.err.find("honegumi_gui"), std::string::npos);
        EXPECT_NE(diagram.err.find("libQt6Core"), std::string::npos);
    }
#endif
}
