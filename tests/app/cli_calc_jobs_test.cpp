// `honegumi calc` over a few hundred files, good and bad mixed, computed by
// several threads: the output and the exit status are exactly those of
// computing the files one after the other, and each file's part is what the
// one-file command prints for it.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_fixture.h"

using namespace honegumi::testing;

namespace {

// What a file of the mixed list is.
enum class Sort { Good, DividesByZero, BadLine, Missing, Fifo, Folder, NotAProject, Empty };

class CliCalcJobs : public Cli {
protected:
    void SetUp() override {
        Cli::SetUp();
        const char* samples[] = {"portal.mrm", "gable.yrm", "arch.arm", "irregular.irm", "leanto.grm"};
        const Sort sorts[] = {Sort::Good,    Sort::Good,   Sort::Good,        Sort::DividesByZero, Sort::Good,
                              Sort::BadLine, Sort::Good,   Sort::Missing,     Sort::Good,          Sort::Fifo,
                              Sort::Good,    Sort::Folder, Sort::NotAProject, Sort::Good,          Sort::Empty};
        for (int i = 0; i < kFiles; ++i) {
            const std::string sample = samples[i % 5];
            const Sort sort = sorts[i % 15];
            const std::string ext = sample.substr(sample.find('.'));
            std::string base = "f";
            base += std::to_string(i);
            base += sort == Sort::NotAProject ? ".txt" : ext;
            const std::string name = (dir_ / base).string();
            std::string text = slurp(std::string(HONEGUMI_EXAMPLES) + "/" + sample);
            // The first slot (the height) differs from file to file, so that
            // no two neighbouring results are the same.
            const size_t first = lineStart(text, sample == "arch.arm" || sample == "irregular.irm" ? 8 : 9);
            text.replace(first, text.find("\r\n", first) - first, std::to_string(3 + i % 11) + ".25");
            switch (sort) {
            case Sort::Good:
            case Sort::NotAProject:
                write(name, text);
                break;
            case Sort::DividesByZero:  // every slot of the sheet zero
                for (size_t at = lineStart(text, 9); at < text.size(); at = text.find("\r\n", at) + 2) {
                    const size_t end = text.find("\r\n", at);
                    text.erase(at, end - at);
                    text.insert(at, 1, '0');
                }
                write(name, text);
                break;
            case Sort::BadLine:
                text[lineStart(text, 12)] = 'x';
                write(name, text);
                break;
            case Sort::Missing:
                break;
            case Sort::Fifo:
                ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
                break;
            case Sort::Folder:
                std::filesystem::create_directory(name);
                break;
            case Sort::Empty:
                write(name, "");
                break;
            }
            names_.push_back(name);
        }
        std::string list;
        for (const std::string& n : names_) list += n + "\n";
        list_ = file("list.txt", list);
    }

    static size_t lineStart(const std::string& text, int lineNo) {
        size_t at = 0;
        for (int i = 1; i < lineNo; ++i) at = text.find("\r\n", at) + 2;
        return at;
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(name, std::ios::binary) << text;
    }
    // The command with its standard output into `out`.
    Result runTo(const std::string& args, const std::string& out) const {
        const std::string err = (dir_ / "err").string();
        const std::string cmd = quote(HONEGUMI_BINARY) + " " + args + " >" + quote(out) + " 2>" + quote(err);
        const int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", slurp(err)};
    }
    // The command with its standard output and error into one file.
    std::string runMerged(const std::string& args) const {
        const std::string out = (dir_ / "merged").string();
        const std::string cmd = quote(HONEGUMI_BINARY) + " " + args + " >" + quote(out) + " 2>&1";
        (void)std::system(cmd.c_str());
        return slurp(out);
    }

    static constexpr int kFiles = 300;
    std::vector<std::string> names_;
    std::string list_;
};

// The multi-line JSON of one file on one line, "file" put first.
std::string jsonLine(const std::string& file, const std::string& pretty) {
    std::string flat;
    size_t at = 0;
    while (at < pretty.size()) {
        const size_t end = pretty.find('\n', at);
        const std::string l = pretty.substr(at, end - at);
        at = end + 1;
        const size_t start = l.find_first_not_of(' ');
        if (!flat.empty() && flat.back() == ',') flat += ' ';
        flat += l.substr(start == std::string::npos ? l.size() : start);
    }
    return "{\"file\": \"" + file + "\", " + flat.substr(1) + "\n";
}

}  // namespace

TEST_F(CliCalcJobs, ManyThreadsPrintWhatOneFileAtATimePrints) {
    // What the one-file command prints for each file.
    std::vector<Result> text, json;
    int failures = 0;
    for (const std::string& n : names_) {
        text.push_back(run("calc " + quote(n)));
        json.push_back(run("calc --json --no-mechanics " + quote(n)));
        failures += text.back().code != 0;
    }
    ASSERT_GT(failures, kFiles / 3);
    ASSERT_LT(failures, kFiles * 2 / 3);
    std::string textOut, textErr, merged, jsonl, jsonArray = "[\n";
    for (size_t i = 0; i < names_.size(); ++i) {
        SCOPED_TRACE(names_[i]);
        const Result& t = text[i];
        ASSERT_EQ(t.code == 0, t.err.empty()) << t.err;
        std::string part = i ? "\n==> " : "==> ";
        part += names_[i];
        part += " <==\n";
        part += t.out;
        // One file alone names itself in its failure as the run over many
        // does: "honegumi: FILE: message".
        const std::string named = "honegumi: " + names_[i] + ": ";
        if (t.code) {
            ASSERT_EQ(t.err.rfind(named, 0), 0u) << t.err;
            part += "エラー: " + t.err.substr(named.size());
        }
        textOut += part;
        textErr += t.err;
        merged += part + t.err;
        jsonl += jsonLine(names_[i], json[i].out);
        jsonArray += (i ? ",\n" : "") + ("{\n  \"file\": \"" + names_[i] + "\",\n") + json[i].out.substr(2);
        jsonArray.pop_back();
    }
    jsonArray += "\n]\n";

    for (const std::string jobs : {"--jobs 1", "--jobs=3", "", "--jobs 16"}) {
        SCOPED_TRACE(jobs);
        Result r = run("calc " + jobs + " --files-from " + list_);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out == textOut) << "text differs";
        EXPECT_EQ(r.err, textErr);
        // Each failure's line follows its file's part of the output.
        EXPECT_TRUE(runMerged("calc " + jobs + " --files-from " + list_) == merged) << "merged output differs";
        r = run("calc --jsonl --no-mechanics " + jobs + " --files-from - < " + list_);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out == jsonl) << "JSON lines differ";
        EXPECT_EQ(r.err, textErr);
        r = run("calc --json --no-mechanics " + jobs + " --files-from " + list_);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out == jsonArray) << "JSON array differs";
    }
}

// The full JSON lines (diagrams, check, displacements, combinations) of the
// good files are the same whatever the number of threads; so is the text
// of names given as arguments, and an output that cannot be written.
TEST_F(CliCalcJobs, EveryNumberOfJobsGivesTheSameBytes) {
    std::string args;
    for (int i = 0; i < 40; ++i) {
        args += ' ';
        args += quote(names_[static_cast<size_t>(i)]);
    }
    const Result one = run("calc --jsonl --jobs 1" + args);
    EXPECT_EQ(one.code, 1);
    EXPECT_NE(one.out.find("\"displacements\": [{"), std::string::npos);
    for (const char* jobs : {"--jobs 2", "--jobs 8", ""}) {
        SCOPED_TRACE(jobs);
        const Result many = run(std::string("calc --jsonl ") + jobs + args);
        EXPECT_EQ(many.code, 1);
        EXPECT_TRUE(many.out == one.out);
        EXPECT_EQ(many.err, one.err);
        EXPECT_EQ(run(std::string("calc ") + jobs + args).out, run("calc --jobs 1" + args).out);
        // Lost output: the failures' lines, then the one message at the end.
        const Result full = runTo(std::string("calc ") + jobs + args, "/dev/full");
        EXPECT_EQ(full.code, 1);
        EXPECT_EQ(full.err,
                  one.err + "標準出力への書き込みに失敗しました: ディスクの空きがありません (I/O エラー 28)\n");
    }
    // Good files alone exit with 0.
    EXPECT_EQ(run("calc " + quote(names_[0]) + " " + quote(names_[1])).code, 0);
}

TEST_F(CliCalcJobs, ABadNumberOfJobsIsAUsageError) {
    for (const char* jobs : {"--jobs 0", "--jobs x", "--jobs=", "--jobs -2", "--jobs 257", "--jobs 1.5", "--jobs"}) {
        SCOPED_TRACE(jobs);
        const Result r = run("calc " + quote(names_[0]) + " " + jobs);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, "--jobs には同時に計算するスレッドの数 (1〜256 の整数) を指定してください\n");
        EXPECT_EQ(r.out, "");
    }
    // One file with --jobs is the one-file command.
    EXPECT_EQ(run("calc --jobs 4 " + quote(names_[0])).out, run("calc " + quote(names_[0])).out);
}

// Names from a pipe that has no more for the moment: the failures of the
// names read so far are reported before the run waits for the next name,
// as when the files are computed one after the other.
TEST_F(CliCalcJobs, AFailureIsToldBeforeTheListGoesOn) {
    int in[2], err[2];
    ASSERT_EQ(::pipe(in), 0);
    ASSERT_EQ(::pipe(err), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(in[0], 0);
        ::dup2(err[1], 2);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::close(in[1]);
        ::close(err[0]);
        ::execl(HONEGUMI_BINARY, HONEGUMI_BINARY, "calc", "--files-from", "-", "--jobs", "4",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(err[1]);
    const std::string missing = (dir_ / "none.mrm").string();
    const std::string first = names_[0] + "\n" + missing + "\n";
    ASSERT_EQ(::write(in[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
    // The line of the missing file comes while the list is still open.
    std::string said;
    const std::string want = "honegumi: " + missing + ": ファイルが見つかりません (I/O エラー 2)\n";
    while (said.size() < want.size()) {
        pollfd p{err[0], POLLIN, 0};
        if (::poll(&p, 1, 20000) <= 0) break;
        char buf[256];
        const ssize_t n = ::read(err[0], buf, sizeof buf);
        if (n <= 0) break;
        said.append(buf, static_cast<size_t>(n));
    }
    EXPECT_EQ(said, want);
    const std::string last = names_[1] + "\n";
    ASSERT_EQ(::write(in[1], last.data(), last.size()), static_cast<ssize_t>(last.size()));
    ::close(in[1]);
    char buf[256];
    while (::read(err[0], buf, sizeof buf) > 0) {
    }
    ::close(err[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}
