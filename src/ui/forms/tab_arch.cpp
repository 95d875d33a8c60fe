// The arch frame tab "アーチ形": controls and sketches. The tab has no
// setting group, so its layout never changes.
#include "form_tables.h"

namespace honegumi::ui {

namespace {

using K = Kind;

std::string R(const char* symbol, const char* unit) { return resultText(symbol, unit); }
std::string I(const char* symbol, const char* unit) { return inputText(symbol, unit); }
constexpr const char* kGeo = "Panel74";

std::vector<ControlRow> controls() {
    return {
        // Geometry panel with the frame sketch and its fields.
        {K::ColourPanel, "Panel74", 3, 1, 190, 180, "", 0, nullptr, kDefault, kFrameBlue},
        {K::Sketch, "Image26", 5, 5, 180, 160, "", 0, kGeo},
        {K::Label, "Label142", 119, 14, 0, 0, "f=", 0, kGeo, kWhite},
        {K::Label, "Label141", 175, 14, 0, 0, "m", 0, kGeo, kWhite},
        {K::Label, "Label143", 57, 38, 0, 0, "Ig=", 0, kGeo, kWhite},
        {K::Label, "Label131", 96, 55, 0, 0, "㎝4", 0, kGeo, kWhite},
        {K::Label, "Label133", 135, 66, 0, 0, "h=", 0, kGeo, kWhite},
        {K::Label, "Label136", 175, 82, 0, 0, "m", 0, kGeo, kWhite},
        {K::Label, "Label132", 28, 90, 0, 0, I("Ic=", "㎝4"), 0, kGeo, kWhite},
        {K::Label, "Label137", 43, 135, 0, 0, I("l=", "m"), 0, kGeo, kWhite},
        {K::Label, "Label138", 16, 104, 0, 0, "a", 0, kGeo, kWhite},
        {K::Label, "Label139", 16, 43, 0, 0, "b", 0, kGeo, kWhite},
        {K::Label, "Label140", 73, 20, 0, 0, "e", 0, kGeo, kWhite},
        {K::Label, "Label134", 131, 43, 0, 0, "c", 0, kGeo, kWhite},
        {K::Label, "Label135", 131, 104, 0, 0, "d", 0, kGeo, kWhite},
        // The abscissa x and the ordinate y of the arch axis.
        {K::Label, "Label145", 34, 65, 0, 0, "x", 0, kGeo, kWhite},
        {K::Label, "Label147", 48, 45, 0, 0, "y", 0, kGeo, kWhite},
        {K::Edit, "Edit45", 132, 11, 0, 0, "", 5, kGeo},
        {K::Edit, "Edit43", 55, 52, 0, 0, "", 3, kGeo},
        {K::Edit, "Edit41", 132, 79, 0, 0, "", 1, kGeo},
        {K::Edit, "Edit44", 48, 87, 0, 0, "", 4, kGeo},
        {K::Edit, "Edit42", 55, 132, 0, 0, "", 2, kGeo},

        // Left column: tick all, k, beta, and y at a chosen x.
        withItems({"全てチェック", "全てクリア"}, {K::RadioGroup, "RadioGroup4", 100, 190, 90, 60, "チェック", 6}),
        {K::Label, "Label189", 40, 306, 0, 0, "k =" + std::string(11, ' ') + "="},
        {K::Line, "Shape21", 57, 313, 30, 1},
        {K::Label, "Label190", 62, 299, 0, 0, "Ig h"},
        {K::Label, "Label191", 62, 314, 0, 0, "Ic  l"},
        {K::ResultPanel, "Panel118", 105, 305},
        // The blanks after "5h" stand where the exponent of h would be.
        {K::Label, "Label192", 35, 342, 0, 0, "β=5h  (2k+3)+4f(5h+2f)="},
        {K::ResultPanel, "Panel119", 105, 360},
        {K::Label, "Label197", 50, 402, 0, 0, I("x=", "m")},
        {K::Edit, "Edit32", 68, 398, 37, 21, "", 20},
        {K::Label, "Label198", 50, 435, 0, 0, I("y=", "m")},
        {K::ResultPanel, "Panel121", 68, 434, 39, 18},

        // The six load-case boxes.
        {K::Box, "Shape14", 200, 2, 250, 180},
        {K::Box, "Shape15", 200, 187, 250, 180},
        {K::Box, "Shape16", 200, 372, 250, 180},
        {K::Box, "Shape17", 455, 2, 250, 180},
        {K::Box, "Shape18", 455, 187, 250, 180},
        {K::Box, "Shape19", 455, 372, 250, 180},

        // Case 1, uniform load.
        {K::CheckBox, "CheckBox13", 203, 3, 0, 0, "等分布荷重", 7},
        {K::Label, "Label126", 215, 28, 0, 0, I("w=", "kN/m")},
        {K::Edit, "Edit20", 233, 25, 0, 0, "", 8},
        copying(Copy::DoubleClick, {K::Sketch, "Image14", 343, 8, 100, 85}),
        {K::Label, "Label127", 203, 102, 0, 0, R("Va =Vd =", "kN")},
        {K::ResultPanel, "Panel88", 250, 100},
        {K::Label, "Label128", 203, 122, 0, 0, R("Ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel89", 250, 120},
        {K::Label, "Label129", 203, 142, 0, 0, R("Mb= Mc=", "kNm")},
        {K::ResultPanel, "Panel90", 250, 140},
        {K::Label, "Label130", 210, 162, 0, 0, R("Mmax =", "kNm")},  // the crown moment
        {K::ResultPanel, "Panel91", 250, 160},

        // Case 2, point load at the crown.
        {K::CheckBox, "CheckBox14", 203, 188, 0, 0, "中央集中荷重", 10},
        {K::Label, "Label144", 217, 213, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit21", 233, 210, 0, 0, "", 9},
        copying(Copy::DoubleClick, {K::Sketch, "Image15", 343, 193, 100, 85}),
        {K::Label, "Label146", 203, 287, 0, 0, R("Va =Vd =", "kN")},
        {K::ResultPanel, "Panel92", 250, 285},
        {K::Label, "Label148", 204, 307, 0, 0, R("ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel93", 250, 305},
        {K::Label, "Label149", 203, 326, 0, 0, R("Mb= Mc=", "kNm")},
        {K::ResultPanel, "Panel94", 250, 325},
        {K::Label, "Label150", 210, 347, 0, 0, R("Mmax =", "kNm")},  // the crown moment
        {K::ResultPanel, "Panel95", 250, 345},

        // Case 3, one point load on the arch.
        {K::CheckBox, "CheckBox15", 203, 373, 0, 0, "１点集中荷重", 11},
        {K::Label, "Label153", 217, 398, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit22", 233, 395, 0, 0, "", 12},
        {K::Label, "Label156", 217, 423, 0, 0, I("a=", "m")},
        {K::Edit, "Edit23", 233, 420, 0, 0, "", 13},
        {K::Label, "Label157", 217, 448, 0, 0, I("b=", "m")},
        {K::ResultPanel, "Panel96", 233, 447, 40, 18},
        copying(Copy::DoubleClick, {K::Sketch, "Image16", 344, 378, 100, 85}),
        {K::Label, "Label158", 226, 472, 0, 0, R("Va =", "kN")},
        {K::ResultPanel, "Panel97", 250, 470},
        {K::Label, "Label159", 226, 492, 0, 0, R("Vd =", "kN")},
        {K::ResultPanel, "Panel98", 250, 490},
        {K::Label, "Label160", 203, 512, 0, 0, R("Ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel99", 250, 510},
        {K::Label, "Label161", 203, 532, 0, 0, R("Mb= Mc=", "kNm")},
        {K::ResultPanel, "Panel100", 250, 530},
        // The panel shows the crown moment Me (the moment at d is 0 on pins).
        {K::Label, "Label166", 349, 512, 0, 0, R("Me =", "kNm")},
        {K::ResultPanel, "Panel101", 375, 510},
        {K::Label, "Label167", 349, 532, 0, 0, R("MP =", "kNm")},
        {K::ResultPanel, "Panel102", 375, 530},

        // Case 4, two point loads at the third points.
        {K::CheckBox, "CheckBox16", 458, 3, 0, 0, "２点集中荷重", 14},
        {K::Label, "Label165", 472, 28, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit24", 488, 25, 0, 0, "", 15},
        copying(Copy::DoubleClick, {K::Sketch, "Image17", 598, 8, 100, 85}),
        {K::Label, "Label172", 458, 102, 0, 0, R("Va =Vd =", "kN")},
        {K::ResultPanel, "Panel103", 505, 100},
        {K::Label, "Label171", 459, 122, 0, 0, R("ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel104", 505, 120},
        {K::Label, "Label169", 458, 141, 0, 0, R("Mb= Mc=", "kNm")},
        {K::ResultPanel, "Panel105", 505, 140},
        // The panel shows the crown moment; the largest moment stands under
        // the loads. Placed so that its blank run lies under the panel.
        {K::Label, "Label168", 479, 162, 0, 0, R("Me =", "kNm")},
        {K::ResultPanel, "Panel106", 505, 160},

        // Case 5, horizontal uniform loads on both columns. The panel shows
        // Va, which is negative for loads toward d.
        {K::CheckBox, "CheckBox17", 458, 188, 0, 0, "水平等分布荷重", 17},
        {K::Label, "Label173", 467, 213, 0, 0, I("w =", "kN/m")},
        {K::Edit, "Edit25", 488, 210, 0, 0, "", 16},
        {K::Label, "Label182", 466, 238, 0, 0, I("w' =", "kN/m")},
        {K::Edit, "Edit26", 488, 235, 0, 0, "", 18},
        copying(Copy::DoubleClick, {K::Sketch, "Image18", 598, 193, 100, 85}),
        {K::Label, "Label174", 460, 287, 0, 0, R("Va=-Vd=", "kN")},
        {K::ResultPanel, "Panel107", 505, 285},
        {K::Label, "Label175", 480, 307, 0, 0, R("Ha =", "kN")},
        {K::ResultPanel, "Panel108", 505, 305},
        {K::Label, "Label176", 480, 327, 0, 0, R("Hd =", "kN")},
        {K::ResultPanel, "Panel109", 505, 325},

        // Case 6, horizontal point load at b; the panel shows Va as in case 5.
        {K::CheckBox, "CheckBox18", 458, 373, 0, 0, "水平集中荷重", 19},
        {K::Label, "Label183", 472, 398, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit27", 488, 395, 0, 0, "", 21},
        copying(Copy::DoubleClick, {K::Sketch, "Image19", 598, 378, 100, 85}),
        {K::Label, "Label177", 460, 472, 0, 0, R("Va=-Vd=", "kN")},
        {K::ResultPanel, "Panel110", 505, 470},
        {K::Label, "Label178", 480, 492, 0, 0, R("Ha =", "kN")},
        {K::ResultPanel, "Panel111", 505, 490},
        {K::Label, "Label179", 480, 512, 0, 0, R("Hd =", "kN")},
        {K::ResultPanel, "Panel112", 505, 510},
        {K::Label, "Label180", 479, 532, 0, 0, R("Mb =", "kNm")},
        {K::ResultPanel, "Panel113", 505, 530},
        {K::Label, "Label181", 604, 512, 0, 0, R("Mc =", "kNm")},
        {K::ResultPanel, "Panel114", 630, 510},
        {K::Label, "Label164", 604, 532, 0, 0, R("Me =", "kNm")},
        {K::ResultPanel, "Panel122", 630, 530},
    };
}

// The arch in the panel's colours: the upper half of an ellipse over two
// columns, with the dimension lines of span, rise and column height and the
// marker of the ordinate y at x.
SketchTable geometrySketch() {
    return {"Image26",
            false,
            {
                brush(kFrameBlue),
                fill(0, 0, 180, 160),
                pen(kBtnFace),
                ellipse(20, 30, 120, 91),
                polyline({20, 115, 20, 60, 120, 60, 120, 115}),
                fill(21, 60, 120, 91),  // erases the chord and the lower half
                ellipse(18, 113, 23, 118),
                ellipse(118, 113, 123, 118),
                polyline({20, 120, 20, 150, 120, 150, 120, 120}),
                polyline({125, 30, 155, 30, 155, 59}),
                polyline({125, 59, 155, 59, 155, 115, 125, 115}),
                brush(kBtnFace),
                ellipse(18, 148, 23, 153),
                ellipse(118, 148, 123, 153),
                ellipse(153, 28, 158, 33),
                ellipse(153, 57, 158, 62),
                ellipse(153, 113, 158, 118),
                polyline({20, 59, 40, 59, 40, 35}),
            }};
}

// Background and arch shared by the six load sketches.
std::vector<SketchOp> loadFrame() {
    return {
        brush(kBtnFace),      fill(0, 0, 100, 85), ellipse(15, 15, 85, 56), polyline({15, 79, 15, 35, 85, 35, 85, 79}),
        fill(16, 35, 85, 56),
    };
}

// The pins at the column bases, drawn after the loads.
std::vector<SketchOp> pins() { return {ellipse(13, 77, 18, 82), ellipse(83, 77, 88, 82)}; }

// A rightward arrow onto the left column, head given as drawn.
std::vector<SketchOp> arrowRight(int y, int top, int bottom) {
    return {polyline({0, y, 15, y}), polyline({8, top, 15, y, 8, bottom})};
}

std::vector<SketchTable> sketches() {
    std::vector<SketchTable> s;
    s.push_back(geometrySketch());

    SketchTable c1{"Image14", false, loadFrame()};
    for (int x : {15, 27, 38, 50, 62, 73, 85}) append(c1.ops, arrowDown(x, 0, 15));
    append(c1.ops, pins());
    s.push_back(c1);

    SketchTable c2{"Image15", false, loadFrame()};
    append(c2.ops, arrowDown(50, 0, 15));
    append(c2.ops, pins());
    s.push_back(c2);

    SketchTable c3{"Image16", false, loadFrame()};
    append(c3.ops, arrowDown(30, 3, 18));
    append(c3.ops, pins());
    append(c3.ops,
           {polyline({15, 40, 30, 40, 30, 22}), polyline({85, 40, 30, 40}), text(21, 27, "a"), text(53, 27, "b"),
            brush(kBlack), ellipse(13, 38, 18, 43), ellipse(28, 38, 33, 43), ellipse(83, 38, 88, 43)});
    s.push_back(c3);

    SketchTable c4{"Image17", false, loadFrame()};
    append(c4.ops, arrowDown(38, 0, 15));
    append(c4.ops, arrowDown(62, 0, 15));
    append(c4.ops, pins());
    append(c4.ops,
           {polyline({15, 40, 38, 40, 38, 20}), polyline({85, 40, 62, 40, 62, 20}), polyline({38, 40, 62, 40}),
            text(23, 27, "l/3"), text(45, 27, "l/3"), text(68, 27, "l/3"), brush(kBlack), ellipse(13, 38, 18, 43),
            ellipse(36, 38, 41, 43), ellipse(60, 38, 65, 43), ellipse(83, 38, 88, 43)});
    s.push_back(c4);

    SketchTable c5{"Image18", false, loadFrame()};
    const int ys[] = {35, 47, 58, 69, 79};
    const int tops[] = {30, 42, 53, 65, 75};
    const int bottoms[] = {40, 51, 62, 73, 83};
    for (int i = 0; i < 5; ++i) append(c5.ops, arrowRight(ys[i], tops[i], bottoms[i]));
    append(c5.ops, pins());
    s.push_back(c5);

    SketchTable c6{"Image19", false, loadFrame()};
    append(c6.ops, arrowRight(35, 30, 40));
    append(c6.ops, pins());
    s.push_back(c6);
    return s;
}

}  // namespace

const TabTable& archTab() {
    static const TabTable table{
        FrameKind::Arch,
        "TabSheet3",
        controls(),
        {},
        sketches(),
        {"RadioGroup4"},
        {{"Edit", 20, 27}, {"Edit", 32, 32}, {"Edit", 41, 45}},
        {{"Panel", 88, 114}, {"Panel", 118, 119}, {"Panel", 121, 122}},
        {},
    };
    return table;
}

}  // namespace honegumi::ui
