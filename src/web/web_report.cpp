#include <cmath>

#include "page_drawing.h"
#include "params.h"
#include "report_pages.h"
#include "svg_writer.h"
#include "text_metrics.h"
#include "web_views.h"

namespace honegumi::web {

namespace {

// The desktop draws its PDF at 720 dots an inch, where the report's 10 pt
// is a font of 100 pixels; the page is drawn here in the same units, so that
// the drawings on it (the stress diagrams) choose the same sizes of their
// labels and place them alike.
constexpr double kDotsPerInch = 720;
constexpr double kDotsPerMm = kReportDotsPerMm;

int devicePixels(double points) { return static_cast<int>(std::lround(points * kDotsPerInch / 72)); }

// The report font's metrics with a font in points at the device's
// resolution.
class DeviceMetrics : public draw::FontMetrics {
public:
    using FontMetrics::advance;
    using FontMetrics::ascent;
    using FontMetrics::descent;
    double ascent(const draw::Font& f) const override { return base().ascent(onDevice(f)); }
    double descent(const draw::Font& f) const override { return base().descent(onDevice(f)); }
    double advance(const draw::Font& f, const std::string& text) const override {
        return base().advance(onDevice(f), text);
    }

private:
    static const draw::FontMetrics& base() { return draw::reportFontMetrics(); }
    static draw::Font onDevice(draw::Font f) {
        if (f.points > 0) {
            f.pixels = devicePixels(f.points);
            f.points = 0;
        }
        return f;
    }
};

// The pages, and the report's heading where asked for.
std::vector<report::PlacedPage> pagesOf(const ViewProject& p, const ReportChoice& choice, std::string* heading) {
    const report::ReportProject project{p.kind, p.setting, p.sheet, p.ticked};
    report::ParameterStore store;
    const report::ReportDef& def = report::fillProjectReport(store, project);
    if (heading) *heading = report::reportHeading(def, store);
    report::ReportPageOptions options;
    options.diagrams = choice.diagrams;
    options.combinations = choice.combinations;
    options.design = choice.design;
    options.young = p.young;
    options.combinationList = p.combinations;
    options.designFile = p.design;
    return report::reportPages(def, store, project, options);
}

}  // namespace

std::vector<report::PlacedPage> reportPlacedPages(const ViewProject& p, const ReportChoice& choice) {
    return pagesOf(p, choice, nullptr);
}

draw::Picture reportPagePicture(const report::PlacedPage& page) {
    const DeviceMetrics metrics;
    draw::Canvas canvas(metrics);
    report::drawPage(canvas, page, kDotsPerMm);
    draw::Picture picture = canvas.take();
    // The SVG writer counts a font in points a unit a point: the texts get
    // their size in the page's units.
    for (draw::Primitive& item : picture.items)
        if (item.state.font.points > 0) {
            item.state.font.pixels = devicePixels(item.state.font.points);
            item.state.font.points = 0;
        }
    return picture;
}

std::string reportPageSvg(const report::PlacedPage& page, const std::string& title) {
    return draw::svgPaperDocument(reportPagePicture(page), report::kPageWidthMm, report::kPageHeightMm, kDotsPerMm,
                                  title, draw::reportFontMetrics());
}

std::vector<std::string> reportSvgPages(const ViewProject& p, const ReportChoice& choice) {
    std::string heading;
    const std::vector<report::PlacedPage> pages = pagesOf(p, choice, &heading);
    std::vector<std::string> out;
    for (const report::PlacedPage& page : pages) out.push_back(reportPageSvg(page, heading));
    return out;
}

}  // namespace honegumi::web
