// The irregular portal frame tab "異形門形": controls and sketches. The tab
// has no setting group, so its layout never changes.
#include "form_tables.h"

namespace honegumi::ui {

namespace {

using K = Kind;

std::string R(const char* symbol, const char* unit) { return resultText(symbol, unit); }
std::string I(const char* symbol, const char* unit) { return inputText(symbol, unit); }
constexpr const char* kGeo = "Panel125";

std::vector<ControlRow> controls() {
    return {
        // Geometry panel with the frame sketch and its fields.
        {K::ColourPanel, "Panel125", 3, 1, 190, 180, "", 0, nullptr, kDefault, kFrameBlue},
        {K::Sketch, "Image20", 5, 5, 180, 160, "", 0, kGeo},
        {K::Label, "Label215", 119, 14, 0, 0, "f=", 0, kGeo, kWhite},
        {K::Label, "Label214", 175, 13, 0, 0, "m", 0, kGeo, kWhite},
        {K::Label, "Label217", 57, 32, 0, 0, "Ig=", 0, kGeo, kWhite},
        {K::Label, "Label204", 94, 55, 0, 0, " ㎝4", 0, kGeo, kWhite},
        {K::Label, "Label206", 135, 64, 0, 0, "h=", 0, kGeo, kWhite},
        {K::Label, "Label209", 175, 80, 0, 0, "m", 0, kGeo, kWhite},
        {K::Label, "Label205", 28, 90, 0, 0, I("Ic=", "㎝4"), 0, kGeo, kWhite},
        {K::Label, "Label210", 43, 135, 0, 0, I("l=", "m"), 0, kGeo, kWhite},
        {K::Label, "Label211", 16, 104, 0, 0, "a", 0, kGeo, kWhite},
        {K::Label, "Label212", 16, 41, 0, 0, "b", 0, kGeo, kWhite},
        {K::Label, "Label207", 131, 36, 0, 0, "c", 0, kGeo, kWhite},
        {K::Label, "Label208", 131, 104, 0, 0, "d", 0, kGeo, kWhite},
        {K::Edit, "Edit46", 132, 11, 0, 0, "", 5, kGeo},
        {K::Edit, "Edit39", 55, 52, 0, 0, "", 3, kGeo},
        {K::Edit, "Edit28", 132, 77, 0, 0, "", 1, kGeo},
        {K::Edit, "Edit40", 48, 87, 0, 0, "", 4, kGeo},
        {K::Edit, "Edit38", 55, 132, 0, 0, "", 2, kGeo},

        // Left column: tick all and the derived values s, k, n, beta and N.
        withItems({"全てチェック", "全てクリア"}, {K::RadioGroup, "RadioGroup6", 100, 190, 90, 60, "チェック", 6}),
        {K::Label, "Label228", 84, 271, 0, 0, "s=" + std::string(20, ' ') + "m"},
        {K::ResultPanel, "Panel127", 105, 270},
        {K::Label, "Label229", 40, 306, 0, 0, "k =" + std::string(11, ' ') + "="},
        {K::Line, "Shape22", 57, 313, 30, 1},
        {K::Label, "Label232", 62, 299, 0, 0, "Ig h"},
        {K::Label, "Label233", 62, 314, 0, 0, "Ic  s"},
        {K::ResultPanel, "Panel128", 105, 305},
        {K::Label, "Label240", 48, 341, 0, 0, "n=1+f/h="},
        {K::ResultPanel, "Panel129", 105, 340},
        {K::Label, "Label230", 29, 376, 0, 0, "β=2(1+k)+n="},
        {K::ResultPanel, "Panel130", 105, 375},
        // The blanks stand where the exponents of n would be.
        {K::Label, "Label231", 29, 412, 0, 0, "N =1+n+n +k(1+n )="},
        {K::ResultPanel, "Panel131", 105, 430},

        // The six load-case boxes.
        {K::Box, "Shape23", 200, 2, 250, 180},
        {K::Box, "Shape24", 200, 187, 250, 180},
        {K::Box, "Shape25", 200, 372, 250, 180},
        {K::Box, "Shape26", 455, 2, 250, 180},
        {K::Box, "Shape27", 455, 187, 250, 180},
        {K::Box, "Shape28", 455, 372, 250, 180},

        // Case 1, uniform load.
        {K::CheckBox, "CheckBox19", 203, 3, 0, 0, "等分布荷重", 7},
        {K::Label, "Label234", 215, 28, 0, 0, I("w=", "kN/m")},
        {K::Edit, "Edit52", 233, 25, 0, 0, "", 8},
        copying(Copy::DoubleClick, {K::Sketch, "Image22", 343, 8, 100, 85}),
        {K::Label, "Label239", 203, 102, 0, 0, R("Va =Vd =", "kN")},
        {K::ResultPanel, "Panel132", 250, 100},
        {K::Label, "Label238", 203, 122, 0, 0, R("Ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel133", 250, 120},
        {K::Label, "Label237", 224, 142, 0, 0, R("Mb =", "kNm")},
        {K::ResultPanel, "Panel134", 250, 140},
        {K::Label, "Label235", 350, 142, 0, 0, R("Mc =", "kNm")},
        {K::ResultPanel, "Panel135", 375, 140},
        {K::Label, "Label236", 224, 162, 0, 0, R("Mo =", "kNm(x=l/2の場合)")},
        {K::ResultPanel, "Panel136", 250, 160},

        // Case 2, one point load.
        {K::CheckBox, "CheckBox20", 203, 188, 0, 0, "集中荷重", 10},
        {K::Label, "Label241", 217, 213, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit53", 233, 210, 0, 0, "", 9},
        {K::Label, "Label248", 218, 238, 0, 0, I("a=", "m")},
        {K::Edit, "Edit54", 234, 235, 0, 0, "", 11},
        {K::Label, "Label249", 218, 263, 0, 0, I("b=", "m")},
        {K::ResultPanel, "Panel143", 234, 262, 40, 18},
        copying(Copy::DoubleClick, {K::Sketch, "Image23", 343, 193, 100, 85}),
        {K::Label, "Label242", 226, 287, 0, 0, R("Va =", "kN")},
        {K::ResultPanel, "Panel137", 250, 285},
        {K::Label, "Label243", 226, 307, 0, 0, R("Vd =", "kN")},
        {K::ResultPanel, "Panel138", 250, 305},
        {K::Label, "Label244", 203, 326, 0, 0, R("Ha=-Hd=", "kN")},
        {K::ResultPanel, "Panel139", 250, 325},
        {K::Label, "Label246", 224, 347, 0, 0, R("Mb =", "kNm")},
        {K::ResultPanel, "Panel140", 250, 345},
        {K::Label, "Label245", 349, 326, 0, 0, R("Mc =", "kNm")},
        {K::ResultPanel, "Panel141", 375, 325},
        {K::Label, "Label247", 348, 347, 0, 0, R("MP =", "kNm")},
        {K::ResultPanel, "Panel142", 375, 345},

        // Case 3, horizontal uniform load on the left column.
        {K::CheckBox, "CheckBox21", 203, 373, 0, 0, "水平等分布荷重１", 12},
        {K::Label, "Label252", 217, 398, 0, 0, I("w=", "kN/m")},
        {K::Edit, "Edit55", 233, 395, 0, 0, "", 13},
        copying(Copy::DoubleClick, {K::Sketch, "Image25", 344, 378, 100, 85}),
        {K::Label, "Label256", 205, 472, 0, 0, R("-Va=Vd=", "kN")},
        {K::ResultPanel, "Panel144", 250, 470},
        {K::Label, "Label255", 225, 492, 0, 0, R("Ha =", "kN")},
        {K::ResultPanel, "Panel145", 250, 490},
        {K::Label, "Label254", 225, 512, 0, 0, R("Hd =", "kN")},
        {K::ResultPanel, "Panel146", 250, 510},
        {K::Label, "Label253", 227, 532, 0, 0, R("Mb=", "kNm")},
        {K::ResultPanel, "Panel147", 250, 530},
        {K::Label, "Label257", 349, 532, 0, 0, R("Mc =", "kNm")},
        {K::ResultPanel, "Panel148", 375, 530},

        // Case 4, horizontal uniform load on the right column.
        {K::CheckBox, "CheckBox22", 458, 3, 0, 0, "水平等分布荷重２", 14},
        {K::Label, "Label258", 470, 28, 0, 0, I("w=", "kN/m")},
        {K::Edit, "Edit56", 488, 25, 0, 0, "", 15},
        copying(Copy::DoubleClick, {K::Sketch, "Image27", 598, 8, 100, 85}),
        {K::Label, "Label263", 460, 102, 0, 0, R("Va=-Vd=", "kN")},
        {K::ResultPanel, "Panel149", 505, 100},
        {K::Label, "Label262", 480, 122, 0, 0, R("Ha =", "kN")},
        {K::ResultPanel, "Panel150", 505, 120},
        {K::Label, "Label261", 480, 142, 0, 0, R("Hd =", "kN")},
        {K::ResultPanel, "Panel151", 505, 140},
        {K::Label, "Label260", 482, 162, 0, 0, R("Mb=", "kNm")},
        {K::ResultPanel, "Panel152", 505, 160},
        {K::Label, "Label259", 604, 162, 0, 0, R("Mc =", "kNm")},
        {K::ResultPanel, "Panel153", 630, 160},

        // Case 5, horizontal uniform load over the rise.
        {K::CheckBox, "CheckBox23", 458, 188, 0, 0, "水平等分布荷重３", 16},
        {K::Label, "Label264", 470, 213, 0, 0, I("w=", "kN/m")},
        {K::Edit, "Edit57", 488, 210, 0, 0, "", 17},
        copying(Copy::DoubleClick, {K::Sketch, "Image28", 598, 193, 100, 85}),
        {K::Label, "Label266", 460, 287, 0, 0, R("-Va=Vd=", "kN")},
        {K::ResultPanel, "Panel154", 505, 285},
        {K::Label, "Label267", 480, 307, 0, 0, R("Ha =", "kN")},
        {K::ResultPanel, "Panel155", 505, 305},
        {K::Label, "Label268", 480, 327, 0, 0, R("Hd =", "kN")},
        {K::ResultPanel, "Panel156", 505, 325},
        {K::Label, "Label269", 482, 347, 0, 0, R("Mb=", "kNm")},
        {K::ResultPanel, "Panel157", 505, 345},
        {K::Label, "Label265", 604, 347, 0, 0, R("Mc =", "kNm")},
        {K::ResultPanel, "Panel158", 630, 345},

        // Case 6, horizontal point load at b.
        {K::CheckBox, "CheckBox24", 458, 373, 0, 0, "水平集中荷重", 19},
        {K::Label, "Label270", 472, 398, 0, 0, I("P=", "kN")},
        {K::Edit, "Edit58", 488, 395, 0, 0, "", 18},
        copying(Copy::DoubleClick, {K::Sketch, "Image29", 598, 378, 100, 85}),
        {K::Label, "Label271", 460, 472, 0, 0, R("-Va=Vd=", "kN")},
        {K::ResultPanel, "Panel159", 505, 470},
        {K::Label, "Label272", 480, 492, 0, 0, R("Ha =", "kN")},
        {K::ResultPanel, "Panel160", 505, 490},
        {K::Label, "Label273", 480, 512, 0, 0, R("Hd =", "kN")},
        {K::ResultPanel, "Panel161", 505, 510},
        {K::Label, "Label274", 482, 532, 0, 0, R("Mb=", "kNm")},
        {K::ResultPanel, "Panel162", 505, 530},
        {K::Label, "Label275", 604, 532, 0, 0, R("Mc =", "kNm")},
        {K::ResultPanel, "Panel163", 630, 530},
    };
}

// The frame in the panel's colours: the left column, the rising girder and
// the taller right column, with the dimension lines of span, rise and the
// left column's height.
SketchTable geometrySketch() {
    return {"Image20",
            false,
            {
                brush(kFrameBlue),
                fill(0, 0, 180, 160),
                pen(kBtnFace),
                polyline({20, 115, 20, 50, 120, 30, 120, 115}),
                ellipse(18, 113, 23, 118),
                ellipse(118, 113, 123, 118),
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

// Background and frame shared by the six load sketches.
std::vector<SketchOp> loadFrame() {
    return {brush(kBtnFace), fill(0, 0, 100, 85), polyline({15, 79, 15, 30, 85, 15, 85, 79})};
}

// The pins at the column bases, drawn after the loads.
std::vector<SketchOp> pins() { return {ellipse(13, 77, 18, 82), ellipse(83, 77, 88, 82)}; }

// Horizontal arrows, heads given as drawn: onto the left column from the
// left, and onto the right column from the right.
std::vector<SketchOp> arrowRight(int y, int top, int bottom) {
    return {polyline({0, y, 15, y}), polyline({8, top, 15, y, 8, bottom})};
}
std::vector<SketchOp> arrowLeft(int y, int top, int bottom) {
    return {polyline({85, y, 99, y}), polyline({92, top, 85, y, 92, bottom})};
}

std::vector<SketchTable> sketches() {
    std::vector<SketchTable> s;
    s.push_back(geometrySketch());

    SketchTable c1{"Image22", false, loadFrame()};
    for (int x : {15, 27, 38, 50, 62, 73, 85}) append(c1.ops, arrowDown(x, 0, 15));
    append(c1.ops, pins());
    s.push_back(c1);

    SketchTable c2{"Image23", false, loadFrame()};
    append(c2.ops, arrowDown(38, 10, 25));
    append(c2.ops, pins());
    append(c2.ops,
           {polyline({15, 42, 38, 42, 38, 27}), polyline({85, 42, 38, 42}), text(24, 29, "a"), text(58, 29, "b"),
            brush(kBlack), ellipse(13, 40, 18, 45), ellipse(36, 40, 41, 45), ellipse(83, 40, 88, 45)});
    s.push_back(c2);

    SketchTable c3{"Image25", false, loadFrame()};
    for (int y : {30, 40, 50, 60, 70}) append(c3.ops, arrowRight(y, y - 5, y + 5));
    append(c3.ops, arrowRight(79, 75, 83));
    append(c3.ops, pins());
    s.push_back(c3);

    SketchTable c4{"Image27", false, loadFrame()};
    const int ys[] = {15, 25, 36, 47, 58, 69, 79};
    const int tops[] = {11, 21, 31, 42, 53, 65, 75};
    const int bottoms[] = {19, 29, 40, 51, 62, 73, 83};
    for (int i = 0; i < 7; ++i) append(c4.ops, arrowLeft(ys[i], tops[i], bottoms[i]));
    append(c4.ops, pins());
    s.push_back(c4);

    SketchTable c5{"Image28", false, loadFrame()};
    append(c5.ops, arrowRight(15, 10, 20));
    append(c5.ops, arrowRight(22, 17, 27));
    append(c5.ops, arrowRight(30, 25, 35));
    append(c5.ops, pins());
    s.push_back(c5);

    SketchTable c6{"Image29", false, loadFrame()};
    append(c6.ops, arrowRight(30, 25, 35));
    append(c6.ops, pins());
    s.push_back(c6);
    return s;
}

}  // namespace

const TabTable& irregularTab() {
    static const TabTable table{
        FrameKind::IrregularPortal,
        "TabSheet4",
        controls(),
        {},
        sketches(),
        {"RadioGroup6"},
        {{"Edit", 28, 28}, {"Edit", 38, 40}, {"Edit", 46, 46}, {"Edit", 52, 58}},
        {{"Panel", 127, 163}},
        {},
    };
    return table;
}

}  // namespace honegumi::ui
