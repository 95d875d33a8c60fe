// Steel grades and the allowable stresses of the member design: tension,
// shear, compression with buckling and bending with lateral buckling, long
// term (short term 1.5 times), and the check of one place of a member under
// N, M and Q. Units: N, mm, N/mm² unless a name says otherwise. No window
// toolkit here.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "combinations.h"
#include "sections.h"
#include "extended.h"

namespace honegumi::mech {

HQ_XCONST ext kSteelE = 205000;  // N/mm²
HQ_XCONST ext kSteelG = 79000;   // N/mm²

// The short-term allowable stresses are 1.5 times the long-term.
ext termFactor(Term t);

// A grade with its design strength F for plates up to 40 mm and above.
struct Material {
    std::string_view name;
    double upTo40;
    double over40;
};
const std::vector<Material>& materials();
std::optional<Material> materialByName(std::string_view name);
// F of the grade for a section whose thickest plate is `thickness` mm.
double designStrength(const Material& m, double thickness);

// The limiting slenderness Λ = √(π²E / 0.6F).
ext limitSlenderness(ext F);

// Compression with buckling at slenderness λ = lk/i, long term.
struct CompressionAllowable {
    ext Lambda = 0, nu = 0, fc = 0;
};
CompressionAllowable compressionAllowable(ext F, ext lambda);

inline ext tensionAllowable(ext F) { return F / ext(1.5); }
ext shearAllowable(ext F);  // F / (1.5√3)

// The moments of a segment between two lateral braces: the end moments in
// the diagrams' sign (so that equal signs mean single curvature), and
// whether a moment inside the segment exceeds the larger end moment.
struct SegmentMoments {
    ext a = 0, b = 0;
    bool insideExceeds = false;
};

enum class FbMethod { Traditional, LambdaB };
std::string_view fbMethodName(FbMethod m);  // "従来式", "λb式"
std::optional<FbMethod> fbMethodByName(std::string_view name);

// The allowable bending stress of a member bent about its strong axis, long
// term, with what the formula used on the way.
struct BendingAllowable {
    ext fb = 0;
    ext C = 1;
    ext ratio = 0;  // M2/M1, in the method's own sign
    // λb式 only:
    ext My = 0, Me = 0, lambdaB = 0, pLambdaB = 0, eLambdaB = 0, nu = 0;
};
// lb: the spacing of the braces of the compression flange (mm). A square
// tube does not buckle laterally: fb = ft.
BendingAllowable bendingAllowable(FbMethod method, const Section& s, ext F, ext lb, const SegmentMoments& m);

// The stresses and ratios at one place of a member. N is tension positive
// (N), M in N·mm, Q in N; fc, fb, ft and fs are the term's allowables.
struct PlaceCheck {
    ext sigmaAxial = 0;  // |N|/A: σc in compression, σt in tension
    ext sigmaB = 0;      // |M|/Zx
    ext tau = 0;         // |Q|/Aw
    ext combined = 0;    // σc/fc + σb/fb, or (σt + σb)/ft
    ext reverse = 0;     // (σb − σc)/ft, or (σb − σt)/fb
    ext shear = 0;       // τ/fs
    bool tension = false;
};
PlaceCheck checkPlace(const SectionProperties& p, ext N, ext M, ext Q, ext fc, ext fb, ext ft, ext fs);

// The width–thickness ratios of an H-section's plates against their limits:
// the flange B/2t2 ≤ 0.53√(E/F), the web (H − 2t2)/t1 ≤ 2.4√(E/F) in a
// girder and 1.6√(E/F) in a column. A square tube's wall D/t is checked as
// a web of a column (flange entry empty). A typed-in section has none.
enum class MemberGroup { Column, Girder };
std::string_view groupName(MemberGroup g);  // "柱", "梁"
struct PlateRatio {
    bool present = false;
    ext value = 0, limit = 0;
    bool ok() const { return !present || value <= limit; }
};
struct WidthThickness {
    PlateRatio flange, web;
};
WidthThickness widthThickness(const Section& s, MemberGroup group, ext F);

}  // namespace honegumi::mech
