// The standard sections and their dimensions in millimetres.
//
// Rolled H-sections: the standard sizes of JIS G 3192 (熱間圧延形鋼の形状,
// 寸法, 質量及びその許容差), 附属書 table of H-sections, in the three series,
// from 100 to 900 mm depth, with the fillet radius r, as the makers print
// them in their tables of standard sizes (日本製鉄「H形鋼 標準断面寸法」,
// JFEスチール「H形鋼の断面性能表」, ヤマトスチール「形鋼」). The nominal
// name of a 中幅 or 細幅 size may stand for another depth: 300×200 is
// 294×200×8×12, 400×300 is 390×300×10×16; the catalogue names each section
// by its actual dimensions.
//
// Cold-formed square tubes: the sizes from 200 to 550 mm of the makers'
// tables of BCR295 (roll-formed, outer corner radius 2.5 t) and of BCP235
// and BCP325
// (press-formed, outer corner radius 3.5 t), e.g. JFEスチール「建築構造用冷間
// ロール成形角形鋼管」 and 「建築構造用冷間プレス成形角形鋼管」.
//
// tests/mech/sections_test.cpp checks the computed areas of every section
// against the printed areas it lists and the published properties of the
// sizes named there.
#include "section_table.h"

namespace honegumi::mech {

const std::vector<SectionDims>& hRows(Series series) {
    // H, B, t1, t2, r
    static const std::vector<SectionDims> narrow = {
        {100, 50, 5, 7, 8},     {125, 60, 6, 8, 8},     {150, 75, 5, 7, 8},     {175, 90, 5, 8, 8},
        {198, 99, 4.5, 7, 8},   {200, 100, 5.5, 8, 8},  {248, 124, 5, 8, 8},    {250, 125, 6, 9, 8},
        {298, 149, 5.5, 8, 13}, {300, 150, 6.5, 9, 13}, {346, 174, 6, 9, 13},   {350, 175, 7, 11, 13},
        {396, 199, 7, 11, 13},  {400, 200, 8, 13, 13},  {446, 199, 8, 12, 13},  {450, 200, 9, 14, 13},
        {496, 199, 9, 14, 13},  {500, 200, 10, 16, 13}, {506, 201, 11, 19, 13}, {596, 199, 10, 15, 13},
        {600, 200, 11, 17, 13}, {606, 201, 12, 20, 13},
    };
    static const std::vector<SectionDims> middle = {
        {148, 100, 6, 9, 8},    {194, 150, 6, 9, 8},    {244, 175, 7, 11, 13},  {294, 200, 8, 12, 13},
        {298, 201, 9, 14, 13},  {340, 250, 9, 14, 13},  {390, 300, 10, 16, 13}, {440, 300, 11, 18, 13},
        {482, 300, 11, 15, 13}, {488, 300, 11, 18, 13}, {582, 300, 12, 17, 13}, {588, 300, 12, 20, 13},
        {594, 302, 14, 23, 13}, {692, 300, 13, 20, 18}, {700, 300, 13, 24, 18}, {792, 300, 14, 22, 18},
        {800, 300, 14, 26, 18}, {890, 299, 15, 23, 18}, {900, 300, 16, 28, 18}, {912, 302, 18, 34, 18},
    };
    static const std::vector<SectionDims> wide = {
        {100, 100, 6, 8, 8},    {125, 125, 6.5, 9, 8},  {150, 150, 7, 10, 8},   {175, 175, 7.5, 11, 13},
        {200, 200, 8, 12, 13},  {200, 204, 12, 12, 13}, {208, 202, 10, 16, 13}, {244, 252, 11, 11, 13},
        {250, 250, 9, 14, 13},  {250, 255, 14, 14, 13}, {294, 302, 12, 12, 13}, {300, 300, 10, 15, 13},
        {300, 305, 15, 15, 13}, {344, 348, 10, 16, 13}, {344, 354, 16, 16, 13}, {350, 350, 12, 19, 13},
        {350, 357, 19, 19, 13}, {388, 402, 15, 15, 22}, {394, 398, 11, 18, 22}, {394, 405, 18, 18, 22},
        {400, 400, 13, 21, 22}, {400, 408, 21, 21, 22}, {414, 405, 18, 28, 22}, {428, 407, 20, 35, 22},
        {458, 417, 30, 50, 22}, {492, 465, 15, 20, 22}, {498, 432, 45, 70, 22}, {502, 465, 15, 25, 22},
        {502, 470, 20, 25, 22},
    };
    static const std::vector<SectionDims> none;
    switch (series) {
    case Series::HNarrow:
        return narrow;
    case Series::HMiddle:
        return middle;
    case Series::HWide:
        return wide;
    default:
        return none;
    }
}

const std::vector<TubeRow>& tubeRows(Series series) {
    static const std::vector<TubeRow> rolled = {
        {200, {6, 8, 9, 12}},       {250, {6, 8, 9, 12}},       {300, {6, 9, 12, 16}},   {350, {9, 12, 16, 19}},
        {400, {9, 12, 16, 19, 22}}, {450, {9, 12, 16, 19, 22}}, {500, {12, 16, 19, 22}}, {550, {16, 19, 22, 25}},
    };
    static const std::vector<TubeRow> pressed = {
        {200, {9, 12}},
        {250, {9, 12, 16}},
        {300, {9, 12, 16, 19, 22}},
        {350, {9, 12, 16, 19, 22, 25}},
        {400, {12, 16, 19, 22, 25, 28, 32}},
        {450, {12, 16, 19, 22, 25, 28, 32}},
        {500, {12, 16, 19, 22, 25, 28, 32, 36}},
        {550, {12, 16, 19, 22, 25, 28, 32, 36, 40}},
    };
    static const std::vector<TubeRow> none;
    switch (series) {
    case Series::BCR295:
        return rolled;
    case Series::BCP235:
    case Series::BCP325:
        return pressed;
    default:
        return none;
    }
}

}  // namespace honegumi::mech
