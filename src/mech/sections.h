// Steel sections for the member design: the rolled H-sections of the three
// series and the cold-formed square tubes, by the names an engineer writes
// ("H-400×200×8×13", "□-450×450×12"), and a section with typed-in values.
// Every property is computed from the dimensions, fillets and corners
// included, never typed in, so that the catalogue holds only what the
// standards and the makers' tables print. No window toolkit here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace honegumi::mech {

// The series a catalogue section belongs to. The square tubes are named by
// their grade, which fixes how they are formed and so their corner radius.
enum class Series {
    HNarrow,  // 細幅 H
    HMiddle,  // 中幅 H
    HWide,    // 広幅 H
    BCR295,   // roll-formed square tube, outer corner radius 2.5 t
    BCP235,   // press-formed square tube, outer corner radius 3.5 t
    BCP325,   // press-formed square tube, outer corner radius 3.5 t
    User,     // 任意断面: values typed in
};

enum class Shape { H, Box, User };

// Dimensions in millimetres. For an H: depth H, flange width B, web t1,
// flange t2 and the fillet radius r between them. For a square tube: the
// side D (in H and B), the wall t (in t1 and t2) and the outer corner
// radius R (in r).
struct SectionDims {
    double H = 0, B = 0, t1 = 0, t2 = 0, r = 0;
};

// Properties in cm units (cm², cm⁴, cm³, cm) and kg/m. For an H, x is the
// strong axis (bending in the frame's plane), y the weak one; a square tube
// has the same values about both. `i` is the radius of gyration about the
// web axis of the T made of the compression flange and a sixth of the web
// depth, which the lateral buckling formulas of an H use.
struct SectionProperties {
    double A = 0, w = 0, Ix = 0, Iy = 0, ix = 0, iy = 0, Zx = 0, Zy = 0, Zpx = 0;
    double Af = 0, Aw = 0, i = 0, J = 0, Iw = 0;
};

struct Section {
    std::string name;  // as the window lists it: "H-400×200×8×13", "□-450×450×12"
    Series series = Series::User;
    Shape shape = Shape::User;
    SectionDims dims;         // zero for a typed-in section
    SectionProperties props;  // computed (or typed in for Series::User)
    double thickness = 0;     // mm: the thickest plate, which sets F
};

// The series' name as the window shows it ("細幅", "BCR295", "任意断面").
std::string_view seriesName(Series s);
// The series of a name given by seriesName, or nullopt.
std::optional<Series> seriesByName(std::string_view name);
bool isTube(Series s);

// Every catalogue section of a series in the order of the makers' tables
// (by depth, then flange width, then thickness).
const std::vector<Section>& catalogue(Series s);

// The catalogue section of a name. "×" may be written "x" or "X", "□-" may be
// written "BOX-" (any case), blanks are ignored; nullopt when no section of
// the catalogue has that name. A square tube of one size is made in several
// grades: the series `within` is searched first, then BCR295, BCP235 and
// BCP325 in that order.
std::optional<Section> sectionByName(std::string_view name, std::optional<Series> within = std::nullopt);

// The properties of an H-section or a square tube from its dimensions.
SectionProperties hProperties(const SectionDims& d);
SectionProperties boxProperties(double D, double t, double R);

// A typed-in section: its values are used as given (cm units); w follows
// from A. Refused (nullopt) unless A, Ix and Zx are positive and finite.
std::optional<Section> userSection(const SectionProperties& given, double thickness = 0);

}  // namespace honegumi::mech
