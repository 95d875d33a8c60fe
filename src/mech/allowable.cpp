// The allowable stresses of steel members (long term), as the allowable
// stress design of the Building Standard Law's enforcement order and the
// AIJ 鋼構造設計規準 give them: tension F/1.5, shear F/(1.5√3), compression
// with the buckling formula in λ/Λ, and bending with lateral buckling by the
// traditional formula (the larger of the two fb terms, at most ft) or by the
// λb formula of the AIJ design standard.
#include "allowable.h"
#include "extended.h"

#include <algorithm>
#include <cmath>

namespace honegumi::mech {

namespace {
HQ_XCONST ext kPi = HQ_X(3.141592653589793238462643383279502884);
}

ext termFactor(Term t) { return t == Term::Long ? ext(1.0) : ext(1.5); }

const std::vector<Material>& materials() {
    static const std::vector<Material> list = {
        {"SS400", 235, 215},  {"SN400B", 235, 215}, {"SM400A", 235, 215}, {"SN490B", 325, 295},
        {"SM490A", 325, 295}, {"BCR295", 295, 295}, {"BCP235", 235, 235}, {"BCP325", 325, 325},
    };
    return list;
}

std::optional<Material> materialByName(std::string_view name) {
    for (const Material& m : materials())
        if (m.name == name) return m;
    return std::nullopt;
}

double designStrength(const Material& m, double thickness) { return thickness > 40 ? m.over40 : m.upTo40; }

ext limitSlenderness(ext F) { return xsqrt(kPi * kPi * kSteelE / (HQ_X(0.6) * F)); }

CompressionAllowable compressionAllowable(ext F, ext lambda) {
    CompressionAllowable c;
    c.Lambda = limitSlenderness(F);
    const ext q = lambda / c.Lambda;
    c.nu = ext(1.5) + ext(2.0) / ext(3.0) * q * q;
    c.fc = lambda <= c.Lambda ? (1 - HQ_X(0.4) * q * q) * F / c.nu : HQ_X(0.277) * F / (q * q);
    return c;
}

ext shearAllowable(ext F) { return F / (ext(1.5) * xsqrt(ext(3.0))); }

std::string_view fbMethodName(FbMethod m) { return m == FbMethod::Traditional ? "従来式" : "λb式"; }

std::optional<FbMethod> fbMethodByName(std::string_view name) {
    if (name == "従来式") return FbMethod::Traditional;
    if (name == "λb式") return FbMethod::LambdaB;
    return std::nullopt;
}

BendingAllowable bendingAllowable(FbMethod method, const Section& s, ext F, ext lb, const SegmentMoments& m) {
    BendingAllowable out;
    const ext ft = tensionAllowable(F);
    if (s.shape != Shape::H || lb <= 0) {
        out.fb = ft;
        return out;
    }
    // M1 is the larger end moment; M2/M1 is positive in single curvature in
    // the diagrams' sign.
    const bool aLarger = xfabs(m.a) >= xfabs(m.b);
    const ext m1 = aLarger ? m.a : m.b, m2 = aLarger ? m.b : m.a;
    const ext single = m1 != 0 ? m2 / m1 : 0;
    const bool uniformC = m.insideExceeds || m1 == 0;
    const SectionProperties& p = s.props;

    if (method == FbMethod::Traditional) {
        out.ratio = single;
        out.C = uniformC ? 1 : std::min(HQ_X(2.3), ext(1.75) - HQ_X(1.05) * single + HQ_X(0.3) * single * single);
        const ext Lambda = limitSlenderness(F);
        const ext i = p.i * ext(10.0);     // mm
        const ext af = p.Af * ext(100.0);  // mm²
        const ext slender = lb / i;
        const ext first = (1 - HQ_X(0.4) * slender * slender / (out.C * Lambda * Lambda)) * ft;
        const ext second = ext(89000.0) / (lb * static_cast<ext>(s.dims.H) / af);
        out.fb = std::min(ft, std::max(first, second));
        return out;
    }

    // λb: M2/M1 positive in double curvature.
    const ext dbl = -single;
    out.ratio = dbl;
    out.C = uniformC ? 1 : std::min(HQ_X(2.3), ext(1.75) + HQ_X(1.05) * dbl + HQ_X(0.3) * dbl * dbl);
    out.pLambdaB = uniformC ? HQ_X(0.3) : HQ_X(0.6) + HQ_X(0.3) * dbl;
    out.eLambdaB = 1 / xsqrt(HQ_X(0.6));
    const ext Iy = p.Iy * ext(1e4), Iw = p.Iw * ext(1e6), J = p.J * ext(1e4), Zx = p.Zx * ext(1e3);  // mm units
    const ext E = kSteelE, G = kSteelG;
    const ext lb2 = lb * lb;
    out.My = F * Zx;
    out.Me = out.C * xsqrt(kPi * kPi * kPi * kPi * E * Iy * E * Iw / (lb2 * lb2) + kPi * kPi * E * Iy * G * J / lb2);
    out.lambdaB = xsqrt(out.My / out.Me);
    const ext q = out.lambdaB / out.eLambdaB;
    out.nu = ext(1.5) + ext(2.0) / ext(3.0) * q * q;
    if (out.lambdaB <= out.pLambdaB)
        out.fb = F / out.nu;
    else if (out.lambdaB <= out.eLambdaB)
        out.fb = (1 - HQ_X(0.4) * (out.lambdaB - out.pLambdaB) / (out.eLambdaB - out.pLambdaB)) * F / out.nu;
    else
        out.fb = F / (HQ_X(2.17) * out.lambdaB * out.lambdaB);
    return out;
}

PlaceCheck checkPlace(const SectionProperties& p, ext N, ext M, ext Q, ext fc, ext fb, ext ft, ext fs) {
    PlaceCheck c;
    const ext A = p.A * ext(100.0), Zx = p.Zx * ext(1e3), Aw = p.Aw * ext(100.0);
    c.tension = N > 0;
    c.sigmaAxial = xfabs(N) / A;
    c.sigmaB = xfabs(M) / Zx;
    c.tau = xfabs(Q) / Aw;
    if (c.tension) {
        c.combined = (c.sigmaAxial + c.sigmaB) / ft;
        c.reverse = (c.sigmaB - c.sigmaAxial) / fb;
    } else {
        c.combined = c.sigmaAxial / fc + c.sigmaB / fb;
        c.reverse = (c.sigmaB - c.sigmaAxial) / ft;
    }
    c.shear = c.tau / fs;
    return c;
}

std::string_view groupName(MemberGroup g) { return g == MemberGroup::Column ? "柱" : "梁"; }

WidthThickness widthThickness(const Section& s, MemberGroup group, ext F) {
    WidthThickness w;
    const ext root = xsqrt(kSteelE / F);
    const SectionDims& d = s.dims;
    if (s.shape == Shape::H) {
        w.flange = {true, d.B / (ext(2.0) * d.t2), HQ_X(0.53) * root};
        w.web = {true, (d.H - ext(2.0) * d.t2) / d.t1, (group == MemberGroup::Girder ? HQ_X(2.4) : HQ_X(1.6)) * root};
    } else if (s.shape == Shape::Box) {
        w.web = {true, static_cast<ext>(d.H) / d.t1, HQ_X(1.6) * root};
    }
    return w;
}

}  // namespace honegumi::mech
