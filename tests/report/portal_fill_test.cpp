// The portal frame's report lines, from sheets made by the portal calculation.
#include <gtest/gtest.h>

#include <string>

#include "calc_fixture.h"
#include "params.h"
#include "report_template.h"

using namespace honegumi;
using namespace honegumi::report;

namespace {

struct Line {
    const char* param;
    const char* text;
};

// h 4, l 10, Ig 20000, Ic 10000 (k 0.8) with every load case computed.
std::map<std::string, std::string> example(std::map<std::string, std::string> loads = {{"Edit5", "10"},
                                                                                       {"Edit6", "20"},
                                                                                       {"Edit7", "20"},
                                                                                       {"Edit8", "3"},
                                                                                       {"Edit9", "15"},
                                                                                       {"Edit10", "2.5"},
                                                                                       {"Edit11", "10"},
                                                                                       {"Edit29", "5"},
                                                                                       {"Edit12", "10"}}) {
    std::map<std::string, std::string> f = {{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}};
    f.insert(loads.begin(), loads.end());
    return f;
}

FrameSheet computed(int setting, std::map<std::string, std::string> fields = example(),
                    std::array<bool, 6> ticked = {true, true, true, true, true, true}) {
    honegumi::testing::CalcRun r = honegumi::testing::calc(FrameKind::Portal, std::move(fields), setting, ticked);
    EXPECT_FALSE(r.out.error) << *r.out.error;
    return r.sheet;
}

// Every line of Report1 for the pinned example.
// Where the expected lines come from: each is the report's fixed line text
// (formula, the formula with the inputs put in, result and unit) for the
// worked example's inputs. Where the formula tests (tests/calc/*_test.cpp)
// list a result, it is their hand-calculated value, checked there against a
// separate frame analysis; every line also carries its own arithmetic. When
// this comment was written the arithmetic of all 59 lines of both examples
// that have some was evaluated again with Python: each gives its result.
const Line kPinnedExample[] = {
    {"rm1", "門形ラーメン（ピン）"},
    {"rm2", "h=4m、l=10m、Ig=20000cm4、Ic=10000cm4、k=Ig/Ic×h/l=20000/10000×4/10=0.8"},
    {"rm3", "1. 等分布荷重 (w=10 kN/m)"},
    {"rm4", "Va=Vd=wl/2=10×10/2=50 kN"},
    {"rm5", "Ha=-Hd=wl^2/{4h(2k+3)}=10×10^2/{4×4×(2×0.8+3)}=13.587 kN"},
    {"rm6", "Mb=Mc=-Ha×h=-13.587×4=-54.348 kNm"},
    {"rm7", "Mmax=wl^2/8×(2k+1)/(2k+3)=10×10^2/8×(2×0.8+1)/(2×0.8+3)=70.652 kNm"},
    {"rm8", "2. 中央集中荷重 (P=20 kN)"},
    {"rm9", "Va=Vd=P/2=20/2=10 kN"},
    {"rm10", "Ha=-Hd=3Pl/{8h(2k+3)}=3×20×10/{8×4×(2×0.8+3)}=4.076 kN"},
    {"rm11", "Mb=Mc=-Ha×h=-4.076×4=-16.304 kNm"},
    {"rm12", "Mp=Pl/8×(4k+3)/(2k+3)=20×10/8×(4×0.8+3)/(2×0.8+3)=33.696 kNm"},
    {"rm13", "3. １点集中荷重 (P=20 kN、a=3 m、b=7 m)"},
    {"rm14", "Va=Pb/l=20×7/10=14 kN"},
    {"rm15", "Vd=Pa/l=20×3/10=6 kN"},
    {"rm16", "Ha=-Hd=3Pab/{2hl(2k+3)}=3×20×3×7/{2×4×10×(2×0.8+3)}=3.424 kN"},
    {"rm17", "Mb=Mc=-Ha×h=-3.424×4=-13.696 kNm"},
    {"rm18", "Mp=Pab/(2l)×(4k+3)/(2k+3)=20×3×7/(2×10)×(4×0.8+3)/(2×0.8+3)=28.304 kNm"},
    {"rm19", "4. ２点集中荷重 (P=15 kN、a=2.5 m)"},
    {"rm20", "Va=Vd=P=15 kN"},
    {"rm21", "Ha=-Hd=3Pa(l-a)/{hl(2k+3)}=3×15×2.5(10-2.5)/{4×10×(2×0.8+3)}=4.586 kN"},
    {"rm22", "Mb=Mc=-Ha×h=-4.586×4=-18.342 kNm"},
    {"rm23", "Mp=Pa/l×(2lk+3a)/(2k+3)=15×2.5/10×(2×10×0.8+3×2.5)/(2×0.8+3)=19.158 kNm"},
    {"rm24", "5. 水平等分布荷重 (w=10 kN/m、w'=5 kN/m)"},
    {"rm25", "Va=-Vd=-(w+w')h^2/(2l)=-(10+5)×4^2/(2×10)=-12 kN"},
    {"rm26", "Ha=-{(11k+18)w+(5k+6)w'}/{8(2k+3)}×h="},
    {"rm27", "-{(11×0.8+18)×10+(5×0.8+6)×5}/{8×(2×0.8+3)}×4=-34.565 kN"},
    {"rm28", "Hd=-{(5k+6)w+(11k+18)w'}/{8(2k+3)}×h="},
    {"rm29", "-{(5×0.8+6)×10+(11×0.8+18)×5}/{8×(2×0.8+3)}×4=-25.435 kN"},
    {"rm30", "Mb=-Ha×h-wh^2/2=-(-34.565)×4-10×4^2/2=58.261 kNm"},
    {"rm31", "Mc=Hd×h+w'h^2/2=-25.435×4+5×4^2/2=-61.739 kNm"},
    {"rm32", "6. 水平集中荷重 (P=10 kN)"},
    {"rm33", "Va=-Vd=-Ph/l=-10×4/10=-4 kN"},
    {"rm34", "Ha=Hd=-P/2=-10/2=-5 kN"},
    {"rm35", "Mb=-Mc=Ph/2=10×4/2=20 kNm"},
};

// Every line of Report2 for the fixed example, in parameter order.
const Line kFixedExample[] = {
    {"rm1", "門形ラーメン（固定）"},
    {"rm2", "h=4m、l=10m、Ig=20000cm4、Ic=10000cm4、k=Ig/Ic×h/l=20000/10000×4/10=0.8"},
    {"rm3", "1. 等分布荷重 (w=10 kN/m)"},
    {"rm4", "Va=Vd=wl/2=10×10/2=50 kN"},
    {"rm5", "Ha=-Hd=wl^2/{4h(2+k)}=10×10^2/{4×4×(2+0.8)}=22.321 kN"},
    {"rm6", "Ma=Md=wl^2/{12(2+k)}=10×10^2/{12×(2+0.8)}=29.762 kNm"},
    {"rm7", "Mb=Mc=-wl^2/{6(2+k)}=-10×10^2/{6×(2+0.8)}=-59.524 kNm"},
    {"rm8", "Mmax=wl^2/24×(2+3k)/(2+k)=10×10^2/24×(2+3×0.8)/(2+0.8)=65.476 kNm"},
    {"rm9", "2. 中央集中荷重 (P=20 kN)"},
    {"rm10", "Va=Vd=P/2=20/2=10 kN"},
    {"rm11", "Ha=-Hd=3Pl/{8h(2+k)}=3×20×10/{8×4×(2+0.8)}=6.696 kN"},
    {"rm12", "Ma=Md=Pl/{8(2+k)}=20×10/{8×(2+0.8)}=8.929 kNm"},
    {"rm13", "Mb=Mc=-Pl/{4(2+k)}=-20×10/{4×(2+0.8)}=-17.857 kNm"},
    {"rm14", "Mp=Pl(1+k)/{4(2+k)}=20×10×(1+0.8)/{4×(2+0.8)}=32.143 kNm"},
    {"rm15", "3. １点集中荷重 (P=20 kN、a=3 m、b=7 m)"},
    {"rm16", "Va=Pb(6kl^2+l^2+al-2a^2)/{l^3(1+6k)}="},
    {"rm17", "20×7×(6×0.8×10^2+10^2+3×10-2×3^2)/{10^3×(1+6×0.8)}=14.29 kN"},
    {"rm18", "Vd=Pa(6kl^2+3al-2a^2)/{l^3(1+6k)}="},
    {"rm19", "20×3×(6×0.8×10^2+3×3×10-2×3^2)/{10^3×(1+6×0.8)}=5.71 kN"},
    {"rm20", "Ha=-Hd=3Pab/{2hl(2+k)}=3×20×3×7/{2×4×10×(2+0.8)}=5.625 kN"},
    {"rm21", "Ma=Pab/(2l^2)×{l(5k-1)+2a(2+k)}/{(2+k)(1+6k)}="},
    {"rm22", "Mb=-Pab/(2l^2)×{l(4+13k)-2a(2+k)}/{(2+k)(1+6k)}="},
    {"rm23", "Mc=-Pab/(2l^2)×{11kl+2a(2+k)}/{(2+k)(1+6k)}="},
    {"rm24", "Md=Pab/(2l^2)×{l(3+7k)-2a(2+k)}/{(2+k)(1+6k)}="},
    {"rm25", "Mp=Mb+Va×a=-16.448+14.29×3=26.421 kNm"},
    {"rm26", "4. ２点集中荷重 (P=15 kN)"},
    {"rm27", "Va=Vd=15 kN"},
    {"rm28", "Ha=-Hd=2Pl/{3h(2+k)}=2×15×10/{3×4×(2+0.8)}=8.929 kN"},
    {"rm29", "Ma=Md=2Pl/{9(2+k)}=2×15×10/{9×(2+0.8)}=11.905 kNm"},
    {"rm30", "Mb=Mc=-4Pl/{9(2+k)}=-4×15×10/{9×(2+0.8)}=-23.81 kNm"},
    {"rm31", "Mp=Pl(2+3k)/{9(2+k)}=15×10×(2+3×0.8)/{9×(2+0.8)}=26.19 kNm"},
    {"rm32", "5. 水平等分布荷重 (w=10 kN/m)"},
    {"rm33", "Va=-Vd=-wh^2k/{l(1+6k)}=-10×4^2×0.8/{10(1+6×0.8)}=-2.207 kN"},
    {"rm34", "Ha=-wh/8×(13+6k)/(2+k)=-10×4/8×(13+6×0.8)/(2+0.8)=-31.786 kN"},
    {"rm35", "Hd=-wh/8×(3+2k)/(2+k)=-10×4/8×(3+2×0.8)/(2+0.8)=-8.214 kN"},
    {"rm36", "Ma=-wh^2/24×(30k^2+73k+15)/{(2+k)(1+6k)}="},
    {"rm37", "-10×4^2/24×(30×0.8^2+73×0.8+15)/{(2+0.8)(1+6×0.8)}=-38.013 kNm"},
    {"rm38", "Mb=wh^2/24×k(23+6k)/{(2+k)(1+6k)}="},
    {"rm39", "10×4^2/24×0.8(23+6×0.8)/{(2+0.8)(1+6×0.8)}=9.13 kNm"},
    {"rm40", "Mc=-wh^2/24×k(25+18k)/{(2+k)(1+6k)}="},
    {"rm41", "-10×4^2/24×0.8(25+18×0.8)/{(2+0.8)(1+6×0.8)}=-12.939 kNm"},
    {"rm42", "Md=wh^2/24×(18k^2+35k+9)/{(2+k)(1+6k)}="},
    {"rm43", "10×4^2/24×(18×0.8^2+35×0.8+9)/{(2+0.8)(1+6×0.8)}=19.918 kNm"},
    {"rm44", "ym=(13+6k)h/{8(2+k)}=(13+6×0.8)4/{8(2+0.8)}=3.179 m"},
    {"rm45", "My=Ma-Haym-wym^2/2=-38.013-(-31.786)×3.179-10×3.179^2/2=12.503 kNm"},
    {"rm46", "6. 水平集中荷重 (P=10 kN)"},
    {"rm47", "Va=-Vd=-3Phk/{l(1+6k)}=-3×10×4×0.8/{10×(1+6×0.8)}=-1.655 kN"},
    {"rm48", "Ha=Hd=-P/2=-10/2=-5 kN"},
    {"rm49", "Ma=-Ph/2×(1+3k)/(1+6k)=-10×4/2×(1+3×0.8)/(1+6×0.8)=-11.724 kNm"},
    {"rm50", "Mb=Ph/2×3k/(1+6k)=10×4/2×3×0.8/(1+6×0.8)=8.276 kNm"},
    {"rm51", "Mc=-Ph/2×3k/(1+6k)=-10×4/2×3×0.8/(1+6×0.8)=-8.276 kNm"},
    {"rm52", "Md=Ph/2×(1+3k)/(1+6k)=10×4/2×(1+3×0.8)/(1+6×0.8)=11.724 kNm"},
    {"rm53", "20×3×7/(2×10^2)×{10×(5×0.8-1)+2×3×(2+0.8)}/{(2+0.8)(1+6×0.8)}=6.052 kNm"},
    {"rm54", "-20×3×7/(2×10^2)×{10×(4+13×0.8)-2×3×(2+0.8)}/{(2+0.8)(1+6×0.8)}=-16.448 kNm"},
    {"rm55", "-20×3×7/(2×10^2)×{11×0.8×10+2×3×(2+0.8)}/{(2+0.8)(1+6×0.8)}=-13.552 kNm"},
    {"rm56", "20×3×7/(2×10^2)×{10×(3+7×0.8)-2×3×(2+0.8)}/{(2+0.8)(1+6×0.8)}=8.948 kNm"},
};

void expectLines(const ParameterStore& p, const Line* begin, const Line* end) {
    for (const Line* l = begin; l != end; ++l) EXPECT_EQ(p.get(l->param), l->text) << l->param;
}

}  // namespace

TEST(PortalReport, PinnedExampleSetsEveryLineOfReport1) {
    ParameterStore p;
    EXPECT_EQ(fillPortal(p, computed(0), 0), "Report1");
    expectLines(p, std::begin(kPinnedExample), std::end(kPinnedExample));
    // Report1 prints rm1 to rm35 and nothing else is set.
    EXPECT_EQ(std::size(kPinnedExample), 35u);
    for (int i = 36; i <= 56; ++i) EXPECT_EQ(p.get("rm" + std::to_string(i)), "") << i;
}

TEST(PortalReport, FixedExampleSetsEveryLineOfReport2) {
    ParameterStore p;
    EXPECT_EQ(fillPortal(p, computed(1), 1), "Report2");
    EXPECT_EQ(std::size(kFixedExample), 56u);
    expectLines(p, std::begin(kFixedExample), std::end(kFixedExample));
}

TEST(PortalReport, WorkedLines) {
    struct Case {
        const char* name;
        int setting;
        int loadCase;
        std::map<std::string, std::string> loads;
        const char* param;
        const char* text;
    } cases[] = {
        {"geometry",
         0,
         1,
         {{"Edit5", "10"}},
         "rm2",
         "h=4m、l=10m、Ig=20000cm4、Ic=10000cm4、k=Ig/Ic×h/l=20000/10000×4/10=0.8"},
        {"pinned uniform load",
         0,
         1,
         {{"Edit5", "10"}},
         "rm5",
         "Ha=-Hd=wl^2/{4h(2k+3)}=10×10^2/{4×4×(2×0.8+3)}=13.587 kN"},
        // The line prints Ha rounded; Mb was worked out from the unrounded Ha.
        {"rounded operand, unrounded result",
         0,
         4,
         {{"Edit9", "15"}, {"Edit10", "2.5"}},
         "rm22",
         "Mb=Mc=-Ha×h=-4.586×4=-18.342 kNm"},
        // An empty load is 0; -0 results print as 0.
        {"empty load", 0, 1, {}, "rm6", "Mb=Mc=-Ha×h=-0×4=0 kNm"},
        {"empty load, fixed", 1, 1, {}, "rm7", "Mb=Mc=-wl^2/{6(2+k)}=-0×10^2/{6×(2+0.8)}=0 kNm"},
        // Lines that print the sign of the reaction they show.
        {"fixed horizontal uniform load",
         1,
         5,
         {{"Edit11", "10"}},
         "rm33",
         "Va=-Vd=-wh^2k/{l(1+6k)}=-10×4^2×0.8/{10(1+6×0.8)}=-2.207 kN"},
        {"fixed horizontal point load",
         1,
         6,
         {{"Edit12", "10"}},
         "rm47",
         "Va=-Vd=-3Phk/{l(1+6k)}=-3×10×4×0.8/{10×(1+6×0.8)}=-1.655 kN"},
        {"fixed two loads print P as stored", 1, 4, {{"Edit9", "1.23456"}}, "rm27", "Va=Vd=1.23456 kN"},
        {"pinned two loads print the load as entered",
         0,
         4,
         {{"Edit9", "1.23456"}, {"Edit10", "2"}},
         "rm20",
         "Va=Vd=P=1.23456 kN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<bool, 6> ticked{};
        ticked[static_cast<size_t>(c.loadCase - 1)] = true;
        ParameterStore p;
        fillPortal(p, computed(c.setting, example(c.loads), ticked), c.setting);
        EXPECT_EQ(p.get(c.param), c.text);
    }
}

TEST(PortalReport, CasesNotComputedPrintTheirZeros) {
    ParameterStore p;
    fillPortal(p, computed(0, example({{"Edit5", "10"}}), {true, false, false, false, false, false}), 0);
    EXPECT_EQ(p.get("rm4"), "Va=Vd=wl/2=10×10/2=50 kN");
    EXPECT_EQ(p.get("rm8"), "2. 中央集中荷重 (P=0 kN)");
    EXPECT_EQ(p.get("rm13"), "3. １点集中荷重 (P=0 kN、a=0 m、b=0 m)");
    EXPECT_EQ(p.get("rm35"), "Mb=-Mc=Ph/2=0×4/2=0 kNm");

    // Before any calculation the sheet holds zeros only.
    ParameterStore fresh;
    fillPortal(fresh, FrameSheet{}, 1);
    EXPECT_EQ(fresh.get("rm2"), "h=0m、l=0m、Ig=0cm4、Ic=0cm4、k=Ig/Ic×h/l=0/0×0/0=0");
    EXPECT_EQ(fresh.get("rm44"), "ym=(13+6k)h/{8(2+k)}=(13+6×0)0/{8(2+0)}=0 m");
}

TEST(PortalReport, ReportFollowsTheBaseCondition) {
    ParameterStore p;
    const FrameSheet s;
    EXPECT_EQ(fillPortal(p, s, 0), "Report1");
    EXPECT_EQ(fillPortal(p, s, 1), "Report2");
    EXPECT_EQ(fillPortal(p, s, -1), "Report2");  // no item selected
    EXPECT_EQ(fillReport(FrameKind::Portal, p, s, 0), "Report1");
}

// A pinned report after a fixed one overwrites rm1 to rm35 and leaves the
// fixed report's rm36 to rm56, which Report1 does not print.
TEST(PortalReport, PinnedAfterFixedKeepsTheFixedOnlyLines) {
    ParameterStore p;
    fillPortal(p, computed(1), 1);
    fillPortal(p, FrameSheet{}, 0);
    EXPECT_EQ(p.get("rm1"), "門形ラーメン（ピン）");
    for (const Line& l : kPinnedExample) EXPECT_NE(p.get(l.param), "") << l.param;
    EXPECT_EQ(p.get("rm4"), "Va=Vd=wl/2=0×0/2=0 kN");
    EXPECT_EQ(p.get("rm35"), "Mb=-Mc=Ph/2=0×0/2=0 kNm");
    for (const Line& l : kFixedExample) {
        const int n = std::stoi(std::string(l.param).substr(2));
        if (n >= 36) {
            EXPECT_EQ(p.get(l.param), l.text) << l.param;
        }
    }

    // And a fixed report after a pinned one overwrites every line it prints.
    fillPortal(p, computed(1), 1);
    expectLines(p, std::begin(kFixedExample), std::end(kFixedExample));
}

// Every parameter the selected report prints is set, whatever ran before.
TEST(PortalReport, FillsEveryItemOfItsReport) {
    for (int setting : {0, 1}) {
        ParameterStore p;
        const ReportDef* r = findReport(fillPortal(p, FrameSheet{}, setting));
        ASSERT_NE(r, nullptr);
        for (const TemplatePage& page : r->pages)
            for (const TextItem& item : page.items) EXPECT_NE(p.get(item.param), "") << r->name << " " << item.param;
    }
}
