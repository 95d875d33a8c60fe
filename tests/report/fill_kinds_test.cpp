// The report lines of the gable, arch, irregular portal and lean-to frames:
// every line of each report for a computed sheet, the conditional lines, the
// report chosen by kind and setting, and what a run leaves in the store.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine.h"
#include "gable_slots.h"
#include "irregular_slots.h"
#include "params.h"

namespace honegumi::report {
namespace {

namespace ga = gable_slots;
namespace ir = irregular_slots;

struct Line {
    const char* name;
    const char* text;
};

using Fields = std::map<std::string, std::string>;

// Runs the calculate command with every load case ticked (or those given).
FrameSheet computed(FrameKind kind, const Fields& fields, int setting,
                    std::array<bool, 6> ticked = {true, true, true, true, true, true}) {
    FrameSheet sheet;
    CalcInput in;
    in.fields = fields;
    in.setting = setting;
    in.ticked = ticked;
    const CalcOutput out = calculate(kind, sheet, in);
    EXPECT_TRUE(out.ran);
    EXPECT_FALSE(out.error.has_value()) << *out.error;
    return sheet;
}

void expectLines(const ParameterStore& p, const std::vector<Line>& lines) {
    for (const Line& l : lines) EXPECT_EQ(p.get(l.name), l.text) << l.name;
}

std::string family(FrameKind kind) {
    switch (kind) {
    case FrameKind::Gable:
        return "ry";
    case FrameKind::Arch:
        return "ra";
    case FrameKind::IrregularPortal:
        return "ri";
    case FrameKind::LeanTo:
        return "rg";
    default:
        return "rm";
    }
}

// Inputs of the examples. Gable: h 4, l 12, Ig 30000, Ic 20000, f 1.5.
const Fields kGablePin = {{"Edit33", "4"},   {"Edit34", "12"},  {"Edit35", "30000"}, {"Edit36", "20000"},
                          {"Edit37", "1.5"}, {"Edit13", "2"},   {"Edit30", "2.5"},   {"Edit14", "10"},
                          {"Edit15", "10"},  {"Edit16", "3.5"}, {"Edit17", "10"},    {"Edit18", "3"},
                          {"Edit31", "1"},   {"Edit19", "10"}};
const Fields kGableFixed = {{"Edit33", "4"},   {"Edit34", "12"}, {"Edit35", "30000"}, {"Edit36", "20000"},
                            {"Edit37", "1.5"}, {"Edit13", "2"},  {"Edit14", "10"},    {"Edit15", "10"},
                            {"Edit16", "3.5"}, {"Edit17", "2"},  {"Edit18", "3"},     {"Edit19", "10"}};
// Arch: h 4, l 10, Ig 20000, Ic 10000, f 2, x 2.5.
const Fields kArch = {{"Edit41", "4"},   {"Edit42", "10"}, {"Edit43", "20000"}, {"Edit44", "10000"}, {"Edit45", "2"},
                      {"Edit32", "2.5"}, {"Edit20", "10"}, {"Edit21", "20"},    {"Edit22", "20"},    {"Edit23", "4"},
                      {"Edit24", "20"},  {"Edit25", "10"}, {"Edit26", "5"},     {"Edit27", "10"}};
// Irregular portal: h 4, l 10, Ig 20000, Ic 10000, f 2.
const Fields kIrregular = {{"Edit28", "4"},  {"Edit38", "10"}, {"Edit39", "20000"}, {"Edit40", "10000"},
                           {"Edit46", "2"},  {"Edit52", "10"}, {"Edit53", "20"},    {"Edit54", "4"},
                           {"Edit55", "10"}, {"Edit56", "10"}, {"Edit57", "10"},    {"Edit58", "10"}};
// Lean-to: h 4, l 6, Ig 2, Ic 1; mono-pitch f 1.5, flat x 2.5 and a 1 in box 6.
const Fields kMonoPitch = {{"Edit47", "4"},   {"Edit48", "6"},  {"Edit49", "2"},  {"Edit50", "1"},
                           {"Edit51", "1.5"}, {"Edit59", "10"}, {"Edit61", "10"}, {"Edit62", "10"},
                           {"Edit63", "2"},   {"Edit64", "10"}, {"Edit65", "10"}, {"Edit66", "10"}};
const Fields kFlat = {{"Edit47", "4"},  {"Edit48", "6"},  {"Edit49", "2"},  {"Edit50", "1"}, {"Edit60", "2.5"},
                      {"Edit59", "10"}, {"Edit61", "10"}, {"Edit62", "10"}, {"Edit63", "2"}, {"Edit64", "10"},
                      {"Edit65", "10"}, {"Edit66", "10"}, {"Edit67", "1"}};

TEST(FillKinds, ReportFollowsKindAndSetting) {
    struct Case {
        FrameKind kind;
        int setting;
        const char* report;
    } cases[] = {
        {FrameKind::Gable, 0, "Report3"},
        {FrameKind::Gable, 1, "Report4"},
        {FrameKind::Gable, -1, "Report4"},
        {FrameKind::Arch, 0, "Report5"},
        {FrameKind::Arch, 1, "Report5"},
        {FrameKind::IrregularPortal, 0, "Report6"},
        {FrameKind::IrregularPortal, 1, "Report6"},
        {FrameKind::LeanTo, 0, "Report7"},
        {FrameKind::LeanTo, 1, "Report8"},
        {FrameKind::LeanTo, -1, "Report8"},
    };
    for (const Case& c : cases) {
        ParameterStore p;
        EXPECT_EQ(fillReport(c.kind, p, FrameSheet{}, c.setting), c.report)
            << static_cast<int>(c.kind) << " " << c.setting;
    }
}

// Every parameter that a report prints, for one computed example per report
// (the worked examples of each kind, so the lines include their readings,
// such as Ha 6.702 and Me 26.455 of the arch's two-point load); the run sets
// nothing else of its family.
// Where the expected lines come from: each is the report's fixed line text
// (formula, the formula with the inputs put in, result and unit) for the
// worked example's inputs. Where the formula tests (tests/calc/*_test.cpp)
// list a result, it is their hand-calculated value, checked there against a
// separate frame analysis; every line also carries its own arithmetic. When
// this comment was written the arithmetic of all 208 lines below that have
// some was evaluated again with Python: each gives its result, two (ry30 and
// ry43 of the gable) within 0.005, as they multiply shown values rounded to
// three decimals where the result comes from the unrounded ones.
struct FullReport {
    const char* report;
    FrameKind kind;
    int setting;
    const Fields* fields;
    std::vector<Line> lines;
};

const std::vector<FullReport>& fullReports() {
    static const std::vector<FullReport> reports = {
        {"Report3",
         FrameKind::Gable,
         0,
         &kGablePin,
         {
             {"ry1", "山形ラーメン（ピン）"},
             {"ry2", "h=4m、f=1.5m、l=12m、Ig=30000cm4、Ic=20000cm4"},
             {"ry3", "s=√{f^2+(l/2)^2}=√{1.5^2+(12/2)^2}=6.185 m"},
             {"ry4", "k=Ig/Ic×h/s=30000/20000×4/6.185=0.97"},
             {"ry5", "α=h^2(k+3)+f(3h+f)=4^2×(0.97+3)+1.5×(3×4+1.5)=83.77"},
             {"ry6", "1. 等分布荷重 (w=2 kN/m、x=2.5 m)"},
             {"ry7", "Va=Vd=wl/2=2×12/2=12 kN"},
             {"ry8", "Ha=-Hd=wl^2/32×(8h+5f)/α=2×12^2/32×(8×4+5×1.5)/83.77=4.244 kN"},
             {"ry9", "Mb=Mc=-Ha×h=-4.244×4=-16.975 kNm"},
             {"ry10", "Me=wl^2/8-Ha(h+f)=2×12^2/8-4.244×(4+1.5)=12.659 kNm"},
             {"ry11", "Mx=Vax-Ha(h+2fx/l)-wx^2/2=12×2.5-4.244×(4+2×1.5×2.5/12)-2×2.5^2/2=4.123ｋNm"},
             {"ry12", "2. 中央集中荷重 (P=10 kN)"},
             {"ry13", "Va=Vd=P/2=10/2=5 kN"},
             {"ry14", "Ha=-Hd=Pl/8×(3h+2f)/α=10×12/8×(3×4+2×1.5)/83.77=2.686 kN"},
             {"ry15", "Mb=Mc=-Ha×h=-2.686×4=-10.744 kNm"},
             {"ry16", "Me=Pl/4-Pl(3h+2f)(h+f)/(8α)=10×12/4-10×12×(3×4+2×1.5)(4+1.5)/(8×83.77)=15.227 kNm"},
             {"ry17", "3. １点集中荷重 (P=10 kN、a=3.5 m、b=8.5 m)"},
             {"ry18", "Va=Pb/l=10×8.5/12=7.083 kN"},
             {"ry19", "Vd=Pa/l=10×3.5/12=2.917 kN"},
             {"ry20", "Ha=-Hd=Pa/(4l^2)×{6hbl+f(3l^2-4a^2)}/α="},
             {"ry21", "10×3.5/(4×12^2)×{6×4×8.5×12+1.5×(3×12^2-4×3.5^2)}/83.77=2.192 kN"},
             {"ry22", "Mb=Mc=-Ha×h=-2.192×4=-8.77 kNm"},
             {"ry23", "Me=Pa/2-Ha(h+f)=10×3.5/2-2.192×(4+1.5)=5.442 kNm"},
             {"ry24", "Mp=Va×a-Ha(h+2fa/l)=7.083×3.5-2.192×(4+2×1.5×3.5/12)=14.104 kNm"},
             {"ry25", "4. ５点集中荷重 (P=10 kN)"},
             {"ry26", "Va=2P=2×10=20 kN"},
             {"ry27", "Ha=-Hd=Pl/32×(30h+19f)/α=10×12/32×(30×4+19×1.5)/83.77=6.648 kN"},
             {"ry28", "Mb=Mc=-Ha×h=-6.648×4=-26.591 kNm"},
             {"ry29", "Me=Pl/2-Ha(h+f)=10×12/2-6.648×(4+1.5)=23.438 kNm"},
             {"ry30", "Mp=3Pl/8-Ha(h+f/2)=3×10×12/8-6.648×(4+1.5/2)=13.424 kNm"},
             {"ry31", "5. 水平等分布荷重 (w=3 kN/m、w'=1 kN/m)"},
             {"ry32", "Va=-Vd=-h^2/(2l)×(w+w')=-4^2/(2×12)×(3+1)=-2.667 kN"},
             {"ry33", "Ha=-wh+{5hk+6(2h+f)}/(16α)×ｈ^2(w-w')="},
             {"ry34", "-3×4+{5×4×0.97+6×(2×4+1.5)}/(16×83.77)×4^2(3-1)=-10.176 kN"},
             {"ry35", "Hd=-w'h-{5hk+6(2h+f)}/(16α)×ｈ^2(w-w')="},
             {"ry36", "-1×4-{5×4×0.97+6×(2×4+1.5)}/(16×83.77)×4^2(3-1)=-5.824 kN"},
             {"ry37", "6. 水平集中荷重 (P=10 kN)"},
             {"ry38", "Va=-Vd=-Ph/l=-10×4/12=-3.333 kN"},
             {"ry39", "Ha=-P-Hd=-10-(-4.329)=-5.671 kN"},
             {"ry40", "Hd=-Ph/4×{2hk+3(2h+f)}/α=-10×4/4×{2×4×0.97+3×(2×4+1.5)}/83.77=-4.329 kN"},
             {"ry41", "Mb=-Hah=-(-5.671)×4=22.686 kNm"},
             {"ry42", "Mc=Hdh=-4.329×4=-17.314 kNm"},
             {"ry43", "Me=Ph/2+Hd(h+f)=10×4/2+(-4.329)×(4+1.5)=-3.807 kNm"},
         }},
        {"Report4",
         FrameKind::Gable,
         1,
         &kGableFixed,
         {
             {"ry1", "山形ラーメン（固定）"},
             {"ry2", "h=4m、f=1.5m、l=12m、Ig=30000cm4、Ic=20000cm4"},
             {"ry3", "s=√{f^2+(l/2)^2}=√{1.5^2+(12/2)^2}=6.185 m"},
             {"ry4", "k=Ig/Ic×h/s=30000/20000×4/6.185=0.97"},
             {"ry5", "N=(kh+f)^2+4k(h^2+hf+f^2)=(0.97×4+1.5)^2+4×0.97×(4^2+4×1.5+1.5^2)=123.034"},
             {"ry6", "1. 等分布荷重 (w=2 kN/m)"},
             {"ry7", "Va=Vd=wl/2=2×12/2=12 kN"},
             {"ry8", "Ha=-Hd=wl^2/8×{k(4h+5f)+f}/N=2×12^2/8×{0.97×(4×4+5×1.5)+1.5}/123.034=7.109 kN"},
             {"ry9",
              "Ma=Md=wl^2/48×{kh(8h+15f)+f(6h-f)}/N=2×12^2/48×{0.97×4×(8×4+15×1.5)+1.5×(6×4-1.5)}/123.034=11.958 kNm"},
             {"ry10", "Mb=Mc=-wl^2/48×{kh(16h+15f)+f^2}/N=-2×12^2/48×{0.97×4×(16×4+15×1.5)+1.5^2}/123.034=-16.477 kNm"},
             {"ry11", "Me=-Ha(h+f)+Ma+wl^2/8=-7.109×(4+1.5)+11.958+2×12^2/8=8.86 kNm"},
             {"ry12", "2. 中央集中荷重 (P=10 kN)"},
             {"ry13", "Va=Vd=P/2=10/2=5 kN"},
             {"ry14", "Ha=-Hd=Pl/4×{k(3h+4f)+f}/N=10×12/4×{0.97×(3×4+4×1.5)+1.5}/123.034=4.623 kN"},
             {"ry15", "Ma=Md=Pl/4×{h^2×k+hf(2k+1)}/N=10×12/4×{4^2×0.97+4×1.5(2×0.97+1)}/123.034=8.086 kNm"},
             {"ry16", "Mb=Mc=-Ha×h+Ma=-4.623×4+8.086=-10.407 kNm"},
             {"ry17", "Me=Pl/4-Ha(h+f)+Ma=10×12/4-4.623×(4+1.5)+8.086=12.658 kNm"},
             {"ry18", "3. １点集中荷重 (P=10 kN、a=3.5 m、b=8.5 m)"},
             {"ry19", "Va=P-Vd=10-2.697=7.303 kN"},
             {"ry20", "Vd=Pa/l^3×{3kl^2+a(l+2b)}/(3k+1)=10×3.5/12^3×{3×0.97×12^2+3.5×(12+2×8.5)}/(3×0.97+1)=2.697 kN"},
             {"ry21", "Ha=-Hd=Pa/l^2×{3kl^2(h+f)-4a^2f(k+1)-3al(kh-f)}/N="},
             {"ry22", "10×3.5/12^2×{3×0.97×12^2(4+1.5)-4×3.5^2×1.5×(0.97+1)-3×3.5×12×(0.97×4-1.5)}/123.034=3.675 kN"},
             {"ry23", "Ma=Pa/(2l^2)×[{2lh^2×bk+3hlf(2a+lk)-f^2×l(l-4a)}/N+{-4a^2×fh(k+2)-4a^2×f^2}/N-b(b-a)/(3k+1)]="},
             {"ry24", "10×3.5/(2×12^2)×[{2×12×4^2×8.5×0.97+3×4×12×1.5(2×3.5+12×0.97)-1.5^2×12×(12-4×3.5)}/123.034"},
             {"ry66", "+{-4×3.5^2×1.5×4×(0.97+2)-4×3.5^2×1.5^2}/123.034-8.5×(8.5-3.5)/(3×0.97+1)]=4.865 kNm"},
             {"ry25", "Mb=-Hah+Ma=-3.675×4+4.865=-9.833 kNm"},
             {"ry26", "Mc=-Hah+Md=-3.675×4+7.507=-7.191 kNm"},
             {"ry67", "Md=Pa/(2l^2)×[{2lh^2×bk+3hlf(2a+lk)-f^2×l(l-4a)}/N+{-4a^2×fh(k+2)-4a^2×f^2}/N+b(b-a)/(3k+1)]="},
             {"ry27", "10×3.5/(2×12^2)×[{2×12×4^2×8.5×0.97+3×4×12×1.5(2×3.5+12×0.97)-1.5^2×12×(12-4×3.5)}/123.034"},
             {"ry28", "+{-4×3.5^2×1.5×4×(0.97+2)-4×3.5^2×1.5^2}/123.034+8.5×(8.5-3.5)/(3×0.97+1)]=7.507 kNm"},
             {"ry29", "Me=-Ha(h+f)+Md+Vdl/2=-3.675×(4+1.5)+7.507+2.697×12/2=3.476 kNm"},
             {"ry30", "Mp=-Ha(h+2fa/l)+Ma+Va×a=-3.675×(4+2×1.5×3.5/12)+4.865+7.303×3.5=12.514 kNm"},
             {"ry31", "4. 半分等分布荷重 (w=2 kN/m)"},
             {"ry32", "Va=wl/32×(36k+13)/(3k+1)=2×12/32×(36×0.97+13)/(3×0.97+1)=9.192 kN"},
             {"ry33", "Vd=wl/32×(12k+3)/(3k+1)=2×12/32×(12×0.97+3)/(3×0.97+1)=2.808 kN"},
             {"ry34", "Ha=-Hd=wl^2/16×{k(4h+5f)+f}/N=2×12^2/16×{0.97(4×4+5×1.5)+1.5}/123.034=3.554 kN"},
             {"ry35", "Ma=wl^2/96[{kh(8h+15f)+f(6h-f)}/N-3/{2(3k+1)}]="},
             {"ry36", "2×12^2/96×[{0.97×4×(8×4+15×1.5)+1.5×(6×4-1.5)}/123.034-3/{2×(3×0.97+1)}]=4.828 kNm"},
             {"ry37", "Mb=-wl^2/96[{kh(16h+15f)+f^2}/N+3/{2(3k+1)}]="},
             {"ry38", "-2×12^2/96×[{0.97×4(16×4+15×1.5)+1.5^2}/123.034+3/{2×(3×0.97+1)}]=-9.389 kNm"},
             {"ry39", "Mc=-wl^2/96[{kh(16h+15f)+f^2}/N-3/{2(3k+1)}]="},
             {"ry40", "-2×12^2/96×[{0.97×4(16×4+15×1.5)+1.5^2}/123.034-3/{2×(3×0.97+1)}]=-7.088 kNm"},
             {"ry41", "Md=wl^2/96[{kh(8h+15f)+f(6h-f)}/N+3/{2(3k+1)}]="},
             {"ry42", "2×12^2/96×[{0.97×4×(8×4+15×1.5)+1.5×(6×4-1.5)}/123.034+3/{2×(3×0.97+1)}]=7.13 kNm"},
             {"ry43", "Me=-Ha(h+f)+Md+Vdl/2=-3.554×(4+1.5)+7.13+2.808×12/2=4.43 kNm"},
             {"ry44", "5. 水平等分布荷重 (w=3 kN/m)"},
             {"ry45", "Vd=-Va=wh^2/(2l)×k/(3k+1)=3×4^2/(2×12)×0.97/(3×0.97+1)=0.496 kN"},
             {"ry46", "Ha=-wh-Hd=-3×4-(-1.786)=-10.214 kN"},
             {"ry47", "Hd=-wkh^2/4×{h(ｋ+3)+2f}/N=-3×0.97×4^2/4×{4×(0.97+3)+2×1.5}/123.034=-1.786 kN"},
             {"ry48", "Ma=-wh^2/24[{kh^2(k+6)+kf(15h+16f)+6f^2}/N+(12k+6)/(3k+1)]="},
             {"ry49",
              "-3×4^2/24×[{0.97×4^2(0.97+6)+0.97×1.5×(15×4+16×1.5)+6×1.5^2}/123.034+(12×0.97+6)/(3×0.97+1)]=-12.988 "
              "kNm"},
             {"ry50", "Mb=-Hah+Ma-wh^2/2=-(-10.214)×4+(-12.988)-3×4^2/2=3.868kNm"},
             {"ry51", "Mc=Hdh+Md=(-1.786)×4+5.058=-2.086kNm"},
             {"ry52", "Md=-wh^2/24[{kh^2(k+6)+kf(15h+16f)+6f^2}/N-(12k+6)/(3k+1)]="},
             {"ry53",
              "-3×4^2/24×[{0.97×4^2(0.97+6)+0.97×1.5×(15×4+16×1.5)+6×1.5^2}/123.034-(12×0.97+6)/(3×0.97+1)]=5.058 kNm"},
             {"ry54", "Me=Hd(h+f)+Md+Vdl/2=(-1.786)×(4+1.5)+5.058+0.496×12/2=-1.789kNm"},
             {"ry55", "6. 水平集中荷重 (P=10 kN)"},
             {"ry56", "Vd=-Va=3Ph/(2l)×k/(3k+1)=3×10×4/(2×12)×0.97/(3×0.97+1)=1.24 kN"},
             {"ry57", "Ha=-P-Hd=-10-(-3.844)=-6.156 kN"},
             {"ry58", "Hd=-Pkh/2×{h(k+4)+3f}/N=-10×0.97×4/2×{4×(0.97+4)+3×1.5}/123.034=-3.844 kN"},
             {"ry59", "Ma=-Ph/2×[{f(kh+f+2fk)}/N+(3k+2)/(6k+2)]="},
             {"ry60", "-10×4/2×[{1.5×(0.97×4+1.5+2×1.5×0.97)}/123.034+(3×0.97+2)/(6×0.97+2)]=-14.579kNm"},
             {"ry61", "Mb=-Hah+Ma=-(-6.156)×4+(-14.579)=10.044 kNm"},
             {"ry62", "Mc=Hdh+Md=(-3.844)×4+10.536=-4.841 kNm"},
             {"ry63", "Md=-Ph/2×[{f(kh+f+2fk)}/N-(3k+2)/(6k+2)]="},
             {"ry64", "-10×4/2×[{1.5×(0.97×4+1.5+2×1.5×0.97)}/123.034-(3×0.97+2)/(6×0.97+2)]=10.536kNm"},
             {"ry65", "Me=Hd(h+f)+Md+Vdl/2=(-3.844)×(4+1.5)+10.536+1.24×12/2=-3.165 kNm"},
         }},
        {"Report5",
         FrameKind::Arch,
         0,
         &kArch,
         {
             {"ra1", "アーチ形ラーメン（ピン）"},
             {"ra2", "h=4m、f=2m、l=10m、Ig=20000cm4、Ic=10000cm4"},
             {"ra3", "k=Ig/Ic×h/l=20000/10000×4/10=0.8"},
             {"ra4", "β=5h^2(2k+3)+4f(5h+2f)=5×4^2×(2×0.8+3)+4×2×(5×4+2×2)=560"},
             {"ra5", "x=2.5 m、y=4f/l^2×x(l-x)=4×2/10^2×2.5×(10-2.5)=1.5m"},
             {"ra6", "1. 等分布荷重 (w=10 kN/m)"},
             {"ra7", "Va=Vd=wl/2=10×10/2=50 kN"},
             {"ra8", "Ha=-Hd=wl^2/4×(5h+4f)/β=10×10^2/4×(5×4+4×2)/560=12.5 kN"},
             {"ra9", "Mb=Mc=-Ha×h=-12.5×4=-50 kNm"},
             {"ra10", "Me=wl^2/8-Ha(h+f)=10×10^2/8-12.5×(4+2)=50 kNm"},
             {"ra11", "2. 中央集中荷重 (P=20 kN)"},
             {"ra12", "Va=Vd=P/2=20/2=10 kN"},
             {"ra13", "Ha=-Hd=5Pl/16×(6h+5f)/β=5×20×10/16×(6×4+5×2)/560=3.795 kN"},
             {"ra14", "Mb=Mc=-Ha×h=-3.795×4=-15.179 kNm"},
             {"ra15", "Me=Pl/4-Ha(h+f)=20×10/4-3.795×(4+2)=27.232 kNm"},
             {"ra16", "3. １点集中荷重 (P=20 kN、a=4 m、b=6 m)"},
             {"ra17", "Va=Pb/l=20×6/10=12 kN"},
             {"ra18", "Vd=Pa/l=20×4/10=8 kN"},
             {"ra19", "Ha=-Hd=5Pab/(2l^3)×{3hl^2+2f(ab+l^2)}/β="},
             {"ra20", "5×20×4×6/(2×10^3)×{3×4×10^2+2×2×(4×6+10^2)}/560=3.634 kN"},
             {"ra21", "Mb=Mc=-Hah=-3.634×4=-14.537 kNm"},
             {"ra22", "Me=Pa/2-Ha(h+f)=20×4/2-3.634×(4+2)=18.194 kNm"},
             {"ra23", "Mp=Pab/l-Ha(h+4abf/l^2)=20×4×6/10-3.634×(4+4×4×6×2/10^2)=26.485 kNm"},
             {"ra24", "4. ２点集中荷重 (P=20 kN)"},
             {"ra25", "Va=P=20 kN"},
             {"ra26", "Ha=-Hd=10Pl(27h+22f)/(81β)=10×20×10×(27×4+22×2)/(81×560)=6.702 kN"},
             {"ra27", "Mb=Mc=-Ha×h=-6.702×4=-26.808 kNm"},
             {"ra28", "Me=Pl/2-Ha(h+f)-Pl/6=20×10/2-6.702×(4+2)-20×10/6=26.455 kNm"},
             {"ra29", "5. 水平等分布荷重 (w=10 kN/m、w'=5 kN/m)"},
             {"ra30", "Va=-Vd=-h^2/(2l)×(w+w')=-4^2/(2×10)×(10+5)=-12 kN"},
             {"ra31", "Ha=-wh+{h(5k+6)+4f}/(8β)×5ｈ^2(w-w')="},
             {"ra32", "-10×4+{4×(5×0.8+6)+4×2}/(8×560)×5×4^2×(10-5)=-35.714 kN"},
             {"ra33", "Hd=-w'h-{h(5k+6)+4f}/(8β)×5ｈ^2(w-w')="},
             {"ra34", "-5×4-{4×(5×0.8+6)+4×2}/(8×560)×5×4^2×(10-5)=-24.286 kN"},
             {"ra35", "6. 水平集中荷重 (P=10 kN)"},
             {"ra36", "Va=-Vd=-Ph/l=-10×4/10=-4 kN"},
             {"ra37", "Ha=-P-Hd=-10-(-4)=-6 kN"},
             {"ra38", "Hd=-5P/2×{h^2(2k+3)+2fh}/β=-5×10/2×{4^2×(2×0.8+3)+2×2×4}/560=-4 kN"},
             {"ra39", "Mb=-Hah=-(-6)×4=24 kNm"},
             {"ra40", "Mc=Hdh=-4×4=-16 kNm"},
             {"ra41", "Me=Ph/2+Hd(h+f)=10×4/2+(-4)×(4+2)=-4 kNm"},
         }},
        {"Report6",
         FrameKind::IrregularPortal,
         0,
         &kIrregular,
         {
             {"ri1", "異形門形ラーメン（ピン）"},
             {"ri2", "h=4m、f=2m、l=10m、Ig=20000cm4、Ic=10000cm4"},
             {"ri3", "s=√(f^2+l^2)=√(2^2+10^2)=10.198 m"},
             {"ri4", "k=Ig/Ic×h/s=20000/10000×4/10.198=0.784"},
             {"ri5", "n=1+f/h=1+2/4=1.5"},
             {"ri6", "β=2(1+k)+n=2×(1+0.784)+1.5=5.069"},
             {"ri7", "N=1+n+n^2+k(1+n^3)=1+1.5+1.5^2+0.784×(1+1.5^3)=8.182"},
             {"ri8", "1. 等分布荷重 (w=10 kN/m)"},
             {"ri9", "Va=Vd=wl/2=10×10/2=50 kN"},
             {"ri10", "Ha=-Hd=(1+n)/N×wl^2/(8h)=(1+1.5)/8.182×10×10^2/(8×4)=9.548 kN"},
             {"ri11", "Mb=-Hah=-9.548×4=-38.194 kNm"},
             {"ri12", "Mc=-Hanh=-9.548×1.5×4=-57.29 kNm"},
             {"ri13", "Mo=wl^2/8-Hah{(1+n)/2}=10×10^2/8-9.548×4×{(1+1.5)/2}=77.258 kNm"},
             {"ri14", "2. 集中荷重 (P=20 kN、a=4 m、b=6 m)"},
             {"ri15", "Va=Pb/l=20×6/10=12 kN"},
             {"ri16", "Vd=Pa/l=20×4/10=8 kN"},
             {"ri17", "Ha=-Hd={l(2+n)+a(n-1)}/N×Pab/(2hl^2)={10×(2+1.5)+4×(1.5-1)}/8.182×20×4×6/(2×4×10^2)=2.713 kN"},
             {"ri18", "Mb=-Hah=-2.713×4=-10.853 kNm"},
             {"ri19", "Mc=-Hanh=-2.713×1.5×4=-16.28 kNm"},
             {"ri20", "Mp=Pab/l-Ha(h+af/l)=20×4×6/10-2.713×(4+4×2/10)=34.976 kNm"},
             {"ri21", "3. 水平等分布荷重１ (w=10 kN/m)"},
             {"ri22", "-Va=Vd=wh^2/(2l)=10×4^2/(2×10)=8 kN"},
             {"ri23", "Ha=-wh-Hd=-10×4-(-6.673)=-33.327 kN"},
             {"ri24", "Hd=-(5k+4+2n)/N×wh/8=-(5×0.784+4+2×1.5)/8.182×10×4/8=-6.673 kN"},
             {"ri25", "Mb=-Hah-wh^2/2=-(-33.327)×4-10×4^2/2=53.307 kNm"},
             {"ri26", "Mc=Hdnh=-6.673×1.5×4=-40.039 kNm"},
             {"ri27", "4. 水平等分布荷重２ (w=10 kN/m)"},
             {"ri28", "Va=-Vd=wn^2×h^2/(2l)=10×1.5^2×4^2/(2×10)=18 kN"},
             {"ri29", "Ha={5n^2×k+2(1+2n)}/N×wn^2×h/8={5×1.5^2×0.784+2×(1+2×1.5)}/8.182×10×1.5^2×4/8=23.127 kN"},
             {"ri30", "Hd=wnh-Ha=10×1.5×4-23.127=36.873 kN"},
             {"ri31", "Mb=-Hah=-23.127×4=-92.508 kNm"},
             {"ri32", "Mc=Val-Hanh=18×10-23.127×1.5×4=41.238 kNm"},
             {"ri33", "5. 水平等分布荷重３ (w=10 kN/m)"},
             {"ri34", "-Va=Vd=(2h+f)×wf/(2l)=(2×4+2)×10×2/(2×10)=10 kN"},
             {"ri35", "Ha=-wf-Hd=-10×2-(-6.577)=-13.423 kN"},
             {"ri36", "Hd=-{4hβ+f(1+n)}/N×wf/(8h)=-{4×4×5.069+2×(1+1.5)}/8.182×10×2/(8×4)=-6.577 kN"},
             {"ri37", "Mb=-Hah=-(-13.423)×4=53.691 kNm"},
             {"ri38", "Mc=Hdnh=-6.577×1.5×4=-39.463 kNm"},
             {"ri39", "6. 水平集中荷重 (P=10 kN)"},
             {"ri40", "-Va=Vd=Ph/l=10×4/10=4 kN"},
             {"ri41", "Ha=-P-Hd=-10-(-3.098)=-6.902 kN"},
             {"ri42", "Hd=-βP/(2N)=-5.069×10/(2×8.182)=-3.098 kN"},
             {"ri43", "Mb=-Hah=-(-6.902)×4=27.609 kNm"},
             {"ri44", "Mc=Hdnh=-3.098×1.5×4=-18.586 kNm"},
         }},
        {"Report7",
         FrameKind::LeanTo,
         0,
         &kMonoPitch,
         {
             {"rg1", "下屋式ラーメン（片流れ）"},
             {"rg2", "h=4m、f=1.5m、l=6m、Ig=2cm4、Ic=1cm4"},
             {"rg3", "s=√(f^2+l^2)=√(1.5^2+6^2)=6.185 m"},
             {"rg4", "k=Ig/Ic×h/s=2/1×4/6.185=1.293"},
             {"rg5", "m=1+k=1+1.293=2.293"},
             {"rg6", "1. 等分布荷重 (w=10 kN/m)"},
             {"rg7", "Va=wl/2{1+(h+f)/(4hm)}=10×6/2×{1+(4+1.5)/(4×4×2.293)}=34.497 kN"},
             {"rg8", "Vc=wl/2{1-(h+f)/(4hm)}=10×6/2×{1-(4+1.5)/(4×4×2.293)}=25.503 kN"},
             {"rg9", "Ha=-Hc=wl^2/(8hm)=10×6^2/(8×4×2.293)=4.906 kN"},
             {"rg10", "Mb=-wl^2/(8m)=-10×6^2/(8×2.293)=-19.625 kNm"},
             {"rg11", "xm=(4k+3)l/(8m)=(4×1.293+3)×6/(8×2.293)=2.673 m の場合"},
             {"rg12", "Mmax=wl^2(4k+3)^2/(128m^2)=10×6^2×(4×1.293+3)^2/(128×2.293^2)=35.722 kNm"},
             {"rg13", "2. 中央集中荷重 (P=10 kN)"},
             {"rg14", "Va=P/2+Ha(h+f)/l=10/2+1.227×(4+1.5)/6=6.124 kN"},
             {"rg15", "Vc=P/2-Ha(h+f)/l=10/2-1.227×(4+1.5)/6=3.876 kN"},
             {"rg16", "Ha=-Hc=3Pl/(16hm)=3×10×6/(16×4×2.293)=1.227 kN"},
             {"rg17", "Mb=-3Pl/(16m)=-3×10×6/(16×2.293)=-4.906 kNm"},
             {"rg18", "Mp=Pl(8k+5)/(32m)=10×6×(8×1.293+5)/(32×2.293)=12.547 kNm"},
             {"rg19", "3. １点集中荷重 (P=10 kN、a=2 m、b=4 m)"},
             {"rg20", "Va=Pb/l+Ha(h+f)/l=10×4/6+1.211×(4+1.5)/6=7.777 kN"},
             {"rg21", "Vc=Pa/l-Ha(h+f)/l=10×2/6-1.211×(4+1.5)/6=2.223 kN"},
             {"rg22", "Ha=-Hc=Pab(l+b)/(2l^2×hm)=10×2×4×(6+4)/(2×6^2×4×2.293)=1.211 kN"},
             {"rg23", "Mb=-Pab(l+b)/(2l^2×m)=-10×2×4×(6+4)/(2×6^2×2.293)=-4.846 kNm"},
             {"rg24", "Mp=Pab(2kl^2+3al-a^2)/(2l^3×m)=10×2×4×(2×1.293×6^2+3×2×6-2^2)/(2×6^3×2.293)=10.103 kNm"},
             {"rg25", "4. 水平等分布荷重１ (w=10 kN/m)"},
             {"rg26", "Va=-Vc=wf^2/(2l)×{1+(h+f)/(4hm)}=10×1.5^2/(2×6)×{1+(4+1.5)/(4×4×2.293)}=2.156 kN"},
             {"rg27", "Ha=wf^2/(8hm)=10×1.5^2/(8×4×2.293)=0.307 kN"},
             {"rg28", "Hc=-wf{1+f/(8hm)}=-10×1.5×{1+1.5/(8×4×2.293)}=-15.307 kN"},
             {"rg29", "Mb=-wf^2/(8m)=-10×1.5^2/(8×2.293)=-1.227 kNm"},
             {"rg30", "ym=f/2{1-1/(4m)}=1.5/2{1-1/(4×2.293)}=0.668 m の場合"},
             {"rg31", "Mmax=wf^2(4m-1)^2/(128m^2)=10×1.5^2×(4×2.293-1)^2/(128×2.293^2)=2.233 kNm"},
             {"rg32", "5. 水平等分布荷重２ (w=10 kN/m)"},
             {"rg33", "Va=-Vc=wh{k(h+5f)+4f}/(8lm)=10×4×{1.293×(4+5×1.5)+4×1.5}/(8×6×2.293)=7.584 kN"},
             {"rg34", "Ha=-wh(3k+4)/(8m)=-10×4×(3×1.293+4)/(8×2.293)=-17.181 kN"},
             {"rg35", "Hc=-wh(5k+4)/(8m)=-10×4×(5×1.293+4)/(8×2.293)=-22.819 kN"},
             {"rg36", "Mb=-wkh^2/(8m)=-10×1.293×4^2/(8×2.293)=-11.278 kNm"},
             {"rg37", "ym=h(3k+4)/(8m)=4×(3×1.293+4)/(8×2.293)=1.718 m の場合"},
             {"rg38", "Mmax=wh^2(3k+4)^2/(128m^2)=10×4^2×(3×1.293+4)^2/(128×2.293^2)=14.759 kNm"},
             {"rg39", "6. 水平集中荷重 (P=10 kN)"},
             {"rg40", "Va=-Vc=Pf/l=10×1.5/6=2.5 kN"},
             {"rg41", "Ha=0 kN"},
             {"rg42", "Hc=-P=-10=-10 kN"},
         }},
        {"Report8",
         FrameKind::LeanTo,
         1,
         &kFlat,
         {
             {"rg1", "下屋式ラーメン（フラット）"},
             {"rg2", "h=4m、l=6m、Ig=2cm4、Ic=1cm4"},
             {"rg3", "k=Ig/Ic×h/l=2/1×4/6=1.333"},
             {"rg4", "m=1+k=1+1.333=2.333"},
             {"rg5", "1. 等分布荷重 (w=10 kN/m、x=2.5 m)"},
             {"rg6", "Va=wl(4k+5)/(8m)=10×6×(4×1.333+5)/(8×2.333)=33.215 kN"},
             {"rg7", "Vc=wl(4k+3)/(8m)=10×6×(4×1.333+3)/(8×2.333)=26.785 kN"},
             {"rg8", "Ha=-Hc=wl^2/(8hm)=10×6^2/(8×4×2.333)=4.822 kN"},
             {"rg9", "Mb=-wl^2/(8m)=-10×6^2/(8×2.333)=-19.288 kNm"},
             {"rg10", "Mx=wlx(4k+3)/(8m)-wx^2/2=10×6×2.5×(4×1.333+3)/(8×2.333)-10×2.5^2/2=35.713 kNm"},
             {"rg11", "xm=(4k+3)l/(8m)=(4×1.333+3)×6/(8×2.333)=2.679 m の場合"},
             {"rg12", "Mmax=wl^2(4k+3)^2/(128m^2)=10×6^2×(4×1.333+3)^2/(128×2.333^2)=35.872 kNm"},
             {"rg13", "2. 中央集中荷重 (P=10 kN)"},
             {"rg14", "Va=P(8k+11)/(16m)=10×(8×1.333+11)/(16×2.333)=5.804 kN"},
             {"rg15", "Vc=P(8k+5)/(16m)=10×(8×1.333+5)/(16×2.333)=4.196 kN"},
             {"rg16", "Ha=-Hc=3Pl/(16hm)=3×10×6/(16×4×2.333)=1.206 kN"},
             {"rg17", "Mb=-3Pl/(16m)=-3×10×6/(16×2.333)=-4.822 kNm"},
             {"rg18", "Mp=Pl(8k+5)/(32m)=10×6×(8×1.333+5)/(32×2.333)=12.589 kNm"},
             {"rg19", "3. １点集中荷重 (P=10 kN、a=2 m、b=4 m)"},
             {"rg20", "Va=P{ab(l+b)/(2l^3×m)+b/l}=10×{2×4×(6+4)/(2×6^3×2.333)+4/6}=7.46 kN"},
             {"rg21", "Vc=P-Va=10-7.46=2.54 kN"},
             {"rg22", "Ha=-Hc=Pab(l+b)/(2l^2×hm)=10×2×4×(6+4)/(2×6^2×4×2.333)=1.191 kN"},
             {"rg23", "Mb=-Hah=-1.191×4=-4.763 kNm"},
             {"rg24", "Mp=Vcb=2.54×4=10.158 kNm"},
             {"rg25", "4. ２点集中荷重 (P=10 kN)"},
             {"rg26", "Va=P{1+1/(3m)}=10×{1+1/(3×2.333)}=11.429 kN"},
             {"rg27", "Vc=2P-Va=2×10-11.429=8.571 kN"},
             {"rg28", "Ha=-Hc=Pl/(3hm)=10×6/(3×4×2.333)=2.143 kN"},
             {"rg29", "Mb=-Hah=-2.143×4=-8.573 kNm"},
             {"rg30", "5. 水平等分布荷重 (w=10 kN/m)"},
             {"rg31", "Va=-Vc=wkh^2/(8lm)=10×1.333×4^2/(8×6×2.333)=1.905 kN"},
             {"rg32", "Ha=-wh(3k+4)/(8m)=-10×4×(3×1.333+4)/(8×2.333)=-17.143 kN"},
             {"rg33", "Hc=-wh(5k+4)/(8m)=-10×4×(5×1.333+4)/(8×2.333)=-22.857 kN"},
             {"rg34", "Mb=-wkh^2/(8m)=-10×1.333×4^2/(8×2.333)=-11.427 kNm"},
             {"rg35", "ym=h(3k+4)/(8m)=4×(3×1.333+4)/(8×2.333)=1.714 m の場合"},
             {"rg36", "Mmax=wh^2(3k+4)^2/(128m^2)=10×4^2×(3×1.333+4)^2/(128×2.333^2)=14.694 kNm"},
             {"rg37", "6. 水平集中荷重 (P=10 kN、a=1 m、b=3 m)"},
             {"rg38", "Va=-Vc=Pabk(a+h)/(2h^2×lm)=10×1×3×1.333×(1+4)/(2×4^2×6×2.333)=0.446 kN"},
             {"rg39", "Ha=-Pb{2h^2×m-ak(a+h)}/(2h^3×m)=-10×3×{2×4^2×2.333-1×1.333×(1+4)}/(2×4^3×2.333)=-6.83 kN"},
             {"rg40", "Hc=-Pa{2h^2×m+bk(a+h)}/(2h^3×m)=-10×1×{2×4^2×2.333+3×1.333×(1+4)}/(2×4^3×2.333)=-3.17 kN"},
             {"rg41", "Mb=-Pabk(a+h)/(2h^2×m)=-10×1×3×1.333×(1+4)/(2×4^2×2.333)=-2.678 kNm"},
             {"rg42", "Mp=Pab{2h^2×m-ak(a+h)}/(2h^3×m)=10×1×3×{2×4^2×2.333-1×1.333×(1+4)}/(2×4^3×2.333)=6.83 kNm"},
         }},
    };
    return reports;
}

TEST(FillKinds, EveryLineOfEachReport) {
    for (const FullReport& r : fullReports()) {
        SCOPED_TRACE(r.report);
        const FrameSheet sheet = computed(r.kind, *r.fields, r.setting);
        ParameterStore p;
        EXPECT_EQ(fillReport(r.kind, p, sheet, r.setting), r.report);
        expectLines(p, r.lines);
        std::map<std::string, bool> listed;
        for (const Line& l : r.lines) listed[l.name] = true;
        for (int i = 1; i <= 80; ++i) {
            std::string name = family(r.kind);
            name += std::to_string(i);
            if (!listed.count(name)) {
                EXPECT_EQ(p.get(name), "") << name << " is set but not printed";
            }
        }
    }
}

// The edge cases of each kind: a sheet and the lines it must give.
struct EdgeCase {
    const char* what;
    FrameKind kind;
    int setting;
    FrameSheet sheet;
    std::vector<Line> lines;
};

FrameSheet withSlots(std::initializer_list<std::pair<int, double>> slots) {
    FrameSheet s;
    for (const auto& [i, v] : slots) s[i] = v;
    return s;
}

TEST(FillKinds, EdgeCases) {
    const std::vector<EdgeCase> cases = {
        {"gable pin, only case 1 ticked: the other cases print zeros",
         FrameKind::Gable,
         0,
         computed(FrameKind::Gable, kGablePin, 0, {true, false, false, false, false, false}),
         {{"ry6", "1. 等分布荷重 (w=2 kN/m、x=2.5 m)"},
          {"ry7", "Va=Vd=wl/2=2×12/2=12 kN"},
          {"ry9", "Mb=Mc=-Ha×h=-4.244×4=-16.975 kNm"},
          {"ry12", "2. 中央集中荷重 (P=0 kN)"},
          {"ry13", "Va=Vd=P/2=0/2=0 kN"},
          {"ry31", "5. 水平等分布荷重 (w=0 kN/m、w'=0 kN/m)"},
          {"ry37", "6. 水平集中荷重 (P=0 kN)"},
          {"ry43", "Me=Ph/2+Hd(h+f)=0×4/2+(0)×(4+1.5)=0 kNm"}}},
        {"gable pin with x = 0: no x in the heading, no Mx line",
         FrameKind::Gable,
         0,
         withSlots({{ga::H, 4},
                    {ga::L, 12},
                    {ga::F, 1.5},
                    {ga::W1, 2},
                    {ga::VA1, 12},
                    {ga::HA1, 4.244},
                    {ga::pinBases::MX1, -16.975}}),
         {{"ry6", "1. 等分布荷重 (w=2 kN/m)"}, {"ry11", ""}}},
        {"gable pin, a negative x still counts as off the column",
         FrameKind::Gable,
         0,
         withSlots({{ga::H, 4}, {ga::L, 12}, {ga::F, 1.5}, {ga::W1, 2}, {ga::pinBases::X1, -0.5}}),
         {{"ry6", "1. 等分布荷重 (w=2 kN/m、x=-0.5 m)"},
          {"ry11", "Mx=Vax-Ha(h+2fx/l)-wx^2/2=0×-0.5-0×(4+2×1.5×-0.5/12)-2×-0.5^2/2=0ｋNm"}}},
        {"gable: fixed report of a pin sheet prints alpha as N and x as Ma",
         FrameKind::Gable,
         1,
         computed(FrameKind::Gable, kGablePin, 0),
         {{"ry1", "山形ラーメン（固定）"},
          {"ry5", "N=(kh+f)^2+4k(h^2+hf+f^2)=(0.97×4+1.5)^2+4×0.97×(4^2+4×1.5+1.5^2)=83.77"},
          {"ry15", "Ma=Md=Pl/4×{h^2×k+hf(2k+1)}/N=10×12/4×{4^2×0.97+4×1.5(2×0.97+1)}/83.77=2.5 kNm"}}},
        {"arch before any calculation: every number is 0",
         FrameKind::Arch,
         0,
         FrameSheet{},
         {{"ra2", "h=0m、f=0m、l=0m、Ig=0cm4、Ic=0cm4"},
          {"ra25", "Va=P=0 kN"},
          {"ra34", "-0×0-{0×(5×0+6)+4×0}/(8×0)×5×0^2×(0-0)=0 kN"}}},
        {"irregular portal: a negative Ha follows a literal minus",
         FrameKind::IrregularPortal,
         0,
         withSlots({{ir::H, 4}, {ir::N, 1.5}, {ir::W4, 10}, {ir::HA4, -2.5}}),
         {{"ri30", "Hd=wnh-Ha=10×1.5×4--2.5=0 kN"}}},
        {"irregular portal before any calculation",
         FrameKind::IrregularPortal,
         0,
         FrameSheet{},
         {{"ri8", "1. 等分布荷重 (w=0 kN/m)"}, {"ri42", "Hd=-βP/(2N)=-0×0/(2×0)=0 kN"}}},
        {"flat before any calculation: no x, no Mx line",
         FrameKind::LeanTo,
         1,
         FrameSheet{},
         {{"rg5", "1. 等分布荷重 (w=0 kN/m)"}, {"rg10", ""}}},
        {"mono-pitch, box 6 unticked: zeros; Ha is always the fixed text",
         FrameKind::LeanTo,
         0,
         computed(FrameKind::LeanTo, kMonoPitch, 0, {true, true, true, true, true, false}),
         {{"rg3", "s=√(f^2+l^2)=√(1.5^2+6^2)=6.185 m"},
          {"rg39", "6. 水平集中荷重 (P=0 kN)"},
          {"rg40", "Va=-Vc=Pf/l=0×1.5/6=0 kN"},
          {"rg41", "Ha=0 kN"},
          {"rg42", "Hc=-P=-0=0 kN"}}},
        {"flat report of a mono-pitch sheet prints f as x and s as Mx",
         FrameKind::LeanTo,
         1,
         computed(FrameKind::LeanTo, kMonoPitch, 0),
         {{"rg1", "下屋式ラーメン（フラット）"},
          {"rg5", "1. 等分布荷重 (w=10 kN/m、x=1.5 m)"},
          {"rg10", "Mx=wlx(4k+3)/(8m)-wx^2/2=10×6×1.5×(4×1.293+3)/(8×2.293)-10×1.5^2/2=6.185 kNm"}}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ParameterStore p;
        fillReport(c.kind, p, c.sheet, c.setting);
        expectLines(p, c.lines);
    }
}

// A line that the next run does not print keeps its text, every printed
// line is rewritten, and a conditional line left out is emptied.
TEST(FillKinds, StoreAfterMonoPitchThenFlat) {
    const FrameSheet mono = computed(FrameKind::LeanTo, kMonoPitch, 0);
    Fields flatNoX = kFlat;
    flatNoX.erase("Edit60");
    const FrameSheet flat = computed(FrameKind::LeanTo, flatNoX, 1);

    ParameterStore p;
    p.set("ry1", "another kind's line");
    ASSERT_EQ(fillLeanTo(p, mono, 0), "Report7");
    const std::string monoRg10 = p.get("rg10");
    ASSERT_EQ(monoRg10, "Mb=-wl^2/(8m)=-10×6^2/(8×2.293)=-19.625 kNm");
    EXPECT_EQ(p.get("rg37"), "ym=h(3k+4)/(8m)=4×(3×1.293+4)/(8×2.293)=1.718 m の場合");
    EXPECT_EQ(p.get("rg11"), "xm=(4k+3)l/(8m)=(4×1.293+3)×6/(8×2.293)=2.673 m の場合");

    ParameterStore monoOnly = p;
    ASSERT_EQ(fillLeanTo(p, flat, 1), "Report8");
    ParameterStore flatOnly;
    fillLeanTo(flatOnly, flat, 1);
    std::vector<std::string> unchanged;
    for (int i = 1; i <= 42; ++i) {
        const std::string name = "rg" + std::to_string(i);
        EXPECT_EQ(p.get(name), flatOnly.get(name)) << name;
        if (p.get(name) == monoOnly.get(name)) unchanged.push_back(name);
    }
    // Only the headings of boxes 2 and 3, whose loads are the same in both
    // runs, read as before; the Mx line is emptied, not left over.
    EXPECT_EQ(unchanged, (std::vector<std::string>{"rg13", "rg19"}));
    EXPECT_EQ(p.get("rg13"), "2. 中央集中荷重 (P=10 kN)");
    EXPECT_EQ(p.get("rg19"), "3. １点集中荷重 (P=10 kN、a=2 m、b=4 m)");
    EXPECT_EQ(p.get("rg10"), "");
    EXPECT_EQ(p.get("rg5"), "1. 等分布荷重 (w=10 kN/m)");
    EXPECT_EQ(p.get("ry1"), "another kind's line");

    // A flat run with x after one without, then without again.
    fillLeanTo(p, computed(FrameKind::LeanTo, kFlat, 1), 1);
    EXPECT_EQ(p.get("rg10"), "Mx=wlx(4k+3)/(8m)-wx^2/2=10×6×2.5×(4×1.333+3)/(8×2.333)-10×2.5^2/2=35.713 kNm");
    fillLeanTo(p, flat, 1);
    EXPECT_EQ(p.get("rg10"), "");
}

// The pin report prints ry1 to ry43 only: a pin run after a fixed one
// rewrites those and leaves the fixed report's ry44 to ry67 as they were.
TEST(FillKinds, StoreAfterFixedThenPinGable) {
    const FrameSheet fixedSheet = computed(FrameKind::Gable, kGableFixed, 1);
    const FrameSheet pinSheet = computed(FrameKind::Gable, kGablePin, 0);
    ParameterStore p;
    fillGable(p, fixedSheet, 1);
    ParameterStore fixedOnly = p;
    fillGable(p, pinSheet, 0);
    ParameterStore pinOnly;
    fillGable(pinOnly, pinSheet, 0);
    for (int i = 1; i <= 43; ++i) {
        const std::string name = "ry" + std::to_string(i);
        EXPECT_EQ(p.get(name), pinOnly.get(name)) << name;
    }
    for (int i = 44; i <= 67; ++i) {
        const std::string name = "ry" + std::to_string(i);
        EXPECT_NE(fixedOnly.get(name), "") << name;
        EXPECT_EQ(p.get(name), fixedOnly.get(name)) << name;
    }
    // The Mx line of a pin run is emptied by a later pin run with x = 0.
    Fields noX = kGablePin;
    noX.erase("Edit30");
    ASSERT_NE(p.get("ry11"), "");
    fillGable(p, computed(FrameKind::Gable, noX, 0), 0);
    EXPECT_EQ(p.get("ry11"), "");
    EXPECT_EQ(p.get("ry6"), "1. 等分布荷重 (w=2 kN/m)");
}

}  // namespace
}  // namespace honegumi::report
