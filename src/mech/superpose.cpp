#include "superpose.h"

#include <algorithm>
#include <cmath>

#include "forces.h"
#include "inline_array.h"
#include "extended.h"

namespace honegumi::mech {

namespace {

std::string nodeName(const FrameModel& m, int node) { return std::string(1, m.nodes[static_cast<size_t>(node)].name); }

std::string memberName(const FrameModel& m, int member) {
    const Member& mb = m.members[static_cast<size_t>(member)];
    return nodeName(m, mb.from) + "-" + nodeName(m, mb.to);
}

// Slots hold finite doubles only; a sum that overflowed stays out of them.
double slot(ext v) {
    const double d = static_cast<double>(v);
    return xisfinite(d) ? (d == 0 ? 0.0 : d) : 0.0;
}

// Where the member curves meet a support or node: the member whose `from`
// or `to` end it is, with the parameter there.
struct End {
    int member = -1;
    ext t = 0;
};

End endAt(const FrameModel& m, int node) {
    // The member arriving at the node in travel order (its `to` end), else
    // the one leaving it (the first support).
    for (size_t i = 0; i < m.members.size(); ++i)
        if (m.members[i].to == node) return {static_cast<int>(i), 1};
    for (size_t i = 0; i < m.members.size(); ++i)
        if (m.members[i].from == node) return {static_cast<int>(i), 0};
    return {};
}

// A value from those kept, else computed and kept among the first few
// places asked (the members' ends and load points for the moment, the ends
// of the first pieces' samples for the shear, where every combination
// asks), not every point a search passes through.
template <class F>
ext recall(std::vector<std::pair<ext, ext>>& known, ext t, size_t keep, F compute) {
    for (const auto& [at, v] : known)
        if (at == t) return v;
    const ext v = compute();
    if (known.size() < keep) known.emplace_back(t, v);
    return v;
}
constexpr size_t kKeptMoments = 16, kKeptShears = 8;

}  // namespace

ext MemberCurve::momentAt(ext t) const {
    auto compute = [&] { return statics ? statics->momentAt(member, t) : moment(t); };
    return memo ? recall(memo->moments, t, kKeptMoments, compute) : compute();
}

ext MemberCurve::shearAt(ext t, bool remembered) const {
    auto compute = [&] { return statics ? statics->shearAt(member, t) : shear(t); };
    return memo && remembered ? recall(memo->shears, t, kKeptShears, compute) : compute();
}

std::vector<ResultRow> resultRows(const FrameModel& model) {
    std::vector<ResultRow> rows;
    for (size_t n = 0; n < model.nodes.size(); ++n) {
        const Node& node = model.nodes[n];
        if (node.support == Support::Free) continue;
        const std::string s(1, node.name);
        rows.push_back({"V" + s, "kN", RowKind::Reaction, static_cast<int>(n), -1, -1});
        rows.push_back({"H" + s, "kN", RowKind::Reaction, static_cast<int>(n), -1, -1});
        if (node.support == Support::Fixed)
            rows.push_back({"M" + s, "kNm", RowKind::NodeMoment, static_cast<int>(n), -1, -1});
    }
    // The other nodes and the marks in travel order: along each member its
    // marks, then its `to` end.
    for (size_t i = 0; i < model.members.size(); ++i) {
        const Member& mb = model.members[i];
        std::vector<int> marks;
        for (size_t k = 0; k < model.marks.size(); ++k)
            if (model.marks[k].member == static_cast<int>(i)) marks.push_back(static_cast<int>(k));
        std::sort(marks.begin(), marks.end(), [&](int a, int b) {
            return model.marks[static_cast<size_t>(a)].t < model.marks[static_cast<size_t>(b)].t;
        });
        for (int k : marks) {
            const std::string s(1, model.marks[static_cast<size_t>(k)].name);
            rows.push_back({"M" + s, "kNm", RowKind::NodeMoment, -1, k, -1});
        }
        const Node& node = model.nodes[static_cast<size_t>(mb.to)];
        if (node.support != Support::Free) continue;
        const std::string s(1, node.name);
        rows.push_back({"M" + s, "kNm", RowKind::NodeMoment, mb.to, -1, -1});
    }
    for (size_t i = 0; i < model.members.size(); ++i) {
        const std::string name = memberName(model, static_cast<int>(i));
        const std::string tail = name + ")";
        rows.push_back({"Mmax(" + tail, "kNm", RowKind::MemberMax, -1, -1, static_cast<int>(i)});
        rows.push_back({"Mmin(" + tail, "kNm", RowKind::MemberMin, -1, -1, static_cast<int>(i)});
    }
    return rows;
}

ext memberDistance(const FrameModel& model, int member, ext t) {
    const Member& mb = model.members[static_cast<size_t>(member)];
    const Node& a = model.nodes[static_cast<size_t>(mb.from)];
    const Node& b = model.nodes[static_cast<size_t>(mb.to)];
    const ext dx = b.x - a.x, dy = b.y - a.y;
    if (mb.parabolic) return xfabs(dx) * t;
    return xsqrt(dx * dx + dy * dy) * t;
}

CurveExtremes summedExtremes(const std::vector<const MemberCurve*>& curves, const std::vector<ext>& factors) {
    auto moment = [&](ext t) {
        ext m = 0;
        for (size_t i = 0; i < curves.size(); ++i)
            if (factors[i] != 0) m += factors[i] * curves[i]->momentAt(t);
        return m;
    };
    auto shear = [&](ext t, bool remembered = true) {
        ext q = 0;
        for (size_t i = 0; i < curves.size(); ++i)
            if (factors[i] != 0) q += factors[i] * curves[i]->shearAt(t, remembered);
        return q;
    };
    // The summed shear and the sum of its terms' sizes (for its rounding).
    auto shearAndSize = [&](ext t, ext& size) {
        ext q = 0;
        size = 0;
        for (size_t i = 0; i < curves.size(); ++i)
            if (factors[i] != 0) {
                const ext term = factors[i] * curves[i]->shearAt(t);
                q += term;
                size += xfabs(term);
            }
        return q;
    };
    // The degree of the summed dM/dt, when every curve taking part knows it
    // (the curves are those of one member).
    int degree = 0;
    ext noise = 0;  // of every term's rounding
    const MemberCurve* geometry = nullptr;
    for (size_t i = 0; i < curves.size(); ++i)
        if (factors[i] != 0) {
            const int d = curves[i]->slopeDegree;
            degree = d < 0 || degree < 0 ? -1 : std::max(degree, d);
            noise += xfabs(factors[i]) * curves[i]->shearNoise;
            geometry = curves[i];
        }
    if (!geometry || degree > 3) degree = -1;
    // ds/dt at t: on a chord the same all along.
    const ext chordSpeed = geometry ? xhypot(geometry->dx, geometry->dy) : 0;
    auto speed = [&](ext t) {
        return geometry->rise == 0 ? chordSpeed : xhypot(geometry->dx, geometry->dy + 4 * geometry->rise * (1 - 2 * t));
    };
    // The pieces between the kinks of every case taking part: inside each
    // the summed moment is smooth, so its extremes lie at the piece's ends
    // or where the summed shear changes sign.
    InlineArray<ext, 32> cuts;
    auto cut = [&cuts](ext t) {
        cuts.resize(cuts.size() + 1);
        cuts[cuts.size() - 1] = t;
    };
    cut(ext(0.0));
    cut(ext(1.0));
    for (size_t i = 0; i < curves.size(); ++i)
        if (factors[i] != 0)
            for (ext b : curves[i]->breaks)
                if (b > 0 && b < 1) cut(b);
    std::sort(cuts.begin(), cuts.end());
    cuts.resize(static_cast<size_t>(std::unique(cuts.begin(), cuts.end()) - cuts.begin()));

    CurveExtremes e;
    bool first = true;
    auto consider = [&](ext t) {
        const ext m = moment(t);
        if (first || m > e.max) e.max = m, e.tMax = t;
        if (first || m < e.min) e.min = m, e.tMin = t;
        first = false;
    };
    for (ext t : cuts) consider(t);
    // Under uniform loads the summed shear is at most cubic in t on a piece
    // (the arch under wind), with at most three zeros: a sign change shows
    // between close samples, and bisection then finds the zero to the last bit.
    constexpr int kSamples = 16;
    for (size_t p = 0; p + 1 < cuts.size(); ++p) {
        const ext t0 = cuts[p], t1 = cuts[p + 1];
        // Sampled just inside the piece, so that a jump of the shear at a
        // point load does not count as a zero.
        const ext inset = (t1 - t0) * HQ_X(1e-12);
        ext at[kSamples + 1], q[kSamples + 1];
        bool known[kSamples + 1];
        for (int k = 0; k <= kSamples; ++k) {
            at[k] = k == 0 ? t0 + inset : k == kSamples ? t1 - inset : t0 + (t1 - t0) * k / kSamples;
            known[k] = false;
        }
        auto value = [&](int k) {
            if (!known[k]) q[k] = shear(at[k]), known[k] = true;
            return q[k];
        };
        // The sign of the shear at each sample. Where dM/dt = Q · ds/dt is a
        // polynomial of degree d, from the one through d + 1 samples spread
        // over the piece wherever it stands clear of the rounding (of Q, and
        // that rounding carried through the interpolation), else evaluated.
        int sign[kSamples + 1];
        auto signOf = [](ext v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
        if (degree >= 0) {
            static constexpr int kNodes[4][4] = {{0}, {0, kSamples}, {0, 8, kSamples}, {0, 5, 11, kSamples}};
            const int n = std::max(degree, 1);
            const int* nodes = kNodes[n];
            ext u[4], d[4], size = 0, fastest = 0;
            const ext span = 1 / (at[kSamples] - at[0]);
            for (int i = 0; i <= n; ++i) {
                const int k = nodes[i];
                ext terms = 0;
                q[k] = shearAndSize(at[k], terms), known[k] = true;
                const ext v = speed(at[k]);
                size += terms;
                fastest = std::max(fastest, v);
                u[i] = (at[k] - at[0]) * span;
                d[i] = q[k] * v;
            }
            // Divided differences: the Newton form through the nodes.
            for (int j = 1; j <= n; ++j)
                for (int i = n; i >= j; --i) d[i] = (d[i] - d[i - 1]) / (u[i] - u[i - j]);
            if (geometry->rise != 0) fastest = std::max({fastest, speed(t0), speed(t1)});
            // Lagrange's basis on these nodes stays below 3 in size on the piece.
            const ext doubt = 3 * (n + 1) * (8 * noise + HQ_X(1e-15) * size) * fastest;
            for (int k = 0; k <= kSamples; ++k) {
                if (known[k]) {
                    sign[k] = signOf(q[k]);
                    continue;
                }
                const ext x = (at[k] - at[0]) * span;
                ext line = d[n];
                for (int i = n - 1; i >= 0; --i) line = line * (x - u[i]) + d[i];
                sign[k] = xfabs(line) > doubt ? signOf(line) : signOf(value(k));
            }
        } else {
            for (int k = 0; k <= kSamples; ++k) sign[k] = signOf(value(k));
        }
        for (int k = 1; k <= kSamples; ++k) {
            const ext a = at[k - 1], b = at[k];
            if ((sign[k - 1] < 0 && sign[k] > 0) || (sign[k - 1] > 0 && sign[k] < 0)) {
                const ext qa = value(k - 1), qb = value(k);
                // Regula falsi with the Illinois step (the kept end's value
                // halved), falling back to halving when it stalls: the zero
                // to the last bits in a few evaluations.
                ext lo = a, hi = b, qlo = qa, qhi = qb;
                int side = 0;
                for (int it = 0; it < 200; ++it) {
                    ext mid = lo + (hi - lo) * (qlo / (qlo - qhi));
                    if (!(mid > lo && mid < hi) || it % 8 == 7) mid = lo + (hi - lo) / 2;
                    if (mid <= lo || mid >= hi) break;
                    const ext qm = shear(mid, false);  // a place of this search alone
                    if (qm == 0) {
                        lo = hi = mid;
                        break;
                    }
                    if ((qm < 0) == (qlo < 0)) {
                        lo = mid, qlo = qm;
                        if (side == -1) qhi /= 2;
                        side = -1;
                    } else {
                        hi = mid, qhi = qm;
                        if (side == 1) qlo /= 2;
                        side = 1;
                    }
                    if (hi - lo <= (xfabs(lo) + xfabs(hi)) * HQ_X(1e-18)) break;
                }
                consider(lo + (hi - lo) / 2);
            } else if (sign[k] == 0) {
                consider(b);
            }
        }
    }
    return e;
}

CombinationTable combine(const FrameModel& model, const std::vector<CaseForces>& cases,
                         const CombinationList& combinations) {
    CombinationTable table;
    table.rows = resultRows(model);
    std::array<bool, kCaseCount> computed{};
    std::array<const CaseForces*, kCaseCount> byNumber{};
    for (const CaseForces& c : cases)
        if (c.number >= 1 && c.number <= kCaseCount && c.members.size() == model.members.size()) {
            computed[static_cast<size_t>(c.number - 1)] = true;
            byNumber[static_cast<size_t>(c.number - 1)] = &c;
        }
    // The cases' curves with the values asked of them remembered: the
    // combinations ask the same cases at the same places, and each value is
    // the curve's own.
    const size_t memberCount = model.members.size();
    std::vector<MemberCurve::Memo> memos(kCaseCount * memberCount);
    std::vector<MemberCurve> kept(kCaseCount * memberCount);
    for (int k = 0; k < kCaseCount; ++k) {
        const CaseForces* c = byNumber[static_cast<size_t>(k)];
        if (!c) continue;
        for (size_t m = 0; m < memberCount; ++m) {
            const MemberCurve& own = c->members[m];
            const size_t i = static_cast<size_t>(k) * memberCount + m;
            MemberCurve& mc = kept[i];
            if (own.statics) {
                mc.statics = own.statics;
                mc.member = own.member;
            } else {
                mc.moment = own.moment;
                mc.shear = own.shear;
            }
            memos[i].moments.reserve(kKeptMoments);
            memos[i].shears.reserve(kKeptShears);
            mc.memo = &memos[i];
            mc.breaks = own.breaks;
            mc.slopeDegree = own.slopeDegree;
            mc.dx = own.dx;
            mc.dy = own.dy;
            mc.rise = own.rise;
            mc.shearNoise = own.shearNoise;
        }
    }
    auto curveOf = [&](const CaseForces* c, int member) -> const MemberCurve& {
        return kept[static_cast<size_t>(c->number - 1) * memberCount + static_cast<size_t>(member)];
    };
    // Support order, for the reaction pairs.
    std::vector<int> supportIndex(model.nodes.size(), -1);
    int supports = 0;
    for (size_t n = 0; n < model.nodes.size(); ++n)
        if (model.nodes[n].support != Support::Free) supportIndex[n] = supports++;

    for (const Combination& comb : combinations) {
        CombinationColumn col;
        col.name = comb.name;
        col.missing = missingCases(comb, computed);
        col.cells.assign(table.rows.size(), Cell{});
        if (col.complete()) {
            std::vector<const CaseForces*> used;
            std::vector<ext> f;
            used.reserve(kCaseCount);
            f.reserve(kCaseCount);
            std::vector<const MemberCurve*> curves;
            curves.reserve(kCaseCount);
            for (int k = 0; k < kCaseCount; ++k)
                if (comb.factors[static_cast<size_t>(k)] != 0) {
                    used.push_back(byNumber[static_cast<size_t>(k)]);
                    f.push_back(comb.factors[static_cast<size_t>(k)]);
                }
            struct {
                int member = -1;
                CurveExtremes e;
            } extremesOf;
            for (size_t r = 0; r < table.rows.size(); ++r) {
                const ResultRow& row = table.rows[r];
                Cell& cell = col.cells[r];
                if (row.kind == RowKind::Reaction) {
                    const auto si = static_cast<size_t>(supportIndex[static_cast<size_t>(row.node)]);
                    const size_t comp = row.symbol[0] == 'H' ? 1 : 0;
                    ext v = 0;
                    for (size_t i = 0; i < used.size(); ++i)
                        if (si < used[i]->reactions.size()) v += f[i] * used[i]->reactions[si][comp];
                    cell.value = slot(v);
                } else if (row.kind == RowKind::NodeMoment) {
                    End end;
                    if (row.mark >= 0) {
                        const Mark& mk = model.marks[static_cast<size_t>(row.mark)];
                        end = {mk.member, mk.t};
                    } else {
                        end = endAt(model, row.node);
                    }
                    ext v = 0;
                    if (end.member >= 0)
                        for (size_t i = 0; i < used.size(); ++i)
                            v += f[i] * curveOf(used[i], end.member).momentAt(end.t);
                    cell.value = slot(v);
                } else {
                    // One search gives both rows of the member.
                    if (extremesOf.member != row.member) {
                        curves.clear();
                        for (const CaseForces* c : used) curves.push_back(&curveOf(c, row.member));
                        extremesOf = {row.member, summedExtremes(curves, f)};
                    }
                    const CurveExtremes& e = extremesOf.e;
                    const bool isMax = row.kind == RowKind::MemberMax;
                    const ext t = isMax ? e.tMax : e.tMin;
                    cell.value = slot(isMax ? e.max : e.min);
                    cell.s = slot(memberDistance(model, row.member, t));
                    const Point p = pointOn(model, row.member, t);
                    cell.x = slot(p.x);
                    cell.y = slot(p.y);
                }
            }
        }
        table.columns.push_back(std::move(col));
    }

    table.envelope.assign(table.rows.size(), EnvelopeCell{});
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const CombinationColumn& col = table.columns[c];
        if (!col.complete()) continue;
        for (size_t r = 0; r < table.rows.size(); ++r) {
            EnvelopeCell& e = table.envelope[r];
            const Cell& cell = col.cells[r];
            if (!e.any || cell.value > e.max.value) e.max = cell, e.maxBy = static_cast<int>(c);
            if (!e.any || cell.value < e.min.value) e.min = cell, e.minBy = static_cast<int>(c);
            e.any = true;
        }
    }
    return table;
}

}  // namespace honegumi::mech
