// The gable frame tab "山　形": controls, what the base condition changes,
// and the sketches.
#include "form_tables.h"

namespace honegumi::ui {

namespace {

using K = Kind;

std::string R(const char* symbol, const char* unit) { return resultText(symbol, unit); }
std::string I(const char* symbol, const char* unit) { return inputText(symbol, unit); }
constexpr const char* kGeo = "Panel73";
constexpr int kPin = 0, kFixed = 1;

std::vector<ControlRow> controls() {
    return {
        // Geometry panel with the frame sketch and its fields.
        {K::ColourPanel, "Panel73", 3, 1, 190, 180, "", 0, nullptr, kDefault, kFrameBlue},
        {K::Sketch, "Image24", 5, 5, 180, 160, "", 0, kGeo},
        {K::Label, "Label125", 119, 14, 0, 0, "f=", 0, kGeo, kWhite},
        {K::Label, "Label124", 175, 13, 0, 0, "m", 0, kGeo, kWhite},
        {K::Label, "Label56", 51, 46, 0, 0, "Ig=", 0, kGeo, kWhite},
        {K::Label, "Label80", 87, 63, 0, 0, " ㎝4", 0, kGeo, kWhite},
        {K::Label, "Label115", 135, 64, 0, 0, "h=", 0, kGeo, kWhite},
        {K::Label, "Label118", 175, 80, 0, 0, "m", 0, kGeo, kWhite},
        {K::Label, "Label114", 28, 90, 0, 0, I("Ic=", "㎝4"), 0, kGeo, kWhite},
        {K::Label, "Label119", 43, 135, 0, 0, I("l=", "m"), 0, kGeo, kWhite},
        {K::Label, "Label120", 16, 104, 0, 0, "a", 0, kGeo, kWhite},
        {K::Label, "Label121", 16, 41, 0, 0, "b", 0, kGeo, kWhite},
        {K::Label, "Label123", 73, 20, 0, 0, "e", 0, kGeo, kWhite},
        {K::Label, "Label116", 131, 41, 0, 0, "c", 0, kGeo, kWhite},
        {K::Label, "Label117", 131, 104, 0, 0, "d", 0, kGeo, kWhite},
        {K::Label, "Label34", 102, 31, 0, 0, "s", 0, kGeo, kWhite},
        {K::Edit, "Edit37", 132, 11, 0, 0, "", 5, kGeo},
        {K::Edit, "Edit35", 48, 60, 0, 0, "", 3, kGeo},
        {K::Edit, "Edit33", 132, 77, 0, 0, "", 1, kGeo},
        {K::Edit, "Edit36", 48, 87, 0, 0, "", 4, kGeo},
        {K::Edit, "Edit34", 55, 132, 0, 0, "", 2, kGeo},

        // Left column: base condition, tick all, s, k and alpha or N.
        withItems({"ピン", "固定"}, {K::RadioGroup, "RadioGroup5", 10, 190, 70, 60, "柱脚", 7}),
        withItems({"全てチェック", "全てクリア"}, {K::RadioGroup, "RadioGroup3", 100, 190, 90, 60, "チェック", 6}),
        {K::Label, "Label188", 84, 271, 0, 0, "s=" + std::string(20, ' ') + "m"},
        {K::ResultPanel, "Panel117", 105, 270},
        {K::Label, "Label184", 40, 306, 0, 0, "k =" + std::string(11, ' ') + "="},
        {K::Line, "Shape20", 57, 313, 30, 1},
        {K::Label, "Label186", 62, 299, 0, 0, "Ig h"},
        {K::Label, "Label185", 62, 314, 0, 0, "Ic  s"},
        {K::ResultPanel, "Panel115", 105, 305},
        {K::CaptionPanel, "Panel123", 24, 340, 130, 20, "α=h  (k+3)+f(3h+f)="},
        {K::Label, "Label199", 32, 2, 0, 0, "2", 0, "Panel123", kDefault, kDefault, 8},
        hidden({K::CaptionPanel, "Panel124", 20, 339, 152, 20, "N= (kh+f)  +4k(h  +hf+f  )="}),
        {K::Label, "Label187", 56, 2, 0, 0, "2", 0, "Panel124", kDefault, kDefault, 8},
        {K::Label, "Label200", 92, 2, 0, 0, "2", 0, "Panel124", kDefault, kDefault, 8},
        {K::Label, "Label201", 128, 2, 0, 0, "2", 0, "Panel124", kDefault, kDefault, 8},
        {K::ResultPanel, "Panel116", 105, 360},

        // The six load-case boxes.
        {K::Box, "Shape8", 200, 2, 250, 180},
        {K::Box, "Shape9", 200, 187, 250, 180},
        {K::Box, "Shape10", 200, 372, 250, 180},
        {K::Box, "Shape11", 455, 2, 250, 180},
        {K::Box, "Shape12", 455, 187, 250, 180},
        {K::Box, "Shape13", 455, 372, 250, 180},

        // Case 1, uniform load.
        {K::CheckBox, "CheckBox7", 200, 0, 0, 0, "等分布荷重", 9},
        {K::Label, "Label193", 215, 28, 0, 0, I("w=", "kN/m")},
        {K::Edit, "Edit13", 233, 25, 0, 0, "", 8},
        {K::Label, "Label195", 217, 53, 0, 0, I("x=", "m")},
        {K::Edit, "Edit30", 233, 50, 41, 21, "", 21},
        copying(Copy::DoubleClick, {K::Sketch, "Image8", 343, 8, 100, 85}),
        {K::Label, "Label65", 203, 102, 0, 0, R("Va =Vd =", "kN")},
        {K::ResultPanel, "Panel42", 250, 100},
        {K::Label, "Label54", 203, 122, 0, 0, R("Ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel43", 250, 120},
        {K::Label, "Label53", 224, 142, 0, 0, R("Mb =", "kNm")},
        {K::ResultPanel, "Panel44", 250, 140},
        {K::Label, "Label51", 224, 162, 0, 0, R("Mx =", "kNm")},
        {K::ResultPanel, "Panel45", 250, 160},
        {K::Label, "Label66", 352, 142, 0, 0, R("Me=", "kNm")},
        {K::ResultPanel, "Panel46", 375, 140},

        // Case 2, central point load.
        {K::CheckBox, "CheckBox8", 203, 188, 0, 0, "中央集中荷重", 11},
        {K::Label, "Label71", 217, 213, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit14", 233, 210, 0, 0, "", 10},
        copying(Copy::DoubleClick, {K::Sketch, "Image9", 343, 193, 100, 85}),
        {K::Label, "Label72", 203, 287, 0, 0, R("Va =Vd =", "kN")},
        {K::ResultPanel, "Panel47", 250, 285},
        {K::Label, "Label70", 204, 307, 0, 0, R("ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel48", 250, 305},
        {K::Label, "Label69", 203, 326, 0, 0, R("Mb= Mc=", "kNm")},
        {K::ResultPanel, "Panel49", 250, 325},
        {K::Label, "Label68", 224, 347, 0, 0, R("Me =", "kNm")},
        {K::ResultPanel, "Panel50", 250, 345},
        hidden({K::Label, "Label67", 329, 327, 0, 0, R("Ma=Md=", "kNm")}),
        hidden({K::ResultPanel, "Panel51", 375, 325}),

        // Case 3, one point load.
        {K::CheckBox, "CheckBox9", 203, 373, 0, 0, "１点集中荷重", 12},
        {K::Label, "Label74", 217, 398, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit15", 233, 395, 0, 0, "", 13},
        {K::Label, "Label73", 205, 423, 0, 0, I("a=", "m")},
        {K::Edit, "Edit16", 220, 420, 0, 0, "", 14},
        {K::Label, "Label87", 275, 423, 0, 0, I("b=", "m")},
        {K::ResultPanel, "Panel52", 291, 422, 40, 18},
        copying(Copy::DoubleClick, {K::Sketch, "Image10", 343, 378, 100, 85}),
        {K::Label, "Label85", 226, 452, 0, 0, R("Va =", "kN")},
        {K::ResultPanel, "Panel53", 250, 450},
        {K::Label, "Label84", 226, 472, 0, 0, R("Vd =", "kN")},
        {K::ResultPanel, "Panel54", 250, 470},
        {K::Label, "Label83", 203, 492, 0, 0, R("Ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel55", 250, 490},
        {K::Label, "Label82", 203, 512, 0, 0, R("Mb= Mc=", "kNm")},
        {K::ResultPanel, "Panel56", 250, 510},
        {K::Label, "Label77", 224, 532, 0, 0, R("Me =", "kNm")},
        {K::ResultPanel, "Panel57", 250, 530},
        hidden({K::Label, "Label78", 349, 472, 0, 0, R("Mc =", "kNm")}),
        hidden({K::ResultPanel, "Panel58", 375, 470}),
        hidden({K::Label, "Label79", 349, 492, 0, 0, R("Md =", "kNm")}),
        hidden({K::ResultPanel, "Panel59", 375, 490}),
        hidden({K::Label, "Label81", 349, 512, 0, 0, R("Me =", "kNm")}),
        hidden({K::ResultPanel, "Panel60", 375, 510}),
        {K::Label, "Label194", 349, 532, 0, 0, R("MP =", "kNm")},
        {K::ResultPanel, "Panel120", 375, 530},

        // Case 4, five point loads (pin) or a uniform load on the left half
        // (fixed); the row labels follow the base condition.
        {K::CheckBox, "CheckBox10", 458, 3, 0, 0, "５点集中荷重", 15},
        {K::Label, "Label88", 472, 28, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit17", 488, 25, 0, 0, "", 16},
        copying(Copy::DoubleClick, {K::Sketch, "Image11", 598, 8, 100, 85}),
        {K::Label, "Label96", 458, 102, 0, 0, R("Va =Vd =", "kN")},
        {K::ResultPanel, "Panel61", 505, 100},
        {K::Label, "Label95", 458, 122, 0, 0, R("Ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel62", 505, 120},
        {K::Label, "Label94", 458, 142, 0, 0, R("Mb= Mc=", "kNm")},
        {K::ResultPanel, "Panel63", 505, 140},
        {K::Label, "Label93", 479, 162, 0, 0, R("Me =", "kNm")},
        {K::ResultPanel, "Panel64", 505, 160},
        hidden({K::Label, "Label89", 604, 102, 0, 0, R("Mb =", "kNm")}),
        hidden({K::ResultPanel, "Panel65", 630, 100}),
        hidden({K::Label, "Label90", 604, 122, 0, 0, R("Mc =", "kNm")}),
        hidden({K::ResultPanel, "Panel66", 630, 120}),
        hidden({K::Label, "Label91", 604, 142, 0, 0, R("Md =", "kNm")}),
        hidden({K::ResultPanel, "Panel67", 630, 140}),
        {K::Label, "Label92", 604, 162, 0, 0, R("Mp =", "kNm")},
        {K::ResultPanel, "Panel68", 630, 160},

        // Case 5, horizontal uniform load. The first row names the panel's
        // reaction: Va with pin bases, Vd with fixed bases.
        {K::CheckBox, "CheckBox11", 458, 188, 0, 0, "水平等分布荷重", 17},
        {K::Label, "Label97", 467, 213, 0, 0, I("w =", "kN/m")},
        {K::Edit, "Edit18", 488, 210, 0, 0, "", 18},
        {K::Label, "Label196", 466, 238, 0, 0, I("w' =", "kN/m")},
        {K::Edit, "Edit31", 488, 235, 0, 0, "", 22},
        copying(Copy::DoubleClick, {K::Sketch, "Image12", 598, 193, 100, 85}),
        {K::Label, "Label105", 460, 287, 0, 0, R("Va=-Vd=", "kN")},
        {K::ResultPanel, "Panel69", 505, 285},
        {K::Label, "Label104", 480, 307, 0, 0, R("Ha =", "kN")},
        {K::ResultPanel, "Panel70", 505, 305},
        {K::Label, "Label103", 480, 327, 0, 0, R("Hd =", "kN")},
        {K::ResultPanel, "Panel71", 505, 325},
        hidden({K::Label, "Label102", 479, 347, 0, 0, R("Ma =", "kNm")}),
        hidden({K::ResultPanel, "Panel75", 505, 345}),
        hidden({K::Label, "Label98", 604, 287, 0, 0, R("Mb =", "kNm")}),
        hidden({K::ResultPanel, "Panel76", 630, 285}),
        hidden({K::Label, "Label99", 604, 307, 0, 0, R("Mc =", "kNm")}),
        hidden({K::ResultPanel, "Panel77", 630, 305}),
        hidden({K::Label, "Label100", 604, 327, 0, 0, R("Md =", "kNm")}),
        hidden({K::ResultPanel, "Panel78", 630, 325}),
        hidden({K::Label, "Label101", 604, 347, 0, 0, R("Me =", "kNm")}),
        hidden({K::ResultPanel, "Panel79", 630, 345}),

        // Case 6, horizontal point load; first row as in case 5.
        {K::CheckBox, "CheckBox12", 458, 373, 0, 0, "水平集中荷重", 20},
        {K::Label, "Label106", 472, 398, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit19", 488, 395, 0, 0, "", 19},
        copying(Copy::DoubleClick, {K::Sketch, "Image13", 598, 378, 100, 85}),
        {K::Label, "Label107", 460, 472, 0, 0, R("Va=-Vd=", "kN")},
        {K::ResultPanel, "Panel80", 505, 470},
        {K::Label, "Label108", 480, 492, 0, 0, R("Ha =", "kN")},
        {K::ResultPanel, "Panel81", 505, 490},
        {K::Label, "Label109", 480, 512, 0, 0, R("Hd =", "kN")},
        {K::ResultPanel, "Panel82", 505, 510},
        hidden({K::Label, "Label110", 479, 532, 0, 0, R("Ma =", "kNm")}),
        hidden({K::ResultPanel, "Panel83", 505, 530}),
        {K::Label, "Label122", 604, 472, 0, 0, R("Mb =", "kNm")},
        {K::ResultPanel, "Panel84", 630, 470},
        {K::Label, "Label113", 604, 492, 0, 0, R("Mc =", "kNm")},
        {K::ResultPanel, "Panel85", 630, 490},
        {K::Label, "Label112", 603, 512, 0, 0, R("Me =", "kNm")},
        {K::ResultPanel, "Panel86", 630, 510},
        hidden({K::Label, "Label111", 603, 532, 0, 0, R("Me =", "kNm")}),
        hidden({K::ResultPanel, "Panel87", 630, 530}),
    };
}

std::vector<ConditionRow> conditions() {
    std::vector<ConditionRow> rows = {
        {"Label53", kFixed, R("Mb= Mc=", "kNm"), 203},
        {"Label53", kPin, R("Mb =", "kNm"), 224},
        {"Label66", kFixed, R("Ma=Md=", "kNm"), 329},
        {"Label66", kPin, R("Me=", "kNm"), 352},
        {"Label51", kFixed, R("Me =", "kNm")},
        {"Label51", kPin, R("Mx =", "kNm")},
        {"Label82", kFixed, R("Ma =", "kNm"), 224},
        {"Label82", kPin, R("Mb= Mc=", "kNm"), 203},
        {"Label77", kFixed, R("Mb =", "kNm")},
        {"Label77", kPin, R("Me =", "kNm")},
        {"Label112", kFixed, R("Md =", "kNm")},
        {"Label112", kPin, R("Me =", "kNm")},
        {"Label88", kFixed, I("w=", "kN/m")},
        {"Label88", kPin, I("P=", "kN")},
        {"CheckBox10", kFixed, "半分等分布荷重"},
        {"CheckBox10", kPin, "５点集中荷重"},
        // Case 4 rows: with fixed bases the panels show Va, Vd, Ha = -Hd, Ma
        // and Me; with pin bases Va = Vd, Ha = -Hd, Mb = Mc, Me and Mp.
        {"Label96", kFixed, R("Va =", "kN"), 481},
        {"Label96", kPin, R("Va =Vd =", "kN"), 458},
        {"Label95", kFixed, R("Vd =", "kN"), 481},
        {"Label95", kPin, R("Ha=-Hd=", "kN"), 458},
        {"Label94", kFixed, R("Ha=-Hd=", "kN"), 458},
        {"Label94", kPin, R("Mb= Mc=", "kNm"), 458},
        {"Label93", kFixed, R("Ma =", "kNm"), 479},
        {"Label93", kPin, R("Me =", "kNm"), 479},
        {"Label92", kFixed, R("Me =", "kNm"), 604},
        {"Label92", kPin, R("Mp =", "kNm"), 604},
        // Cases 5 and 6: the panel shows Va with pin bases, Vd with fixed bases.
        {"Label105", kFixed, R("-Va=Vd=", "kN")},
        {"Label105", kPin, R("Va=-Vd=", "kN")},
        {"Label107", kFixed, R("-Va=Vd=", "kN")},
        {"Label107", kPin, R("Va=-Vd=", "kN")},
    };
    for (auto& r : shownOnlyUnder(
             kFixed, {"Panel124", "Panel51",  "Panel58",  "Panel59",  "Panel60", "Panel65", "Panel66", "Panel67",
                      "Panel75",  "Panel76",  "Panel77",  "Panel78",  "Panel79", "Panel83", "Panel87", "Label67",
                      "Label78",  "Label79",  "Label81",  "Label89",  "Label90", "Label91", "Label98", "Label99",
                      "Label100", "Label101", "Label102", "Label110", "Label111"}))
        rows.push_back(r);
    for (auto& r : shownOnlyUnder(kPin, {"Panel123", "Label195", "Edit30", "Label196", "Edit31"})) rows.push_back(r);
    return rows;
}

SketchTable geometrySketch() {
    return {"Image24",
            false,
            {
                brush(kFrameBlue),
                fill(0, 0, 180, 160),
                pen(kBtnFace),
                polyline({20, 115, 20, 50, 70, 30, 120, 50, 120, 115}),
                polyline({20, 120, 20, 150, 120, 150, 120, 120}),
                polyline({125, 30, 155, 30, 155, 50}),
                polyline({125, 50, 155, 50, 155, 115, 125, 115}),
                brush(kBtnFace),
                ellipse(18, 148, 23, 153),
                ellipse(118, 148, 123, 153),
                ellipse(153, 28, 158, 33),
                ellipse(153, 48, 158, 53),
                ellipse(153, 113, 158, 118),
            }};
}

// Background, frame and supports shared by the six load sketches. The
// support circles are filled with the button face, so they come before any
// black dots.
std::vector<SketchOp> loadFrame() {
    return {
        brush(kBtnFace),
        fill(0, 0, 100, 85),
        polyline({15, 79, 15, 25, 50, 15, 85, 25, 85, 79}),
        polyline({10, 79, 21, 79}, kFixed),
        polyline({80, 79, 91, 79}, kFixed),
        ellipse(13, 77, 18, 82, kPin),
        ellipse(83, 77, 88, 82, kPin),
    };
}

std::vector<SketchOp> arrowToLeftColumn(int y, int top, int bottom, int when = -1) {
    return {polyline({0, y, 15, y}, when), polyline({8, top, 15, y, 8, bottom}, when)};
}
std::vector<SketchOp> arrowToRightColumn(int y, int top, int bottom, int when = -1) {
    return {polyline({85, y, 93, y}, when), polyline({86, top, 93, y, 86, bottom}, when)};
}

std::vector<SketchTable> sketches() {
    std::vector<SketchTable> s;
    s.push_back(geometrySketch());

    SketchTable c1{"Image8", true, loadFrame()};
    for (int x : {15, 27, 38, 50, 62, 73, 85}) append(c1.ops, arrowDown(x, 0, 15));
    s.push_back(c1);

    SketchTable c2{"Image9", true, loadFrame()};
    append(c2.ops, arrowDown(50, 0, 15));
    s.push_back(c2);

    SketchTable c3{"Image10", true, loadFrame()};
    append(c3.ops, arrowDown(30, 5, 20));
    append(c3.ops,
           {polyline({15, 40, 30, 40, 30, 22}), polyline({85, 40, 30, 40}), text(20, 27, "a"), text(55, 27, "b"),
            brush(kBlack), ellipse(13, 38, 18, 43), ellipse(28, 38, 33, 43), ellipse(83, 38, 88, 43)});
    s.push_back(c3);

    SketchTable c4{"Image11", true, loadFrame()};
    for (int x : {15, 27, 38, 50}) append(c4.ops, arrowDown(x, 0, 15), kFixed);
    append(c4.ops, arrowDown(15, 15, 25), kPin);
    append(c4.ops, arrowDown(85, 15, 25), kPin);
    append(c4.ops, arrowDown(30, 5, 20), kPin);
    append(c4.ops, arrowDown(70, 5, 20), kPin);
    append(c4.ops, arrowDown(50, 0, 15), kPin);
    append(c4.ops, {text(8, 0, "P/2"), text(34, 0, "P")}, kPin);
    s.push_back(c4);

    SketchTable c5{"Image12", true, loadFrame()};
    const int ys[] = {25, 36, 47, 58, 69, 79};
    const int tops[] = {21, 31, 42, 53, 65, 75};
    const int bottoms[] = {29, 40, 51, 62, 73, 83};
    for (int i = 0; i < 6; ++i) append(c5.ops, arrowToLeftColumn(ys[i], tops[i], bottoms[i]));
    for (int i = 0; i < 6; ++i) append(c5.ops, arrowToRightColumn(ys[i], tops[i], bottoms[i]), kPin);
    s.push_back(c5);

    SketchTable c6{"Image13", true, loadFrame()};
    append(c6.ops, arrowToLeftColumn(25, 21, 29));
    s.push_back(c6);
    return s;
}

}  // namespace

const TabTable& gableTab() {
    static const TabTable table{
        FrameKind::Gable,
        "TabSheet2",
        controls(),
        conditions(),
        sketches(),
        {"RadioGroup3", "RadioGroup5"},
        {{"Edit", 13, 19}, {"Edit", 30, 31}, {"Edit", 33, 37}},
        {{"Panel", 42, 71}, {"Panel", 75, 87}, {"Panel", 115, 117}, {"Panel", 120, 120}},
        {{"Panel", 42, 71}, {"Panel", 75, 87}, {"Panel", 115, 117}, {"Panel", 120, 120}},
    };
    return table;
}

}  // namespace honegumi::ui
