// The allowable stresses of steel members (long term), as the allowable
// stress design of the Building Standard Law's enforcement order and the
// AIJ 鋼構造設計規準 give them: tension F/1.5, shear F/(1.5√3), compression
// with the buckling formula in λ/Λ, and bending with lateral buckling by the
// traditional formula (the larger of the two fb terms, at most ft) or by the
// λb formula of the AIJ design standard.
#include "allowable.h"

#include <algorithm>
#include <cmath>

namespace honegumi::mech {

namespace {
constexpr long double kPi = 3.141592653589793238462643383279502884L;
}

long double termFactor(Term t) { return t == Term::Long ? 1.0L : 1.5L; }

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

long double limitSlenderness(long double F) { return std::sqrt(kPi * kPi * kSteelE / (0.6L * F)); }

CompressionAllowable compressionAllowable(long double F, long double lambda) {
    CompressionAllowable c;
    c.Lambda = limitSlenderness(F);
    const long double q = lambda / c.Lambda;
    c.nu = 1.5L + 2.0L / 3.0L * q * q;
    c.fc = lambda <= c.Lambda ? (1 - 0.4L * q * q) * F / c.nu : 0.277L * F / (q * q);
    return c;
}

long double shearAllowable(long double F) { return F / (1.5L * std::sqrt(3.0L)); }

std::string_view fbMethodName(FbMethod m) { return m == FbMethod::Traditional ? "従来式" : "λb式"; }

std::optional<FbMethod> fbMethodByName(std::string_view name) {
    if (name == "従来式") return FbMethod::Traditional;
    if (name == "λb式") return FbMethod::LambdaB;
    return std::nullopt;
}

BendingAllowable bendingAllowable(FbMethod method, const Section& s, long double F, long double lb,
                                  const SegmentMoments& m) {
    BendingAllowable out;
    const long double ft = tensionAllowable(F);
    if (s.shape != Shape::H || lb <= 0) {
        out.fb = ft;
        return out;
    }
    // M1 is the larger end moment; M2/M1 is positive in single curvature in
    // the diagrams' sign.
    const bool aLarger = std::fabs(m.a) >= std::fabs(m.b);
    const long double m1 = aLarger ? m.a : m.b, m2 = aLarger ? m.b : m.a;
    const long double single = m1 != 0 ? m2 / m1 : 0;
    const bool uniformC = m.insideExceeds || m1 == 0;
    const SectionProperties& p = s.props;

    if (method == FbMethod::Traditional) {
        out.ratio = single;
        out.C = uniformC ? 1 : std::min(2.3L, 1.75L - 1.05L * single + 0.3L * single * single);
        const long double Lambda = limitSlenderness(F);
        const long double i = p.i * 10.0L;     // mm
        const long double af = p.Af * 100.0L;  // mm²
        const long double slender = lb / i;
        const long double first = (1 - 0.4L * slender * slender / (out.C * Lambda * Lambda)) * ft;
        const long double second = 89000.0L / (lb * static_cast<long double>(s.dims.H) / af);
        out.fb = std::min(ft, std::max(first, second));
        return out;
    }

    // λb: M2/M1 positive in double curvature.
    const long double dbl = -single;
    out.ratio = dbl;
    out.C = uniformC ? 1 : std::min(2.3L, 1.75L + 1.05L * dbl + 0.3L * dbl * dbl);
    out.pLambdaB = uniformC ? 0.3L : 0.6L + 0.3L * dbl;
    out.eLambdaB = 1 / std::sqrt(0.6L);
    const long double Iy = p.Iy * 1e4L, Iw = p.Iw * 1e6L, J = p.J * 1e4L, Zx = p.Zx * 1e3L;  // mm units
    const long double E = kSteelE, G = kSteelG;
    const long double lb2 = lb * lb;
    out.My = F * Zx;
    out.Me =
        out.C * std::sqrt(kPi * kPi * kPi * kPi * E * Iy * E * Iw / (lb2 * lb2) + kPi * kPi * E * Iy * G * J / lb2);
    out.lambdaB = std::sqrt(out.My / out.Me);
    const long double q = out.lambdaB / out.eLambdaB;
    out.nu = 1.5L + 2.0L / 3.0L * q * q;
    if (out.lambdaB <= out.pLambdaB)
        out.fb = F / out.nu;
    else if (out.lambdaB <= out.eLambdaB)
        out.fb = (1 - 0.4L * (out.lambdaB - out.pLambdaB) / (out.eLambdaB - out.pLambdaB)) * F / out.nu;
    else
        out.fb = F / (2.17L * out.lambdaB * out.lambdaB);
    return out;
}

PlaceCheck checkPlace(const SectionProperties& p, long double N, long double M, long double Q, long double fc,
                      long double fb, long double ft, long double fs) {
    PlaceCheck c;
    const long double A = p.A * 100.0L, Zx = p.Zx * 1e3L, Aw = p.Aw * 100.0L;
    c.tension = N > 0;
    c.sigmaAxial = std::fabs(N) / A;
    c.sigmaB = std::fabs(M) / Zx;
    c.tau = std::fabs(Q) / Aw;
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

WidthThickness widthThickness(const Section& s, MemberGroup group, long double F) {
    WidthThickness w;
    const long double root = std::sqrt(kSteelE / F);
    const SectionDims& d = s.dims;
    if (s.shape == Shape::H) {
        w.flange = {true, d.B / (2.0L * d.t2), 0.53L * root};
        w.web = {true, (d.H - 2.0L * d.t2) / d.t1, (group == MemberGroup::Girder ? 2.4L : 1.6L) * root};
    } else if (s.shape == Shape::Box) {
        w.web = {true, static_cast<long double>(d.H) / d.t1, 1.6L * root};
    }
    return w;
}

}  // namespace honegumi::mech
