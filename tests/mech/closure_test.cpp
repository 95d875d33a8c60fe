#include <gtest/gtest.h>

#include <cmath>

#include "forces.h"
#include "leanto_slots.h"
#include "mech_fixture.h"
#include "portal_slots.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xfabs;
using honegumi::xisfinite;
using namespace honegumi;
using namespace honegumi::mech;
using namespace honegumi::testing;
namespace le = honegumi::leanto_slots;
namespace po = honegumi::portal_slots;

namespace {

struct Tab {
    UnroundedRun run;
    FrameModel model;
};

Tab tabOf(const TabInput& t, Rounding mode = Rounding::DerivedOnly) {
    Tab r;
    r.run = calculateUnrounded(t.kind, inputOf(t), mode);
    r.model = buildFrameModel(t.kind, t.setting, r.run.sheet, r.run.computed);
    return r;
}

}  // namespace

// With the derived values rounded as the tab rounds them, statics meets the
// formulas' node moments and far reactions to the last bits, except on the
// irregular portal, whose formulas take the rounded height ratio n where
// statics has the true geometry.
TEST(Closure, EveryTabAndCase) {
    for (const TabInput& t : everyTab()) {
        SCOPED_TRACE(t.name);
        const Tab tab = tabOf(t);
        ASSERT_EQ(tab.model.cases.size(), 6u);
        for (const LoadCase& lc : tab.model.cases) {
            SCOPED_TRACE(lc.number);
            const Statics st(tab.model, lc);
            if (t.kind == FrameKind::IrregularPortal) {
                EXPECT_LT(st.closure(), HQ_X(1e-3));
            } else {
                EXPECT_LT(st.closure(), HQ_X(1e-13));
            }
        }
    }
}

// The diagram's moment at every node, rounded as the panels round, is the
// panel's text.
TEST(Closure, NodeMomentsAreThePanelValues) {
    for (const TabInput& t : everyTab()) {
        if (t.kind == FrameKind::IrregularPortal) continue;
        SCOPED_TRACE(t.name);
        const Tab tab = tabOf(t);
        FrameSheet rounded;
        calculate(t.kind, rounded, inputOf(t));
        const Tab shown = [&] {
            Tab s;
            s.run.sheet = rounded;
            s.model = buildFrameModel(t.kind, t.setting, rounded, tab.run.computed);
            return s;
        }();
        for (size_t c = 0; c < tab.model.cases.size(); ++c) {
            const LoadCase& lc = tab.model.cases[c];
            const Statics st(tab.model, lc);
            for (size_t i = 0; i < lc.nodeMoments.size(); ++i) {
                const NodeMoment& nm = lc.nodeMoments[i];
                const ext m =
                    nm.node >= 0 ? st.nodeMoment(nm.node) : st.at(tab.model.marks[0].member, tab.model.marks[0].t).m;
                EXPECT_EQ(formatNumber(roundResult(static_cast<double>(m))),
                          formatNumber(static_cast<double>(shown.model.cases[c].nodeMoments[i].value)))
                    << "case " << lc.number << " " << nm.symbol;
            }
        }
    }
}

// The irregular portal's node moments differ from its panels by no more
// than its residual (plus the panels' rounding).
TEST(Closure, IrregularPortalDiffersByItsResidual) {
    for (const TabInput& t : everyTab()) {
        if (t.kind != FrameKind::IrregularPortal) continue;
        SCOPED_TRACE(t.name);
        const Tab tab = tabOf(t);
        ext worst = 0;
        for (const LoadCase& lc : tab.model.cases) {
            const Statics st(tab.model, lc);
            const ext big = st.momentScale();
            for (const NodeMoment& nm : lc.nodeMoments) {
                const ext d = xfabs(st.nodeMoment(nm.node) - nm.value);
                EXPECT_LE(d, st.closure() * big * (1 + HQ_X(1e-9)) + HQ_X(1e-12));
            }
            worst = std::max(worst, st.closure());
        }
        // n = 1.5 is exact for the worked example; the uneven frame's n is not.
        if (std::string(t.name) == "irregular uneven") {
            EXPECT_GT(worst, HQ_X(1e-5));
        }
        EXPECT_LT(worst, kInconsistentClosure);
    }
}

// A formula value with a typo breaks the closure: the fixed portal's Va of
// the horizontal load on the left column with the sign of the overturning.
TEST(Closure, ATypoIsFlagged) {
    const TabInput t = everyTab()[2];  // portal fixed
    ASSERT_EQ(t.setting, 1);
    Tab tab = tabOf(t);
    LoadCase& lc = tab.model.cases[4];
    ASSERT_EQ(lc.number, 5);
    EXPECT_LT(Statics(tab.model, lc).closure(), HQ_X(1e-13));
    lc.first.v = -lc.first.v;
    lc.last.v = -lc.last.v;
    const CaseDiagram d = diagramOf(tab.model, lc);
    EXPECT_GT(d.closure, kInconsistentClosure);
    EXPECT_FALSE(d.consistent);
    // A node moment with a wrong coefficient: Mb of the uniform load as
    // l²w/(8 (2 + k)) instead of l²w/(6 (2 + k)).
    Tab again = tabOf(t);
    LoadCase& u = again.model.cases[0];
    u.nodeMoments[0].value *= ext(6.0) / 8;
    EXPECT_FALSE(diagramOf(again.model, u).consistent);
}

// The exact extremes: never beaten by a dense sampling, and equal to the
// formulas' own maxima where the tab gives them.
TEST(Extremes, NotBeatenBySampling) {
    for (const TabInput& t : everyTab()) {
        SCOPED_TRACE(t.name);
        const Tab tab = tabOf(t);
        for (const LoadCase& lc : tab.model.cases) {
            const Statics st(tab.model, lc);
            const ext big = st.momentScale();
            for (size_t m = 0; m < tab.model.members.size(); ++m) {
                const auto ex = st.extremes(static_cast<int>(m));
                ASSERT_FALSE(ex.empty());
                ext hi = ex[0].m, lo = ex.back().m;
                for (int k = 0; k <= 4000; ++k) {
                    const ext mm = st.at(static_cast<int>(m), k / ext(4000.0)).m;
                    EXPECT_LE(mm, hi + HQ_X(1e-13) * big) << lc.number << " member " << m;
                    EXPECT_GE(mm, lo - HQ_X(1e-13) * big) << lc.number << " member " << m;
                }
            }
        }
    }
}

TEST(Extremes, TheFormulasMaxima) {
    struct Want {
        const char* tab;
        int loadCase, member;
        int slot;          // the formula's maximum
        int positionSlot;  // its position, -1 when none
        bool fromEnd;      // the position counts from the member's far end
    } wants[] = {
        {"portal pin", 1, 1, po::MMAX1, -1, false},
        {"portal fixed", 1, 1, po::MMAX1, -1, false},
        {"portal fixed", 5, 0, po::fixedBases::MY5, po::YM5, false},
        {"lean-to mono-pitch", 1, 1, le::MMAX1, le::XM1, true},
        {"lean-to flat", 1, 1, le::MMAX1, le::XM1, true},
        {"lean-to mono-pitch", 5, 0, le::MMAX5, le::YM5, false},
        {"lean-to flat", 5, 0, le::MMAX5, le::YM5, false},
    };
    const auto tabs = everyTab();
    for (const Want& w : wants) {
        SCOPED_TRACE(w.tab);
        const TabInput* t = nullptr;
        for (const auto& c : tabs)
            if (std::string(c.name) == w.tab) t = &c;
        ASSERT_TRUE(t);
        const Tab tab = tabOf(*t);
        const LoadCase& lc = tab.model.cases[static_cast<size_t>(w.loadCase - 1)];
        const Statics st(tab.model, lc);
        const auto ex = st.extremes(w.member);
        const ext want = tab.run.sheet[w.slot];
        // The formula's maximum is the member's largest or smallest moment.
        const Extreme& e = xfabs(ex[0].m - want) < xfabs(ex.back().m - want) ? ex[0] : ex.back();
        EXPECT_NEAR(static_cast<double>(e.m), static_cast<double>(want), static_cast<double>(1e-12 * xfabs(want)))
            << w.loadCase;
        if (w.positionSlot >= 0) {
            const Member& m = tab.model.members[static_cast<size_t>(w.member)];
            const Node& a = tab.model.nodes[static_cast<size_t>(m.from)];
            const Node& b = tab.model.nodes[static_cast<size_t>(m.to)];
            // xm along the horizontal from C, ym up the column from A
            const ext run = a.x != b.x ? xfabs(b.x - a.x) : xfabs(b.y - a.y);
            const ext pos = (w.fromEnd ? 1 - e.t : e.t) * run;
            EXPECT_NEAR(static_cast<double>(pos), tab.run.sheet[w.positionSlot], 1e-9) << w.loadCase;
        }
    }
}

TEST(Diagrams, SamplesAndCases) {
    const auto tabs = everyTab();
    const TabInput& arch = tabs[8];
    ASSERT_EQ(arch.kind, FrameKind::Arch);
    // Case 3 is refused (a beyond mid-span): the diagrams of 1 and 2 only.
    TabInput bad = arch;
    bad.fields["Edit23"] = "7";
    const TabDiagrams d = tabDiagrams(bad.kind, inputOf(bad));
    ASSERT_TRUE(d.error);
    ASSERT_EQ(d.cases.size(), 2u);
    EXPECT_EQ(d.cases[0].number, 1);
    EXPECT_EQ(d.cases[1].number, 2);
    ASSERT_EQ(d.cases[0].members.size(), 3u);
    EXPECT_EQ(d.cases[0].members[0].samples.size(), 21u);
    EXPECT_EQ(d.cases[0].members[1].samples.size(), 41u);
    // The arch samples are equally spaced in x, ends included: 40 steps of
    // 0.25 m over l 10, the crown at h + f = 4 + 2 (the worked example).
    const auto& s = d.cases[0].members[1].samples;
    EXPECT_EQ(s.front().at.x, 0);
    EXPECT_EQ(s.back().at.x, 10);
    EXPECT_NEAR(static_cast<double>(s[20].at.y), 6.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(s[1].at.x), 0.25, 1e-15);
}

// Inputs at the edge of what the tabs accept: loads of zero, a load beyond
// the member (a > l), a column of zero height, an arch without rise. The
// diagrams hold finite numbers only, and zero loads give zero diagrams.
TEST(Diagrams, EdgeInputsStayFinite) {
    auto tab = [](FrameKind k, int setting, std::map<std::string, std::string> f) {
        CalcInput in;
        in.fields = std::move(f);
        in.setting = setting;
        in.ticked = {true, true, true, true, true, true};
        return tabDiagrams(k, in);
    };
    const std::vector<TabDiagrams> runs = {
        tab(FrameKind::Portal, 0, {{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}}),
        tab(FrameKind::Portal, 0,
            {{"Edit1", "4"},
             {"Edit2", "10"},
             {"Edit3", "20000"},
             {"Edit4", "10000"},
             {"Edit7", "20"},
             {"Edit8", "13"}}),
        tab(FrameKind::Portal, 1,
            {{"Edit1", "0"},
             {"Edit2", "10"},
             {"Edit3", "20000"},
             {"Edit4", "10000"},
             {"Edit11", "10"},
             {"Edit12", "10"}}),
        tab(FrameKind::Arch, 0,
            {{"Edit41", "4"},
             {"Edit42", "10"},
             {"Edit43", "20000"},
             {"Edit44", "10000"},
             {"Edit45", "0"},
             {"Edit20", "10"},
             {"Edit21", "5"}}),
        tab(FrameKind::LeanTo, 1,
            {{"Edit47", "4"}, {"Edit48", "6"}, {"Edit49", "2"}, {"Edit50", "1"}, {"Edit66", "10"}, {"Edit67", "6"}}),
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        SCOPED_TRACE(r);
        const TabDiagrams& d = runs[r];
        for (const CaseDiagram& c : d.cases) {
            EXPECT_TRUE(xisfinite(static_cast<double>(c.closure)));
            for (const MemberDiagram& m : c.members) {
                for (const Sample& s : m.samples)
                    for (ext v : {s.at.x, s.at.y, s.f.m, s.f.q, s.f.n})
                        EXPECT_TRUE(xisfinite(static_cast<double>(v))) << c.number;
                for (const Extreme& e : m.extremes) EXPECT_TRUE(xisfinite(static_cast<double>(e.m)));
            }
        }
    }
    // No loads at all: every case computed, every value zero, consistent.
    ASSERT_EQ(runs[0].cases.size(), 6u);
    for (const CaseDiagram& c : runs[0].cases) {
        EXPECT_TRUE(c.consistent);
        EXPECT_EQ(c.largestMoment, 0);
    }
    // A load beyond the girder (a > l, which the tab computes as it stands):
    // the formulas no longer describe the frame, and the check says so.
    EXPECT_FALSE(runs[1].cases[2].consistent) << static_cast<double>(runs[1].cases[2].closure);
}
