#include "labels.h"

#include <array>
#include <cstdlib>

namespace honegumi::files {

namespace {

// One panel: its symbol and unit in the first and in the second setting
// (pin / fixed bases; mono-pitch / flat lean-to). A null symbol means the
// tab hides the panel in that setting; a null second symbol with a null
// second unit repeats the first.
struct Row {
    const char* panel;
    int loadCase;
    const char* symbol0;
    const char* unit0;
    const char* symbol1;
    const char* unit1;
};

constexpr const char* kSame = nullptr;
const char kHidden[] = "";

// clang-format off
const Row kPortal[] = {
    {"Panel2", 0, "k", "", kSame, kSame},
    {"Panel4", 1, "Va=Vd", "kN", kSame, kSame},
    {"Panel5", 1, "Ha=-Hd", "kN", kSame, kSame},
    {"Panel8", 1, kHidden, "", "Ma=Md", "kNm"},
    {"Panel6", 1, "Mb=Mc", "kNm", kSame, kSame},
    {"Panel7", 1, "Mmax", "kNm", kSame, kSame},
    {"Panel9", 2, "Va=Vd", "kN", kSame, kSame},
    {"Panel10", 2, "Ha=-Hd", "kN", kSame, kSame},
    {"Panel13", 2, kHidden, "", "Ma=Md", "kNm"},
    {"Panel11", 2, "Mb=Mc", "kNm", kSame, kSame},
    {"Panel12", 2, "Mp", "kNm", kSame, kSame},
    {"Panel3", 3, "b", "m", kSame, kSame},
    {"Panel14", 3, "Va", "kN", kSame, kSame},
    {"Panel15", 3, "Vd", "kN", kSame, kSame},
    {"Panel16", 3, "Ha=-Hd", "kN", kSame, kSame},
    {"Panel17", 3, "Mb=Mc", "kNm", "Ma", "kNm"},
    {"Panel20", 3, kHidden, "", "Md", "kNm"},
    {"Panel18", 3, kHidden, "", "Mb", "kNm"},
    {"Panel19", 3, kHidden, "", "Mc", "kNm"},
    {"Panel21", 3, "MP", "kNm", kSame, kSame},
    {"Panel22", 4, "Va=Vd", "kN", kSame, kSame},
    {"Panel23", 4, "Ha=-Hd", "kN", kSame, kSame},
    {"Panel26", 4, kHidden, "", "Ma=Md", "kNm"},
    {"Panel24", 4, "Mb=Mc", "kNm", kSame, kSame},
    {"Panel25", 4, "Mp", "kNm", kSame, kSame},
    {"Panel27", 5, "Va=-Vd", "kN", kSame, kSame},
    {"Panel28", 5, "Ha", "kN", kSame, kSame},
    {"Panel29", 5, "Hd", "kN", kSame, kSame},
    {"Panel30", 5, "Mb", "kNm", "Ma", "kNm"},
    {"Panel33", 5, kHidden, "", "Md", "kNm"},
    {"Panel31", 5, kHidden, "", "Mb", "kNm"},
    {"Panel32", 5, kHidden, "", "Mc", "kNm"},
    {"Panel41", 5, kHidden, "", "ym", "m"},
    {"Panel34", 5, "Mc", "kNm", "My", "kNm"},
    {"Panel35", 6, "Va=-Vd", "kN", kSame, kSame},
    {"Panel36", 6, "Ha=-Hd", "kN", kSame, kSame},
    {"Panel37", 6, "Mb=-Mc", "kNm", "Ma", "kNm"},
    {"Panel40", 6, kHidden, "", "Md", "kNm"},
    {"Panel38", 6, kHidden, "", "Mb", "kNm"},
    {"Panel39", 6, kHidden, "", "Mc", "kNm"},
};

const Row kGable[] = {
    {"Panel117", 0, "s", "m", kSame, kSame},
    {"Panel115", 0, "k", "", kSame, kSame},
    {"Panel116", 0, "α", "", "N", ""},
    {"Panel42", 1, "Va=Vd", "kN", kSame, kSame},
    {"Panel43", 1, "Ha=-Hd", "kN", kSame, kSame},
    {"Panel44", 1, "Mb", "kNm", "Mb=Mc", "kNm"},
    {"Panel46", 1, "Me", "kNm", "Ma=Md", "kNm"},
    {"Panel45", 1, "Mx", "kNm", "Me", "kNm"},
    {"Panel47", 2, "Va=Vd", "kN", kSame, kSame},
    {"Panel48", 2, "ha=-Hd", "kN", kSame, kSame},
    {"Panel51", 2, kHidden, "", "Ma=Md", "kNm"},
    {"Panel49", 2, "Mb=Mc", "kNm", kSame, kSame},
    {"Panel50", 2, "Me", "kNm", kSame, kSame},
    {"Panel52", 3, "b", "m", kSame, kSame},
    {"Panel53", 3, "Va", "kN", kSame, kSame},
    {"Panel54", 3, "Vd", "kN", kSame, kSame},
    {"Panel55", 3, "Ha=-Hd", "kN", kSame, kSame},
    {"Panel56", 3, "Mb=Mc", "kNm", "Ma", "kNm"},
    {"Panel59", 3, kHidden, "", "Md", "kNm"},
    {"Panel57", 3, "Me", "kNm", "Mb", "kNm"},
    {"Panel58", 3, kHidden, "", "Mc", "kNm"},
    {"Panel60", 3, kHidden, "", "Me", "kNm"},
    {"Panel120", 3, "MP", "kNm", kSame, kSame},
    // The five-point load (pin) and the half-span load (fixed) give
    // different results in the same four panels.
    {"Panel61", 4, "Va=Vd", "kN", "Va", "kN"},
    {"Panel62", 4, "Ha=-Hd", "kN", "Vd", "kN"},
    {"Panel63", 4, "Mb=Mc", "kNm", "Ha=-Hd", "kN"},
    {"Panel64", 4, "Me", "kNm", "Ma", "kNm"},
    {"Panel67", 4, kHidden, "", "Md", "kNm"},
    {"Panel65", 4, kHidden, "", "Mb", "kNm"},
    {"Panel66", 4, kHidden, "", "Mc", "kNm"},
    {"Panel68", 4, "Mp", "kNm", "Me", "kNm"},
    {"Panel69", 5, "-Va=Vd", "kN", kSame, kSame},
    {"Panel70", 5, "Ha", "kN", kSame, kSame},
    {"Panel71", 5, "Hd", "kN", kSame, kSame},
    {"Panel75", 5, kHidden, "", "Ma", "kNm"},
    {"Panel78", 5, kHidden, "", "Md", "kNm"},
    {"Panel76", 5, kHidden, "", "Mb", "kNm"},
    {"Panel77", 5, kHidden, "", "Mc", "kNm"},
    {"Panel79", 5, kHidden, "", "Me", "kNm"},
    {"Panel80", 6, "-Va=Vd", "kN", kSame, kSame},
    {"Panel82", 6, "Hd", "kN", kSame, kSame},
    {"Panel81", 6, "Ha", "kN", kSame, kSame},
    {"Panel83", 6, kHidden, "", "Ma", "kNm"},
    {"Panel86", 6, "Me", "kNm", "Md", "kNm"},
    {"Panel84", 6, "Mb", "kNm", kSame, kSame},
    {"Panel85", 6, "Mc", "kNm", kSame, kSame},
    {"Panel87", 6, kHidden, "", "Me", "kNm"},
};

const Row kArch[] = {
    {"Panel118", 0, "k", "", kSame, kSame},
    {"Panel119", 0, "β", "", kSame, kSame},
    {"Panel121", 0, "y", "m", kSame, kSame},
    {"Panel88", 1, "Va=Vd", "kN", kSame, kSame},
    {"Panel89", 1, "Ha=-Hd", "kN", kSame, kSame},
    {"Panel90", 1, "Mb=Mc", "kNm", kSame, kSame},
    {"Panel91", 1, "Mmax", "kNm", kSame, kSame},
    {"Panel92", 2, "Va=Vd", "kN", kSame, kSame},
    {"Panel93", 2, "ha=-Hd", "kN", kSame, kSame},
    {"Panel94", 2, "Mb=Mc", "kNm", kSame, kSame},
    {"Panel95", 2, "Mmax", "kNm", kSame, kSame},
    {"Panel96", 3, "b", "m", kSame, kSame},
    {"Panel97", 3, "Va", "kN", kSame, kSame},
    {"Panel98", 3, "Vd", "kN", kSame, kSame},
    {"Panel99", 3, "Ha=-Hd", "kN", kSame, kSame},
    {"Panel100", 3, "Mb=Mc", "kNm", kSame, kSame},
    {"Panel101", 3, "Md", "kNm", kSame, kSame},
    {"Panel102", 3, "MP", "kNm", kSame, kSame},
    {"Panel103", 4, "Va=Vd", "kN", kSame, kSame},
    {"Panel104", 4, "ha=-Hd", "kN", kSame, kSame},
    {"Panel105", 4, "Mb=Mc", "kNm", kSame, kSame},
    {"Panel106", 4, "Mmax", "kNm", kSame, kSame},
    {"Panel107", 5, "-Va=Vd", "kN", kSame, kSame},
    {"Panel108", 5, "Ha", "kN", kSame, kSame},
    {"Panel109", 5, "Hd", "kN", kSame, kSame},
    {"Panel110", 6, "-Va=Vd", "kN", kSame, kSame},
    {"Panel112", 6, "Hd", "kN", kSame, kSame},
    {"Panel111", 6, "Ha", "kN", kSame, kSame},
    {"Panel113", 6, "Mb", "kNm", kSame, kSame},
    {"Panel114", 6, "Mc", "kNm", kSame, kSame},
    {"Panel122", 6, "Me", "kNm", kSame, kSame},
};

const Row kIrregular[] = {
    {"Panel127", 0, "s", "m", kSame, kSame},
    {"Panel128", 0, "k", "", kSame, kSame},
    {"Panel129", 0, "n", "", kSame, kSame},
    {"Panel130", 0, "β", "", kSame, kSame},
    {"Panel131", 0, "N", "", kSame, kSame},
    {"Panel132", 1, "Va=Vd", "kN", kSame, kSame},
    {"Panel133", 1, "Ha=-Hd", "kN", kSame, kSame},
    {"Panel134", 1, "Mb", "kNm", kSame, kSame},
    {"Panel135", 1, "Mc", "kNm", kSame, kSame},
    {"Panel136", 1, "Mo", "kNm (x=l/2の場合)", kSame, kSame},
    {"Panel143", 2, "b", "m", kSame, kSame},
    {"Panel137", 2, "Va", "kN", kSame, kSame},
    {"Panel138", 2, "Vd", "kN", kSame, kSame},
    {"Panel139", 2, "Ha=-Hd", "kN", kSame, kSame},
    {"Panel140", 2, "Mb", "kNm", kSame, kSame},
    {"Panel141", 2, "Mc", "kNm", kSame, kSame},
    {"Panel142", 2, "MP", "kNm", kSame, kSame},
    {"Panel144", 3, "-Va=Vd", "kN", kSame, kSame},
    {"Panel145", 3, "Ha", "kN", kSame, kSame},
    {"Panel146", 3, "Hd", "kN", kSame, kSame},
    {"Panel147", 3, "Mb", "kNm", kSame, kSame},
    {"Panel148", 3, "Mc", "kNm", kSame, kSame},
    {"Panel149", 4, "Va=-Vd", "kN", kSame, kSame},
    {"Panel150", 4, "Ha", "kN", kSame, kSame},
    {"Panel151", 4, "Hd", "kN", kSame, kSame},
    {"Panel152", 4, "Mb", "kNm", kSame, kSame},
    {"Panel153", 4, "Mc", "kNm", kSame, kSame},
    {"Panel154", 5, "-Va=Vd", "kN", kSame, kSame},
    {"Panel155", 5, "Ha", "kN", kSame, kSame},
    {"Panel156", 5, "Hd", "kN", kSame, kSame},
    {"Panel157", 5, "Mb", "kNm", kSame, kSame},
    {"Panel158", 5, "Mc", "kNm", kSame, kSame},
    {"Panel159", 6, "-Va=Vd", "kN", kSame, kSame},
    {"Panel160", 6, "Ha", "kN", kSame, kSame},
    {"Panel161", 6, "Hd", "kN", kSame, kSame},
    {"Panel162", 6, "Mb", "kNm", kSame, kSame},
    {"Panel163", 6, "Mc", "kNm", kSame, kSame},
};

const Row kLeanTo[] = {
    {"Panel164", 0, "s", "m", kHidden, ""},
    {"Panel165", 0, "k", "", kSame, kSame},
    {"Panel166", 0, "m", "", kSame, kSame},
    {"Panel171", 1, kHidden, "", "Mx", "kNm"},
    {"Panel167", 1, "Va", "kN", kSame, kSame},
    {"Panel168", 1, "Vc", "kN", kSame, kSame},
    {"Panel169", 1, "Ha=-Hc", "kN", kSame, kSame},
    {"Panel170", 1, "Mb", "kNm", kSame, kSame},
    {"Panel173", 1, "xm", "m", kSame, kSame},
    {"Panel172", 1, "Mmax", "kNm", kSame, kSame},
    {"Panel174", 2, "Va", "kN", kSame, kSame},
    {"Panel175", 2, "Vc", "kN", kSame, kSame},
    {"Panel176", 2, "Ha=-Hc", "kN", kSame, kSame},
    {"Panel177", 2, "Mb", "kNm", kSame, kSame},
    {"Panel178", 2, "MP", "kNm", kSame, kSame},
    {"Panel179", 3, "b", "m", kSame, kSame},
    {"Panel180", 3, "Va", "kN", kSame, kSame},
    {"Panel181", 3, "Vc", "kN", kSame, kSame},
    {"Panel182", 3, "Ha=-Hc", "kN", kSame, kSame},
    {"Panel183", 3, "Mb", "kNm", kSame, kSame},
    {"Panel184", 3, "Mp", "kNm", kSame, kSame},
    {"Panel185", 4, "Va=-Vc", "kN", "Va", "kN"},
    {"Panel186", 4, "Ha", "kN", "Vc", "kN"},
    {"Panel187", 4, "Hc", "kN", "Ha", "kN"},
    {"Panel188", 4, "Mb", "kNm", kSame, kSame},
    {"Panel190", 4, "ym", "m", kHidden, ""},
    {"Panel189", 4, "Mmax", "kNm", kHidden, ""},
    {"Panel191", 5, "Va=-Vc", "kN", kSame, kSame},
    {"Panel192", 5, "Ha", "kN", kSame, kSame},
    {"Panel193", 5, "Hc", "kN", kSame, kSame},
    {"Panel194", 5, "Mb", "kNm", kSame, kSame},
    {"Panel196", 5, "ym", "m", kSame, kSame},
    {"Panel195", 5, "Mmax", "kNm", kSame, kSame},
    {"Panel197", 6, kHidden, "", "b", "m"},
    {"Panel198", 6, "Va=-Vc", "kN", kSame, kSame},
    {"Panel199", 6, "Ha", "kN", kSame, kSame},
    {"Panel200", 6, "Hc", "kN", kSame, kSame},
    {"Panel201", 6, kHidden, "", "Mb", "kNm"},
    {"Panel202", 6, kHidden, "", "Mp", "kNm"},
};
// clang-format on

template <size_t N>
std::pair<const Row*, size_t> rowsOf(const Row (&rows)[N]) {
    return {rows, N};
}

std::pair<const Row*, size_t> rowsOf(FrameKind kind) {
    switch (kind) {
    case FrameKind::Portal:
        return rowsOf(kPortal);
    case FrameKind::Gable:
        return rowsOf(kGable);
    case FrameKind::Arch:
        return rowsOf(kArch);
    case FrameKind::IrregularPortal:
        return rowsOf(kIrregular);
    case FrameKind::LeanTo:
        return rowsOf(kLeanTo);
    }
    return {nullptr, 0};
}

// The second column applies under fixed bases (item 1) and for the flat
// lean-to (any item but 0), as the calculations choose their formulas.
bool secondSetting(FrameKind kind, int setting) {
    switch (kind) {
    case FrameKind::Portal:
    case FrameKind::Gable:
        return setting == 1;
    case FrameKind::LeanTo:
        return setting != 0;
    case FrameKind::Arch:
    case FrameKind::IrregularPortal:
        break;
    }
    return false;
}

const char* const kCaptions[kFrameKindCount][2][6] = {
    {{"等分布荷重", "中央集中荷重", "１点集中荷重", "２点集中荷重", "水平等分布荷重", "水平集中荷重"},
     {"等分布荷重", "中央集中荷重", "１点集中荷重", "２点集中荷重", "水平等分布荷重", "水平集中荷重"}},
    {{"等分布荷重", "中央集中荷重", "１点集中荷重", "５点集中荷重", "水平等分布荷重", "水平集中荷重"},
     {"等分布荷重", "中央集中荷重", "１点集中荷重", "半分等分布荷重", "水平等分布荷重", "水平集中荷重"}},
    {{"等分布荷重", "中央集中荷重", "１点集中荷重", "２点集中荷重", "水平等分布荷重", "水平集中荷重"},
     {"等分布荷重", "中央集中荷重", "１点集中荷重", "２点集中荷重", "水平等分布荷重", "水平集中荷重"}},
    {{"等分布荷重", "集中荷重", "水平等分布荷重１", "水平等分布荷重２", "水平等分布荷重３", "水平集中荷重"},
     {"等分布荷重", "集中荷重", "水平等分布荷重１", "水平等分布荷重２", "水平等分布荷重３", "水平集中荷重"}},
    {{"等分布荷重", "中央集中荷重", "１点集中荷重", "水平等分布荷重１", "水平等分布荷重２", "水平集中荷重"},
     {"等分布荷重", "中央集中荷重", "１点集中荷重", "２点集中荷重", "水平等分布荷重", "水平集中荷重"}},
};

}  // namespace

std::vector<PanelLabel> panelLabels(FrameKind kind, int setting) {
    const bool second = secondSetting(kind, setting);
    const auto [rows, n] = rowsOf(kind);
    std::vector<PanelLabel> out;
    for (size_t i = 0; i < n; ++i) {
        const Row& r = rows[i];
        const char* symbol = second && r.symbol1 ? r.symbol1 : r.symbol0;
        const char* unit = second && r.symbol1 ? r.unit1 : r.unit0;
        if (*symbol == '\0') continue;
        out.push_back({r.panel, r.loadCase, symbol, unit});
    }
    return out;
}

namespace {

// The number of a name "PanelN" (N of at most four digits without a
// leading zero), else -1.
int panelNumber(const std::string& panel) {
    constexpr size_t kPrefix = 5;  // "Panel"
    if (panel.size() <= kPrefix || panel.size() > kPrefix + 4 || panel.compare(0, kPrefix, "Panel") != 0 ||
        panel[kPrefix] == '0')
        return -1;
    int n = 0;
    for (size_t i = kPrefix; i < panel.size(); ++i) {
        if (panel[i] < '0' || panel[i] > '9') return -1;
        n = n * 10 + (panel[i] - '0');
    }
    return n;
}

}  // namespace

const PanelLabel* findPanelLabel(FrameKind kind, int setting, const std::string& panel) {
    // One table per kind and setting with an index by panel number (the
    // command line looks up every panel of every file), all built together
    // on first use: a function-local static is initialised once even when
    // several threads ask at the same time, and is only read afterwards.
    struct Table {
        std::vector<PanelLabel> labels;
        std::vector<int> byNumber;  // index into labels, -1 for none
    };
    static const auto tables = [] {
        std::array<std::array<Table, 2>, kFrameKindCount> all;
        for (int k = 0; k < kFrameKindCount; ++k)
            for (int s = 0; s < 2; ++s) {
                Table& t = all[static_cast<size_t>(k)][static_cast<size_t>(s)];
                t.labels = panelLabels(static_cast<FrameKind>(k), s);
                for (size_t i = 0; i < t.labels.size(); ++i) {
                    const int n = panelNumber(t.labels[i].panel);
                    if (n < 0) std::abort();  // every table names its panels "PanelN"
                    if (static_cast<size_t>(n) >= t.byNumber.size()) t.byNumber.resize(static_cast<size_t>(n) + 1, -1);
                    // The first label of a panel wins, as a search from the front finds it.
                    if (t.byNumber[static_cast<size_t>(n)] < 0)
                        t.byNumber[static_cast<size_t>(n)] = static_cast<int>(i);
                }
            }
        return all;
    }();
    const Table& t = tables[static_cast<size_t>(kind)][secondSetting(kind, setting) ? 1 : 0];
    const int n = panelNumber(panel);
    if (n < 0 || static_cast<size_t>(n) >= t.byNumber.size() || t.byNumber[static_cast<size_t>(n)] < 0) return nullptr;
    return &t.labels[static_cast<size_t>(t.byNumber[static_cast<size_t>(n)])];
}

std::string caseCaption(FrameKind kind, int setting, int loadCase) { return caseCaptionText(kind, setting, loadCase); }

const char* caseCaptionText(FrameKind kind, int setting, int loadCase) {
    if (loadCase < 1 || loadCase > 6) return "";
    return kCaptions[static_cast<int>(kind)][secondSetting(kind, setting) ? 1 : 0][loadCase - 1];
}

}  // namespace honegumi::files
