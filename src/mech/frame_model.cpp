// The frames of the five kinds as their tabs define them: the nodes at their
// coordinates, the members in travel order, the supports, and for each load
// case its loads, the formulas' reactions and node moments, read from the
// kind's sheet slots.
#include "frame_model.h"

#include "arch_slots.h"
#include "gable_slots.h"
#include "irregular_slots.h"
#include "leanto_slots.h"
#include "portal_slots.h"
#include "extended.h"

namespace honegumi::mech {

namespace {

namespace po = portal_slots;
namespace ga = gable_slots;
namespace ar = arch_slots;
namespace ir = irregular_slots;
namespace le = leanto_slots;

// Builds one model: the nodes and members first, then one case at a time.
class Builder {
public:
    // Room for the largest frame (five nodes, four members, six cases) from
    // the start: the vectors are not grown step by step.
    explicit Builder(const FrameSheet& sheet) : s_(sheet) {
        model_.nodes.reserve(5);
        model_.members.reserve(4);
        model_.cases.reserve(6);
    }

    ext operator[](int slot) const { return s_[slot]; }

    void node(char name, ext x, ext y, Support support = Support::Free) {
        model_.nodes.push_back({name, x, y, support});
    }
    void member(int from, int to, ext inertia, bool parabolic = false, ext rise = 0) {
        model_.members.push_back({from, to, inertia, parabolic, rise});
    }
    void mark(char name, int member, ext t) { model_.marks.push_back({name, member, t}); }

    // Starts a load case with the formulas' reactions at the first support.
    void begin(int number, ext va, ext ha, ext ma = 0) {
        LoadCase& c = model_.cases.emplace_back();
        c.number = number;
        c.first = {va, ha, ma};
        c.loads.reserve(5);
        c.nodeMoments.reserve(3);
    }
    LoadCase& current() { return model_.cases.back(); }
    void last(ext v, ext h, ext m = 0) { current().last = {v, h, m}; }
    void moment(char node, const char* symbol, ext value) {
        current().nodeMoments.push_back({nodeIndex(model_, node), -1, symbol, value});
    }
    void point(int member, ext t, ext fx, ext fy) {
        current().loads.push_back({member, t, t, fx, fy, Per::Horizontal});
    }
    void spread(int member, ext t0, ext t1, ext fx, ext fy, Per per) {
        current().loads.push_back({member, t0, t1, fx, fy, per});
    }

    FrameModel take() { return std::move(model_); }

private:
    const FrameSheet& s_;
    FrameModel model_;
};

bool wanted(const std::array<bool, 6>& cases, int n) { return cases[static_cast<size_t>(n - 1)]; }

// Portal: a(0,0) b(0,h) c(l,h) d(l,0); columns Ic, girder Ig.
void portal(Builder& b, bool fixed, const std::array<bool, 6>& cases) {
    const ext h = b[po::H], l = b[po::L];
    const Support base = fixed ? Support::Fixed : Support::Pinned;
    b.node('a', 0, 0, base);
    b.node('b', 0, h);
    b.node('c', l, h);
    b.node('d', l, 0, base);
    b.member(0, 1, b[po::IC]);
    b.member(1, 2, b[po::IG]);
    b.member(2, 3, b[po::IC]);
    const Per H = Per::Horizontal, V = Per::Vertical;
    if (fixed) {
        if (wanted(cases, 1)) {
            b.begin(1, b[po::VA1], b[po::HA1], b[po::MA1]);
            b.spread(1, 0, 1, 0, -b[po::W1], H);
            b.last(b[po::VA1], -b[po::HA1], b[po::MA1]);
            b.moment('b', "Mb", b[po::MB1]);
            b.moment('c', "Mc", b[po::MB1]);
        }
        if (wanted(cases, 2)) {
            b.begin(2, b[po::VA2], b[po::HA2], b[po::MA2]);
            b.point(1, ext(0.5), 0, -b[po::P2]);
            b.last(b[po::VA2], -b[po::HA2], b[po::MA2]);
            b.moment('b', "Mb", b[po::MB2]);
            b.moment('c', "Mc", b[po::MB2]);
        }
        if (wanted(cases, 3)) {
            b.begin(3, b[po::VA3], b[po::HA3], b[po::fixedBases::MA3]);
            b.point(1, b[po::A3] / l, 0, -b[po::P3]);
            b.last(b[po::VD3], -b[po::HA3], b[po::MD3]);
            b.moment('b', "Mb", b[po::MB3]);
            b.moment('c', "Mc", b[po::fixedBases::MC3]);
        }
        if (wanted(cases, 4)) {
            // Loads at the third points.
            b.begin(4, b[po::fixedBases::VA4], b[po::HA4], b[po::fixedBases::MA4]);
            b.point(1, ext(1.0) / 3, 0, -b[po::P4]);
            b.point(1, ext(2.0) / 3, 0, -b[po::P4]);
            b.last(b[po::fixedBases::VA4], -b[po::HA4], b[po::fixedBases::MA4]);
            b.moment('b', "Mb", b[po::MB4]);
            b.moment('c', "Mc", b[po::MB4]);
        }
        if (wanted(cases, 5)) {
            b.begin(5, b[po::VA5], b[po::HA5], b[po::fixedBases::MA5]);
            b.spread(0, 0, 1, b[po::W5], 0, V);
            b.last(-b[po::VA5], b[po::HD5], b[po::MD5]);
            b.moment('b', "Mb", b[po::MB5]);
            b.moment('c', "Mc", b[po::MC5]);
        }
        if (wanted(cases, 6)) {
            b.begin(6, b[po::VA6], b[po::HA6], b[po::fixedBases::MA6]);
            b.point(1, 0, b[po::P6], 0);
            b.last(-b[po::VA6], b[po::HA6], b[po::MD6]);
            b.moment('b', "Mb", b[po::MB6]);
            b.moment('c', "Mc", b[po::MC6]);
        }
        return;
    }
    if (wanted(cases, 1)) {
        b.begin(1, b[po::VA1], b[po::HA1]);
        b.spread(1, 0, 1, 0, -b[po::W1], H);
        b.last(b[po::VA1], -b[po::HA1]);
        b.moment('b', "Mb", b[po::MB1]);
        b.moment('c', "Mc", b[po::MB1]);
    }
    if (wanted(cases, 2)) {
        b.begin(2, b[po::VA2], b[po::HA2]);
        b.point(1, ext(0.5), 0, -b[po::P2]);
        b.last(b[po::VA2], -b[po::HA2]);
        b.moment('b', "Mb", b[po::MB2]);
        b.moment('c', "Mc", b[po::MB2]);
    }
    if (wanted(cases, 3)) {
        b.begin(3, b[po::VA3], b[po::HA3]);
        b.point(1, b[po::A3] / l, 0, -b[po::P3]);
        b.last(b[po::VD3], -b[po::HA3]);
        b.moment('b', "Mb", b[po::pinBases::MB3]);
        b.moment('c', "Mc", b[po::pinBases::MB3]);
    }
    if (wanted(cases, 4)) {
        // Two loads, each a from its column.
        b.begin(4, b[po::pinBases::VA4], b[po::HA4]);
        b.point(1, b[po::pinBases::A4] / l, 0, -b[po::P4]);
        b.point(1, (l - b[po::pinBases::A4]) / l, 0, -b[po::P4]);
        b.last(b[po::pinBases::VA4], -b[po::HA4]);
        b.moment('b', "Mb", b[po::MB4]);
        b.moment('c', "Mc", b[po::MB4]);
    }
    if (wanted(cases, 5)) {
        b.begin(5, b[po::VA5], b[po::HA5]);
        b.spread(0, 0, 1, b[po::W5], 0, V);
        b.spread(2, 0, 1, b[po::W5R], 0, V);
        b.last(-b[po::VA5], b[po::HD5]);
        b.moment('b', "Mb", b[po::pinBases::MB5]);
        b.moment('c', "Mc", b[po::pinBases::MC5]);
    }
    if (wanted(cases, 6)) {
        b.begin(6, b[po::VA6], b[po::HA6]);
        b.point(1, 0, b[po::P6], 0);
        b.last(-b[po::VA6], b[po::HA6]);
        b.moment('b', "Mb", b[po::pinBases::MB6]);
        b.moment('c', "Mc", -b[po::pinBases::MB6]);
    }
}

// Gable: a(0,0) b(0,h) e(l/2,h+f) c(l,h) d(l,0); columns Ic, rafters Ig.
void gable(Builder& b, bool fixed, const std::array<bool, 6>& cases) {
    const ext h = b[ga::H], l = b[ga::L], f = b[ga::F];
    const Support base = fixed ? Support::Fixed : Support::Pinned;
    b.node('a', 0, 0, base);
    b.node('b', 0, h);
    b.node('e', l / 2, h + f);
    b.node('c', l, h);
    b.node('d', l, 0, base);
    b.member(0, 1, b[ga::IC]);
    b.member(1, 2, b[ga::IG]);
    b.member(2, 3, b[ga::IG]);
    b.member(3, 4, b[ga::IC]);
    const Per H = Per::Horizontal, V = Per::Vertical;
    // A load at horizontal distance x from a, on the left rafter.
    auto onLeftRafter = [&](ext x) { return x / (l / 2); };
    if (fixed) {
        if (wanted(cases, 1)) {
            b.begin(1, b[ga::VA1], b[ga::HA1], b[ga::fixedBases::MA1]);
            b.spread(1, 0, 1, 0, -b[ga::W1], H);
            b.spread(2, 0, 1, 0, -b[ga::W1], H);
            b.last(b[ga::VA1], -b[ga::HA1], b[ga::fixedBases::MA1]);
            b.moment('b', "Mb", b[ga::fixedBases::MB1]);
            b.moment('e', "Me", b[ga::fixedBases::ME1]);
            b.moment('c', "Mc", b[ga::fixedBases::MB1]);
        }
        if (wanted(cases, 2)) {
            b.begin(2, b[ga::VA2], b[ga::HA2], b[ga::fixedBases::MA2]);
            b.point(2, 0, 0, -b[ga::P2]);
            b.last(b[ga::VA2], -b[ga::HA2], b[ga::fixedBases::MA2]);
            b.moment('b', "Mb", b[ga::MB2]);
            b.moment('e', "Me", b[ga::ME2]);
            b.moment('c', "Mc", b[ga::MB2]);
        }
        if (wanted(cases, 3)) {
            b.begin(3, b[ga::VA3], b[ga::HA3], b[ga::fixedBases::MA3]);
            b.point(1, onLeftRafter(b[ga::A3]), 0, -b[ga::P3]);
            b.last(b[ga::VD3], -b[ga::HA3], b[ga::MD3]);
            b.moment('b', "Mb", b[ga::fixedBases::MB3]);
            b.moment('e', "Me", b[ga::ME3]);
            b.moment('c', "Mc", b[ga::MC3]);
        }
        if (wanted(cases, 4)) {
            // w over the left half of the span.
            b.begin(4, b[ga::fixedBases::VA4], b[ga::fixedBases::HA4], b[ga::fixedBases::MA4]);
            b.spread(1, 0, 1, 0, -b[ga::fixedBases::W4], H);
            b.last(b[ga::fixedBases::VD4], -b[ga::fixedBases::HA4], b[ga::MD4]);
            b.moment('b', "Mb", b[ga::MB4]);
            b.moment('e', "Me", b[ga::fixedBases::ME4]);
            b.moment('c', "Mc", b[ga::MC4]);
        }
        if (wanted(cases, 5)) {
            // S42 holds Vd here; Va = −Vd.
            b.begin(5, -b[ga::fixedBases::VD5], b[ga::HA5], b[ga::MA5]);
            b.spread(0, 0, 1, b[ga::W5], 0, V);
            b.last(b[ga::fixedBases::VD5], b[ga::HD5], b[ga::MD5]);
            b.moment('b', "Mb", b[ga::MB5]);
            b.moment('e', "Me", b[ga::ME5]);
            b.moment('c', "Mc", b[ga::MC5]);
        }
        if (wanted(cases, 6)) {
            b.begin(6, -b[ga::fixedBases::VD6], b[ga::HA6], b[ga::MA6]);
            b.point(1, 0, b[ga::P6], 0);
            b.last(b[ga::fixedBases::VD6], b[ga::HD6], b[ga::fixedBases::MD6]);
            b.moment('b', "Mb", b[ga::MB6]);
            b.moment('e', "Me", b[ga::ME6]);
            b.moment('c', "Mc", b[ga::MC6]);
        }
        return;
    }
    if (wanted(cases, 1)) {
        b.begin(1, b[ga::VA1], b[ga::HA1]);
        b.spread(1, 0, 1, 0, -b[ga::W1], H);
        b.spread(2, 0, 1, 0, -b[ga::W1], H);
        b.last(b[ga::VA1], -b[ga::HA1]);
        b.moment('b', "Mb", b[ga::pinBases::MB1]);
        b.moment('e', "Me", b[ga::pinBases::ME1]);
        b.moment('c', "Mc", b[ga::pinBases::MB1]);
    }
    if (wanted(cases, 2)) {
        b.begin(2, b[ga::VA2], b[ga::HA2]);
        b.point(2, 0, 0, -b[ga::P2]);
        b.last(b[ga::VA2], -b[ga::HA2]);
        b.moment('b', "Mb", b[ga::MB2]);
        b.moment('e', "Me", b[ga::ME2]);
        b.moment('c', "Mc", b[ga::MB2]);
    }
    if (wanted(cases, 3)) {
        b.begin(3, b[ga::VA3], b[ga::HA3]);
        b.point(1, onLeftRafter(b[ga::A3]), 0, -b[ga::P3]);
        b.last(b[ga::VD3], -b[ga::HA3]);
        b.moment('b', "Mb", b[ga::pinBases::MB3]);
        b.moment('e', "Me", b[ga::pinBases::ME3]);
        b.moment('c', "Mc", b[ga::pinBases::MB3]);
    }
    if (wanted(cases, 4)) {
        // P/2 at each eave, P at the quarter points and at the ridge.
        const ext p = b[ga::pinBases::P4];
        b.begin(4, b[ga::pinBases::VA4], b[ga::pinBases::HA4]);
        b.point(1, 0, 0, -p / 2);
        b.point(1, ext(0.5), 0, -p);
        b.point(2, 0, 0, -p);
        b.point(2, ext(0.5), 0, -p);
        b.point(2, 1, 0, -p / 2);
        b.last(b[ga::pinBases::VA4], -b[ga::pinBases::HA4]);
        b.moment('b', "Mb", b[ga::pinBases::MB4]);
        b.moment('e', "Me", b[ga::pinBases::ME4]);
        b.moment('c', "Mc", b[ga::pinBases::MB4]);
    }
    if (wanted(cases, 5)) {
        b.begin(5, b[ga::pinBases::VA5], b[ga::HA5]);
        b.spread(0, 0, 1, b[ga::W5], 0, V);
        b.spread(3, 0, 1, b[ga::W5R], 0, V);
        b.last(-b[ga::pinBases::VA5], b[ga::HD5]);
    }
    if (wanted(cases, 6)) {
        b.begin(6, b[ga::pinBases::VA6], b[ga::HA6]);
        b.point(1, 0, b[ga::P6], 0);
        b.last(-b[ga::pinBases::VA6], b[ga::HD6]);
        b.moment('b', "Mb", b[ga::MB6]);
        b.moment('e', "Me", b[ga::pinBases::ME6]);
        b.moment('c', "Mc", b[ga::MC6]);
    }
}

// Arch: a(0,0) b(0,h) c(l,h) d(l,0); pinned columns Ic and one parabolic
// member b–c of rise f, Ig at the crown e.
void arch(Builder& b, const std::array<bool, 6>& cases) {
    const ext h = b[ar::H], l = b[ar::L], f = b[ar::F];
    b.node('a', 0, 0, Support::Pinned);
    b.node('b', 0, h);
    b.node('c', l, h);
    b.node('d', l, 0, Support::Pinned);
    b.member(0, 1, b[ar::IC]);
    b.member(1, 2, b[ar::IG], true, f);
    b.member(2, 3, b[ar::IC]);
    b.mark('e', 1, ext(0.5));
    const Per H = Per::Horizontal, V = Per::Vertical;
    // The crown moment is checked at the mark, a point of the parabola.
    if (wanted(cases, 1)) {
        b.begin(1, b[ar::VA1], b[ar::HA1]);
        b.spread(1, 0, 1, 0, -b[ar::W1], H);
        b.last(b[ar::VA1], -b[ar::HA1]);
        b.moment('b', "Mb", b[ar::MB1]);
        b.moment('c', "Mc", b[ar::MB1]);
    }
    if (wanted(cases, 2)) {
        b.begin(2, b[ar::VA2], b[ar::HA2]);
        b.point(1, ext(0.5), 0, -b[ar::P2]);
        b.last(b[ar::VA2], -b[ar::HA2]);
        b.moment('b', "Mb", b[ar::MB2]);
        b.moment('c', "Mc", b[ar::MB2]);
    }
    if (wanted(cases, 3)) {
        b.begin(3, b[ar::VA3], b[ar::HA3]);
        b.point(1, b[ar::A3] / l, 0, -b[ar::P3]);
        b.last(b[ar::VD3], -b[ar::HA3]);
        b.moment('b', "Mb", b[ar::MB3]);
        b.moment('c', "Mc", b[ar::MB3]);
    }
    if (wanted(cases, 4)) {
        b.begin(4, b[ar::VA4], b[ar::HA4]);
        b.point(1, ext(1.0) / 3, 0, -b[ar::P4]);
        b.point(1, ext(2.0) / 3, 0, -b[ar::P4]);
        b.last(b[ar::VA4], -b[ar::HA4]);
        b.moment('b', "Mb", b[ar::MB4]);
        b.moment('c', "Mc", b[ar::MB4]);
    }
    if (wanted(cases, 5)) {
        b.begin(5, b[ar::VA5], b[ar::HA5]);
        b.spread(0, 0, 1, b[ar::W5], 0, V);
        b.spread(2, 0, 1, b[ar::W5R], 0, V);
        b.last(-b[ar::VA5], b[ar::HD5]);
    }
    if (wanted(cases, 6)) {
        b.begin(6, b[ar::VA6], b[ar::HA6]);
        b.point(1, 0, b[ar::P6], 0);
        b.last(-b[ar::VA6], b[ar::HD6]);
        b.moment('b', "Mb", b[ar::MB6]);
        b.moment('c', "Mc", b[ar::MC6]);
    }
}

// The crown moments of the arch, a point inside the parabolic member.
void archCrown(const FrameSheet& s, FrameModel& m) {
    static const int kCrown[6] = {ar::ME1, ar::ME2, ar::ME3, ar::ME4, -1, ar::ME6};
    for (LoadCase& c : m.cases) {
        const int slot = kCrown[c.number - 1];
        if (slot >= 0) c.nodeMoments.push_back({-1, 0, "Me", s[slot]});
    }
}

// Irregular portal: a(0,0) b(0,h) c(l,h+f) d(l,0); pinned bases, columns Ic,
// girder Ig on the true geometry.
void irregular(Builder& b, const std::array<bool, 6>& cases) {
    const ext h = b[ir::H], l = b[ir::L], f = b[ir::F];
    b.node('a', 0, 0, Support::Pinned);
    b.node('b', 0, h);
    b.node('c', l, h + f);
    b.node('d', l, 0, Support::Pinned);
    b.member(0, 1, b[ir::IC]);
    b.member(1, 2, b[ir::IG]);
    b.member(2, 3, b[ir::IC]);
    const Per H = Per::Horizontal, V = Per::Vertical;
    if (wanted(cases, 1)) {
        b.begin(1, b[ir::VA1], b[ir::HA1]);
        b.spread(1, 0, 1, 0, -b[ir::W1], H);
        b.last(b[ir::VA1], -b[ir::HA1]);
        b.moment('b', "Mb", b[ir::MB1]);
        b.moment('c', "Mc", b[ir::MC1]);
    }
    if (wanted(cases, 2)) {
        b.begin(2, b[ir::VA2], b[ir::HA2]);
        b.point(1, b[ir::A2] / l, 0, -b[ir::P2]);
        b.last(b[ir::VD2], -b[ir::HA2]);
        b.moment('b', "Mb", b[ir::MB2]);
        b.moment('c', "Mc", b[ir::MC2]);
    }
    if (wanted(cases, 3)) {
        // Vd is stored; Va = −Vd.
        b.begin(3, -b[ir::VD3], b[ir::HA3]);
        b.spread(0, 0, 1, b[ir::W3], 0, V);
        b.last(b[ir::VD3], b[ir::HD3]);
        b.moment('b', "Mb", b[ir::MB3]);
        b.moment('c', "Mc", b[ir::MC3]);
    }
    if (wanted(cases, 4)) {
        // The load on the right column acts toward a: Ha + Hd = w·n·h.
        b.begin(4, b[ir::VA4], b[ir::HA4]);
        b.spread(2, 0, 1, -b[ir::W4], 0, V);
        b.last(-b[ir::VA4], b[ir::HD4]);
        b.moment('b', "Mb", b[ir::MB4]);
        b.moment('c', "Mc", b[ir::MC4]);
    }
    if (wanted(cases, 5)) {
        // Over the rise: on the girder, per metre of height.
        b.begin(5, -b[ir::VD5], b[ir::HA5]);
        b.spread(1, 0, 1, b[ir::W5], 0, V);
        b.last(b[ir::VD5], b[ir::HD5]);
        b.moment('b', "Mb", b[ir::MB5]);
        b.moment('c', "Mc", b[ir::MC5]);
    }
    if (wanted(cases, 6)) {
        b.begin(6, -b[ir::VD6], b[ir::HA6]);
        b.point(1, 0, b[ir::P6], 0);
        b.last(b[ir::VD6], b[ir::HD6]);
        b.moment('b', "Mb", b[ir::MB6]);
        b.moment('c', "Mc", b[ir::MC6]);
    }
}

// Lean-to: a(0,0) b(0,h) c(l,h+f), f = 0 for the flat shape; pinned at a
// and c, column Ic, girder Ig.
void leanTo(Builder& b, bool monoPitch, const std::array<bool, 6>& cases) {
    const ext h = b[le::H], l = b[le::L], f = monoPitch ? b[le::F] : 0;
    b.node('a', 0, 0, Support::Pinned);
    b.node('b', 0, h);
    b.node('c', l, h + f, Support::Pinned);
    b.member(0, 1, b[le::IC]);
    b.member(1, 2, b[le::IG]);
    const Per H = Per::Horizontal, V = Per::Vertical;
    if (wanted(cases, 1)) {
        b.begin(1, b[le::VA1], b[le::HA1]);
        b.spread(1, 0, 1, 0, -b[le::W1], H);
        b.last(b[le::VC1], -b[le::HA1]);
        b.moment('b', "Mb", b[le::MB1]);
    }
    if (wanted(cases, 2)) {
        b.begin(2, b[le::VA2], b[le::HA2]);
        b.point(1, ext(0.5), 0, -b[le::P2]);
        b.last(b[le::VC2], -b[le::HA2]);
        b.moment('b', "Mb", b[le::MB2]);
    }
    if (wanted(cases, 3)) {
        b.begin(3, b[le::VA3], b[le::HA3]);
        b.point(1, b[le::A3] / l, 0, -b[le::P3]);
        b.last(b[le::VC3], -b[le::HA3]);
        b.moment('b', "Mb", b[le::MB3]);
    }
    if (wanted(cases, 4)) {
        if (monoPitch) {
            // Horizontal load on the girder over the rise.
            b.begin(4, b[le::monoPitchGirder::VA4], b[le::monoPitchGirder::HA4]);
            b.spread(1, 0, 1, b[le::monoPitchGirder::W4], 0, V);
            b.last(-b[le::monoPitchGirder::VA4], b[le::monoPitchGirder::HC4]);
        } else {
            // Two loads at the third points.
            b.begin(4, b[le::flatGirder::VA4], b[le::flatGirder::HA4]);
            b.point(1, ext(1.0) / 3, 0, -b[le::flatGirder::P4]);
            b.point(1, ext(2.0) / 3, 0, -b[le::flatGirder::P4]);
            b.last(b[le::flatGirder::VC4], -b[le::flatGirder::HA4]);
        }
        b.moment('b', "Mb", b[le::MB4]);
    }
    if (wanted(cases, 5)) {
        b.begin(5, b[le::VA5], b[le::HA5]);
        b.spread(0, 0, 1, b[le::W5], 0, V);
        b.last(-b[le::VA5], b[le::HC5]);
        b.moment('b', "Mb", b[le::MB5]);
    }
    if (wanted(cases, 6)) {
        b.begin(6, b[le::VA6], b[le::HA6]);
        if (monoPitch) {
            // At the knee, straight into C.
            b.point(1, 0, b[le::P6], 0);
        } else {
            // On the column at height a.
            b.point(0, b[le::A6] / h, b[le::P6], 0);
            b.moment('b', "Mb", b[le::MB6]);
        }
        b.last(-b[le::VA6], b[le::HC6]);
    }
}

}  // namespace

int nodeIndex(const FrameModel& model, char name) {
    for (size_t i = 0; i < model.nodes.size(); ++i)
        if (model.nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

FrameModel buildFrameModel(FrameKind kind, int setting, const FrameSheet& sheet, const std::array<bool, 6>& cases) {
    Builder b(sheet);
    switch (kind) {
    case FrameKind::Portal:
        portal(b, setting == 1, cases);
        break;
    case FrameKind::Gable:
        gable(b, setting == 1, cases);
        break;
    case FrameKind::Arch:
        arch(b, cases);
        break;
    case FrameKind::IrregularPortal:
        irregular(b, cases);
        break;
    case FrameKind::LeanTo:
        leanTo(b, setting == static_cast<int>(LeanToShape::MonoPitch), cases);
        break;
    }
    FrameModel m = b.take();
    if (kind == FrameKind::Arch) archCrown(sheet, m);
    return m;
}

}  // namespace honegumi::mech
