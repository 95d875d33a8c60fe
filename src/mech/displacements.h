// The displacements an engineer checks for serviceability, from a stiffness
// solution: the horizontal displacement of the column tops with the drift
// angle δ/h, the girder's vertical deflection at mid-span and under its
// point loads, and the largest deflection of every member with its place.
// Units: mm and rad, heights and places in m.
#pragma once

#include <string>
#include <vector>

#include "frame_model.h"
#include "stiffness.h"
#include "extended.h"

namespace honegumi::mech {

struct Drift {
    char node = 'b';
    ext ux = 0;      // mm, toward d (to the right)
    ext height = 0;  // m above the base
    ext angle = 0;   // δ/h, rad
    // n of the drift angle written as 1/n (0 when the node does not move).
    ext n() const;
};

// The vertical displacement of a point of the girder.
struct GirderPoint {
    bool midSpan = false;  // else under a point load
    int member = 0;
    ext t = 0, x = 0;  // x in m from a
    ext uy = 0;        // mm, up
};

struct MemberDeflection {
    int member = 0;
    char from = 'a', to = 'b';
    DeflectionPeak peak;
};

struct CaseDisplacements {
    int number = 0;
    std::vector<Drift> drift;         // column tops b, c and the ridge e where they move freely
    std::vector<GirderPoint> girder;  // mid-span first, then the point loads in order
    std::vector<MemberDeflection> members;
};

CaseDisplacements displacementsOf(const FrameModel& model, const CaseSolution& solution);

// The text for a case whose reactions or displacements do not fit a double
// (loads near the largest numbers, or a modulus near zero): the outputs
// give it in place of the values.
inline constexpr const char* kBeyondRange = "反力または変位が大きすぎて表せません. 荷重とヤング係数を確かめてください.";

// True when every reaction, node motion, drift and deflection of the case
// is a finite double.
bool withinRange(const CaseSolution& s, const CaseDisplacements& d);

// "1/n" with n rounded to a whole number, or "0" when nothing moves.
std::string driftText(ext angle);

// Displacements take the members' I in cm⁴. A tab may hold relative
// stiffnesses instead (Ig = 2, Ic = 1), which give the moments right but
// displacements thousands of times too large: below this no member of a
// frame has its I in cm⁴.
HQ_XCONST ext kPlainlyRelativeInertia = 10;  // cm⁴
// Whether every member's I is below that: plainly relative values.
bool inertiaLooksRelative(const FrameModel& model);
// The note that goes next to the displacements then: that they assume Ig,
// Ic in cm⁴ with the E in use (N/mm²).
std::string relativeInertiaNote(ext young);

}  // namespace honegumi::mech
