// The lean-to frame tab "下屋式": controls, what the shape ("片流れ" or
// "フラット") changes, and the sketches of both shapes.
#include "form_tables.h"

namespace honegumi::ui {

namespace {

using K = Kind;

std::string R(const char* symbol, const char* unit) { return resultText(symbol, unit); }
std::string I(const char* symbol, const char* unit) { return inputText(symbol, unit); }
constexpr const char* kGeo = "Panel126";
constexpr int kMono = 0, kFlat = 1;

// The controls stand as they are under "片流れ" (item 0); the show handler
// applies the shape table before the tab is first seen.
std::vector<ControlRow> controls() {
    return {
        // Geometry panel with the frame sketch and its fields.
        {K::ColourPanel, "Panel126", 3, 1, 190, 180, "", 0, nullptr, kDefault, kFrameBlue},
        {K::Sketch, "Image21", 5, 5, 180, 160, "", 0, kGeo},
        {K::Label, "Label226", 119, 14, 0, 0, "f=", 0, kGeo, kWhite},
        {K::Label, "Label225", 175, 13, 0, 0, "m", 0, kGeo, kWhite},
        {K::Label, "Label227", 57, 32, 0, 0, "Ig=", 0, kGeo, kWhite},
        {K::Label, "Label213", 94, 55, 0, 0, " ㎝4", 0, kGeo, kWhite},
        {K::Label, "Label218", 135, 64, 0, 0, "h=", 0, kGeo, kWhite},
        {K::Label, "Label221", 175, 80, 0, 0, "m", 0, kGeo, kWhite},
        {K::Label, "Label216", 28, 90, 0, 0, I("Ic=", "㎝4"), 0, kGeo, kWhite},
        {K::Label, "Label222", 43, 135, 0, 0, I("l=", "m"), 0, kGeo, kWhite},
        {K::Label, "Label223", 16, 104, 0, 0, "a", 0, kGeo, kWhite},
        {K::Label, "Label224", 16, 41, 0, 0, "b", 0, kGeo, kWhite},
        {K::Label, "Label219", 131, 36, 0, 0, "c", 0, kGeo, kWhite},
        {K::Label, "Label220", 131, 104, 0, 0, "d", 0, kGeo, kWhite},
        {K::Edit, "Edit51", 132, 11, 0, 0, "", 7, kGeo},
        {K::Edit, "Edit49", 55, 52, 0, 0, "", 5, kGeo},
        {K::Edit, "Edit47", 132, 77, 0, 0, "", 3, kGeo},
        {K::Edit, "Edit50", 48, 87, 0, 0, "", 6, kGeo},
        {K::Edit, "Edit48", 55, 132, 0, 0, "", 4, kGeo},

        // Left column: shape, tick all, s, k and m.
        withItems({"片流れ", "フラット"}, {K::RadioGroup, "RadioGroup7", 10, 190, 70, 60, "形状", 1}),
        withItems({"全てチェック", "全てクリア"}, {K::RadioGroup, "RadioGroup8", 100, 190, 90, 60, "チェック", 2}),
        {K::Label, "Label276", 84, 271, 0, 0, "s=" + std::string(20, ' ') + "m"},
        {K::ResultPanel, "Panel164", 105, 270},
        {K::Label, "Label279", 40, 306, 0, 0, "k =" + std::string(11, ' ') + "="},
        {K::Line, "Shape29", 57, 313, 30, 1},
        {K::Label, "Label277", 62, 299, 0, 0, "Ig h"},
        {K::Label, "Label278", 62, 314, 0, 0, "Ic  s"},
        {K::ResultPanel, "Panel165", 105, 305},
        {K::Label, "Label280", 53, 341, 0, 0, "m=1+k="},
        {K::ResultPanel, "Panel166", 105, 340},

        // The six load-case boxes.
        {K::Box, "Shape30", 200, 2, 250, 180},
        {K::Box, "Shape31", 200, 187, 250, 180},
        {K::Box, "Shape32", 200, 372, 250, 180},
        {K::Box, "Shape33", 455, 2, 250, 180},
        {K::Box, "Shape34", 455, 187, 250, 180},
        {K::Box, "Shape35", 455, 372, 250, 180},

        // Box 1, uniform load; the flat frame also gives Mx at x.
        {K::CheckBox, "CheckBox25", 203, 3, 0, 0, "等分布荷重", 8},
        {K::Label, "Label281", 215, 28, 0, 0, I("w=", "kN/m")},
        {K::Edit, "Edit59", 233, 25, 0, 0, "", 9},
        hidden({K::Label, "Label288", 217, 53, 0, 0, I("x=", "m")}),
        hidden({K::Edit, "Edit60", 233, 50, 41, 21, "", 10}),
        copying(Copy::DoubleClick, {K::Sketch, "Image30", 343, 8, 100, 85}),
        {K::Label, "Label282", 226, 102, 0, 0, R("Va =", "kN")},
        {K::ResultPanel, "Panel167", 250, 100},
        {K::Label, "Label283", 227, 122, 0, 0, R("Vc =", "kN")},
        {K::ResultPanel, "Panel168", 250, 120},
        {K::Label, "Label284", 203, 142, 0, 0, R("Ha=-Hc=", "kN")},
        {K::ResultPanel, "Panel169", 250, 140},
        {K::Label, "Label285", 224, 162, 0, 0, R("Mb =", "kNm")},
        {K::ResultPanel, "Panel170", 250, 160},
        hidden({K::Label, "Label286", 349, 122, 0, 0, R("Mx =", "kNm")}),
        hidden({K::ResultPanel, "Panel171", 375, 120}),
        {K::Label, "Label287", 335, 142, 0, 0, R("Mmax =", "kNm")},
        {K::ResultPanel, "Panel172", 375, 140},
        {K::Label, "Label289", 332, 162, 0, 0, I("(xm=", "mの場合)")},
        {K::ResultPanel, "Panel173", 359, 160, 42, 18},

        // Box 2, central point load.
        {K::CheckBox, "CheckBox26", 203, 188, 0, 0, "中央集中荷重", 11},
        {K::Label, "Label290", 217, 213, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit61", 233, 210, 0, 0, "", 12},
        copying(Copy::DoubleClick, {K::Sketch, "Image31", 343, 193, 100, 85}),
        {K::Label, "Label291", 226, 287, 0, 0, R("Va =", "kN")},
        {K::ResultPanel, "Panel174", 250, 285},
        {K::Label, "Label292", 227, 307, 0, 0, R("Vc =", "kN")},
        {K::ResultPanel, "Panel175", 250, 305},
        {K::Label, "Label293", 203, 327, 0, 0, R("Ha=-Hc=", "kN")},
        {K::ResultPanel, "Panel176", 250, 325},
        {K::Label, "Label294", 224, 347, 0, 0, R("Mb =", "kNm")},
        {K::ResultPanel, "Panel177", 250, 345},
        {K::Label, "Label295", 348, 347, 0, 0, R("MP =", "kNm")},
        {K::ResultPanel, "Panel178", 375, 345},

        // Box 3, one point load.
        {K::CheckBox, "CheckBox27", 203, 373, 0, 0, "１点集中荷重", 13},
        {K::Label, "Label298", 217, 398, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit62", 233, 395, 0, 0, "", 14},
        {K::Label, "Label299", 217, 423, 0, 0, I("a=", "m")},
        {K::Edit, "Edit63", 233, 420, 0, 0, "", 15},
        {K::Label, "Label300", 217, 448, 0, 0, I("b=", "m")},
        {K::ResultPanel, "Panel179", 233, 447, 40, 18},
        copying(Copy::DoubleClick, {K::Sketch, "Image32", 344, 378, 100, 85}),
        {K::Label, "Label301", 226, 472, 0, 0, R("Va =", "kN")},
        {K::ResultPanel, "Panel180", 250, 470},
        {K::Label, "Label302", 227, 492, 0, 0, R("Vc =", "kN")},
        {K::ResultPanel, "Panel181", 250, 490},
        {K::Label, "Label303", 203, 512, 0, 0, R("Ha=-Hc=", "kN")},
        {K::ResultPanel, "Panel182", 250, 510},
        {K::Label, "Label304", 227, 532, 0, 0, R("Mb=", "kNm")},
        {K::ResultPanel, "Panel183", 250, 530},
        {K::Label, "Label305", 349, 532, 0, 0, R("Mp =", "kNm")},
        {K::ResultPanel, "Panel184", 375, 530},

        // Box 4: horizontal load over the rise (片流れ) or two point loads
        // (フラット); the caption and the first three rows follow the shape.
        {K::CheckBox, "CheckBox28", 458, 3, 0, 0, "２点集中荷重", 16},
        {K::Label, "Label306", 472, 28, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit64", 488, 25, 0, 0, "", 17},
        copying(Copy::DoubleClick, {K::Sketch, "Image33", 598, 8, 100, 85}),
        {K::Label, "Label310", 461, 102, 0, 0, R("Va=-Vc=", "kN")},
        {K::ResultPanel, "Panel185", 505, 100},
        {K::Label, "Label311", 480, 122, 0, 0, R("Ha =", "kN")},
        {K::ResultPanel, "Panel186", 505, 120},
        {K::Label, "Label312", 481, 142, 0, 0, R("Hc =", "kN")},
        {K::ResultPanel, "Panel187", 505, 140},
        {K::Label, "Label313", 482, 162, 0, 0, R("Mb=", "kNm")},
        {K::ResultPanel, "Panel188", 505, 160},
        {K::Label, "Label314", 590, 142, 0, 0, R("Mmax =", "kNm")},
        {K::ResultPanel, "Panel189", 630, 140},
        {K::Label, "Label315", 587, 162, 0, 0, I("(ym=", "mの場合)")},
        {K::ResultPanel, "Panel190", 614, 160, 42, 18},

        // Box 5, horizontal uniform load on the column.
        {K::CheckBox, "CheckBox29", 458, 188, 0, 0, "水平等分布荷重３", 19},
        {K::Label, "Label316", 470, 213, 0, 0, I("w=", "kN/m")},
        {K::Edit, "Edit65", 488, 210, 0, 0, "", 18},
        copying(Copy::DoubleClick, {K::Sketch, "Image34", 598, 193, 100, 85}),
        {K::Label, "Label317", 461, 287, 0, 0, R("Va=-Vc=", "kN")},
        {K::ResultPanel, "Panel191", 505, 285},
        {K::Label, "Label318", 480, 307, 0, 0, R("Ha =", "kN")},
        {K::ResultPanel, "Panel192", 505, 305},
        {K::Label, "Label319", 481, 327, 0, 0, R("Hc =", "kN")},
        {K::ResultPanel, "Panel193", 505, 325},
        {K::Label, "Label320", 482, 347, 0, 0, R("Mb=", "kNm")},
        {K::ResultPanel, "Panel194", 505, 345},
        {K::Label, "Label321", 590, 327, 0, 0, R("Mmax =", "kNm")},
        {K::ResultPanel, "Panel195", 630, 325},
        {K::Label, "Label322", 587, 347, 0, 0, I("(ym=", "mの場合)")},
        {K::ResultPanel, "Panel196", 614, 345, 42, 18},

        // Box 6, horizontal point load at the knee (片流れ) or on the column
        // at height a (フラット).
        {K::CheckBox, "CheckBox30", 458, 373, 0, 0, "水平集中荷重", 20},
        {K::Label, "Label323", 472, 398, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit66", 488, 395, 0, 0, "", 21},
        hidden({K::Label, "Label324", 472, 423, 0, 0, I("a=", "m")}),
        hidden({K::Edit, "Edit67", 488, 420, 0, 0, "", 22}),
        hidden({K::Label, "Label325", 472, 448, 0, 0, I("b=", "m")}),
        hidden({K::ResultPanel, "Panel197", 488, 447, 40, 18}),
        copying(Copy::DoubleClick, {K::Sketch, "Image35", 598, 378, 100, 85}),
        {K::Label, "Label326", 461, 472, 0, 0, R("Va=-Vc=", "kN")},
        {K::ResultPanel, "Panel198", 505, 470},
        {K::Label, "Label327", 480, 492, 0, 0, R("Ha =", "kN")},
        {K::ResultPanel, "Panel199", 505, 490},
        {K::Label, "Label328", 481, 512, 0, 0, R("Hc =", "kN")},
        {K::ResultPanel, "Panel200", 505, 510},
        hidden({K::Label, "Label329", 482, 532, 0, 0, R("Mb=", "kNm")}),
        hidden({K::ResultPanel, "Panel201", 505, 530}),
        hidden({K::Label, "Label330", 604, 532, 0, 0, R("Mp =", "kNm")}),
        hidden({K::ResultPanel, "Panel202", 630, 530}),
    };
}

// What the shape sets, on every show of the tab and on every change of shape.
std::vector<ConditionRow> conditions() {
    std::vector<ConditionRow> rows = {
        {"Label219", kMono, std::nullopt, -1, 36},
        {"Label219", kFlat, std::nullopt, -1, 30},
        {"Label224", kMono, std::nullopt, -1, 41},
        {"Label224", kFlat, std::nullopt, -1, 30},
        {"Label278", kMono, "Ic  s"},
        {"Label278", kFlat, "Ic  l"},
        {"CheckBox28", kMono, "水平等分布荷重１"},
        {"CheckBox28", kFlat, "２点集中荷重"},
        {"Label310", kMono, R("Va=-Vc=", "kN"), 461},
        {"Label310", kFlat, R("Va =", "kN"), 481},
        {"Label311", kMono, R("Ha =", "kN"), 480},
        {"Label311", kFlat, R("Vc =", "kN"), 482},
        {"Label312", kMono, R("Hc =", "kN"), 481},
        {"Label312", kFlat, R("Ha =", "kN"), 480},
        {"CheckBox29", kMono, "水平等分布荷重２"},
        {"CheckBox29", kFlat, "水平等分布荷重"},
        {"CheckBox30", kMono, "水平集中荷重"},
        {"CheckBox30", kFlat, "水平集中荷重"},
    };
    for (auto& r : shownOnlyUnder(kMono, {"Label226", "Edit51", "Label225", "Label276", "Panel164", "Label314",
                                          "Label315", "Panel189", "Panel190"}))
        rows.push_back(r);
    for (auto& r : shownOnlyUnder(kFlat, {"Label288", "Edit60", "Label286", "Panel171", "Edit67", "Label324",
                                          "Label325", "Panel197", "Label329", "Label330", "Panel201", "Panel202"}))
        rows.push_back(r);
    return rows;
}

// The frame in the panel's colours: column and girder rising to c (片流れ)
// or level (フラット), with their dimension lines.
SketchTable geometrySketch() {
    SketchTable g{"Image21", true, {brush(kFrameBlue), fill(0, 0, 180, 160), pen(kBtnFace)}};
    append(g.ops,
           {
               polyline({20, 115, 20, 50, 120, 30}),
               ellipse(18, 113, 23, 118),
               ellipse(118, 28, 123, 33),
               polyline({20, 120, 20, 150, 120, 150, 120, 120}),
               polyline({125, 30, 155, 30, 155, 50}),
               polyline({125, 50, 155, 50, 155, 115, 125, 115}),
               brush(kBtnFace),
               ellipse(18, 148, 23, 153),
               ellipse(118, 148, 123, 153),
               ellipse(153, 28, 158, 33),
               ellipse(153, 48, 158, 53),
               ellipse(153, 113, 158, 118),
           },
           kMono);
    append(g.ops,
           {
               polyline({20, 115, 20, 40, 120, 40}),
               ellipse(18, 113, 23, 118),
               ellipse(118, 38, 123, 43),
               polyline({20, 120, 20, 150, 120, 150, 120, 120}),
               polyline({125, 40, 155, 40, 155, 115, 125, 115}),
               brush(kBtnFace),
               ellipse(18, 148, 23, 153),
               ellipse(118, 148, 123, 153),
               ellipse(153, 38, 158, 43),
               ellipse(153, 113, 158, 118),
           },
           kFlat);
    return g;
}

// Background, frame and the supports at a and c shared by the load sketches.
std::vector<SketchOp> loadFrame() {
    return {
        brush(kBtnFace),
        fill(0, 0, 100, 85),
        polyline({15, 79, 15, 30, 85, 15}, kMono),
        polyline({15, 79, 15, 15, 85, 15}, kFlat),
        ellipse(13, 77, 18, 82),
        ellipse(83, 13, 88, 18),
    };
}

// A downward arrow with its tip at (x, y).
std::vector<SketchOp> down(int x, int y, int when) { return arrowDown(x, y - 15, y, when); }

// A rightward arrow with its tip at (15, y); u and v set the head's ends.
std::vector<SketchOp> right(int y, int when, int u = 5, int v = 5) {
    return {polyline({0, y, 15, y}, when), polyline({8, y - u, 15, y, 8, y + v}, when)};
}

// Black end dots of the dimension lines, 5 x 5, by their top-left corners.
std::vector<SketchOp> dots(std::vector<int> corners, int when = -1) {
    std::vector<SketchOp> ops = {brush(kBlack, when)};
    for (size_t i = 0; i + 1 < corners.size(); i += 2)
        ops.push_back(ellipse(corners[i], corners[i + 1], corners[i] + 5, corners[i + 1] + 5, when));
    return ops;
}

std::vector<SketchTable> sketches() {
    std::vector<SketchTable> s;
    s.push_back(geometrySketch());

    // Box 1: the same in both shapes.
    SketchTable b1{"Image30", true, loadFrame()};
    for (int x : {15, 27, 38, 50, 62, 73, 85}) append(b1.ops, down(x, 15, -1));
    append(b1.ops, {polyline({85, 25, 85, 42, 60, 42, 60, 25}), text(66, 29, "xm")});
    append(b1.ops, dots({58, 40, 83, 40}));
    s.push_back(b1);

    SketchTable b2{"Image31", true, loadFrame()};
    append(b2.ops, down(50, 23, kMono));
    append(b2.ops, down(50, 15, kFlat));
    s.push_back(b2);

    SketchTable b3{"Image32", true, loadFrame()};
    append(b3.ops, down(38, 25, kMono));
    append(b3.ops, {polyline({15, 42, 38, 42, 38, 30})}, kMono);
    append(b3.ops, down(38, 15, kFlat));
    append(b3.ops, {polyline({15, 42, 38, 42, 38, 23})}, kFlat);
    append(b3.ops, {polyline({85, 23, 85, 42, 38, 42}), text(24, 29, "a"), text(59, 29, "b")});
    append(b3.ops, dots({13, 40, 36, 40, 83, 40}));
    s.push_back(b3);

    SketchTable b4{"Image33", true, loadFrame()};
    for (int y : {15, 22, 30}) append(b4.ops, right(y, kMono));
    append(b4.ops, {polyline({78, 15, 50, 15, 50, 23}), text(33, 10, "ym")}, kMono);
    append(b4.ops, dots({48, 13, 48, 21}, kMono));
    append(b4.ops, down(38, 15, kFlat));
    append(b4.ops, down(62, 15, kFlat));
    append(b4.ops,
           {polyline({15, 40, 38, 40, 38, 20}), polyline({38, 40, 62, 40, 62, 20}), polyline({62, 40, 85, 40, 85, 20}),
            text(23, 27, "l/3"), text(46, 27, "l/3"), text(70, 27, "l/3")},
           kFlat);
    append(b4.ops, dots({13, 38, 36, 38, 60, 38, 83, 38}, kFlat));
    s.push_back(b4);

    SketchTable b5{"Image34", true, loadFrame()};
    for (int y : {30, 40, 50, 60, 70}) append(b5.ops, right(y, kMono));
    append(b5.ops, right(79, kMono, 4, 4));
    const int ys[] = {15, 25, 36, 47, 58, 69, 79};
    const int us[] = {4, 4, 5, 5, 5, 4, 4};
    for (int i = 0; i < 7; ++i) append(b5.ops, right(ys[i], kFlat, us[i], 4));
    append(b5.ops, {polyline({20, 79, 50, 79, 50, 60, 20, 60}), text(34, 62, "ym")});
    append(b5.ops, dots({48, 77, 48, 58}));
    s.push_back(b5);

    SketchTable b6{"Image35", true, loadFrame()};
    append(b6.ops, right(30, kMono));
    append(b6.ops, right(50, kFlat));
    append(
        b6.ops,
        {polyline({22, 79, 45, 79, 45, 50}), polyline({22, 50, 45, 50, 45, 15}), text(36, 57, "b"), text(36, 23, "a")},
        kFlat);
    append(b6.ops, dots({43, 77, 43, 48, 43, 13}, kFlat));
    s.push_back(b6);
    return s;
}

}  // namespace

const TabTable& leanToTab() {
    static const TabTable table{
        FrameKind::LeanTo,
        "TabSheet5",
        controls(),
        conditions(),
        sketches(),
        {"RadioGroup7", "RadioGroup8"},
        {{"Edit", 47, 51}, {"Edit", 59, 67}},
        {{"Panel", 164, 202}},
        {{"Panel", 167, 202}},
    };
    return table;
}

}  // namespace honegumi::ui
