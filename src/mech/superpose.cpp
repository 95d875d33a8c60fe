#include "superpose.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "forces.h"
#include "inline_array.h"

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

}  // namespace

ext MemberCurve::computedMoment(ext t) const {
    const ext v = statics ? statics->momentAt(member, t) : moment(t);
    if (memo) memo->moments.keep(t, v);
    return v;
}

ext MemberCurve::computedShear(ext t, bool remembered) const {
    const ext v = statics ? statics->shearAt(member, t) : shear(t);
    if (memo && remembered) memo->shears.keep(t, v);
    return v;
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

namespace {

constexpr int kSamples = 16;
// The samples of the Newton form of dM/dt of degree n (1..3), spread over
// the piece.
constexpr int kNodes[4][4] = {{0}, {0, kSamples}, {0, 8, kSamples}, {0, 5, 11, kSamples}};

// The sample places of a piece and, for the Newton form of each degree, the
// factors (x − u_i) of its Horner steps: the same for every combination
// that searches the piece, so kept by the member once computed.
struct PiecePlaces {
    ext t0 = 0, t1 = 0;
    ext at[kSamples + 1];
    ext x[kSamples + 1];  // (at − at[0]) / (at[kSamples] − at[0])
    int steps = 0;        // the degree whose factors are below, 0: none yet
    ext factor[kSamples + 1][3];
    // The shear of each case's curve (by its memo's index) at the samples
    // where it was asked, with a bit per sample.
    std::uint32_t asked[kCaseCount] = {};
    ext shear[kCaseCount][kSamples + 1];
    std::uint32_t tangentKnown = 0;
    Point tangent[kSamples + 1];

    void place(ext from, ext to) {
        t0 = from;
        t1 = to;
        // Sampled just inside the piece, so that a jump of the shear at a
        // point load does not count as a zero.
        const ext inset = (t1 - t0) * HQ_X(1e-12);
        for (int k = 0; k <= kSamples; ++k)
            at[k] = k == 0 ? t0 + inset : k == kSamples ? t1 - inset : t0 + (t1 - t0) * k / kSamples;
        const ext span = 1 / (at[kSamples] - at[0]);
        for (int k = 0; k <= kSamples; ++k) x[k] = (at[k] - at[0]) * span;
        steps = 0;
        for (std::uint32_t& a : asked) a = 0;
        tangentKnown = 0;
    }
    // A curve's shear at sample k, kept here where the curve has a place.
    // Read from statics, with the member's tangent there computed once for
    // every case.
    ext shearOf(const MemberCurve& c, int k) {
        const int i = c.memo ? c.memo->index : -1;
        if (i < 0 || i >= kCaseCount) return c.shearAt(at[k]);
        const auto i_ = static_cast<size_t>(i);
        if (!(asked[i_] >> k & 1)) {
            if (c.statics) {
                if (!(tangentKnown >> k & 1)) {
                    tangent[k] = c.statics->tangentAt(c.member, at[k]);
                    tangentKnown |= std::uint32_t{1} << k;
                }
                shear[i_][k] = c.statics->shearAlong(c.member, at[k], tangent[k]);
            } else {
                shear[i_][k] = c.shearAt(at[k]);
            }
            asked[i_] |= std::uint32_t{1} << k;
        }
        return shear[i_][k];
    }
    void factors(int n) {
        if (steps == n) return;
        const int* nodes = kNodes[n];
        for (int k = 0; k <= kSamples; ++k)
            for (int i = 0; i < n; ++i) factor[k][i] = x[k] - x[nodes[i]];
        steps = n;
    }
};

}  // namespace

// The pieces a member's searches have placed, found again by their ends.
struct MemberCurve::Pieces {
    static constexpr int kKept = 12;
    PiecePlaces piece[kKept];
    int count = 0;
    int next = 0;  // the entry replaced when all are taken
    PiecePlaces& of(ext t0, ext t1) {
        for (int i = 0; i < count; ++i)
            if (piece[i].t0 == t0 && piece[i].t1 == t1) return piece[i];
        PiecePlaces& p = piece[count < kKept ? count++ : next++ % kKept];
        p.place(t0, t1);
        return p;
    }
};

MemberCurve::Shared::Shared() : pieces(new Pieces) {}
MemberCurve::Shared::~Shared() = default;

namespace {

// The tables of one superposition, kept by the thread for its next one: they
// are some tens of kilobytes a frame, and a block that size given back at
// every call and taken again makes the allocator return the pages to the
// system and fault them in anew each time.
struct Workspace {
    std::unique_ptr<MemberCurve::Memo[]> memos;
    std::unique_ptr<MemberCurve::Shared[]> shared;
    size_t memoCount = 0, sharedCount = 0;

    // memoCount memos and sharedCount shared tables, each forgetting what
    // it kept (default-initialised when new: only occupancy words are set).
    void prepare(size_t memoNeed, size_t sharedNeed) {
        if (memoNeed > memoCount) memos.reset(new MemberCurve::Memo[memoNeed]), memoCount = memoNeed;
        if (sharedNeed > sharedCount) shared.reset(new MemberCurve::Shared[sharedNeed]), sharedCount = sharedNeed;
        for (size_t i = 0; i < memoNeed; ++i) {
            memos[i].moments.clear();
            memos[i].shears.clear();
            memos[i].shared = nullptr;
            memos[i].index = -1;
        }
        for (size_t i = 0; i < sharedNeed; ++i) {
            shared[i].along.clear();
            shared[i].chord = -1;
            shared[i].pieces->count = 0;
            shared[i].pieces->next = 0;
        }
    }
};

}  // namespace

CurveExtremes summedExtremes(const std::vector<const MemberCurve*>& curves, const std::vector<ext>& factors) {
    // The curves taking part (factor not zero) in their order, so that the
    // sums below add the same terms in the same order as over all curves.
    InlineArray<const MemberCurve*, 8> part;
    InlineArray<ext, 8> factor;
    for (size_t i = 0; i < curves.size(); ++i)
        if (factors[i] != 0) {
            part.resize(part.size() + 1);
            factor.resize(factor.size() + 1);
            part[part.size() - 1] = curves[i];
            factor[factor.size() - 1] = factors[i];
        }
    const size_t count = part.size();
    // Each curve's value first, then their sum: the extended sum stays in
    // registers instead of passing through memory at every call.
    ext values[64];
    ext* v = count <= 64 ? values : nullptr;
    std::vector<ext> many;
    if (!v) many.resize(count), v = many.data();
    auto moment = [&](ext t) {
        for (size_t i = 0; i < count; ++i) v[i] = part[i]->momentAt(t);
        ext m = 0;
        for (size_t i = 0; i < count; ++i) m += factor[i] * v[i];
        return m;
    };
    auto shear = [&](ext t, bool remembered = true) {
        for (size_t i = 0; i < count; ++i) v[i] = part[i]->shearAt(t, remembered);
        ext q = 0;
        for (size_t i = 0; i < count; ++i) q += factor[i] * v[i];
        return q;
    };
    // The summed shear at sample k of a piece.
    auto sampleShear = [&](PiecePlaces& places, int k) {
        for (size_t i = 0; i < count; ++i) v[i] = places.shearOf(*part[i], k);
        ext q = 0;
        for (size_t i = 0; i < count; ++i) q += factor[i] * v[i];
        return q;
    };
    // The same with the sum of its terms' sizes (for its rounding).
    auto shearAndSize = [&](PiecePlaces& places, int k, ext& size) {
        for (size_t i = 0; i < count; ++i) v[i] = places.shearOf(*part[i], k);
        ext q = 0, sz = 0;
        for (size_t i = 0; i < count; ++i) {
            const ext term = factor[i] * v[i];
            q += term;
            sz += xfabs(term);
        }
        size = sz;
        return q;
    };
    // The degree of the summed dM/dt, when every curve taking part knows it
    // (the curves are those of one member).
    int degree = 0;
    ext noise = 0;  // of every term's rounding
    const MemberCurve* geometry = nullptr;
    for (size_t i = 0; i < count; ++i) {
        const int d = part[i]->slopeDegree;
        degree = d < 0 || degree < 0 ? -1 : std::max(degree, d);
        noise += xfabs(factor[i]) * part[i]->shearNoise;
        geometry = part[i];
    }
    if (!geometry || degree > 3) degree = -1;
    // ds/dt at t: on a chord the same all along. The member's curves share
    // what is known of it.
    MemberCurve::Shared* shared = geometry && geometry->memo ? geometry->memo->shared : nullptr;
    ext chordSpeed = 0;
    if (geometry && geometry->rise == 0) {
        if (shared && shared->chord >= 0) {
            chordSpeed = shared->chord;
        } else {
            chordSpeed = xhypot(geometry->dx, geometry->dy);
            if (shared) shared->chord = chordSpeed;
        }
    }
    auto speed = [&](ext t) {
        if (geometry->rise == 0) return chordSpeed;
        auto compute = [&] { return xhypot(geometry->dx, geometry->dy + 4 * geometry->rise * (1 - 2 * t)); };
        return shared ? shared->along.recall(t, compute) : compute();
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
    for (size_t i = 0; i < count; ++i)
        for (ext b : part[i]->breaks)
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
    PiecePlaces own;
    for (size_t p = 0; p + 1 < cuts.size(); ++p) {
        const ext t0 = cuts[p], t1 = cuts[p + 1];
        PiecePlaces* places = &own;
        if (shared)
            places = &shared->pieces->of(t0, t1);
        else
            own.place(t0, t1);
        const ext* at = places->at;
        ext q[kSamples + 1];
        bool known[kSamples + 1] = {};
        auto value = [&](int k) {
            if (!known[k]) q[k] = sampleShear(*places, k), known[k] = true;
            return q[k];
        };
        // The sign of the shear at each sample. Where dM/dt = Q · ds/dt is a
        // polynomial of degree d, from the one through d + 1 samples spread
        // over the piece wherever it stands clear of the rounding (of Q, and
        // that rounding carried through the interpolation), else evaluated.
        int sign[kSamples + 1];
        auto signOf = [](ext val) { return val > 0 ? 1 : val < 0 ? -1 : 0; };
        if (degree >= 0) {
            const int n = std::max(degree, 1);
            const int* nodes = kNodes[n];
            places->factors(n);
            ext u[4], d[4], size = 0, fastest = 0;
            for (int i = 0; i <= n; ++i) {
                const int k = nodes[i];
                ext terms = 0;
                q[k] = shearAndSize(*places, k, terms), known[k] = true;
                const ext sp = speed(at[k]);
                size += terms;
                fastest = std::max(fastest, sp);
                u[i] = places->x[k];
                d[i] = q[k] * sp;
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
                const ext* f = places->factor[k];
                // Horner's steps written out for each degree.
                ext line;
                if (n == 1)
                    line = d[1] * f[0] + d[0];
                else if (n == 2)
                    line = (d[2] * f[1] + d[1]) * f[0] + d[0];
                else
                    line = ((d[3] * f[2] + d[2]) * f[1] + d[1]) * f[0] + d[0];
                sign[k] = xfabs(line) > doubt ? signOf(line) : signOf(value(k));
            }
        } else {
            for (int k = 0; k <= kSamples; ++k) sign[k] = signOf(value(k));
        }
        for (int k = 1; k <= kSamples; ++k) {
            if ((sign[k - 1] < 0 && sign[k] > 0) || (sign[k - 1] > 0 && sign[k] < 0)) {
                const ext qa = value(k - 1), qb = value(k);
                // Regula falsi with the Illinois step (the kept end's value
                // halved), falling back to halving when it stalls: the zero
                // to the last bits in a few evaluations.
                ext lo = at[k - 1], hi = at[k], qlo = qa, qhi = qb;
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
                consider(at[k]);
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
    thread_local Workspace workspace;
    workspace.prepare(kCaseCount * memberCount, memberCount);
    MemberCurve::Memo* const memos = workspace.memos.get();
    MemberCurve::Shared* const shared = workspace.shared.get();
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
            memos[i].shared = &shared[m];
            memos[i].index = k;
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
