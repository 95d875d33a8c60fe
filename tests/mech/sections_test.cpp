// The section catalogue and the allowable stresses. Reference values:
// the properties printed in the makers' tables of JIS G 3192 H-sections and
// of BCR295/BCP square tubes (3 or 4 significant figures, so the computed
// values must agree within that rounding), and allowable stresses worked by
// hand from the formulas (a separate calculation in double precision, shown
// beside each case).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "allowable.h"
#include "sections.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xfabs;
using honegumi::xfloor;
using honegumi::xsqrt;
using namespace honegumi::mech;

namespace {

// Within the rounding of a printed value with `figures` significant digits.
// The tables work the four fillets of an H as 0.858 r², where the exact area
// is (4 − π) r² = 0.8584 r², so a printed area may sit just under a half of
// its last digit: `slack` (cm²) allows for that difference.
void expectPrinted(double computed, double printed, int figures, const std::string& what, double slack = 0) {
    const double unit = std::pow(10.0, xfloor(std::log10(xfabs(printed))) - figures + 1);
    EXPECT_LE(xfabs(computed - printed), 0.5 * unit + slack + 1e-9 * xfabs(printed))
        << what << ": computed " << computed << ", printed " << printed;
}

// (0.8584 − 0.858) r² for the largest fillet, r = 22 mm, in cm².
constexpr double kFilletSlack = 0.0004 * 22 * 22 / 100;

}  // namespace

// The H-sections of the makers' tables: A (4 figures), Ix, Iy, Zx, Zy (3).
TEST(Sections, HSectionsReproduceThePrintedProperties) {
    struct Row {
        const char* name;
        double A, Ix, Iy, Zx, Zy;
    } rows[] = {
        {"H-100×50×5×7", 11.85, 187, 14.8, 37.5, 5.91},      {"H-100×100×6×8", 21.59, 378, 134, 75.6, 26.7},
        {"H-125×60×6×8", 16.69, 409, 29.1, 65.5, 9.71},      {"H-125×125×6.5×9", 30.00, 839, 293, 134, 46.9},
        {"H-150×75×5×7", 17.85, 666, 49.5, 88.8, 13.2},      {"H-148×100×6×9", 26.35, 1000, 150, 135, 30.1},
        {"H-150×150×7×10", 39.65, 1620, 563, 216, 75.1},     {"H-175×90×5×8", 22.90, 1210, 97.5, 138, 21.7},
        {"H-175×175×7.5×11", 51.42, 2900, 984, 331, 112},    {"H-200×100×5.5×8", 26.67, 1810, 134, 181, 26.7},
        {"H-194×150×6×9", 38.11, 2630, 507, 271, 67.6},      {"H-200×200×8×12", 63.53, 4720, 1600, 472, 160},
        {"H-250×125×6×9", 36.97, 3960, 294, 317, 47.0},      {"H-244×175×7×11", 55.49, 6040, 984, 495, 112},
        {"H-250×250×9×14", 91.43, 10700, 3650, 860, 292},    {"H-300×150×6.5×9", 46.78, 7210, 508, 481, 67.7},
        {"H-294×200×8×12", 71.05, 11100, 1600, 756, 160},    {"H-300×300×10×15", 118.4, 20200, 6750, 1350, 450},
        {"H-350×175×7×11", 62.91, 13500, 984, 771, 112},     {"H-340×250×9×14", 99.53, 21200, 3650, 1250, 292},
        {"H-350×350×12×19", 171.9, 39800, 13600, 2280, 776}, {"H-400×200×8×13", 83.37, 23500, 1740, 1170, 174},
        {"H-390×300×10×16", 133.2, 37900, 7200, 1940, 480},  {"H-400×400×13×21", 218.7, 66600, 22400, 3330, 1120},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto s = sectionByName(r.name);
        ASSERT_TRUE(s);
        expectPrinted(s->props.A, r.A, 4, "A", kFilletSlack);
        expectPrinted(s->props.Ix, r.Ix, 3, "Ix");
        expectPrinted(s->props.Iy, r.Iy, 3, "Iy");
        expectPrinted(s->props.Zx, r.Zx, 3, "Zx");
        expectPrinted(s->props.Zy, r.Zy, 3, "Zy");
        EXPECT_NEAR(s->props.w, s->props.A * 0.785, 1e-9);
    }
}

// The printed areas (4 figures) of the sizes beyond the nominal ones above:
// the thin and thick variants of each series, up to 900 mm.
TEST(Sections, EveryListedHSectionHasItsPrintedArea) {
    struct Row {
        const char* name;
        double A;
    } rows[] = {
        {"H-198×99×4.5×7", 22.69},  {"H-248×124×5×8", 31.99},   {"H-298×149×5.5×8", 40.80}, {"H-346×174×6×9", 52.45},
        {"H-396×199×7×11", 71.41},  {"H-446×199×8×12", 82.97},  {"H-450×200×9×14", 95.43},  {"H-496×199×9×14", 99.29},
        {"H-500×200×10×16", 112.2}, {"H-596×199×10×15", 117.8}, {"H-600×200×11×17", 131.7}, {"H-440×300×11×18", 153.9},
        {"H-482×300×11×15", 141.2}, {"H-488×300×11×18", 159.2}, {"H-582×300×12×17", 169.2}, {"H-588×300×12×20", 187.2},
        {"H-692×300×13×20", 207.5}, {"H-700×300×13×24", 231.5}, {"H-792×300×14×22", 239.5}, {"H-800×300×14×26", 263.5},
        {"H-890×299×15×23", 266.9}, {"H-900×300×16×28", 305.8}, {"H-912×302×18×34", 360.1}, {"H-200×204×12×12", 71.53},
        {"H-250×255×14×14", 103.9}, {"H-294×302×12×12", 106.3}, {"H-300×305×15×15", 133.4}, {"H-344×348×10×16", 144.0},
        {"H-350×357×19×19", 196.4}, {"H-394×398×11×18", 186.8}, {"H-400×408×21×21", 250.7}, {"H-414×405×18×28", 295.4},
        {"H-428×407×20×35", 360.7}, {"H-458×417×30×50", 528.6}, {"H-498×432×45×70", 770.1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto s = sectionByName(r.name);
        ASSERT_TRUE(s);
        expectPrinted(s->props.A, r.A, 4, "A", kFilletSlack);
    }
}

// The square tubes: BCR295 with R = 2.5t, BCP with R = 3.5t; A (4 figures),
// I, Z, i and Zp (3).
TEST(Sections, SquareTubesReproduceThePrintedProperties) {
    struct Row {
        Series series;
        const char* name;
        double A, I, Z, i, Zp;
    } rows[] = {
        {Series::BCR295, "□-200×200×6", 45.32, 2800, 280, 7.86, 0},
        {Series::BCP235, "□-400×400×12", 178.8, 43800, 2190, 15.7, 2560},
        {Series::BCP235, "□-400×400×32", 418.3, 86200, 4310, 14.4, 0},
        {Series::BCP325, "□-450×450×12", 202.8, 63500, 2820, 17.7, 3290},
        {Series::BCP325, "□-450×450×22", 351.7, 103000, 4560, 17.1, 5490},
        {Series::BCP235, "□-500×500×36", 601.4, 200000, 7990, 18.2, 9970},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto s = sectionByName(r.name, r.series);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->series, r.series);
        expectPrinted(s->props.A, r.A, 4, "A");
        expectPrinted(s->props.Ix, r.I, 3, "I");
        EXPECT_EQ(s->props.Ix, s->props.Iy);
        expectPrinted(s->props.Zx, r.Z, 3, "Z");
        expectPrinted(s->props.ix, r.i, 3, "i");
        if (r.Zp > 0) expectPrinted(s->props.Zpx, r.Zp, 3, "Zp");
        EXPECT_NEAR(s->props.Aw, s->props.A / 2, 1e-12);
    }
}

// The quantities an engineer works out by hand for H-400×200×8×13: Af, Aw,
// J, Iw, and i of the T of the flange and a sixth of the web.
TEST(Sections, HSectionDesignQuantities) {
    const auto s = sectionByName("H-400×200×8×13");
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->props.Af, 26.0, 1e-12);                                                    // 200 × 13 mm²
    EXPECT_NEAR(s->props.Aw, 29.92, 1e-12);                                                   // 8 × (400 − 26)
    EXPECT_NEAR(s->props.J, (2 * 200 * 13.0 * 13 * 13 + 374 * 8.0 * 8 * 8) / 3 / 1e4, 1e-9);  // 35.68 cm⁴
    EXPECT_NEAR(s->props.Iw, s->props.Iy * 38.7 * 38.7 / 4, 1e-6);
    // T: 200 × 13 and 374/6 × 8: I = 13·200³/12 + 62.33·8³/12, A = 2600 + 498.67.
    EXPECT_NEAR(s->props.i, 5.289385771137807, 1e-12);
    EXPECT_DOUBLE_EQ(s->thickness, 13);
}

// Names as users write them, and the catalogue as a whole.
TEST(Sections, NamesAndCatalogue) {
    for (const char* spelling : {"H-300×150×6.5×9", "H-300x150x6.5x9", "h-300 X 150 x 6.5 x 9", "H-300×150×6.5×9　"}) {
        const auto s = sectionByName(spelling);
        ASSERT_TRUE(s) << spelling;
        EXPECT_EQ(s->name, "H-300×150×6.5×9");
        EXPECT_EQ(s->series, Series::HNarrow);
    }
    for (const char* spelling : {"□-450×450×12", "BOX-450x450x12", "box-450×450×12"}) {
        const auto s = sectionByName(spelling);
        ASSERT_TRUE(s) << spelling;
        EXPECT_EQ(s->name, "□-450×450×12");
    }
    // The same size in several grades: the series asked for first, else BCR295.
    EXPECT_EQ(sectionByName("□-400×400×12")->series, Series::BCR295);
    EXPECT_EQ(sectionByName("□-400×400×12", Series::BCP325)->series, Series::BCP325);
    EXPECT_NEAR(sectionByName("□-400×400×12", Series::BCP325)->dims.r, 42, 1e-12);
    for (const char* bad : {"", "H-300×150", "H-301×150×6.5×9", "□-600×600×12", "I-300×150×6.5×9"})
        EXPECT_FALSE(sectionByName(bad)) << bad;

    // Every size from 100 to 900 mm in the three series, each name once.
    std::set<std::string> names;
    double smallest = 1e9, largest = 0;
    for (Series s : {Series::HNarrow, Series::HMiddle, Series::HWide}) {
        EXPECT_GE(catalogue(s).size(), 20u) << seriesName(s);
        for (const Section& sec : catalogue(s)) {
            EXPECT_TRUE(names.insert(sec.name).second) << sec.name;
            smallest = std::min(smallest, sec.dims.H);
            largest = std::max(largest, sec.dims.H);
            EXPECT_GT(sec.props.Ix, sec.props.Iy) << sec.name;
        }
    }
    EXPECT_EQ(smallest, 100);
    EXPECT_GE(largest, 900);
    for (Series s : {Series::BCR295, Series::BCP235, Series::BCP325}) {
        const auto& list = catalogue(s);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front().dims.H, 200);
        EXPECT_EQ(list.back().dims.H, 550);
    }
    EXPECT_EQ(seriesByName("広幅"), Series::HWide);
    EXPECT_EQ(seriesByName("任意断面"), Series::User);
    EXPECT_FALSE(seriesByName("極厚"));
}

TEST(Sections, TypedInSection) {
    SectionProperties p;
    p.A = 50;
    p.Ix = 8000;
    p.Zx = 500;
    const auto s = userSection(p, 12);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->series, Series::User);
    EXPECT_NEAR(s->props.w, 39.25, 1e-12);  // hand: 50 cm² × 0.785 kg/(m·cm²), steel 7.85 t/m³
    p.Zx = 0;
    EXPECT_FALSE(userSection(p));
    p.Zx = std::nan("");
    EXPECT_FALSE(userSection(p));
}

// Published values: the design strength F (N/mm²) of each grade for plates up
// to 40 mm and over 40 mm, the standard values of the Building Standard Law's
// notification on steel as the makers' catalogues print them.
TEST(Allowable, GradesAndTheirStrength) {
    struct Row {
        const char* name;
        double thin, thick;
    } rows[] = {{"SS400", 235, 215},  {"SN400B", 235, 215}, {"SM400A", 235, 215}, {"SN490B", 325, 295},
                {"SM490A", 325, 295}, {"BCR295", 295, 295}, {"BCP235", 235, 235}, {"BCP325", 325, 325}};
    for (const Row& r : rows) {
        const auto m = materialByName(r.name);
        ASSERT_TRUE(m) << r.name;
        EXPECT_EQ(designStrength(*m, 40), r.thin) << r.name;
        EXPECT_EQ(designStrength(*m, 50), r.thick) << r.name;
    }
    EXPECT_FALSE(materialByName("SS490"));
}

// fc below and above Λ, ft and fs: hand calculations
// (Λ = √(π²·205000/(0.6F)), ν = 3/2 + (2/3)(λ/Λ)²).
TEST(Allowable, CompressionTensionAndShear) {
    struct Row {
        double F, lambda, Lambda, fc;
    } rows[] = {
        {235, 60, 119.78908480518268, 126.80561076713896},   // λ < Λ: ν = 1.667254
        {235, 150, 119.78908480518268, 41.514480438211784},  // λ > Λ: 0.277F/(λ/Λ)²
        {325, 40, 101.86136637665716, 190.2623439542402},
        {325, 100, 101.86136637665716, 93.2113960307144},
    };
    for (const Row& r : rows) {
        const CompressionAllowable c = compressionAllowable(r.F, r.lambda);
        EXPECT_NEAR(static_cast<double>(c.Lambda), r.Lambda, 1e-9);
        EXPECT_NEAR(static_cast<double>(c.fc), r.fc, 1e-9) << r.F << " " << r.lambda;
    }
    // Continuous at λ = Λ: (1 − 0.4)F/(3/2 + 2/3) = 0.277F (to the formula's 3 figures).
    const ext L = limitSlenderness(235);
    EXPECT_NEAR(static_cast<double>(compressionAllowable(235, L).fc), 0.6 / (1.5 + 2.0 / 3) * 235, 1e-9);
    EXPECT_NEAR(static_cast<double>(compressionAllowable(235, L * 1.0000001).fc), 0.277 * 235, 1e-3);
    EXPECT_NEAR(static_cast<double>(tensionAllowable(235)), 156.66666666666666, 1e-9);
    EXPECT_NEAR(static_cast<double>(shearAllowable(235)), 90.45154217304136, 1e-9);
    EXPECT_EQ(termFactor(Term::Short), ext(1.5));
}

// fb of H-400×200×8×13 (F 235) by the traditional formula: i = 52.8939 mm,
// Af = 2600 mm², h = 400 mm; the larger of (1 − 0.4(lb/i)²/(CΛ²))ft and
// 89000/(lb·h/Af), at most ft. M2/M1 positive in single curvature.
TEST(Allowable, TraditionalBendingFormula) {
    const auto s = sectionByName("H-400×200×8×13");
    ASSERT_TRUE(s);
    struct Row {
        double lb;
        SegmentMoments m;
        double C, fb;
    } rows[] = {
        {4000, {100, 0}, 1.75, 144.625},                   // 89000/(4000·400/2600) governs
        {4000, {100, -100}, 2.3, 145.80781846203087},      // double curvature: C capped at 2.3
        {4000, {100, 100}, 1.0, 144.625},                  // uniform moment
        {8000, {100, 50}, 1.3, 79.81943321847493},         // single curvature, M2/M1 = 0.5
        {12000, {100, 0, true}, 1.0, 48.208333333333336},  // larger moment inside: C = 1
        {1000, {100, 0}, 1.75, 156.66666666666666},        // short: ft
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lb);
        const BendingAllowable b = bendingAllowable(FbMethod::Traditional, *s, 235, r.lb, r.m);
        EXPECT_NEAR(static_cast<double>(b.C), r.C, 1e-12);
        EXPECT_NEAR(static_cast<double>(b.fb), r.fb, 1e-9);
    }
}

// fb by the λb formula for a section with Zx 1170 cm³, Iy 1740 cm⁴,
// Iw 651,495 cm⁶, J 35.7 cm⁴ and F 235 (hand calculation of My, Me, λb, ν);
// M2/M1 positive in double curvature; one case in each branch.
TEST(Allowable, LambdaBBendingFormula) {
    Section s;
    s.shape = Shape::H;
    s.dims = {400, 200, 8, 13, 13};
    s.props.Zx = 1170;
    s.props.Iy = 1740;
    s.props.Iw = 651495;
    s.props.J = 35.7;
    struct Row {
        double lb;
        SegmentMoments m;
        double C, pLambdaB, lambdaB, fb;
    } rows[] = {
        {3000, {100, 0}, 1.75, 0.6, 0.4359802953913597, 149.10869227300373},      // λb ≤ pλb
        {6000, {100, -100}, 2.3, 0.9, 0.689070255407908, 139.0592507093628},      // double: C capped
        {2000, {100, 100}, 1.0, 0.3, 0.3936399347179084, 144.76351725265565},     // uniform: pλb 0.3
        {6000, {100, 50, true}, 1.0, 0.3, 1.045026783791791, 84.84527126175743},  // inside exceeds
        {12000, {100, 0}, 1.75, 0.6, 1.2821985525478314, 65.90456232717958},      // pλb < λb ≤ eλb
        {20000, {100, 0}, 1.75, 0.6, 1.7274285305294441, 36.29175346613209},      // λb > eλb
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lb);
        const BendingAllowable b = bendingAllowable(FbMethod::LambdaB, s, 235, r.lb, r.m);
        EXPECT_NEAR(static_cast<double>(b.C), r.C, 1e-12);
        EXPECT_NEAR(static_cast<double>(b.pLambdaB), r.pLambdaB, 1e-12);
        EXPECT_NEAR(static_cast<double>(b.lambdaB), r.lambdaB, 1e-12);
        EXPECT_NEAR(static_cast<double>(b.fb), r.fb, 1e-9);
    }
    // A square tube does not buckle laterally.
    const auto tube = sectionByName("□-300×300×12");
    ASSERT_TRUE(tube);
    EXPECT_NEAR(static_cast<double>(bendingAllowable(FbMethod::LambdaB, *tube, 295, 12000, {100, 0}).fb), 295 / 1.5,
                1e-12);
    EXPECT_EQ(fbMethodByName("λb式"), FbMethod::LambdaB);
    EXPECT_EQ(fbMethodName(FbMethod::Traditional), "従来式");
}

// One place of a member: A 83.37 cm², Zx 1170 cm³, Aw 29.92 cm² (hand).
TEST(Allowable, PlaceCheck) {
    SectionProperties p;
    p.A = 83.37;
    p.Zx = 1170;
    p.Aw = 29.92;
    // Compression 200 kN, 100 kNm, 50 kN; fc 126.8, fb 144.6, ft 156.7, fs 90.45.
    const PlaceCheck c = checkPlace(p, -200e3, 100e6, 50e3, 126.8, 144.6, 156.7, 90.45);
    EXPECT_FALSE(c.tension);
    EXPECT_NEAR(static_cast<double>(c.sigmaAxial), 23.989444644356483, 1e-9);  // 200000/8337
    EXPECT_NEAR(static_cast<double>(c.sigmaB), 85.47008547008547, 1e-9);       // 1e8/1170000
    EXPECT_NEAR(static_cast<double>(c.combined), 23.989444644356483 / 126.8 + 85.47008547008547 / 144.6, 1e-12);
    EXPECT_NEAR(static_cast<double>(c.reverse), (85.47008547008547 - 23.989444644356483) / 156.7, 1e-12);
    EXPECT_NEAR(static_cast<double>(c.shear), 50000 / 2992.0 / 90.45, 1e-12);
    const PlaceCheck t = checkPlace(p, 200e3, -100e6, 0, 126.8, 144.6, 156.7, 90.45);
    EXPECT_TRUE(t.tension);
    EXPECT_NEAR(static_cast<double>(t.combined), (23.989444644356483 + 85.47008547008547) / 156.7, 1e-12);
    EXPECT_NEAR(static_cast<double>(t.reverse), (85.47008547008547 - 23.989444644356483) / 144.6, 1e-12);
}

// Width–thickness ratios (hand): √(E/F) = √(205000/235) = 29.535410.
TEST(Allowable, WidthThicknessRatios) {
    const double root = xsqrt(205000.0 / 235);
    const auto h = sectionByName("H-400×200×8×13");
    ASSERT_TRUE(h);
    const WidthThickness girder = widthThickness(*h, MemberGroup::Girder, 235);
    EXPECT_NEAR(static_cast<double>(girder.flange.value), 200 / 26.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(girder.flange.limit), 0.53 * root, 1e-12);
    EXPECT_NEAR(static_cast<double>(girder.web.value), 374 / 8.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(girder.web.limit), 2.4 * root, 1e-12);
    EXPECT_TRUE(girder.flange.ok() && girder.web.ok());
    // 46.75 against 1.6 × 29.535 = 47.257 as a column: still within.
    EXPECT_TRUE(widthThickness(*h, MemberGroup::Column, 235).web.ok());
    // H-600×200×11×17: 566/11 = 51.45 fails as a column, passes as a girder.
    const auto deep = sectionByName("H-600×200×11×17");
    EXPECT_FALSE(widthThickness(*deep, MemberGroup::Column, 235).web.ok());
    EXPECT_TRUE(widthThickness(*deep, MemberGroup::Girder, 235).web.ok());
    // A square tube: D/t as a column's plate; no flange entry.
    const WidthThickness tube = widthThickness(*sectionByName("□-450×450×9"), MemberGroup::Column, 295);
    EXPECT_FALSE(tube.flange.present);
    EXPECT_NEAR(static_cast<double>(tube.web.value), 50, 1e-12);
    EXPECT_FALSE(tube.web.ok());  // 1.6 √(205000/295) = 42.18
    EXPECT_EQ(groupName(MemberGroup::Girder), "梁");
}
