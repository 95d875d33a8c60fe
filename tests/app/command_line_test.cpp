// The commands' option tables and their parser: the usage text each table
// makes, how arguments are read, and the help page's and --help's lists of
// options against the tables.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "command_line.h"
#include "jobs_option.h"
#include "young_option.h"

using namespace honegumi;
using honegumi::testing::Cli;

namespace {

const std::string kCalcUsage =
    "usage: honegumi calc FILE... [--json|--jsonl] [--young N] [--no-mechanics] [--jobs N]\n"
    "       honegumi calc --files-from LIST|- [FILE...] [--json|--jsonl] [--young N] [--no-mechanics] [--jobs N]\n";
const std::string kDiagramUsage =
    "usage: honegumi diagram FILE -o OUT.svg|OUT.png|OUT.pdf [--case N] [--quantity M|Q|N]\n";

cli::Parse parseWords(const std::string& command, const std::vector<std::string>& words) {
    std::vector<std::string> args = {"honegumi", command};
    args.insert(args.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return cli::parse(*cli::findCommand(command), static_cast<int>(args.size()), argv.data());
}

// The options a listing names: "-o", "--young" and the like.
std::set<std::string> optionsIn(const std::string& text) {
    std::set<std::string> out;
    static const std::regex option("(^|[\\s\\[|])(-{1,2}[a-z][a-z-]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        out.insert((*it)[2]);
    return out;
}

std::set<std::string> optionsOf(const cli::Command& c) {
    std::set<std::string> out;
    for (const cli::Option& o : c.options) out.insert(std::string(o.name));
    return out;
}

// A listing's lines of one command: those that start with "honegumi NAME"
// (after the indent) and the lines indented further that follow them.
std::string linesOf(const std::string& listing, const std::string& name, size_t indent) {
    std::istringstream in(listing);
    std::string line, out;
    bool inCommand = false;
    const std::string lead = std::string(indent, ' ') + "honegumi ";
    while (std::getline(in, line)) {
        if (line.rfind(lead, 0) == 0)
            inCommand = line.rfind(lead + name + " ", 0) == 0;
        else if (line.rfind(std::string(indent + 1, ' '), 0) != 0)
            inCommand = false;
        if (inCommand) out += line + "\n";
    }
    return out;
}

}  // namespace

TEST(CommandLine, UsageTextsFromTheTables) {
    EXPECT_EQ(cli::usageText(*cli::findCommand("calc")), kCalcUsage);
    EXPECT_EQ(cli::usageText(*cli::findCommand("check")), "usage: honegumi check FILE [--young N] [--json]\n");
    EXPECT_EQ(cli::usageText(*cli::findCommand("combos")), "usage: honegumi combos FILE [--tsv]\n");
    EXPECT_EQ(cli::usageText(*cli::findCommand("diagram")), kDiagramUsage);
    EXPECT_EQ(cli::usageText(*cli::findCommand("report")),
              "usage: honegumi report FILE -o OUT.pdf|OUT.txt [--diagrams] [--combinations] [--design] [--young N]\n");
    EXPECT_EQ(cli::usageText(cli::windowCommand()), "usage: honegumi [FILE]\n");
    EXPECT_EQ(cli::findCommand("version"), nullptr);
}

TEST(CommandLine, ArgumentsAreReadByTheTable) {
    using P = cli::Parse;
    const std::string caseError = std::string("--case: 1 から 6 の番号を指定してください\n") + kDiagramUsage;
    struct Case {
        const char* command;
        std::vector<std::string> words;
        P::Outcome outcome;
        std::string message;  // for the failures
    } cases[] = {
        {"calc", {"a.mrm", "--json", "--json"}, P::Ok, ""},
        {"calc", {"--json", "--jsonl", "a.mrm"}, P::UsageError, kCalcUsage},
        {"calc", {"--jsonl", "a.mrm", "--json"}, P::UsageError, kCalcUsage},
        {"calc", {"--files-from"}, P::UsageError, kCalcUsage},
        {"calc", {"--files-from="}, P::UsageError, kCalcUsage},
        {"calc", {"--files-from", "a", "--files-from", "b"}, P::UsageError, kCalcUsage},
        {"calc", {"--files-from", "-"}, P::Ok, ""},
        {"calc", {}, P::Ok, ""},  // calc itself asks for files or a list
        {"calc", {"a.mrm", "--jobs"}, P::UsageError, kJobsError},
        {"calc", {"a.mrm", "--jobs=0"}, P::UsageError, kJobsError},
        {"calc", {"a.mrm", "--young"}, P::UsageError, kYoungError},
        {"calc", {"a.mrm", "--young", "-5"}, P::UsageError, kYoungError},
        {"calc", {"a.mrm", "--bogus"}, P::UsageError, kCalcUsage},
        {"calc", {"--bogus", "--help"}, P::UsageError, kCalcUsage},  // in the order given
        {"calc", {"a.mrm", "-h", "--bogus"}, P::Help, kCalcUsage},
        {"check", {"a.mrm", "b.mrm"}, P::UsageError, "usage: honegumi check FILE [--young N] [--json]\n"},
        {"check", {}, P::UsageError, "usage: honegumi check FILE [--young N] [--json]\n"},
        {"check", {"-"}, P::Ok, ""},
        {"diagram", {"a.mrm"}, P::UsageError, kDiagramUsage},
        {"diagram", {"a.mrm", "-o"}, P::UsageError, kDiagramUsage},
        {"diagram", {"a.mrm", "-o", "x.svg", "--output", "y.svg"}, P::UsageError, kDiagramUsage},
        {"diagram", {"a.mrm", "-o", "x.svg", "--case", "7"}, P::UsageError, caseError},
        {"diagram", {"a.mrm", "-o", "x.svg", "--case"}, P::UsageError, kDiagramUsage},
        {"diagram", {"a.mrm", "--output=x.svg", "--case=6", "--quantity", "Q"}, P::Ok, ""},
        {"report", {"a.mrm", "-o", "x.txt", "--young", "1e5", "--diagrams"}, P::Ok, ""},
    };
    for (const Case& c : cases) {
        std::string shown = c.command;
        for (const std::string& w : c.words) shown += " " + w;
        SCOPED_TRACE(shown);
        const P p = parseWords(c.command, c.words);
        EXPECT_EQ(p.outcome, c.outcome);
        if (c.outcome != P::Ok) {
            EXPECT_EQ(p.message, c.message);
        }
    }
    // The values as given, the last of a repeated option.
    const P p = parseWords("diagram", {"--case", "2", "a.mrm", "--output=x.svg", "--case", "5"});
    ASSERT_EQ(p.outcome, P::Ok);
    EXPECT_EQ(p.args.operands, std::vector<std::string>{"a.mrm"});
    EXPECT_EQ(p.args.value("-o"), "x.svg");  // --output is -o
    EXPECT_EQ(p.args.value("--case"), "5");
    EXPECT_FALSE(p.args.has("--quantity"));
}

// The help page's list of commands (help/help.htm, "12. コマンドライン")
// names each command's options, and only those of its table.
TEST(CommandLine, TheHelpPageListsTheTablesOptions) {
    std::ifstream in(HONEGUMI_SOURCE_DIR "/help/help.htm", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string page = ss.str();
    const size_t section = page.find("<h2 id=\"cli\">");
    ASSERT_NE(section, std::string::npos);
    const size_t open = page.find("<pre>", section), close = page.find("</pre>", open);
    ASSERT_NE(close, std::string::npos);
    const std::string listing = page.substr(open + 5, close - open - 5);
    for (const cli::Command* c : cli::commands()) {
        SCOPED_TRACE(std::string(c->name));
        EXPECT_EQ(optionsIn(linesOf(listing, std::string(c->name), 0)), optionsOf(*c));
    }
}

// So does --help, which the executable prints without the GUI library.
TEST_F(Cli, HelpListsTheTablesOptions) {
    const honegumi::testing::Result help = run("--help");
    ASSERT_EQ(help.code, 0);
    for (const cli::Command* c : cli::commands()) {
        SCOPED_TRACE(std::string(c->name));
        EXPECT_EQ(optionsIn(linesOf(help.out, std::string(c->name), 2)), optionsOf(*c));
    }
}
