// Fuzz target for the project-file reader, the number conversions and the
// calculation of whatever a file holds. The first byte chooses the frame
// kind (0..4) or the number conversions (5); the rest is the text.
//
// Checked for every input: no crash or sanitizer report; no slot ever holds
// an infinity or a NaN; a file that reads back is written and read again to
// the same text; the calculation of a read file leaves finite slots.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine.h"
#include "project.h"

using namespace honegumi;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

void checkSheet(const FrameSheet& s, const char* what) {
    for (double v : s.slot) check(std::isfinite(v), what);
}

void fuzzFile(FrameKind kind, const std::string& text) {
    files::ProjectState st;
    try {
        st = files::readProject(kind, text);
    } catch (const CommandError& e) {
        check(*e.what() != '\0', "empty error text");
        return;
    }
    checkSheet(st.sheet, "read slot not finite");
    check(st.setting >= -1 && st.setting <= 1 && st.tickAll >= -1 && st.tickAll <= 1, "item out of range");

    // What was read is written and reads back to the same text.
    const std::string written = files::writeProject(st);
    files::ProjectState again;
    try {
        again = files::readProject(kind, written);
    } catch (const CommandError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        check(false, "written file does not read back");
    }
    check(files::writeProject(again) == written, "second write differs");
    check(again.setting == st.setting && again.tickAll == st.tickAll && again.ticked == st.ticked,
          "settings differ after a round trip");

    // Open's fields and panels, then a calculation of them.
    (void)files::panelTexts(kind, st.setting, st.sheet);
    CalcInput in;
    in.fields = files::fieldTexts(kind, st.setting, st.sheet);
    in.setting = st.setting;
    in.ticked = st.ticked;
    FrameSheet sheet = st.sheet;
    const CalcOutput out = calculate(kind, sheet, in);
    checkSheet(sheet, "calculated slot not finite");
    for (const PanelWrite& w : out.writes)
        check(!w.text.empty() && w.text.find_first_not_of("0123456789.-E") == std::string::npos,
              "panel text not a number");
}

void fuzzNumbers(const std::string& text) {
    try {
        const double v = parseNumber(text);
        check(std::isfinite(v), "parseNumber not finite");
        const std::string t = formatNumber(v);
        // Below the largest doubles, whose 15-digit text exceeds DBL_MAX,
        // the text of a number reads back to the same text.
        if (std::fabs(v) < 1.7976931348623155e308) check(formatNumber(parseNumber(t)) == t, "format round trip");
    } catch (const CommandError& e) {
        check(*e.what() != '\0', "empty error text");
    }
    try {
        (void)files::parseInteger(text);
    } catch (const CommandError&) {
    }
    (void)files::kindFromFileName(text);
    (void)files::withExtension(FrameKind::Portal, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int mode = data[0] % 6;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (mode == 5)
        fuzzNumbers(text);
    else
        fuzzFile(static_cast<FrameKind>(mode), text);
    return 0;
}
