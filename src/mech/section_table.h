// The catalogue's data: the dimensions of every standard section, as the
// standards and the makers' tables print them (section_table.cpp names the
// sources). Only dimensions: the properties are computed (sections.cpp).
#pragma once

#include <array>
#include <vector>

#include "sections.h"

namespace honegumi::mech {

// One side of square tube with the wall thicknesses it is made in (mm);
// unused places hold 0.
struct TubeRow {
    double side;
    std::array<double, 9> walls;
};

// H × B × t1 × t2 and r of every standard H-section of the series.
const std::vector<SectionDims>& hRows(Series series);
// The sides and walls of the square tubes of the grade.
const std::vector<TubeRow>& tubeRows(Series series);

}  // namespace honegumi::mech
