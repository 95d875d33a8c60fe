// The portal frame tab "門　形": controls, what the base condition changes,
// and the sketches.
#include "form_tables.h"

namespace honegumi::ui {

namespace {

using K = Kind;

// Shorthands for the rows below.
std::string R(const char* symbol, const char* unit) { return resultText(symbol, unit); }
std::string I(const char* symbol, const char* unit) { return inputText(symbol, unit); }
constexpr const char* kGeo = "Panel72";

std::vector<ControlRow> controls() {
    return {
        // Geometry panel with the frame sketch and its fields.
        {K::ColourPanel, "Panel72", 3, 1, 190, 180, "", 0, nullptr, kDefault, kFrameBlue},
        {K::Sketch, "Image1", 5, 5, 180, 160, "", 0, kGeo},
        {K::Label, "Label2", 28, 20, 0, 0, I("Ig=", "㎝4"), 0, kGeo, kWhite},
        {K::Label, "Label3", 28, 73, 0, 0, I("Ic=", "㎝4"), 0, kGeo, kWhite},
        {K::Label, "Label5", 135, 57, 0, 0, "h=", 0, kGeo, kWhite},
        {K::Label, "Label6", 175, 73, 0, 0, "m", 0, kGeo, kWhite},
        {K::Label, "Label1", 43, 135, 0, 0, I("l=", "m"), 0, kGeo, kWhite},
        {K::Label, "Label15", 16, 104, 0, 0, "a", 0, kGeo, kWhite},
        {K::Label, "Label16", 16, 41, 0, 0, "b", 0, kGeo, kWhite},
        {K::Label, "Label17", 131, 41, 0, 0, "c", 0, kGeo, kWhite},
        {K::Label, "Label18", 131, 104, 0, 0, "d", 0, kGeo, kWhite},
        {K::Edit, "Edit3", 48, 17, 0, 0, "", 15, kGeo},
        {K::Edit, "Edit4", 48, 70, 0, 0, "", 16, kGeo},
        {K::Edit, "Edit1", 132, 70, 0, 0, "", 17, kGeo},
        {K::Edit, "Edit2", 55, 132, 0, 0, "", 18, kGeo},

        // Left column: base condition, tick all, stiffness ratio.
        withItems({"ピン", "固定"}, {K::RadioGroup, "RadioGroup1", 10, 190, 70, 60, "柱脚", 20}),
        withItems({"全てチェック", "全てクリア"}, {K::RadioGroup, "RadioGroup2", 100, 190, 88, 60, "チェック", 19}),
        {K::Label, "Label33", 40, 306, 0, 0, "k =" + std::string(11, ' ') + "="},
        {K::Line, "Shape7", 57, 313, 30, 1},
        {K::Label, "Label154", 62, 299, 0, 0, "Ig h"},
        {K::Label, "Label155", 62, 314, 0, 0, "Ic  l"},
        {K::ResultPanel, "Panel2", 105, 305},

        // The six load-case boxes.
        {K::Box, "Shape1", 200, 2, 250, 180},
        {K::Box, "Shape2", 200, 187, 250, 180},
        {K::Box, "Shape4", 200, 372, 250, 180},
        {K::Box, "Shape3", 455, 2, 250, 180},
        {K::Box, "Shape5", 455, 187, 250, 180},
        {K::Box, "Shape6", 455, 372, 250, 180},

        // Case 1, uniform load.
        {K::CheckBox, "CheckBox1", 203, 3, 0, 0, "等分布荷重", 1},
        {K::Label, "Label7", 215, 28, 0, 0, I("w=", "kN/m")},
        {K::Edit, "Edit5", 233, 25, 0, 0, "", 7},
        copying(Copy::DoubleClick, {K::Sketch, "Image2", 343, 8, 100, 85}),
        {K::Label, "Label13", 203, 102, 0, 0, R("Va =Vd =", "kN")},
        {K::ResultPanel, "Panel4", 250, 100},
        {K::Label, "Label14", 203, 122, 0, 0, R("Ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel5", 250, 120},
        {K::Label, "Label21", 203, 142, 0, 0, R("Mb= Mc=", "kNm")},
        {K::ResultPanel, "Panel6", 250, 140},
        {K::Label, "Label22", 210, 162, 0, 0, R("Mmax =", "kNm")},
        {K::ResultPanel, "Panel7", 250, 160},
        hidden({K::Label, "Label19", 329, 142, 0, 0, R("Ma=Md=", "kNm")}),
        hidden({K::ResultPanel, "Panel8", 375, 140}),

        // Case 2, central point load.
        {K::CheckBox, "CheckBox2", 203, 188, 0, 0, "中央集中荷重", 2},
        {K::Label, "Label8", 217, 213, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit6", 233, 210, 0, 0, "", 8},
        copying(Copy::DoubleClick, {K::Sketch, "Image3", 343, 193, 100, 85}),
        {K::Label, "Label20", 203, 287, 0, 0, R("Va =Vd =", "kN")},
        {K::ResultPanel, "Panel9", 250, 285},
        {K::Label, "Label23", 204, 307, 0, 0, R("Ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel10", 250, 305},
        {K::Label, "Label24", 203, 326, 0, 0, R("Mb= Mc=", "kNm")},
        {K::ResultPanel, "Panel11", 250, 325},
        {K::Label, "Label25", 224, 346, 0, 0, R("Mp =", "kNm")},
        {K::ResultPanel, "Panel12", 250, 345},
        hidden({K::Label, "Label26", 329, 327, 0, 0, R("Ma=Md=", "kNm")}),
        hidden({K::ResultPanel, "Panel13", 375, 325}),

        // Case 3, one point load (bottom-left box).
        {K::CheckBox, "CheckBox4", 203, 373, 0, 0, "１点集中荷重", 4},
        {K::Label, "Label10", 217, 398, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit7", 233, 395, 0, 0, "", 9},
        {K::Label, "Label9", 217, 423, 0, 0, I("a=", "m")},
        {K::Edit, "Edit8", 233, 420, 0, 0, "", 10},
        {K::Label, "Label86", 217, 448, 0, 0, I("b=", "m")},
        {K::ResultPanel, "Panel3", 233, 447, 40, 18},
        copying(Copy::Click, {K::Sketch, "Image5", 343, 378, 100, 85}),
        {K::Label, "Label4", 226, 472, 0, 0, R("Va =", "kN")},
        {K::ResultPanel, "Panel14", 250, 470},
        {K::Label, "Label27", 226, 492, 0, 0, R("Vd =", "kN")},
        {K::ResultPanel, "Panel15", 250, 490},
        {K::Label, "Label28", 203, 512, 0, 0, R("Ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel16", 250, 510},
        {K::Label, "Label29", 203, 532, 0, 0, R("Mb= Mc=", "kNm")},
        {K::ResultPanel, "Panel17", 250, 530},
        hidden({K::Label, "Label30", 349, 472, 0, 0, R("Mb =", "kNm")}),
        hidden({K::ResultPanel, "Panel18", 375, 470}),
        hidden({K::Label, "Label31", 349, 492, 0, 0, R("Mc =", "kNm")}),
        hidden({K::ResultPanel, "Panel19", 375, 490}),
        hidden({K::Label, "Label32", 349, 512, 0, 0, R("Md =", "kNm")}),
        hidden({K::ResultPanel, "Panel20", 375, 510}),
        {K::Label, "Label35", 349, 532, 0, 0, R("MP =", "kNm")},
        {K::ResultPanel, "Panel21", 375, 530},

        // Case 4, two point loads (top-right box).
        {K::CheckBox, "CheckBox3", 458, 3, 0, 0, "２点集中荷重", 3},
        {K::Label, "Label36", 472, 28, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit9", 488, 25, 0, 0, "", 11},
        {K::Label, "Label37", 472, 53, 0, 0, I("a=", "m")},
        {K::Edit, "Edit10", 488, 50, 0, 0, "", 12},
        copying(Copy::Click, {K::Sketch, "Image4", 598, 8, 100, 85}),
        {K::Label, "Label38", 458, 102, 0, 0, R("Va =Vd =", "kN")},
        {K::ResultPanel, "Panel22", 505, 100},
        {K::Label, "Label39", 458, 122, 0, 0, R("Ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel23", 505, 120},
        {K::Label, "Label40", 458, 141, 0, 0, R("Mb= Mc=", "kNm")},
        {K::ResultPanel, "Panel24", 505, 140},
        {K::Label, "Label41", 479, 162, 0, 0, R("Mp =", "kNm")},
        {K::ResultPanel, "Panel25", 505, 160},
        hidden({K::Label, "Label42", 584, 142, 0, 0, R("Ma=Md=", "kNm")}),
        hidden({K::ResultPanel, "Panel26", 630, 140}),

        // Case 5, horizontal uniform load.
        {K::CheckBox, "CheckBox5", 458, 188, 0, 0, "水平等分布荷重", 5},
        {K::Label, "Label11", 467, 213, 0, 0, I("w =", "kN/m")},
        {K::Edit, "Edit11", 488, 210, 0, 0, "", 13},
        {K::Label, "Label52", 466, 238, 0, 0, I("w' =", "kN/m")},
        {K::Edit, "Edit29", 488, 235, 0, 0, "", 21},
        hidden({K::ResultPanel, "Panel41", 489, 237, 39, 18}),
        copying(Copy::Click, {K::Sketch, "Image6", 598, 193, 100, 85}),
        {K::Label, "Label43", 460, 287, 0, 0, R("Va=-Vd=", "kN")},
        {K::ResultPanel, "Panel27", 505, 285},
        {K::Label, "Label58", 480, 307, 0, 0, R("Ha =", "kN")},
        {K::ResultPanel, "Panel28", 505, 305},
        {K::Label, "Label57", 480, 327, 0, 0, R("Hd =", "kN")},
        {K::ResultPanel, "Panel29", 505, 325},
        {K::Label, "Label55", 479, 347, 0, 0, R("Mb =", "kNm")},
        {K::ResultPanel, "Panel30", 505, 345},
        hidden({K::Label, "Label48", 604, 287, 0, 0, R("Mb =", "kNm")}),
        hidden({K::ResultPanel, "Panel31", 630, 285}),
        hidden({K::Label, "Label47", 604, 307, 0, 0, R("Mc =", "kNm")}),
        hidden({K::ResultPanel, "Panel32", 630, 305}),
        hidden({K::Label, "Label45", 604, 327, 0, 0, R("Md =", "kNm")}),
        hidden({K::ResultPanel, "Panel33", 630, 325}),
        {K::Label, "Label44", 604, 347, 0, 0, R("MP =", "kNm")},
        {K::ResultPanel, "Panel34", 630, 345},

        // Case 6, horizontal point load. Both horizontal reactions are -P/2.
        {K::CheckBox, "CheckBox6", 458, 373, 0, 0, "水平集中荷重", 6},
        {K::Label, "Label12", 472, 398, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit12", 488, 395, 0, 0, "", 14},
        copying(Copy::Click, {K::Sketch, "Image7", 598, 378, 100, 85}),
        {K::Label, "Label59", 458, 472, 0, 0, R("Va=-Vd=", "kN")},
        {K::ResultPanel, "Panel35", 505, 470},
        {K::Label, "Label60", 459, 492, 0, 0, R("Ha= Hd=", "kN")},
        {K::ResultPanel, "Panel36", 505, 490},
        {K::Label, "Label61", 458, 511, 0, 0, R("Mb= Mc=", "kNm")},
        {K::ResultPanel, "Panel37", 505, 510},
        hidden({K::Label, "Label62", 479, 532, 0, 0, R("Mb =", "kNm")}),
        hidden({K::ResultPanel, "Panel38", 505, 530}),
        hidden({K::Label, "Label63", 604, 512, 0, 0, R("Mc =", "kNm")}),
        hidden({K::ResultPanel, "Panel39", 630, 510}),
        hidden({K::Label, "Label64", 604, 532, 0, 0, R("Md =", "kNm")}),
        hidden({K::ResultPanel, "Panel40", 630, 530}),
    };
}

constexpr int kPin = 0, kFixed = 1;

std::vector<ConditionRow> conditions() {
    std::vector<ConditionRow> rows = {
        {"Label29", kFixed, R("Ma =", "kNm"), 224},
        {"Label29", kPin, R("Mb= Mc=", "kNm"), 203},
        {"Label55", kFixed, R("Ma =", "kNm")},
        {"Label55", kPin, R("Mb =", "kNm")},
        {"Label44", kFixed, R("My =", "kNm")},
        {"Label44", kPin, R("Mc =", "kNm")},
        {"Label61", kFixed, R("Ma =", "kNm"), 480},
        {"Label61", kPin, R("Mb=-Mc=", "kNm"), 458},
        {"Label52", kFixed, "ym=" + std::string(15, ' ') + "m", -1, -1, -1, When::OnClick},
        {"Label52", kFixed, "ym =" + std::string(16, ' ') + "m", -1, -1, -1, When::OnShow},
        {"Label52", kPin, I("w' =", "kN/m")},
    };
    for (auto& r : shownOnlyUnder(
             kFixed, {"Label19", "Panel8",  "Label26", "Panel13", "Label30", "Panel18", "Label31", "Panel19", "Label32",
                      "Panel20", "Label42", "Panel26", "Label48", "Panel31", "Label47", "Panel32", "Label45", "Panel33",
                      "Label62", "Panel38", "Label63", "Panel39", "Label64", "Panel40", "Panel41"}))
        rows.push_back(r);
    for (auto& r : shownOnlyUnder(kPin, {"Edit10", "Label37", "Edit29"})) rows.push_back(r);
    return rows;
}

// The frame drawn in the panel's colours.
SketchTable geometrySketch() {
    return {"Image1",
            false,
            {
                brush(kFrameBlue),
                fill(0, 0, 180, 160),
                pen(kBtnFace),
                polyline({20, 115, 20, 35, 120, 35, 120, 115}),
                polyline({20, 120, 20, 150, 120, 150, 120, 120}),
                polyline({125, 35, 155, 35, 155, 115, 125, 115}),
                brush(kBtnFace),
                ellipse(18, 148, 23, 153),
                ellipse(118, 148, 123, 153),
                ellipse(153, 33, 158, 38),
                ellipse(153, 113, 158, 118),
            }};
}

// Background, frame and supports shared by the six load sketches.
std::vector<SketchOp> loadFrame() {
    return {
        brush(kBtnFace),
        fill(0, 0, 100, 85),
        polyline({15, 79, 15, 15, 85, 15, 85, 79}),
        ellipse(13, 77, 18, 82, kPin),
        ellipse(83, 77, 88, 82, kPin),
        polyline({10, 79, 21, 79}, kFixed),
        polyline({80, 79, 91, 79}, kFixed),
    };
}

// A rightward arrow onto the left column, head given as drawn.
std::vector<SketchOp> arrowRightLeft(int y, int yTop, int yBottom, int when = -1) {
    return {polyline({8, yTop, 15, y, 8, yBottom}, when), polyline({0, y, 15, y}, when)};
}
std::vector<SketchOp> arrowRightRight(int y, int yTop, int yBottom, int when = -1) {
    return {polyline({86, yTop, 93, y, 86, yBottom}, when), polyline({85, y, 93, y}, when)};
}

std::vector<SketchTable> sketches() {
    std::vector<SketchTable> s;
    s.push_back(geometrySketch());

    SketchTable c1{"Image2", true, loadFrame()};
    for (int x : {15, 27, 38, 50, 62, 73, 85}) append(c1.ops, arrowDown(x, 0, 15));
    s.push_back(c1);

    SketchTable c2{"Image3", true, loadFrame()};
    append(c2.ops, arrowDown(50, 0, 15));
    s.push_back(c2);

    SketchTable c4{"Image4", true, loadFrame()};
    append(c4.ops, arrowDown(30, 0, 15));
    append(c4.ops, arrowDown(70, 0, 15));
    append(c4.ops, {polyline({15, 40, 30, 40, 30, 20}), polyline({85, 40, 70, 40, 70, 20}), text(20, 27, "a"),
                    text(75, 27, "a"), brush(kBlack), ellipse(13, 38, 18, 43), ellipse(28, 38, 33, 43),
                    ellipse(68, 38, 73, 43), ellipse(83, 38, 88, 43)});
    s.push_back(c4);

    SketchTable c3{"Image5", true, loadFrame()};
    append(c3.ops, arrowDown(60, 0, 15));
    append(c3.ops,
           {polyline({15, 40, 60, 40, 60, 20}), polyline({60, 40, 85, 40}), text(34, 27, "a"), text(70, 27, "b"),
            brush(kBlack), ellipse(13, 38, 18, 43), ellipse(58, 38, 63, 43), ellipse(83, 38, 88, 43)});
    s.push_back(c3);

    SketchTable c5{"Image6", true, loadFrame()};
    const int ys[] = {15, 25, 36, 47, 58, 69, 79};
    const int tops[] = {11, 21, 31, 42, 53, 65, 75};
    const int bottoms[] = {19, 29, 40, 51, 62, 73, 83};
    for (int i = 0; i < 7; ++i) append(c5.ops, arrowRightLeft(ys[i], tops[i], bottoms[i]));
    for (int i = 0; i < 7; ++i) append(c5.ops, arrowRightRight(ys[i], tops[i], bottoms[i], kPin));
    s.push_back(c5);

    SketchTable c6{"Image7", true, loadFrame()};
    append(c6.ops, arrowRightLeft(15, 11, 19));
    s.push_back(c6);
    return s;
}

}  // namespace

const TabTable& portalTab() {
    static const TabTable table{
        FrameKind::Portal,
        "TabSheet1",
        controls(),
        conditions(),
        sketches(),
        {"RadioGroup1", "RadioGroup2"},
        {{"Edit", 1, 12}, {"Edit", 29, 29}},
        {{"Panel", 2, 41}},
        {{"Panel", 2, 41}},
    };
    return table;
}

}  // namespace honegumi::ui
