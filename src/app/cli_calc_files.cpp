// honegumi calc FILE... | --files-from LIST|- [--json|--jsonl]: computes
// every file in turn in one process and writes the results of each, a file
// that fails included, so that a parameter study of thousands of files runs
// at the speed of the engine rather than of starting a program per file.
//
//   text     each file under a line "==> FILE <==", a blank line between
//            files; a failure as "エラー: MESSAGE" after what was computed
//   --json   one JSON array with one object per file, "file" first
//   --jsonl  one JSON object a line, "file" first
// A failure is also reported on stderr as "FILE: MESSAGE"; the exit status
// is 1 when any file failed. The JSON objects are those of `calc --json`,
// the diagrams, the check and the displacements included; --no-mechanics
// leaves those three out, for studies where the formulas' results are all
// that is wanted (they cost about a hundred times the calculation).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc_results.h"
#include "std_output.h"

namespace honegumi {

namespace {

// The JSON object on one line: the multi-line form has line ends and
// indentation only between its tokens (strings escape every control
// character), so dropping them leaves the same JSON; after a comma a blank
// stays.
void appendOneLine(std::string& out, const std::string& json) {
    const size_t start = out.size();
    out.resize(start + json.size() + 1);
    char* w = out.data() + start;
    const char* p = json.data();
    const char* const end = p + (json.size() && json.back() == '\n' ? json.size() - 1 : json.size());
    while (p < end) {
        const char c = *p++;
        if (c != '\n') {
            *w++ = c;
            continue;
        }
        while (p < end && *p == ' ') ++p;
        if (w > out.data() + start && w[-1] == ',') *w++ = ' ';
    }
    *w++ = '\n';
    out.resize(static_cast<size_t>(w - out.data()));
}

class Output {
public:
    explicit Output(const CalcFilesOptions& o) : o_(o) { buf_.reserve(kFlushAt * 2); }
    ~Output() { flush(); }

    // Returns false when the file failed.
    bool add(const std::string& file) {
        const FileResult r = calcFile(file, (o_.json || o_.jsonLines) && o_.mechanics, o_.young);
        if (o_.jsonLines) {
            appendOneLine(buf_, jsonText(r.run, r.kind, r.error, &file, o_.mechanics));
        } else if (o_.json) {
            buf_ += count_ == 0 ? "[\n" : ",\n";
            std::string j = jsonText(r.run, r.kind, r.error, &file, o_.mechanics);
            j.pop_back();  // the line end goes after the separator
            buf_ += j;
        } else {
            if (count_ > 0) buf_ += '\n';
            buf_ += "==> " + file + " <==\n";
            if (r.run) buf_ += resultText(*r.run);
            if (r.error) buf_ += "エラー: " + *r.error + "\n";
        }
        ++count_;
        if (r.error) {
            flush();
            std::fprintf(stderr, "%s: %s\n", file.c_str(), r.error->c_str());
        }
        if (buf_.size() >= kFlushAt) flush();
        return !r.error;
    }

    void finish() {
        if (o_.json) buf_ += count_ == 0 ? "[]\n" : "\n]\n";
        flush();
    }

private:
    void flush() {
        if (!buf_.empty()) writeStandardOutput(buf_);
        buf_.clear();
    }

    static constexpr size_t kFlushAt = 1 << 16;
    const CalcFilesOptions& o_;
    std::string buf_;
    long count_ = 0;
};

}  // namespace

int runCalcFiles(const CalcFilesOptions& options) {
    FILE* list = nullptr;
    if (options.list) {
        list = *options.list == "-" ? stdin : std::fopen(options.list->c_str(), "rb");
        if (!list) {
            std::fprintf(stderr, "honegumi calc: %s: %s\n", options.list->c_str(), std::strerror(errno));
            return 2;
        }
    }
    Output out(options);
    bool allGood = true;
    for (const std::string& f : options.files) allGood = out.add(f) && allGood;
    if (list) {
        // One name a line, as written: a line end of "\r\n" is taken off,
        // empty lines are skipped.
        std::string name;
        char chunk[4096];
        while (std::fgets(chunk, sizeof chunk, list)) {
            name += chunk;
            if (name.back() != '\n' && !std::feof(list)) continue;
            while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
            if (!name.empty()) allGood = out.add(name) && allGood;
            name.clear();
        }
        if (!name.empty()) allGood = out.add(name) && allGood;
        if (list != stdin) std::fclose(list);
    }
    out.finish();
    return allGood ? 0 : 1;
}

}  // namespace honegumi
