// A small direct-stiffness analysis of plane frames, written for the tests
// only: it shares nothing with the statics under test but the description of
// the frame. Each member is cut into many elements (the parabola into a fine
// polygon with I = Ig / cos φ), members are inextensible as the closed-form
// formulas assume (two penalty stiffnesses, extrapolated), distributed loads become
// consistent nodal loads, and the internal forces are read from the element
// end forces at the polygon's nodes.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame_model.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xfabs;
using honegumi::xhypot;
namespace honegumi::testing {

using mech::FrameModel;
using mech::LoadCase;

struct StiffnessPoint {
    int member;
    ext t, x, y;
    ext m, q, n;  // M, Q, N just before t, as the statics reports them
};

struct StiffnessResult {
    std::vector<StiffnessPoint> points;
    ext va = 0, ha = 0, ma = 0;  // reactions at the first support (force on the frame)
    ext vLast = 0, hLast = 0, mLast = 0;
};

class StiffnessCheck {
public:
    // `straight` elements per straight member, `curved` per parabolic one.
    // Two solutions with EA = 1e9 and 1e10 EI / L² are extrapolated to
    // inextensible members (the axial share of the flexibility is linear in
    // 1/EA), which keeps the roundoff of a stiffer penalty away.
    StiffnessResult solve(const FrameModel& model, const LoadCase& lc, int straight = 20, int curved = 400) const {
        const StiffnessResult a = solveOnce(model, lc, straight, curved, ext(1e9));
        StiffnessResult b = solveOnce(model, lc, straight, curved, ext(1e10));
        auto x = [](ext& fine, ext coarse) { fine += (fine - coarse) / 9; };
        x(b.va, a.va), x(b.ha, a.ha), x(b.ma, a.ma), x(b.vLast, a.vLast), x(b.hLast, a.hLast), x(b.mLast, a.mLast);
        for (size_t i = 0; i < b.points.size(); ++i) {
            x(b.points[i].m, a.points[i].m);
            x(b.points[i].q, a.points[i].q);
            x(b.points[i].n, a.points[i].n);
        }
        return b;
    }

private:
    StiffnessResult solveOnce(const FrameModel& model, const LoadCase& lc, int straight, int curved, ext ratio) const {
        struct SNode {
            ext x, y;
        };
        struct Elem {
            int i, j, member;
            ext ti, tj, ei, ea;
            ext qx = 0, qy = 0;  // global load per unit element length
        };
        std::vector<SNode> nodes;
        std::vector<Elem> elems;
        std::vector<int> joint(model.nodes.size(), -1);
        ext extent = 0;
        for (const auto& a : model.nodes)
            for (const auto& b : model.nodes) extent = std::max({extent, xfabs(a.x - b.x), xfabs(a.y - b.y)});
        auto jointNode = [&](int k) {
            if (joint[k] < 0) {
                joint[k] = static_cast<int>(nodes.size());
                nodes.push_back({model.nodes[k].x, model.nodes[k].y});
            }
            return joint[k];
        };
        auto place = [&](const mech::Member& m, ext t) -> SNode {
            const auto& a = model.nodes[m.from];
            const auto& b = model.nodes[m.to];
            if (m.parabolic) return {a.x + (b.x - a.x) * t, a.y + 4 * m.rise * t * (1 - t)};
            return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        };
        std::vector<std::vector<int>> memberNodes(model.members.size());
        std::vector<std::vector<ext>> memberT(model.members.size());
        for (size_t mi = 0; mi < model.members.size(); ++mi) {
            const auto& m = model.members[mi];
            const int n = m.parabolic ? curved : straight;
            std::vector<ext> ts;
            for (int k = 0; k <= n; ++k) ts.push_back(static_cast<ext>(k) / n);
            for (const auto& l : lc.loads)
                if (l.member == static_cast<int>(mi)) ts.insert(ts.end(), {l.t0, l.t1});
            std::sort(ts.begin(), ts.end());
            std::vector<ext> uniq;
            for (ext t : ts)
                if (uniq.empty() || t - uniq.back() > HQ_X(1e-12)) uniq.push_back(t);
            uniq.back() = 1;
            std::vector<int> ids;
            for (size_t k = 0; k < uniq.size(); ++k) {
                if (k == 0) {
                    ids.push_back(jointNode(m.from));
                } else if (k + 1 == uniq.size()) {
                    ids.push_back(jointNode(m.to));
                } else {
                    ids.push_back(static_cast<int>(nodes.size()));
                    nodes.push_back(place(m, uniq[k]));
                }
            }
            for (size_t k = 0; k + 1 < ids.size(); ++k) {
                Elem e{ids[k], ids[k + 1], static_cast<int>(mi), uniq[k], uniq[k + 1], 0, 0};
                const ext dx = nodes[e.j].x - nodes[e.i].x, dy = nodes[e.j].y - nodes[e.i].y;
                const ext len = xhypot(dx, dy);
                ext inertia = m.inertia;
                if (m.parabolic) inertia = m.inertia * len / xfabs(dx);  // Ig / cos φ
                e.ei = inertia;
                e.ea = inertia * ratio / (extent * extent);
                elems.push_back(e);
            }
            memberNodes[mi] = ids;
            memberT[mi] = uniq;
        }
        const size_t dof = nodes.size() * 3;
        // Banded matrix: nodes are numbered along the travel, so couplings
        // stay within a few nodes; a dense store is simple and small enough
        // when held as rows limited to the band.
        int band = 0;
        for (const auto& e : elems) band = std::max(band, std::abs(e.i - e.j));
        const int bw = 3 * (band + 1);
        std::vector<std::vector<ext>> k(dof, std::vector<ext>(2 * bw + 1, 0));
        auto K = [&](size_t r, size_t c) -> ext& { return k[r][c + bw - r]; };
        std::vector<ext> f(dof, 0);
        // Point loads at the nodes.
        auto nodeAt = [&](int member, ext t) {
            const auto& ts = memberT[member];
            size_t best = 0;
            for (size_t q = 0; q < ts.size(); ++q)
                if (xfabs(ts[q] - t) < xfabs(ts[best] - t)) best = q;
            return memberNodes[member][best];
        };
        for (const auto& l : lc.loads) {
            const auto& m = model.members[l.member];
            if (l.point()) {
                const int nd = nodeAt(l.member, l.t0);
                f[nd * 3] += l.fx;
                f[nd * 3 + 1] += l.fy;
                continue;
            }
            for (auto& e : elems) {
                if (e.member != l.member || e.ti < l.t0 - HQ_X(1e-12) || e.tj > l.t1 + HQ_X(1e-12)) continue;
                const ext dx = nodes[e.j].x - nodes[e.i].x, dy = nodes[e.j].y - nodes[e.i].y;
                const ext len = xhypot(dx, dy);
                ext share = 1;
                if (l.per == mech::Per::Horizontal) share = xfabs(dx) / len;
                if (l.per == mech::Per::Vertical) share = xfabs(dy) / len;
                (void)m;
                e.qx += l.fx * share;
                e.qy += l.fy * share;
            }
        }
        auto local = [&](const Elem& e, ext& c, ext& s, ext& len) {
            const ext dx = nodes[e.j].x - nodes[e.i].x, dy = nodes[e.j].y - nodes[e.i].y;
            len = xhypot(dx, dy);
            c = dx / len;
            s = dy / len;
        };
        auto kLocal = [](const Elem& e, ext L, ext out[6][6]) {
            for (int r = 0; r < 6; ++r)
                for (int q = 0; q < 6; ++q) out[r][q] = 0;
            const ext a = e.ea / L, b = 12 * e.ei / (L * L * L), c = 6 * e.ei / (L * L), d = 4 * e.ei / L,
                      g = 2 * e.ei / L;
            out[0][0] = out[3][3] = a;
            out[0][3] = out[3][0] = -a;
            out[1][1] = out[4][4] = b;
            out[1][4] = out[4][1] = -b;
            out[1][2] = out[2][1] = out[1][5] = out[5][1] = c;
            out[4][2] = out[2][4] = out[4][5] = out[5][4] = -c;
            out[2][2] = out[5][5] = d;
            out[2][5] = out[5][2] = g;
        };
        auto fixedEnd = [](ext px, ext py, ext L, ext out[6]) {
            out[0] = px * L / 2;
            out[1] = py * L / 2;
            out[2] = py * L * L / 12;
            out[3] = px * L / 2;
            out[4] = py * L / 2;
            out[5] = -py * L * L / 12;
        };
        for (const auto& e : elems) {
            ext c, s, L, kl[6][6], fe[6];
            local(e, c, s, L);
            kLocal(e, L, kl);
            const ext T[6][6] = {{c, s, 0, 0, 0, 0}, {-s, c, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0},
                                 {0, 0, 0, c, s, 0}, {0, 0, 0, -s, c, 0}, {0, 0, 0, 0, 0, 1}};
            ext kg[6][6];
            for (int r = 0; r < 6; ++r)
                for (int q = 0; q < 6; ++q) {
                    ext sum = 0;
                    for (int u = 0; u < 6; ++u)
                        for (int v = 0; v < 6; ++v) sum += T[u][r] * kl[u][v] * T[v][q];
                    kg[r][q] = sum;
                }
            const size_t idx[6] = {static_cast<size_t>(e.i) * 3,     static_cast<size_t>(e.i) * 3 + 1,
                                   static_cast<size_t>(e.i) * 3 + 2, static_cast<size_t>(e.j) * 3,
                                   static_cast<size_t>(e.j) * 3 + 1, static_cast<size_t>(e.j) * 3 + 2};
            for (int r = 0; r < 6; ++r)
                for (int q = 0; q < 6; ++q) K(idx[r], idx[q]) += kg[r][q];
            fixedEnd(e.qx * c + e.qy * s, -e.qx * s + e.qy * c, L, fe);
            for (int r = 0; r < 6; ++r) {
                ext sum = 0;
                for (int u = 0; u < 6; ++u) sum += T[u][r] * fe[u];
                f[idx[r]] += sum;
            }
        }
        // Supports: the restrained freedoms held at zero.
        std::vector<bool> held(dof, false);
        for (size_t q = 0; q < model.nodes.size(); ++q) {
            if (model.nodes[q].support == mech::Support::Free) continue;
            const size_t b = static_cast<size_t>(joint[q]) * 3;
            held[b] = held[b + 1] = true;
            if (model.nodes[q].support == mech::Support::Fixed) held[b + 2] = true;
        }
        auto kFull = k;  // kept for the reactions
        auto KF = [&](size_t r, size_t c) { return kFull[r][c + bw - r]; };
        for (size_t r = 0; r < dof; ++r) {
            if (!held[r]) continue;
            for (size_t c = (r > static_cast<size_t>(bw) ? r - bw : 0); c <= std::min(dof - 1, r + bw); ++c) {
                K(r, c) = 0;
                K(c, r) = 0;
            }
            K(r, r) = 1;
        }
        std::vector<ext> rhs = f;
        for (size_t r = 0; r < dof; ++r)
            if (held[r]) rhs[r] = 0;
        // Banded Gaussian elimination (symmetric positive definite).
        for (size_t p = 0; p < dof; ++p) {
            const size_t end = std::min(dof - 1, p + bw);
            for (size_t r = p + 1; r <= end; ++r) {
                const ext factor = K(r, p) / K(p, p);
                if (factor == 0) continue;
                for (size_t c = p; c <= end; ++c) K(r, c) -= factor * K(p, c);
                rhs[r] -= factor * rhs[p];
            }
        }
        std::vector<ext> u(dof, 0);
        for (size_t p = dof; p-- > 0;) {
            ext sum = rhs[p];
            const size_t end = std::min(dof - 1, p + bw);
            for (size_t c = p + 1; c <= end; ++c) sum -= K(p, c) * u[c];
            u[p] = sum / K(p, p);
        }
        StiffnessResult res;
        // Reactions: K·u − f at the held freedoms.
        auto reaction = [&](int q, ext& v, ext& h, ext& m) {
            const size_t b = static_cast<size_t>(joint[q]) * 3;
            ext r[3];
            for (int d = 0; d < 3; ++d) {
                ext sum = -f[b + d];
                const size_t row = b + d;
                for (size_t c = (row > static_cast<size_t>(bw) ? row - bw : 0); c <= std::min(dof - 1, row + bw); ++c)
                    sum += KF(row, c) * u[c];
                r[d] = sum;
            }
            h = r[0];
            v = r[1];
            m = r[2];
        };
        ext mA, mL;
        reaction(0, res.va, res.ha, mA);
        reaction(static_cast<int>(model.nodes.size()) - 1, res.vLast, res.hLast, mL);
        // A support moment acting on the frame counterclockwise at a puts the
        // column's inside (its right) in tension for a positive value; at the
        // far support the sign turns with the direction of travel.
        res.ma = -mA;
        res.mLast = mL;
        for (const auto& e : elems) {
            ext c, s, L, kl[6][6], fe[6];
            local(e, c, s, L);
            kLocal(e, L, kl);
            const ext ul[6] = {
                c * u[e.i * 3] + s * u[e.i * 3 + 1], -s * u[e.i * 3] + c * u[e.i * 3 + 1], u[e.i * 3 + 2],
                c * u[e.j * 3] + s * u[e.j * 3 + 1], -s * u[e.j * 3] + c * u[e.j * 3 + 1], u[e.j * 3 + 2]};
            fixedEnd(e.qx * c + e.qy * s, -e.qx * s + e.qy * c, L, fe);
            ext fl[6];
            for (int r = 0; r < 6; ++r) {
                ext sum = -fe[r];
                for (int q = 0; q < 6; ++q) sum += kl[r][q] * ul[q];
                fl[r] = sum;
            }
            // At the element's end j: M = f5; the resultant of everything
            // before is minus the end force at j, in global axes.
            const ext rx = -(c * fl[3] - s * fl[4]), ry = -(s * fl[3] + c * fl[4]);
            const auto& m = model.members[e.member];
            ext tx = nodes[e.j].x - nodes[e.i].x, ty = nodes[e.j].y - nodes[e.i].y;
            if (m.parabolic) {
                const auto& a = model.nodes[m.from];
                const auto& b = model.nodes[m.to];
                tx = b.x - a.x;
                ty = 4 * m.rise * (1 - 2 * e.tj);
            }
            const ext tl = xhypot(tx, ty);
            tx /= tl;
            ty /= tl;
            res.points.push_back(
                {e.member, e.tj, nodes[e.j].x, nodes[e.j].y, fl[5], ry * tx - rx * ty, -(rx * tx + ry * ty)});
        }
        return res;
    }
};

}  // namespace honegumi::testing
