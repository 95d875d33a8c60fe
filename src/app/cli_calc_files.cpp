// honegumi calc FILE... | --files-from LIST|- [--json|--jsonl]: computes
// every file in one process and writes the results of each, a file that
// fails included, so that a parameter study of thousands of files runs at
// the speed of the engine rather than of starting a program per file.
//
//   text     each file under a line "==> FILE <==", a blank line between
//            files; a failure as "エラー: MESSAGE" after what was computed
//   --json   one JSON array with one object per file, "file" first
//   --jsonl  one JSON object a line, "file" first
// A failure is also reported on stderr as "honegumi: FILE: MESSAGE"; the exit status
// is 1 when any file failed. The JSON objects are those of `calc --json`,
// the diagrams, the check and the displacements included; --no-mechanics
// leaves those three out, for studies where the formulas' results are all
// that is wanted (they cost about seventy times the calculation).
//
// Several threads compute the files (--jobs N, by default one a processor
// up to eight): the reading thread hands the names out in order through a
// ring of slots, each file's output is made whole by the thread that
// computed it, and the reading thread writes the slots out strictly in the
// order of the names, so the bytes are those of computing one file after
// the other. With one job everything runs in the calling thread.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

#include "calc_results.h"
#include "file_error.h"
#include "message_text.h"
#include "file_io.h"
#include "name_list.h"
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

// One file's part of the output, made by the thread that computed it: the
// text without the separator that goes before it, and the failure.
struct Entry {
    std::string text;
    std::string error;
    bool failed = false;
    std::exception_ptr exception;  // an unexpected one, thrown again where the file's output goes
};

void render(const std::string& file, const CalcFilesOptions& o, Entry& e) {
    e.text.clear();
    e.failed = false;
    e.exception = nullptr;
    try {
        const FileResult r = calcFile(file, (o.json || o.jsonLines) && o.mechanics, o.young);
        if (o.jsonLines) {
            appendOneLine(e.text, jsonText(r.run, r.kind, r.error, &file, o.mechanics));
        } else if (o.json) {
            const std::string j = jsonText(r.run, r.kind, r.error, &file, o.mechanics);
            e.text.append(j, 0, j.size() - 1);  // the line end goes after the separator
        } else {
            e.text += "==> ";
            e.text += file;
            e.text += " <==\n";
            if (r.run) appendResultText(e.text, *r.run);
            if (r.error) {
                e.text += "エラー: ";
                e.text += *r.error;
                e.text += '\n';
            }
        }
        if (r.error) {
            e.failed = true;
            e.error = *r.error;
        }
    } catch (...) {
        e.exception = std::current_exception();
    }
}

// The results in the order of the names, through one large buffer; a
// failure's line on stderr follows what the results hold up to its file.
class Writer {
public:
    Writer(const CalcFilesOptions& o, const CalcFilesOutput& to) : o_(o), to_(to) { buf_.reserve(kFlushAt * 2); }

    // Returns false when the file failed.
    bool put(const std::string& file, const Entry& e) {
        if (e.exception) {
            flush();
            std::rethrow_exception(e.exception);
        }
        if (o_.json)
            buf_ += count_ == 0 ? "[\n" : ",\n";
        else if (!o_.jsonLines && count_ > 0)
            buf_ += '\n';
        buf_ += e.text;
        ++count_;
        if (e.failed) {
            flush();
            // As a C string would print it: the name and message up to a NUL.
            line_.assign("honegumi: ");
            line_ += std::string_view(file.c_str());
            line_ += ": ";
            line_ += std::string_view(e.error.c_str());
            line_ += '\n';
            (void)writeToDescriptor(to_.err, line_.data(), line_.size());
        }
        if (buf_.size() >= kFlushAt) flush();
        return !e.failed;
    }

    void finish() {
        if (o_.json) buf_ += count_ == 0 ? "[]\n" : "\n]\n";
        flush();
    }

private:
    void flush() {
        if (!buf_.empty()) writeResults(to_.out, buf_.data(), buf_.size());
        buf_.clear();
    }

    static constexpr size_t kFlushAt = size_t{1} << 18;
    const CalcFilesOptions& o_;
    const CalcFilesOutput to_;
    std::string buf_, line_;
    long count_ = 0;
};

// The files in flight: a ring of slots, each a name and its entry. The
// reading thread fills slots in order (add), the workers take the next
// filled slot (claim) and compute it, and the reading thread writes the
// slots out in order (front, pop), computing a waiting file itself rather
// than idling. A slot is reused only after it has been written out.
// (Plain mutexes and condition variables: std::atomic's wait is not
// dependable on every platform this is built for.)
class Files {
public:
    struct Slot {
        std::string name;
        Entry entry;
        std::atomic<int> ready{0};
    };

    Files(const CalcFilesOptions& o, unsigned jobs)
        : o_(o), jobs_(std::max(jobs, 1u)), ring_(kSlotsPerJob * jobs_), slots_(std::make_unique<Slot[]>(ring_)) {}
    ~Files() {
        {
            std::lock_guard<std::mutex> lock(m_);
            closing_ = true;
            claimed_ = produced_;  // after an exception, what is not yet taken is left
        }
        haveWork_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    bool empty() const { return written_ == produced_; }
    bool full() const { return produced_ - written_ >= ring_; }

    // The next name, in a free slot (not full()).
    void add(const std::string& name) {
        Slot& s = slots_[produced_ % ring_];
        s.name.assign(name);
        s.ready.store(0, std::memory_order_relaxed);
        bool more = false;
        {
            std::lock_guard<std::mutex> lock(m_);
            ++produced_;
            // Another worker when the files waiting outnumber them.
            more = threads_.size() + 1 < jobs_ && produced_ - claimed_ > threads_.size();
        }
        haveWork_.notify_one();
        if (more) threads_.emplace_back([this] { work(); });
    }

    // Whether the oldest slot not yet written out is computed.
    bool frontReady() const { return !empty() && slots_[written_ % ring_].ready.load(std::memory_order_acquire); }

    // The oldest slot not yet written out, once it is computed (not empty()).
    const Slot& front() {
        Slot& s = slots_[written_ % ring_];
        while (!s.ready.load(std::memory_order_acquire)) {
            std::unique_lock<std::mutex> lock(m_);
            if (claimed_ < produced_) {
                // Rather than wait, the reading thread computes a file itself.
                const size_t i = claimed_++;
                lock.unlock();
                Slot& mine = slots_[i % ring_];
                render(mine.name, o_, mine.entry);
                mine.ready.store(1, std::memory_order_release);
                continue;
            }
            waiting_ = true;
            done_.wait(lock, [&s] { return s.ready.load(std::memory_order_relaxed) != 0; });
            waiting_ = false;
        }
        return s;
    }
    void pop() { ++written_; }

private:
    // A few files ahead for each worker keeps them all busy while the
    // output waits for the oldest; more would only hold more results (a
    // file's JSON with the mechanics is some 50 kB) in memory.
    static constexpr size_t kSlotsPerJob = 8;

    void work() {
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            haveWork_.wait(lock, [this] { return claimed_ < produced_ || closing_; });
            if (claimed_ >= produced_) return;
            const size_t i = claimed_++;
            lock.unlock();
            Slot& s = slots_[i % ring_];
            render(s.name, o_, s.entry);
            lock.lock();
            s.ready.store(1, std::memory_order_release);
            if (waiting_) done_.notify_one();
        }
    }

    const CalcFilesOptions& o_;
    const unsigned jobs_;
    const size_t ring_;
    const std::unique_ptr<Slot[]> slots_;
    size_t written_ = 0;  // the reading thread's alone

    // Guards produced_, claimed_, closing_ and waiting_; a worker marks its
    // slot computed while holding it, so that the reading thread, waiting
    // for that slot, cannot miss the mark.
    std::mutex m_;
    std::condition_variable haveWork_, done_;
    size_t produced_ = 0, claimed_ = 0;
    bool closing_ = false, waiting_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

unsigned defaultCalcJobs() {
    unsigned n = std::thread::hardware_concurrency();
#ifdef __linux__
    // The processors this process may run on (taskset, a container's
    // share), which may be fewer than the machine has.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        n = static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::clamp(n, 1u, 8u);
}

namespace {
// The list's name in a message: standard input for "-".
std::string listName(const std::string& list) {
    return list == "-" ? std::string("標準入力") : texts::shownText(list, texts::kQuotedNameLimit);
}
}  // namespace

int runCalcFiles(const CalcFilesOptions& options) { return runCalcFiles(options, CalcFilesOutput{}); }

int runCalcFiles(const CalcFilesOptions& options, const CalcFilesOutput& to) {
    FILE* list = nullptr;
    if (options.list) {
        list = *options.list == "-" ? stdin : files::io::openStream(*options.list, "rb");
        if (!list) {
            std::fprintf(stderr, "honegumi: %s: %s\n", listName(*options.list).c_str(),
                         files::fileReason(errno).c_str());
            return 1;
        }
    }
    // The results go past stdio: whatever it holds goes first.
    std::fflush(stdout);
    Writer out(options, to);
    bool allGood = true;
    std::string listProblem;
    {
        Files files(options, options.jobs == 0 ? defaultCalcJobs() : options.jobs);
        auto writeReady = [&] {
            while (files.frontReady()) {
                const auto& s = files.front();
                allGood = out.put(s.name, s.entry) && allGood;
                files.pop();
            }
        };
        auto add = [&](const std::string& name) {
            if (files.full()) {
                const auto& s = files.front();
                allGood = out.put(s.name, s.entry) && allGood;
                files.pop();
            }
            files.add(name);
            writeReady();
        };
        for (const std::string& f : options.files) add(f);
        if (list) {
            // One name a line, as written: a line end of "\r\n" is taken off,
            // empty lines are skipped.
            auto names = std::make_unique<NameList>(fileno(list));
            // Before the run waits for more names, the results of those it has.
            const std::function<void()> writeAll = [&] {
                while (!files.empty()) {
                    const auto& s = files.front();
                    allGood = out.put(s.name, s.entry) && allGood;
                    files.pop();
                }
            };
            std::string name;
            while (names->next(name, writeAll)) add(name);
            if (list != stdin) std::fclose(list);
            // Said after the results of the names before.
            if (names->nulLine())
                listProblem = "honegumi: " + listName(*options.list) + ": " + std::to_string(names->nulLine()) +
                              " 行目に NUL 文字があります";
            else if (names->error())
                listProblem = "honegumi: " + listName(*options.list) + ": " + files::fileReason(names->error());
        }
        while (!files.empty()) {
            const auto& s = files.front();
            allGood = out.put(s.name, s.entry) && allGood;
            files.pop();
        }
    }
    out.finish();
    if (!listProblem.empty()) {
        listProblem += '\n';
        (void)writeToDescriptor(to.err, listProblem.data(), listProblem.size());
        return 1;
    }
    return allGood ? 0 : 1;
}

}  // namespace honegumi
