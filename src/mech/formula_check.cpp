#include "formula_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "check_slots.h"
#include "member_path.h"
#include "extended.h"

namespace honegumi::mech {

namespace {

// The core stops a case whose load position lies beyond mid-span with one of
// these messages.
bool leftHalfError(const std::string& e) { return e.find("l/2 以下で入力してください") != std::string::npos; }

// The result is a zero-based index, one less than the case number. An unticked case does not count
// as failed, so with cases 1 and 3 ticked and only case 1 computed the result is 2.
int firstFailed(const CalcInput& in, const std::array<bool, 6>& computed) {
    for (int c = 0; c < 6; ++c)
        if (in.ticked[static_cast<size_t>(c)] && !computed[static_cast<size_t>(c)]) return c;
    return -1;
}

// Gives −1 when no member ends at the node, as at the free start of a chain; evaluate then reports
// a moment of 0.
int memberEndingAt(const FrameModel& m, int node) {
    for (size_t k = 0; k < m.members.size(); ++k)
        if (m.members[k].to == node) return static_cast<int>(k);
    return -1;
}

// The member's largest moment of the given sign and its parameter: the best
// of 16 samples, then inside the member the root of Q = dM/ds beside it
// (false position, exact in one step where Q is linear), else a
// golden-section search (an extreme at a load point or an end).
std::pair<ext, ext> extremeOf(const MemberStatics& st, ext sign) {
    // The search below reads the member through s as it reads a solution;
    // the member's statics knows its member, so the number is not used.
    const int member = 0;
    struct {
        const MemberStatics& st;
        ext moment(int, ext t) const { return st.moment(t); }
        MemberPoint forcesAt(int, ext t) const { return st.forces(t); }
    } s{st};
    const int samples = 16;
    ext bestT = 0, best = sign * s.moment(member, 0);
    for (int k = 1; k <= samples; ++k) {
        const ext t = static_cast<ext>(k) / samples, v = sign * s.moment(member, t);
        if (v > best) {
            best = v;
            bestT = t;
        }
    }
    const ext h = ext(1.0) / samples;
    ext lo = std::max(ext(0.0), bestT - h), hi = std::min(ext(1.0), bestT + h);
    ext qlo = s.forcesAt(member, lo).Q, qhi = s.forcesAt(member, hi).Q;
    // Q just past the start and just before the end, so that a point load at
    // an end does not hide the sign change.
    if (lo == 0) qlo = s.forcesAt(member, HQ_X(1e-12)).Q;
    if (hi == 1) qhi = s.forcesAt(member, 1 - HQ_X(1e-12)).Q;
    if (qlo * qhi < 0) {
        int side = 0;
        ext previous = -1;
        for (int it = 0; it < 60 && hi - lo > HQ_X(1e-17); ++it) {
            const ext t = (lo * qhi - hi * qlo) / (qhi - qlo);
            const ext q = s.forcesAt(member, t).Q;
            // Where Q is linear the first step lands on the root; then the
            // steps stall at the level of rounding.
            if (q == 0 || xfabs(t - previous) < HQ_X(1e-15)) {
                lo = hi = t;
                break;
            }
            previous = t;
            if ((q < 0) == (qlo < 0)) {
                lo = t;
                qlo = q;
                if (side == -1) qhi /= 2;
                side = -1;
            } else {
                hi = t;
                qhi = q;
                if (side == 1) qlo /= 2;
                side = 1;
            }
        }
        const ext t = (lo + hi) / 2, v = sign * s.moment(member, t);
        if (v >= best) return {sign * v, t};
    }
    const ext g = HQ_X(0.618033988749894848204586834365638118);
    ext a = lo, b = hi, c = b - g * (b - a), d = a + g * (b - a);
    ext fc = sign * s.moment(member, c), fd = sign * s.moment(member, d);
    for (int it = 0; it < 60 && b - a > HQ_X(1e-12); ++it) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = sign * s.moment(member, c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = sign * s.moment(member, d);
        }
    }
    const ext t = (a + b) / 2, v = sign * s.moment(member, t);
    if (v > best) return {sign * v, t};
    return {sign * best, bestT};
}

struct Evaluated {
    ext value = 0;
    bool position = false;
};

// What one case's slots read: each member's statics, set up once, and the
// extremes found, by member and sign (a value and its place are two slots
// of one search).
struct CaseCache {
    explicit CaseCache(const CaseSolution& s) : solution(s) {}
    const CaseSolution& solution;
    std::optional<MemberStatics> statics[8];
    const MemberStatics* of(int member) {
        if (member < 0 || member >= static_cast<int>(std::size(statics))) return nullptr;
        std::optional<MemberStatics>& st = statics[static_cast<size_t>(member)];
        if (!st) st.emplace(solution, member);
        return &*st;
    }
    // M as CaseSolution::moment gives it.
    ext moment(int member, ext t) {
        const MemberStatics* st = of(member);
        return st ? st->moment(t) : solution.moment(member, t);
    }
    struct Entry {
        int member;
        ext sign;
        std::pair<ext, ext> found;
    };
    std::vector<Entry> entries;
    std::pair<ext, ext> extreme(int member, ext sign) {
        for (const Entry& e : entries)
            if (e.member == member && e.sign == sign) return e.found;
        const MemberStatics* st = of(member);
        const std::pair<ext, ext> found = st ? extremeOf(*st, sign) : extremeOf(MemberStatics(solution, member), sign);
        entries.push_back({member, sign, found});
        return found;
    }
};

// The slot's quantity by the stiffness solution. `exact` holds the lengths
// the slot reads; an extreme takes the sign of the formula's value there,
// or with `signs` false (no formula ran) the larger in magnitude.
Evaluated evaluate(const SlotCheck& c, const CaseSolution& s, const FrameModel& model, const FrameSheet& exact,
                   CaseCache& cache, bool signs = true) {
    auto signOf = [&](int slot, int member) -> ext {
        if (signs) return exact[slot] < 0 ? -1 : 1;
        return xfabs(cache.extreme(member, -1).first) > xfabs(cache.extreme(member, 1).first) ? -1 : 1;
    };
    auto reaction = [&](char name) -> const SupportForce* {
        const int node = nodeIndex(model, name);
        for (const SupportForce& r : s.reactions)
            if (r.node == node) return &r;
        return nullptr;
    };
    const ext l = exact[1], h = exact[0];
    switch (c.what) {
    case Quantity::V: {
        const SupportForce* r = reaction(c.node);
        return {r ? r->fy : 0};
    }
    case Quantity::H: {
        const SupportForce* r = reaction(c.node);
        return {r ? r->fx : 0};
    }
    case Quantity::MSupport: {
        const int node = nodeIndex(model, c.node);
        if (node == model.members.front().from) return {cache.moment(0, 0)};
        const int m = memberEndingAt(model, node);
        return {m >= 0 ? cache.moment(m, 1) : 0};
    }
    case Quantity::MNode: {
        const int m = memberEndingAt(model, nodeIndex(model, c.node));
        return {m >= 0 ? cache.moment(m, 1) : 0};
    }
    case Quantity::MPoint: {
        int member = c.member;
        ext t = c.t;
        const ext len = c.lengthSlot >= 0 ? exact[c.lengthSlot] : 0;
        switch (c.along) {
        // BelowEnd measures only the place of an extreme (ExtremeAt below).
        case Along::Fixed:
        case Along::BelowEnd:
            break;
        case Along::Span:
            t = len / l;
            break;
        case Along::Height:
            t = len / h;
            break;
        case Along::FromEnd:
            t = 1 - len / l;
            break;
        case Along::HalfSpan:  // on a rafter; beyond the ridge (a case no formula covers) on the next
        case Along::GableX:
            t = len / (l / 2);
            if (t > 1) {
                member += 1;
                t -= 1;
            }
            break;
        }
        return {cache.moment(member, t)};
    }
    case Quantity::Extreme: {
        return {cache.extreme(c.member, signOf(c.slot, c.member)).first};
    }
    case Quantity::ExtremeAt: {
        const ext t = cache.extreme(c.member, signOf(c.lengthSlot, c.member)).second;
        const MemberPath path(model, c.member);
        const Vec2 p = path.point(t);
        if (c.along == Along::FromEnd) return {path.end().x - p.x, true};
        if (c.along == Along::BelowEnd) return {path.end().y - p.y, true};
        return {p.y - path.start().y, true};
    }
    }
    return {};
}

// A member that carries no moment (a case without load) has its extreme
// everywhere: the formula's place of it is one of them when it lies on the
// member, and there is no other place to compare it with. `none` is the
// size of a moment that counts as none.
bool placeOfNoMoment(const SlotCheck& c, const FrameModel& model, const FrameSheet& exact, CaseCache& cache, ext none) {
    const ext place = exact[c.slot], value = exact[c.lengthSlot];
    if (!(xfabs(value) <= none) || !(xfabs(cache.extreme(c.member, 1).first) <= none) ||
        !(xfabs(cache.extreme(c.member, -1).first) <= none))
        return false;
    const MemberPath path(model, c.member);
    const Vec2 a = path.start(), b = path.end();
    const ext span = c.along == Along::FromEnd ? b.x - a.x : b.y - a.y;
    return place >= std::min(ext(0.0), span) && place <= std::max(ext(0.0), span);
}

// Two kinds of frame have a single table whatever the setting, and a negative setting counts as 0.
int tableSetting(FrameKind kind, int setting) {
    if (kind == FrameKind::Arch || kind == FrameKind::IrregularPortal) return 0;
    return std::max(setting, 0);
}

// A load that the builder put past the end of a member (a gable rafter's
// load beyond the ridge) continues on the next member.
void carryOver(FrameModel& m, LoadCase& c) {
    for (Load& l : c.loads)
        if (l.t0 > 1 && l.member + 1 < static_cast<int>(m.members.size())) {
            // Both parameters move by 1, so the load keeps its length: 1.2 to 1.4 becomes 0.2 to
            // 0.4 on the next member. A load starting exactly at 1 stays, as does one on the last
            // member.
            l.member += 1;
            l.t0 -= 1;
            l.t1 -= 1;
        }
}

}  // namespace

bool TabCheck::ok() const {
    // Tested first because all_of is true for an empty list, and a check that stopped with an
    // error has no cases.
    if (error) return false;
    return std::all_of(cases.begin(), cases.end(), [](const CaseCheck& c) { return c.ok; });
}

TabCheck checkTab(FrameKind kind, const CalcInput& input, ext young) {
    const UnroundedRun exact = calculateUnrounded(kind, input, Rounding::None);
    if (!exact.ran) {
        TabCheck none;
        none.error = "入力されていない項目があります";
        return none;
    }
    // A case the formulas refuse because its load lies beyond mid-span stops
    // the core there, and the tab shows no case after it. The stiffness
    // solution takes that case alone, and the ticked cases after it too:
    // their inputs are read by running the formulas again with the refused
    // cases unticked, until none is refused.
    std::vector<OutsideCase> extra;
    CalcInput rest = input;
    UnroundedRun run = exact;
    while (run.error && leftHalfError(*run.error)) {
        const int c = firstFailed(rest, run.computed);
        if (c < 0) break;
        std::array<bool, 6> only{};
        only[static_cast<size_t>(c)] = true;
        FrameModel one = buildFrameModel(kind, input.setting, run.sheet, only);
        if (one.cases.empty()) break;
        carryOver(one, one.cases.front());
        extra.push_back({one.cases.front(), *run.error, run.sheet, false});
        rest.ticked[static_cast<size_t>(c)] = false;
        run = calculateUnrounded(kind, rest, Rounding::None);
    }
    if (!extra.empty())
        for (size_t c = 0; c < 6; ++c) {
            if (!input.ticked[c] || exact.computed[c] || !run.computed[c]) continue;
            std::array<bool, 6> only{};
            only[c] = true;
            FrameModel one = buildFrameModel(kind, input.setting, run.sheet, only);
            if (one.cases.empty()) continue;
            carryOver(one, one.cases.front());
            extra.push_back({one.cases.front(), *exact.error, run.sheet, true});
        }
    const UnroundedRun shown = calculateUnrounded(kind, input, Rounding::All);
    TabCheck out = checkSheets(kind, input.setting, exact.sheet, shown.sheet, exact.computed, young, extra);
    if (out.error && exact.error && out.model.cases.empty()) out.error = *exact.error;
    return out;
}

TabCheck checkSheets(FrameKind kind, int settingItem, const FrameSheet& exactSheet, const FrameSheet& panelSheet,
                     const std::array<bool, 6>& computed, ext young, const std::vector<OutsideCase>& outsideCases) {
    TabCheck out;
    std::array<const OutsideCase*, 6> outside{};
    out.model = buildFrameModel(kind, settingItem, exactSheet, computed);
    for (const OutsideCase& c : outsideCases) {
        out.model.cases.push_back(c.loads);
        outside[static_cast<size_t>(c.loads.number - 1)] = &c;
    }
    std::sort(out.model.cases.begin(), out.model.cases.end(),
              [](const LoadCase& a, const LoadCase& b) { return a.number < b.number; });
    if (out.model.cases.empty()) {
        out.error = std::string("計算された荷重ケースがありません");
        return out;
    }
    StiffnessOptions options;
    options.young = young;
    out.solution = solveStiffness(out.model, options);
    if (out.solution.error) {
        out.error = out.solution.error;
        return out;
    }
    const FrameSheet& exact = exactSheet;
    const FrameSheet& panels = panelSheet;
    const int setting = tableSetting(kind, settingItem);
    out.cases.reserve(out.model.cases.size());
    ext extent = 0;
    for (const Node& n : out.model.nodes) extent = std::max({extent, xfabs(n.x), xfabs(n.y)});
    for (size_t k = 0; k < out.model.cases.size(); ++k) {
        const CaseSolution& s = out.solution.cases[k];
        CaseCheck cc;
        cc.number = s.number;
        cc.results.reserve(slotChecks(kind, setting, cc.number).size());
        CaseCache cache(s);
        if (const OutsideCase* o = outside[static_cast<size_t>(cc.number - 1)]) {
            // By stiffness alone: the slots' values, nothing to compare.
            (o->notComputed ? cc.notComputed : cc.outsideFormulas) = true;
            cc.formulaError = o->error;
            for (const SlotCheck* entry : slotChecks(kind, setting, cc.number)) {
                const Evaluated e = evaluate(*entry, s, out.model, o->sheet, cache, false);
                SlotComparison sc;
                sc.slot = entry->slot;
                sc.symbol = entry->symbol;
                sc.position = e.position;
                sc.stiffness = entry->sign * e.value;
                cc.results.push_back(std::move(sc));
            }
            out.cases.push_back(std::move(cc));
            continue;
        }
        for (const SlotCheck* entry : slotChecks(kind, setting, cc.number)) {
            const SlotCheck& c = *entry;
            const Evaluated e = evaluate(c, s, out.model, exact, cache);
            SlotComparison sc;
            sc.slot = c.slot;
            sc.symbol = c.symbol;
            sc.position = e.position;
            sc.stiffness = c.sign * e.value;
            sc.formula = exact[c.slot];
            sc.panel = panels[c.slot];
            if (!sc.position) cc.scale = std::max({cc.scale, xfabs(sc.formula), xfabs(sc.stiffness)});
            cc.results.push_back(std::move(sc));
        }
        const std::vector<const SlotCheck*>& entries = slotChecks(kind, setting, cc.number);
        for (size_t r = 0; r < cc.results.size(); ++r) {
            const SlotCheck& c = *entries[r];
            if (c.what == Quantity::ExtremeAt && placeOfNoMoment(c, out.model, exact, cache, out.tolerance * cc.scale))
                cc.results[r].stiffness = cc.results[r].formula;
        }
        for (SlotComparison& sc : cc.results) {
            const ext scale = sc.position ? extent : cc.scale;
            if (scale > 0) {
                sc.formulaDifference = xfabs(sc.stiffness - sc.formula) / scale;
                sc.panelDifference = xfabs(sc.stiffness - sc.panel) / scale;
            }
            sc.flagged = !(sc.formulaDifference <= out.tolerance);
            cc.formulaDifference = std::max(cc.formulaDifference, sc.formulaDifference);
            cc.panelDifference = std::max(cc.panelDifference, sc.panelDifference);
            cc.ok = cc.ok && !sc.flagged;
        }
        out.cases.push_back(std::move(cc));
    }
    return out;
}

}  // namespace honegumi::mech
