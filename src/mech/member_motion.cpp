#include "member_motion.h"
#include "extended.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace honegumi::mech {

// The small private steps inside their callers in this file: their extended
// arguments and results stay in registers instead of passing through memory.
#if defined(__GNUC__)
#define HONEGUMI_INLINE [[gnu::always_inline]] inline
#else
#define HONEGUMI_INLINE inline
#endif

namespace {

// A polynomial of degree D in u, lowest coefficient first.
template <int D>
struct Poly {
    ext c[D + 1];

    ext operator()(ext u) const {
        ext v = c[D];
        for (int k = D - 1; k >= 0; --k) v = v * u + c[k];
        return v;
    }
    Poly<D - 1> derivative() const {
        Poly<D - 1> d;
        for (int k = 1; k <= D; ++k) d.c[k - 1] = k * c[k];
        return d;
    }
};

// The polynomial of degree N through (u[i], v[i]), i = 0..N, by divided
// differences expanded to powers of u.
template <int N>
Poly<N> interpolate(const ext* u, const ext* v) {
    ext d[N + 1];
    for (int i = 0; i <= N; ++i) d[i] = v[i];
    for (int j = 1; j <= N; ++j)
        for (int i = N; i >= j; --i) d[i] = (d[i] - d[i - 1]) / (u[i] - u[i - j]);
    // Horner in the Newton form: p = d[N]; p = p · (u − u_k) + d[k].
    Poly<N> p;
    for (ext& c : p.c) c = 0;
    p.c[0] = d[N];
    for (int k = N - 1, degree = 0; k >= 0; --k, ++degree) {
        for (int i = degree + 1; i >= 1; --i) p.c[i] = p.c[i - 1] - u[k] * p.c[i];
        p.c[0] = -u[k] * p.c[0] + d[k];
    }
    return p;
}

// The zero of p in (lo, hi), where p changes sign (p(lo) = plo, p(hi) =
// phi), to the last bits: Newton steps kept inside the bracket, halving
// where a step would leave it.
template <int D>
ext refine(const Poly<D>& p, const Poly<D - 1>& dp, ext lo, ext hi, ext plo, ext phi) {
    ext x = lo + (hi - lo) * (plo / (plo - phi));
    for (int it = 0; it < 100; ++it) {
        if (!(x > lo && x < hi)) {
            x = lo + (hi - lo) / 2;
            if (!(x > lo && x < hi)) break;
        }
        const ext px = p(x);
        if (px == 0) return x;
        if ((px < 0) == (plo < 0))
            lo = x, plo = px;
        else
            hi = x;
        // Newton's step, or halving when it stalls: near the zero the steps
        // shrink to the rounding of p, and a bracket of a few units in the
        // last place is the zero.
        const ext slope = dp(x);
        const ext next = slope != 0 ? x - px / slope : lo + (hi - lo) / 2;
        if (hi - lo <= HQ_X(4e-19) * xfabs(x) || xfabs(next - x) <= HQ_X(2e-19) * xfabs(x))
            return next > lo && next < hi ? next : x;
        x = next;
    }
    return x;
}

// The zeros of p in (0, 1) where it changes sign, in increasing order, into
// out (at most D of them); p is monotone between the zeros of its
// derivative.
template <int D>
int signChanges(const Poly<D>& p, ext* out) {
    ext cuts[D + 2];
    int n = 0;
    cuts[n++] = 0;
    const Poly<D - 1> dp = p.derivative();
    n += signChanges(dp, cuts + n);
    cuts[n++] = 1;
    int count = 0;
    ext a = cuts[0], pa = p(a);
    for (int k = 1; k < n; ++k) {
        const ext b = cuts[k], pb = p(b);
        if (pa == 0 && k > 1) out[count++] = a;
        if ((pa < 0 && pb > 0) || (pa > 0 && pb < 0)) out[count++] = refine(p, dp, a, b, pa, pb);
        a = b;
        pa = pb;
    }
    return count;
}

template <>
int signChanges<1>(const Poly<1>& p, ext* out) {
    if (p.c[1] == 0) return 0;
    const ext u = -p.c[0] / p.c[1];
    if (!(u > 0 && u < 1)) return 0;
    out[0] = u;
    return 1;
}

// A quadratic's simple zeros in closed form.
template <>
int signChanges<2>(const Poly<2>& p, ext* out) {
    const ext a = p.c[2], b = p.c[1], c = p.c[0];
    if (a == 0) return signChanges(Poly<1>{{c, b}}, out);
    const ext disc = b * b - 4 * a * c;
    if (!(disc > 0)) return 0;
    const ext q = -(b + xcopysign(xsqrt(disc), b)) / 2;
    ext r[2] = {q / a, q != 0 ? c / q : -b / a - q / a};
    if (r[1] < r[0]) std::swap(r[0], r[1]);
    int count = 0;
    for (ext u : r)
        if (u > 0 && u < 1) out[count++] = u;
    return count;
}

}  // namespace

MemberMotion::MemberMotion(const CaseSolution& s, int member)
    : path_(*s.model, member), start_(s.starts.at(static_cast<size_t>(member))) {
    InlineArray<ext, 24> breaks;
    for (const Load& l : s.model->cases.at(static_cast<size_t>(s.loadCase)).loads)
        if (l.member == member) {
            loads_.resize(loads_.size() + 1);
            loads_[loads_.size() - 1] = &l;
            breaks.resize(breaks.size() + 2);
            breaks[breaks.size() - 2] = l.t0;
            breaks[breaks.size() - 1] = l.t1;
        }
    // EI in kN·m²; on the arch I = Ig / cos φ, so that ds / I = dx / Ig.
    ei_ = flexuralRigidity(s.young, path_.inertia());
    const Member& m = s.model->members.at(static_cast<size_t>(member));
    p0_ = path_.start();
    d_ = path_.end() - path_.start();
    len_ = xhypot(d_.x, d_.y);
    rise_ = m.parabolic ? m.rise : 0;
    loadX_.resize(loads_.size());
    loadY_.resize(loads_.size());
    for (size_t k = 0; k < loads_.size(); ++k) {
        const Load& l = *loads_[k];
        if (l.point()) {
            const Vec2 at = path_.point(l.t0);
            loadX_[k] = at.x;
            loadY_[k] = at.y;
        } else if (l.per == Per::Length && !path_.parabolic()) {
            loadX_[k] = len_;  // measure's hypot of the chord, computed above
        } else {
            loadX_[k] = path_.measure(l.per, 0);  // the same all along a chord
        }
    }
    // On a chord the derivative is the chord itself, whose length is len_.
    ds_ = path_.parabolic() ? xfabs(path_.derivative(0).x) : len_;
    if (path_.parabolic()) {
        breaks.resize(breaks.size() + 1);
        breaks[breaks.size() - 1] = ext(0.5);
        sub_ = 6;
    }
    std::sort(breaks.begin(), breaks.end());
    auto push = [](auto& a, auto v) {
        a.resize(a.size() + 1);
        a[a.size() - 1] = v;
    };
    push(cuts_, ext(0.0));
    for (ext b : breaks)
        if (b > 0 && b < 1 && b != cuts_[cuts_.size() - 1]) push(cuts_, b);
    push(cuts_, ext(1.0));
    const size_t pieces = cuts_.size() - 1, per = static_cast<size_t>(4 * sub_);
    points_.resize(pieces * per);
    for (size_t k = 0; k < pieces; ++k) {
        push(pieceStart_, k * per);
        integrate(cuts_[k], cuts_[k + 1], points_.data() + k * per);
    }
    push(pieceStart_, points_.size());
    end_ = motionFrom(1, points_.size());
}

// M at t on the parabola, with the arithmetic of CaseSolution::at()
// (loadPart's).
ext MemberMotion::moment(ext t, Vec2 q) const {
    ext mo = start_.m + cross(path_.start() - q, Vec2{start_.fx, start_.fy});
    for (const Load* l : loads_) mo += loadPart(path_, *l, 0, t, q).moment;
    return -mo;
}

// M at t on a straight member, with loadPart's arithmetic there and the point
// loads' places and the loads' measures taken from the set-up.
HONEGUMI_INLINE ext MemberMotion::chordMoment(ext t, Vec2 q) const {
    ext mo = start_.m + cross(path_.start() - q, Vec2{start_.fx, start_.fy});
    for (size_t k = 0; k < loads_.size(); ++k) {
        const Load& load = *loads_[k];
        const Vec2 f{load.fx, load.fy};
        if (load.point()) {
            mo += load.t0 >= 0 && load.t0 < t ? cross(Vec2{loadX_[k], loadY_[k]} - q, f) : ext(0.0);
            continue;
        }
        const ext a = std::max(ext(0.0), load.t0), b = std::min(t, load.t1);
        if (!(b > a)) {
            mo += ext(0.0);
            continue;
        }
        const ext w = loadX_[k] * (b - a);
        mo += cross(point((a + b) / 2) - q, Vec2{load.fx * w, load.fy * w});
    }
    return -mo;
}

template <bool Chord>
HONEGUMI_INLINE void MemberMotion::integrateWith(ext a, ext b, GaussPoint* out) const {
    const ext h = (b - a) / sub_;
    for (int s = 0; s < sub_; ++s) {
        const ext half = h / 2, mid = a + h * s + half;
        for (int g = 0; g < 4; ++g) {
            const ext sg = mid + half * kGaussX[g];
            const Vec2 ps = point(sg);
            const ext m = Chord ? chordMoment(sg, ps) : moment(sg, ps);
            *out++ = {m / ei_ * ds_ * half * kGaussW[g], ps.x, ps.y, sg, m};
        }
    }
}

void MemberMotion::integrate(ext a, ext b, GaussPoint* out) const {
    if (path_.parabolic())
        integrateWith<false>(a, b, out);
    else
        integrateWith<true>(a, b, out);
}

HONEGUMI_INLINE Motion MemberMotion::motionFrom(ext t, size_t count, const GaussPoint* tail, size_t tailCount) const {
    const Vec2 pt = point(t), p0 = path_.start();
    const Motion& m0 = start_.motion;
    ext theta = 0, ux = 0, uy = 0;  // increments, rad and m
    auto add = [&](const GaussPoint& g) {
        theta += g.kappa;
        ux += g.kappa * (g.y - pt.y);
        uy += g.kappa * (pt.x - g.x);
    };
    for (size_t k = 0; k < count; ++k) add(points_[k]);
    for (size_t k = 0; k < tailCount; ++k) add(tail[k]);
    return {m0.ux + 1000 * (m0.rz * (p0.y - pt.y) + ux), m0.uy + 1000 * (m0.rz * (pt.x - p0.x) + uy), m0.rz + theta};
}

Motion MemberMotion::motion(ext t) const {
    t = std::clamp(t, ext(0.0), ext(1.0));
    // The pieces wholly before t come from the set-up; the one t ends in is
    // integrated up to t (from the set-up too when t is its end).
    size_t j = 0;
    while (j + 2 < cuts_.size() && cuts_[j + 1] < t) ++j;
    if (t == cuts_[j + 1]) return motionFrom(t, pieceStart_[j + 1]);
    if (!(t > cuts_[j])) return motionFrom(t, pieceStart_[j]);
    GaussPoint tail[24];
    integrate(cuts_[j], t, tail);
    return motionFrom(t, pieceStart_[j], tail, static_cast<size_t>(4 * sub_));
}

ext MemberMotion::deflectionOf(ext t, const Motion& m) const {
    const Motion& a = start_.motion;
    const ext ux = m.ux - ((1 - t) * a.ux + t * end_.ux), uy = m.uy - ((1 - t) * a.uy + t * end_.uy);
    return (-d_.y * ux + d_.x * uy) / len_;
}

ext MemberMotion::deflection(ext t) const {
    t = std::clamp(t, ext(0.0), ext(1.0));
    return deflectionOf(t, motion(t));
}

// The zeros in (0, 1) of len · dD/du on piece p, where M is a polynomial of
// degree N (u the fraction of the piece): θ(u) = θ0 + ds/dt · h / EI ·
// ∫₀ᵘ M, and len · dD/dt = 1000 θ(t) (d · dP/dt) + k with d · dP/dt linear in
// t, constant on a straight member and on a level parabola.
template <int N>
int MemberMotion::slopeZeros(size_t p, ext theta, ext k, ext* out) const {
    const ext t0 = cuts_[p], t1 = cuts_[p + 1], h = t1 - t0;
    // M from N + 1 of the piece's Gauss points, spread over it.
    ext u[N + 1], v[N + 1];
    const size_t first = pieceStart_[p], per = pieceStart_[p + 1] - first;
    for (int i = 0; i <= N; ++i) {
        const size_t g = first + (per - 1) * static_cast<size_t>(i) / N;
        u[i] = (points_[g].t - t0) / h;
        v[i] = points_[g].m;
    }
    const Poly<N> m = interpolate<N>(u, v);
    const ext scale = ds_ * h / ei_;
    Poly<N + 1> rot;
    rot.c[0] = theta;
    for (int i = 0; i <= N; ++i) rot.c[i + 1] = m.c[i] / (i + 1) * scale;
    const ext c0 = dot(d_, path_.derivative(t0)), c1 = dot(d_, path_.derivative(t1)) - c0;
    if (c1 == 0) {
        Poly<N + 1> slope;
        for (int i = 0; i <= N + 1; ++i) slope.c[i] = 1000 * c0 * rot.c[i];
        slope.c[0] += k;
        return signChanges(slope, out);
    }
    Poly<N + 2> slope;
    for (ext& c : slope.c) c = 0;
    for (int i = 0; i <= N + 1; ++i) {
        slope.c[i] += 1000 * c0 * rot.c[i];
        slope.c[i + 1] += 1000 * c1 * rot.c[i];
    }
    slope.c[0] += k;
    return signChanges(slope, out);
}

DeflectionPeak MemberMotion::largestDeflection() const {
    DeflectionPeak best;
    if (!(len_ > 0)) return best;
    const Motion& a = start_.motion;
    const ext k = d_.y * (end_.ux - a.ux) - d_.x * (end_.uy - a.uy);
    bool first = true;
    auto consider = [&](ext t, ext v) {
        if (first || xfabs(v) > xfabs(best.value)) {
            best.t = t;
            best.value = v;
        }
        first = false;
    };
    ext theta = start_.motion.rz;  // at the start of the piece
    for (size_t p = 0; p + 1 < cuts_.size(); ++p) {
        const ext t0 = cuts_[p], t1 = cuts_[p + 1], h = t1 - t0;
        consider(t0, deflectionOf(t0, motionFrom(t0, pieceStart_[p])));
        ext roots[8];
        // The degree of M on a piece: 2 on a chord, at most 4 on the parabola.
        const int count = path_.parabolic() ? slopeZeros<4>(p, theta, k, roots) : slopeZeros<2>(p, theta, k, roots);
        for (int r = 0; r < count; ++r) {
            const ext t = t0 + h * roots[r];
            if (t > t0 && t < t1) consider(t, deflection(t));
        }
        for (size_t g = pieceStart_[p]; g < pieceStart_[p + 1]; ++g) theta += points_[g].kappa;
    }
    consider(1, deflectionOf(1, end_));
    const Vec2 pt = point(best.t);
    best.x = pt.x;
    best.y = pt.y;
    return best;
}

}  // namespace honegumi::mech
