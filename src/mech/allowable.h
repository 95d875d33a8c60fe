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

namespace honegumi::mech {

constexpr long double kSteelE = 205000;  // N/mm²
constexpr long double kSteelG = 79000;   // N/mm²

// The short-term allowable stresses are 1.5 times the long-term.
long double termFactor(Term t);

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
long double limitSlenderness(long double F);

// Compression with buckling at slenderness λ = lk/i, long term.
struct CompressionAllowable {
    long double Lambda = 0, nu = 0, fc = 0;
};
CompressionAllowable compressionAllowable(long double F, long double lambda);

inline long double tensionAllowable(long double F) { return F / 1.5L; }
long double shearAllowable(long double F);  // F / (1.5√3)

// The moments of a segment between two lateral braces: the end moments in
// the diagrams' sign (so that equal signs mean single curvature), and
// whether a moment inside the segment exceeds the larger end moment.
struct SegmentMoments {
    long double a = 0, b = 0;
    bool insideExceeds = false;
};

enum class FbMethod { Traditional, LambdaB };
std::string_view fbMethodName(FbMethod m);  // "従来式", "λb式"
std::optional<FbMethod> fbMethodByName(std::string_view name);

// The allowable bending stress of a member bent about its strong axis, long
// term, with what the formula used on the way.
struct BendingAllowable {
    long double fb = 0;
    long double C = 1;
    long double ratio = 0;  // M2/M1, in the method's own sign
    // λb式 only:
    long double My = 0, Me = 0, lambdaB = 0, pLambdaB = 0, eLambdaB = 0, nu = 0;
};
// lb: the spacing of the braces of the compression flange (mm). A square
// tube does not buckle laterally: fb = ft.
BendingAllowable bendingAllowable(FbMethod method, const Section& s, long double F, long double lb,
                                  const SegmentMoments& m);

// The stresses and ratios at one place of a member. N is tension positive
// (N), M in N·mm, Q in N; fc, fb, ft and fs are the term's allowables.
struct PlaceCheck {
    long double sigmaAxial = 0;  // |N|/A: σc in compression, σt in tension
    long double sigmaB = 0;      // |M|/Zx
    long double tau = 0;         // |Q|/Aw
    long double combined = 0;    // σc/fc + σb/fb, or (σt + σb)/ft
    long double reverse = 0;     // (σb − σc)/ft, or (σb − σt)/fb
    long double shear = 0;       // τ/fs
    bool tension = false;
};
PlaceCheck checkPlace(const SectionProperties& p, long double N, long double M, long double Q, long double fc,
                      long double fb, long double ft, long double fs);

// The width–thickness ratios of an H-section's plates against their limits:
// the flange B/2t2 ≤ 0.53√(E/F), the web (H − 2t2)/t1 ≤ 2.4√(E/F) in a
// girder and 1.6√(E/F) in a column. A square tube's wall D/t is checked as
// a web of a column (flange entry empty). A typed-in section has none.
enum class MemberGroup { Column, Girder };
std::string_view groupName(MemberGroup g);  // "柱", "梁"
struct PlateRatio {
    bool present = false;
    long double value = 0, limit = 0;
    bool ok() const { return !present || value <= limit; }
};
struct WidthThickness {
    PlateRatio flange, web;
};
WidthThickness widthThickness(const Section& s, MemberGroup group, long double F);

}  // namespace honegumi::mech
