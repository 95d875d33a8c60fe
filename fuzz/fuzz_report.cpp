// Fuzz target for the calculation sheet: a fuzzed project file, read as
// Open reads it, goes through the report filler of its kind, the page
// layout, the plain-text grid and a PDF made in memory. The first byte
// chooses the frame kind (0..4) as in fuzz_project; the rest is the file.
//
// Checked for every file that reads: no crash or sanitizer report; every
// placed line lies on the page and holds neither "inf" nor "nan"; the text
// grid and the PDF's page contents hold neither; the PDF is one complete
// document. The same after a calculation of the file's fields.
#include <zlib.h>

#include <QByteArray>
#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "page_render.h"
#include "params.h"
#include "project.h"
#include "report_template.h"
#include "text_grid.h"

using namespace honegumi;

namespace {

void check(bool ok, const char* what, std::string_view detail = {}) {
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n%.*s\n", what, static_cast<int>(detail.size()), detail.data());
        std::abort();
    }
}

// Every line of the text, each checked for the texts of an infinity and a NaN.
void checkLines(std::string_view text, const char* what) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\n\r\f", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        check(line.find("inf") == std::string_view::npos && line.find("nan") == std::string_view::npos, what, line);
        start = end + 1;
    }
}

std::string inflate(std::string_view data) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    std::string out;
    char buf[65536];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = ::inflate(&z, Z_NO_FLUSH);
        out.append(buf, sizeof buf - z.avail_out);
    }
    inflateEnd(&z);
    return out;
}

// The PDF outside its streams, and every stream but the embedded font
// programs (binary data of their own, marked by /Length1), inflated where
// compressed: page contents, character maps, dictionaries.
void checkPdf(const QByteArray& pdf) {
    const std::string_view doc(pdf.constData(), static_cast<size_t>(pdf.size()));
    check(doc.substr(0, 5) == "%PDF-", "PDF header");
    check(doc.find("%%EOF") != std::string_view::npos, "PDF end");
    size_t pos = 0;
    std::string outside;
    for (;;) {
        const size_t s = doc.find("stream\n", pos);
        if (s == std::string_view::npos) break;
        const size_t dictStart = doc.rfind("<<", s);
        const std::string_view dict = doc.substr(dictStart == std::string_view::npos ? pos : dictStart,
                                                 s - (dictStart == std::string_view::npos ? pos : dictStart));
        outside.append(doc.substr(pos, s - pos));
        const size_t bodyStart = s + 7;
        const size_t e = doc.find("endstream", bodyStart);
        check(e != std::string_view::npos, "PDF stream without end");
        const std::string_view body = doc.substr(bodyStart, e - bodyStart);
        if (dict.find("/Length1") == std::string_view::npos) {
            if (dict.find("/FlateDecode") != std::string_view::npos)
                checkLines(inflate(body), "PDF stream holds inf or nan");
            else
                checkLines(body, "PDF stream holds inf or nan");
        }
        pos = e + 9;
    }
    outside.append(doc.substr(pos));
    checkLines(outside, "PDF holds inf or nan");
}

void runReport(FrameKind kind, const FrameSheet& sheet, int setting, bool pdf) {
    report::ParameterStore store;
    const std::string name = report::fillReport(kind, store, sheet, setting);
    const report::ReportDef* def = report::findReport(name);
    check(def != nullptr, "filler names no report", name);
    const std::vector<report::PlacedPage> pages = report::layoutReport(*def, store);
    check(!pages.empty(), "report without pages");
    for (const report::PlacedPage& page : pages)
        for (const report::PlacedLine& line : page) {
            check(
                line.left >= 0 && line.left < report::kPageWidthMm && line.top >= 0 && line.top < report::kPageHeightMm,
                "line off the page", line.text);
            checkLines(line.text, "report line holds inf or nan");
        }
    checkLines(report::renderTextGrid(pages), "text grid holds inf or nan");
    if (pdf) checkPdf(report::renderPdf(pages));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);  // lives for the whole run
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto kind = static_cast<FrameKind>(data[0] % kFrameKindCount);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    files::ProjectState st;
    try {
        st = files::readProject(kind, text);
    } catch (const CommandError&) {
        return 0;
    }
    // The sheet as loaded (the command line's report), with the PDF.
    runReport(kind, st.sheet, st.setting, true);

    // The sheet after a calculation of the fields Open shows (the window's
    // report after "計算"), text only: the PDF path is the same.
    CalcInput in;
    in.fields = files::fieldTexts(kind, st.setting, st.sheet);
    in.setting = st.setting;
    in.ticked = st.ticked;
    FrameSheet sheet = st.sheet;
    (void)calculate(kind, sheet, in);
    runReport(kind, sheet, st.setting, false);
    return 0;
}
