#include "stiffness.h"

#include <Eigen/Dense>
#include <Eigen/LU>
#include <Eigen/Sparse>
#include <Eigen/SparseLU>
#include <algorithm>
#include <cmath>
#include <limits>

#include "member_path.h"
#include "small_lu.h"
#include "extended.h"
#include "eigen_ext.h"

namespace honegumi::mech {

namespace {

using Mat = Eigen::Matrix<ext, Eigen::Dynamic, Eigen::Dynamic>;
using Vec = Eigen::Matrix<ext, Eigen::Dynamic, 1>;

// One element of the mesh: a straight beam, or a parabolic member whole.
struct Segment {
    int i = 0, j = 0;  // mesh points
    int member = 0;
    ext ta = 0, tb = 1;  // the member parameters of its ends
    ext ei = 0;          // kN·m²
    ext length = 0, c = 1, s = 0;
    bool curved = false;  // a parabolic member: in mixed form, from its flexibility
};

struct Mesh {
    std::vector<Vec2> points;
    std::vector<int> pointOfNode;  // model node -> mesh point, -1 when no member ends there
    std::vector<Segment> segments;
    std::vector<int> firstSegment;  // per member
};

// One element per member: a straight member is one beam element, exact for
// its loads; a parabolic member is one curved element (CurvedElement), its
// flexibility integrated on the parabola itself.
Mesh buildMesh(const FrameModel& model, ext young) {
    Mesh mesh;
    mesh.pointOfNode.assign(model.nodes.size(), -1);
    auto nodePoint = [&](int node) {
        int& p = mesh.pointOfNode[static_cast<size_t>(node)];
        if (p < 0) {
            p = static_cast<int>(mesh.points.size());
            mesh.points.push_back({model.nodes[static_cast<size_t>(node)].x, model.nodes[static_cast<size_t>(node)].y});
        }
        return p;
    };
    for (size_t m = 0; m < model.members.size(); ++m) {
        const Member& mem = model.members[m];
        const int a = nodePoint(mem.from), b = nodePoint(mem.to);
        mesh.firstSegment.push_back(static_cast<int>(mesh.segments.size()));
        Segment s;
        s.i = a;
        s.j = b;
        s.member = static_cast<int>(m);
        const Vec2 d = mesh.points[static_cast<size_t>(b)] - mesh.points[static_cast<size_t>(a)];
        s.length = xhypot(d.x, d.y);
        s.c = d.x / s.length;
        s.s = d.y / s.length;
        // On the arch I = Ig / cos φ, so that ds / EI = dx / (E Ig).
        s.ei = flexuralRigidity(young, mem.inertia);
        s.curved = mem.parabolic;
        mesh.segments.push_back(s);
    }
    return mesh;
}

// The global stiffness of a bending-only beam element (no axial stiffness:
// the constraints keep it inextensible), dofs ux uy rz at i then at j.
Eigen::Matrix<ext, 6, 6> elementStiffness(const Segment& s) {
    const ext L = s.length, k = s.ei / (L * L * L);
    Eigen::Matrix<ext, 4, 4> kl;
    kl << 12, 6 * L, -12, 6 * L, 6 * L, 4 * L * L, -6 * L, 2 * L * L, -12, -6 * L, 12, -6 * L, 6 * L, 2 * L * L, -6 * L,
        4 * L * L;
    kl *= k;
    Eigen::Matrix<ext, 4, 6> T = Eigen::Matrix<ext, 4, 6>::Zero();
    T(0, 0) = -s.s;
    T(0, 1) = s.c;
    T(1, 2) = 1;
    T(2, 3) = -s.s;
    T(2, 4) = s.c;
    T(3, 5) = 1;
    return T.transpose() * kl * T;
}

// The loads of one case that a segment hands to its end points (global
// components, dofs as elementStiffness): fixed-end forces reversed.
Eigen::Matrix<ext, 6, 1> equivalentLoads(const Segment& s, const Load& load) {
    Eigen::Matrix<ext, 6, 1> f = Eigen::Matrix<ext, 6, 1>::Zero();
    const ext L = s.length;
    // A force (global gx, gy) at the distance a from i along the chord.
    auto addPoint = [&](ext gx, ext gy, ext a) {
        const ext axial = gx * s.c + gy * s.s, transverse = -gx * s.s + gy * s.c;
        const ext b = L - a, xi = a / L;
        const ext v1 = transverse * b * b * (3 * a + b) / (L * L * L);
        const ext v2 = transverse * a * a * (a + 3 * b) / (L * L * L);
        const ext m1 = transverse * a * b * b / (L * L);
        const ext m2 = -transverse * a * a * b / (L * L);
        const ext n1 = axial * (1 - xi), n2 = axial * xi;
        f(0) += n1 * s.c - v1 * s.s;
        f(1) += n1 * s.s + v1 * s.c;
        f(2) += m1;
        f(3) += n2 * s.c - v2 * s.s;
        f(4) += n2 * s.s + v2 * s.c;
        f(5) += m2;
    };
    const ext span = s.tb - s.ta;
    if (load.point()) {
        // A point load at a corner between two segments belongs to the first.
        if (load.t0 >= s.ta && load.t0 <= s.tb) addPoint(load.fx, load.fy, (load.t0 - s.ta) / span * L);
        return f;
    }
    const ext t0 = std::max(load.t0, s.ta), t1 = std::min(load.t1, s.tb);
    if (!(t1 > t0)) return f;
    // Intensity per chord length: the load's measure on this straight chord.
    ext per = 1;
    if (load.per == Per::Horizontal) per = xfabs(s.c);
    if (load.per == Per::Vertical) per = xfabs(s.s);
    const ext a0 = (t0 - s.ta) / span * L, a1 = (t1 - s.ta) / span * L;
    // The fixed-end forces of a point load are cubic in its position: two
    // Gauss points integrate them exactly.
    const ext half = (a1 - a0) / 2, mid = (a0 + a1) / 2, g = HQ_X(0.577350269189625764509148780501957456);
    for (ext x : {mid - half * g, mid + half * g}) addPoint(load.fx * per * half, load.fy * per * half, x);
    return f;
}

// A parabolic member as one element in mixed form: its unknowns are the
// forces Q = (fx, fy, m) that its end node exerts on it, beside the motions.
// Statics from the end gives the moment at a point q of the member as
// M(q) = b(q) · Q + L(q), L the moment about q of the loads between q and
// the end, and b(q) = (q.y − y_j, x_j − q.x, 1) also the end's motion per
// unit of curvature at q. Integrating the curvature M / EI along the member
// moves its end, relative to the start's rigid motion R u_i, by
//   u_j − R u_i = D Q + δ,   D = ∫ b bᵀ dx / (E Ig),   δ = ∫ b L dx / (E Ig)
// (I = Ig / cos φ makes ds / I = dx / Ig). The integrands are polynomials of
// low degree between the points where loads start, end or act (and the crown
// for a load per vertical projection), which four-point Gauss integrates
// exactly: the element is exact, with no polygon. By equilibrium the member
// exerts −Q on its end node and R^T Q plus its loads on its start node. The
// compatibility rows enter the system beside the equilibrium, with −D on
// their diagonal: the flexibility is never inverted, so that a flat arch
// (D nearly singular: the chord barely stretches) is as well conditioned as
// a straight girder, and short loaded parts cost no accuracy.
class CurvedElement {
public:
    using Mat3 = Eigen::Matrix<ext, 3, 3>;
    using Vec3 = Eigen::Matrix<ext, 3, 1>;

    CurvedElement(const FrameModel& model, const Segment& s) : path_(model, s.member), ei_(s.ei) {
        d_ = Mat3::Zero();
        // b bᵀ is of degree 4 in t: one Gauss rule over each half is exact.
        for (int half = 0; half < 2; ++half)
            for (int k = 0; k < 4; ++k) {
                const ext t = ext(0.25) + ext(0.5) * half + ext(0.25) * kGaussX[k];
                const Vec3 b = endMotion(t);
                d_ += (weight(t) * ext(0.25) * kGaussW[k]) * (b * b.transpose());
            }
        const Vec2 p0 = path_.start(), p1 = path_.end();
        r_ = Mat3::Identity();
        r_(0, 2) = p0.y - p1.y;
        r_(1, 2) = p1.x - p0.x;
    }

    // The flexibility D and the start's rigid motion R (u_j = R u_i for a
    // rigid member).
    const Mat3& flexibility() const { return d_; }
    const Mat3& rigid() const { return r_; }

    // The end's motion under the load with Q = 0 (the member a cantilever
    // from its start), δ.
    Vec3 endMotionOf(const Load& load) const {
        std::vector<ext> cuts{ext(0.0), ext(1.0), std::clamp(load.t0, ext(0.0), ext(1.0)),
                              std::clamp(load.t1, ext(0.0), ext(1.0))};
        if (!load.point() && load.per == Per::Vertical) cuts.push_back(ext(0.5));
        std::sort(cuts.begin(), cuts.end());
        // A load along the member has a square root in its measure: finer pieces.
        const int pieces = !load.point() && load.per == Per::Length ? 12 : 1;
        Vec3 g = Vec3::Zero();
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            // Beyond the load's end no load lies between q and the end.
            if (!(cuts[c + 1] > cuts[c]) || cuts[c] >= load.t1) continue;
            const ext h = (cuts[c + 1] - cuts[c]) / pieces;
            for (int p = 0; p < pieces; ++p) {
                const ext half = h / 2, mid = cuts[c] + h * p + half;
                for (int k = 0; k < 4; ++k) {
                    const ext t = mid + half * kGaussX[k];
                    const ext l = loadPart(path_, load, t, 2, path_.point(t)).moment;
                    g += (weight(t) * half * kGaussW[k] * l) * endMotion(t);
                }
            }
        }
        return g;
    }

    // The load's resultant and its moment about the start: what the member
    // hands to its start node beside R^T Q.
    Vec3 startShare(const Load& load) const {
        const Resultant all = loadPart(path_, load, 0, 2, path_.start());
        return Vec3(all.force.x, all.force.y, all.moment);
    }

private:
    // The end's motion (ux, uy, rz) per unit of curvature at t.
    Vec3 endMotion(ext t) const {
        const Vec2 p1 = path_.end(), q = path_.point(t);
        return Vec3(q.y - p1.y, p1.x - q.x, 1);
    }
    // dx / EI per unit of t.
    ext weight(ext t) const { return xfabs(path_.derivative(t).x) / ei_; }

    MemberPath path_;
    ext ei_;
    Mat3 d_, r_;
};

// The raw solution of one mesh for every case.
struct RawCase {
    std::vector<Motion> nodes;
    std::vector<SupportForce> reactions;
    std::vector<CaseSolution::MemberStart> starts;
};

struct RawSolution {
    std::optional<std::string> error;
    std::vector<RawCase> cases;
};

// The equilibrium on the free degrees of freedom (the supports' are
// removed), with the chords' constant lengths as Lagrange multipliers and
// the curved members' compatibility beside them:
//   [ K    s·Cᵀ  s·Bᵀ  ] [ u  ]   [ f   ]
//   [ s·C  0     0     ] [ μ' ] = [ 0   ],   μ = s μ' the members' axial forces,
//   [ s·B  0    −s²·D  ] [ Q' ]   [ s·δ ]    Q = s Q' the curved members' end forces,
// s a stiffness of the frame that brings the blocks to one scale. The
// frames of the tabs are small systems for a dense LU; a large model goes to
// a sparse LU. Constraints that the others already imply (a straight member
// between two supports that hold it lengthwise) are dropped first, so that
// the system is singular only for a mechanism; a curved member's rows stay,
// their flexibility makes them independent.
class SaddleSolver {
public:
    using Triplets = std::vector<Eigen::Triplet<ext>>;

    // k: K (n × n); c: C (m × n); b: B (mc × n); d: D (mc × mc).
    SaddleSolver(int n, int m, const Triplets& k, const Triplets& c, int mc, const Triplets& b, const Triplets& d,
                 std::optional<std::string>& error)
        : n_(n), m_(m), mc_(mc) {
        ext scale = 0;
        for (const auto& t : k)
            if (t.row() == t.col()) scale = std::max(scale, xfabs(t.value()));
        scale_ = scale > 0 ? scale : 1;
        Triplets ck;
        if (n + m <= kDenseLimit) {
            Mat rows = Mat::Zero(m, n), basis(m, n);
            for (const auto& t : c) rows(t.row(), t.col()) += t.value();
            int found = 0;
            Vec v(n);
            for (int r = 0; r < m; ++r) {
                v = rows.row(r).transpose();
                const ext norm = v.norm();
                for (int q = 0; q < found; ++q) v -= v.dot(basis.row(q).transpose()) * basis.row(q).transpose();
                const ext left = v.norm();
                if (norm > 0 && left > HQ_X(1e-9) * norm) {
                    basis.row(found++) = (v / left).transpose();
                    kept_.push_back(r);
                }
            }
        } else {
            for (int r = 0; r < m; ++r) kept_.push_back(r);
        }
        std::vector<int> slot(static_cast<size_t>(m), -1);
        for (size_t r = 0; r < kept_.size(); ++r) slot[static_cast<size_t>(kept_[r])] = static_cast<int>(r);
        const int first = n + static_cast<int>(kept_.size());  // the first compatibility row
        const int size = first + mc;
        if (size <= kSmallLimit) {
            // The entries summed in the order of the triplets, as below.
            small_.reset(size);
            for (const auto& t : k) small_.at(t.row(), t.col()) += t.value();
            for (const auto& t : c) {
                const int r = slot[static_cast<size_t>(t.row())];
                if (r < 0) continue;
                small_.at(n + r, t.col()) += scale_ * t.value();
                small_.at(t.col(), n + r) += scale_ * t.value();
            }
            for (const auto& t : b) {
                small_.at(first + t.row(), t.col()) += scale_ * t.value();
                small_.at(t.col(), first + t.row()) += scale_ * t.value();
            }
            for (const auto& t : d) small_.at(first + t.row(), first + t.col()) -= scale_ * scale_ * t.value();
            small_.factor();
            isSmall_ = true;
            ext big = 0, least = xinfinity();
            for (int i = 0; i < size; ++i) {
                big = std::max(big, xfabs(small_.at(i, i)));
                least = std::min(least, xfabs(small_.at(i, i)));
            }
            if (size > 0 && !(least > HQ_X(1e-13) * big)) error = "骨組が不安定で剛性法では解けません";
            return;
        }
        Triplets all = k;
        for (const auto& t : c) {
            const int r = slot[static_cast<size_t>(t.row())];
            if (r < 0) continue;
            all.emplace_back(n + r, t.col(), scale_ * t.value());
            all.emplace_back(t.col(), n + r, scale_ * t.value());
        }
        for (const auto& t : b) {
            all.emplace_back(first + t.row(), t.col(), scale_ * t.value());
            all.emplace_back(t.col(), first + t.row(), scale_ * t.value());
        }
        for (const auto& t : d) all.emplace_back(first + t.row(), first + t.col(), -scale_ * scale_ * t.value());
        if (size <= kDenseLimit) {
            Mat A = Mat::Zero(size, size);
            for (const auto& t : all) A(t.row(), t.col()) += t.value();
            dense_.compute(A);
            const Mat& lu = dense_.matrixLU();
            ext big = 0, small = xinfinity();
            for (int i = 0; i < lu.rows(); ++i) {
                big = std::max(big, xfabs(lu(i, i)));
                small = std::min(small, xfabs(lu(i, i)));
            }
            // A mechanism leaves a pivot at the level of rounding.
            if (size > 0 && !(small > HQ_X(1e-13) * big)) error = "骨組が不安定で剛性法では解けません";
        } else {
            Eigen::SparseMatrix<ext> A(size, size);
            A.setFromTriplets(all.begin(), all.end());
            A.makeCompressed();
            sparse_.analyzePattern(A);
            sparse_.factorize(A);
            isSparse_ = true;
            if (sparse_.info() != Eigen::Success) error = "骨組が不安定で剛性法では解けません";
        }
    }

    // Motions U (n × cases), axial forces (m × cases) and curved members'
    // end forces Q (mc × cases) for the loads F and the end motions δ
    // (mc × cases).
    void solve(const Mat& F, const Mat& delta, Mat& U, Mat& mu, Mat& Q) {
        const int mk = static_cast<int>(kept_.size()), first = n_ + mk;
        if (isSmall_) {
            const int cols = static_cast<int>(F.cols()), size = first + mc_;
            std::vector<ext> b(static_cast<size_t>(size) * static_cast<size_t>(cols), ext(0.0));
            for (int i = 0; i < n_; ++i)
                for (int c = 0; c < cols; ++c) b[static_cast<size_t>(i * cols + c)] = F(i, c);
            for (int i = 0; i < mc_; ++i)
                for (int c = 0; c < cols; ++c) b[static_cast<size_t>((first + i) * cols + c)] = scale_ * delta(i, c);
            small_.solve(b.data(), cols);
            U.resize(n_, cols);
            for (int i = 0; i < n_; ++i)
                for (int c = 0; c < cols; ++c) U(i, c) = b[static_cast<size_t>(i * cols + c)];
            mu = Mat::Zero(m_, cols);
            for (int r = 0; r < mk; ++r)
                for (int c = 0; c < cols; ++c)
                    mu(kept_[static_cast<size_t>(r)], c) = scale_ * b[static_cast<size_t>((n_ + r) * cols + c)];
            Q.resize(mc_, cols);
            for (int i = 0; i < mc_; ++i)
                for (int c = 0; c < cols; ++c) Q(i, c) = scale_ * b[static_cast<size_t>((first + i) * cols + c)];
            return;
        }
        Mat rhs = Mat::Zero(first + mc_, F.cols());
        rhs.topRows(n_) = F;
        if (mc_ > 0) rhs.bottomRows(mc_) = scale_ * delta;
        Mat x;
        if (isSparse_) {
            x = sparse_.solve(rhs);
        } else {
            // Plain substitution: for these few unknowns Eigen's blocked
            // triangular solves cost more than they save.
            x = dense_.permutationP() * rhs;
            const Mat& lu = dense_.matrixLU();
            const int size = static_cast<int>(lu.rows());
            for (int c = 0; c < x.cols(); ++c) {
                for (int i = 0; i < size; ++i) {
                    ext v = x(i, c);
                    for (int j = 0; j < i; ++j) v -= lu(i, j) * x(j, c);
                    x(i, c) = v;
                }
                for (int i = size - 1; i >= 0; --i) {
                    ext v = x(i, c);
                    for (int j = i + 1; j < size; ++j) v -= lu(i, j) * x(j, c);
                    x(i, c) = v / lu(i, i);
                }
            }
        }
        U = x.topRows(n_);
        mu = Mat::Zero(m_, F.cols());
        for (int r = 0; r < mk; ++r) mu.row(kept_[static_cast<size_t>(r)]) = scale_ * x.row(n_ + r);
        Q = scale_ * x.bottomRows(mc_);
    }

private:
    static constexpr int kDenseLimit = 60;
    // Up to this size the factorisation is unblocked (as Eigen's own is).
    static constexpr int kSmallLimit = 16;
    int n_, m_, mc_;
    ext scale_ = 1;
    bool isSparse_ = false, isSmall_ = false;
    SmallLu small_;
    std::vector<int> kept_;
    Eigen::PartialPivLU<Mat> dense_;
    Eigen::SparseLU<Eigen::SparseMatrix<ext>, Eigen::COLAMDOrdering<int>> sparse_;
};

RawSolution solveMesh(const FrameModel& model, const Mesh& mesh) {
    RawSolution out;
    const size_t points = mesh.points.size();
    // Free degrees of freedom: every point's ux uy rz but those a support holds.
    std::vector<int> dof(points * 3, 0);
    for (size_t k = 0; k < model.nodes.size(); ++k) {
        const Support sup = model.nodes[k].support;
        const int p = mesh.pointOfNode[k];
        if (sup == Support::Free || p < 0) continue;
        dof[3 * static_cast<size_t>(p)] = dof[3 * static_cast<size_t>(p) + 1] = -1;
        if (sup == Support::Fixed) dof[3 * static_cast<size_t>(p) + 2] = -1;
    }
    int n = 0;
    for (int& d : dof)
        if (d == 0) d = n++;
    auto dofsOf = [&](const Segment& s, int(&d)[6]) {
        const int g[6] = {3 * s.i, 3 * s.i + 1, 3 * s.i + 2, 3 * s.j, 3 * s.j + 1, 3 * s.j + 2};
        for (int r = 0; r < 6; ++r) d[r] = dof[static_cast<size_t>(g[r])];
    };
    SaddleSolver::Triplets kt, ct;
    kt.reserve(36 * mesh.segments.size());
    ct.reserve(4 * mesh.segments.size());
    std::vector<Eigen::Matrix<ext, 6, 6>> ke;
    ke.reserve(mesh.segments.size());
    // The curved members: their elements, and the first of their three
    // compatibility rows (−1 for a straight member).
    std::vector<std::optional<CurvedElement>> curved(mesh.segments.size());
    std::vector<int> curvedRow(mesh.segments.size(), -1);
    SaddleSolver::Triplets bt, dt;
    int mc = 0;
    for (size_t k = 0; k < mesh.segments.size(); ++k) {
        const Segment& s = mesh.segments[k];
        int d[6];
        dofsOf(s, d);
        if (s.curved) {
            // Compatibility −R u_i + u_j − D Q = δ; no stiffness block.
            const CurvedElement& ce = curved[k].emplace(model, s);
            curvedRow[k] = mc;
            for (int r = 0; r < 3; ++r) {
                for (int q = 0; q < 3; ++q) {
                    if (d[q] >= 0 && ce.rigid()(r, q) != 0) bt.emplace_back(mc + r, d[q], -ce.rigid()(r, q));
                    if (d[3 + q] >= 0 && r == q) bt.emplace_back(mc + r, d[3 + q], ext(1.0));
                    if (ce.flexibility()(r, q) != 0) dt.emplace_back(mc + r, mc + q, ce.flexibility()(r, q));
                }
            }
            mc += 3;
            ke.push_back(Eigen::Matrix<ext, 6, 6>::Zero());
            continue;
        }
        ke.push_back(elementStiffness(s));
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                if (d[r] >= 0 && d[c] >= 0 && ke.back()(r, c) != 0) kt.emplace_back(d[r], d[c], ke.back()(r, c));
        // A straight member keeps its chord's length: e · (u_j − u_i) = 0.
        const ext e[6] = {-s.c, -s.s, 0, s.c, s.s, 0};
        for (int r = 0; r < 6; ++r)
            if (d[r] >= 0 && e[r] != 0) ct.emplace_back(static_cast<int>(k), d[r], e[r]);
    }
    const int m = static_cast<int>(mesh.segments.size());
    SaddleSolver solver(n, m, kt, ct, mc, bt, dt, out.error);
    if (out.error) return out;

    // The loads of every case on the segments, as forces on the segment ends.
    const int cases = static_cast<int>(model.cases.size());
    // Rows 6k..6k+5: the loads segment k hands to its ends, one column per case.
    Mat fe = Mat::Zero(6 * static_cast<int>(mesh.segments.size()), cases);
    Mat F = Mat::Zero(n, cases);
    // A curved member's load: its end's motion δ, and what it hands to its
    // start node.
    Mat delta = Mat::Zero(mc, cases), share = Mat::Zero(mc, cases);
    for (int c = 0; c < cases; ++c)
        for (const Load& load : model.cases[static_cast<size_t>(c)].loads) {
            const size_t first = static_cast<size_t>(mesh.firstSegment[static_cast<size_t>(load.member)]);
            for (size_t k = first; k < mesh.segments.size() && mesh.segments[k].member == load.member; ++k) {
                const Segment& s = mesh.segments[k];
                if (load.point() && !(load.t0 >= s.ta && load.t0 <= s.tb)) continue;
                if (s.curved) {
                    const int row = curvedRow[k];
                    delta.block<3, 1>(row, c) += curved[k]->endMotionOf(load);
                    const Eigen::Matrix<ext, 3, 1> l = curved[k]->startShare(load);
                    share.block<3, 1>(row, c) += l;
                    int d[6];
                    dofsOf(s, d);
                    for (int r = 0; r < 3; ++r)
                        if (d[r] >= 0) F(d[r], c) += l(r);
                    break;
                }
                const Eigen::Matrix<ext, 6, 1> e = equivalentLoads(s, load);
                fe.block<6, 1>(6 * static_cast<int>(k), c) += e;
                int d[6];
                dofsOf(s, d);
                for (int r = 0; r < 6; ++r)
                    if (d[r] >= 0) F(d[r], c) += e(r);
                if (load.point()) break;  // a point load at a corner belongs to the first segment
            }
        }
    Mat U, mu, Q;
    solver.solve(F, delta, U, mu, Q);

    auto motionOf = [&](int point, int c) {
        ext v[3];
        for (int r = 0; r < 3; ++r) {
            const int d = dof[3 * static_cast<size_t>(point) + static_cast<size_t>(r)];
            v[r] = d >= 0 ? U(d, c) : 0;
        }
        return Motion{1000 * v[0], 1000 * v[1], v[2]};
    };
    // The forces on a segment at its ends (global): stiffness, loads, axial force.
    // Only one end of a segment is read at a time: the rows of that end.
    auto endForces = [&](size_t k, int c, int end) {
        const Segment& s = mesh.segments[k];
        if (s.curved) {
            // −Rᵀ Q less the loads' share at the start, Q at the end.
            const int row = curvedRow[k];
            const Eigen::Matrix<ext, 3, 1> q = Q.block<3, 1>(row, c);
            if (end == 1) return q;
            return Eigen::Matrix<ext, 3, 1>(-curved[k]->rigid().transpose() * q - share.block<3, 1>(row, c));
        }
        Eigen::Matrix<ext, 6, 1> ue;
        const Motion a = motionOf(s.i, c), b = motionOf(s.j, c);
        ue << a.ux / 1000, a.uy / 1000, a.rz, b.ux / 1000, b.uy / 1000, b.rz;
        Eigen::Matrix<ext, 3, 1> f =
            ke[k].block<3, 6>(3 * end, 0) * ue - fe.block<3, 1>(6 * static_cast<int>(k) + 3 * end, c);
        const ext axial = mu(static_cast<int>(k), c);  // tension
        if (end == 0) {
            f(0) -= axial * s.c;
            f(1) -= axial * s.s;
        } else {
            f(0) += axial * s.c;
            f(1) += axial * s.s;
        }
        return f;
    };
    // A segment's end forces serve both its support's reaction and its
    // member's start: each is computed once per case.
    std::vector<Eigen::Matrix<ext, 3, 1>> ends(2 * mesh.segments.size());
    std::vector<char> known(2 * mesh.segments.size());
    auto endForcesOnce = [&](size_t k, int c, int end) -> const Eigen::Matrix<ext, 3, 1>& {
        const size_t at = 2 * k + static_cast<size_t>(end);
        if (!known[at]) {
            ends[at] = endForces(k, c, end);
            known[at] = 1;
        }
        return ends[at];
    };
    out.cases.reserve(static_cast<size_t>(cases));
    for (int c = 0; c < cases; ++c) {
        std::fill(known.begin(), known.end(), 0);
        RawCase rc;
        rc.nodes.resize(model.nodes.size());
        rc.starts.reserve(model.members.size());
        for (size_t k = 0; k < model.nodes.size(); ++k)
            if (mesh.pointOfNode[k] >= 0) rc.nodes[k] = motionOf(mesh.pointOfNode[k], c);
        // A support's reaction balances the forces its node exerts on the
        // segments that meet there.
        for (size_t k = 0; k < model.nodes.size(); ++k) {
            const int p = mesh.pointOfNode[k];
            if (p < 0 || model.nodes[k].support == Support::Free) continue;
            SupportForce r{static_cast<int>(k), 0, 0, 0};
            for (size_t sg = 0; sg < mesh.segments.size(); ++sg) {
                const Segment& s = mesh.segments[sg];
                if (s.i != p && s.j != p) continue;
                const Eigen::Matrix<ext, 3, 1>& f = endForcesOnce(sg, c, s.i == p ? 0 : 1);
                r.fx += f(0);
                r.fy += f(1);
                r.mz += f(2);
            }
            if (model.nodes[k].support == Support::Pinned) r.mz = 0;
            rc.reactions.push_back(r);
        }
        for (size_t mem = 0; mem < model.members.size(); ++mem) {
            const size_t k = static_cast<size_t>(mesh.firstSegment[mem]);
            const Eigen::Matrix<ext, 3, 1>& f = endForcesOnce(k, c, 0);
            CaseSolution::MemberStart st;
            st.fx = f(0);
            st.fy = f(1);
            st.m = f(2);
            st.motion = motionOf(mesh.segments[k].i, c);
            rc.starts.push_back(st);
        }
        out.cases.push_back(std::move(rc));
    }
    return out;
}

bool finite(ext v) { return xisfinite(v); }

std::optional<std::string> validate(const FrameModel& model) {
    const int nn = static_cast<int>(model.nodes.size());
    if (model.members.empty()) return "骨組モデルに部材がありません";
    for (const Member& m : model.members) {
        if (m.from < 0 || m.from >= nn || m.to < 0 || m.to >= nn || m.from == m.to)
            return "骨組モデルの部材が節点を指していません";
        if (!(m.inertia > 0) || !finite(m.inertia)) return "骨組モデルの断面二次モーメントが正ではありません";
        const Node &a = model.nodes[static_cast<size_t>(m.from)], &b = model.nodes[static_cast<size_t>(m.to)];
        if (!(xhypot(b.x - a.x, b.y - a.y) > 0)) return "骨組モデルに長さ0の部材があります";
        if (m.parabolic && (a.y != b.y || !(a.x != b.x))) return "骨組モデルの放物線部材の両端の高さが異なります";
    }
    for (const LoadCase& lc : model.cases)
        for (const Load& l : lc.loads) {
            if (l.member < 0 || l.member >= static_cast<int>(model.members.size()))
                return "骨組モデルの荷重が部材を指していません";
            if (!(l.t0 >= 0 && l.t1 <= 1 && l.t0 <= l.t1)) return "骨組モデルの荷重位置が部材の外にあります";
            if (!finite(l.fx) || !finite(l.fy)) return "骨組モデルの荷重が数値ではありません";
        }
    return std::nullopt;
}

// The parameter of member m at which a node lies, when it lies on it.
std::optional<ext> parameterOn(const FrameModel& model, int m, const Node& node) {
    const MemberPath path(model, m);
    const Vec2 a = path.start(), b = path.end(), p{node.x, node.y};
    const Vec2 d = b - a;
    ext t = path.parabolic() ? (p.x - a.x) / d.x : dot(p - a, d) / dot(d, d);
    if (!(t >= 0 && t <= 1)) return std::nullopt;
    const Vec2 q = path.point(t);
    const ext size = xhypot(d.x, d.y);
    if (xhypot(q.x - p.x, q.y - p.y) > HQ_X(1e-9) * size) return std::nullopt;
    return t;
}

}  // namespace

StiffnessResult solveStiffness(const FrameModel& model, const StiffnessOptions& options) {
    StiffnessResult result;
    if (auto e = validate(model)) {
        result.error = e;
        return result;
    }
    if (!(options.young > 0) || !finite(options.young)) {
        result.error = "ヤング係数が正ではありません";
        return result;
    }
    // Every member is one exact element: one solution, no refinement.
    RawSolution raw = solveMesh(model, buildMesh(model, options.young));
    if (raw.error) {
        result.error = raw.error;
        return result;
    }
    std::vector<RawCase>& cases = raw.cases;
    const auto shared = std::make_shared<const FrameModel>(model);
    result.cases.reserve(cases.size());
    for (size_t c = 0; c < cases.size(); ++c) {
        CaseSolution s;
        s.number = model.cases[c].number;
        s.nodes = std::move(cases[c].nodes);
        s.reactions = std::move(cases[c].reactions);
        s.starts = std::move(cases[c].starts);
        s.model = shared;
        s.young = options.young;
        s.loadCase = static_cast<int>(c);
        result.cases.push_back(std::move(s));
    }
    // Nodes on no member's end (the crown of an arch): their motion is the
    // motion of the member point where they lie.
    std::vector<bool> attached(model.nodes.size(), false);
    for (const Member& m : model.members)
        attached[static_cast<size_t>(m.from)] = attached[static_cast<size_t>(m.to)] = true;
    for (size_t k = 0; k < model.nodes.size(); ++k) {
        if (attached[k]) continue;
        for (size_t m = 0; m < model.members.size(); ++m)
            if (auto t = parameterOn(model, static_cast<int>(m), model.nodes[k])) {
                for (CaseSolution& s : result.cases) s.nodes[k] = s.at(static_cast<int>(m), *t).motion;
                break;
            }
    }
    for (const CaseSolution& s : result.cases) {
        bool ok = true;
        for (const Motion& v : s.nodes) ok = ok && finite(v.ux) && finite(v.uy) && finite(v.rz);
        for (const SupportForce& r : s.reactions) ok = ok && finite(r.fx) && finite(r.fy) && finite(r.mz);
        if (!ok) {
            result.error = "剛性法の解が数値になりません";
            result.cases.clear();
            return result;
        }
    }
    return result;
}

}  // namespace honegumi::mech
