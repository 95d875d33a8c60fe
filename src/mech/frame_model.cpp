// The frames of the five kinds as their tabs define them: the nodes at their
// coordinates, the members in travel order, the supports, and for each load
// case its loads, the formulas' reactions and node moments, read from the
// kind's sheet slots.
#include "frame_model.h"

namespace honegumi::mech {

namespace {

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

    long double operator[](int slot) const { return s_[slot]; }

    void node(char name, long double x, long double y, Support support = Support::Free) {
        model_.nodes.push_back({name, x, y, support});
    }
    void member(int from, int to, long double inertia, bool parabolic = false, long double rise = 0) {
        model_.members.push_back({from, to, inertia, parabolic, rise});
    }
    void mark(char name, int member, long double t) { model_.marks.push_back({name, member, t}); }

    // Starts a load case with the formulas' reactions at the first support.
    void begin(int number, long double va, long double ha, long double ma = 0) {
        LoadCase& c = model_.cases.emplace_back();
        c.number = number;
        c.first = {va, ha, ma};
        c.loads.reserve(5);
        c.nodeMoments.reserve(3);
    }
    LoadCase& current() { return model_.cases.back(); }
    void last(long double v, long double h, long double m = 0) { current().last = {v, h, m}; }
    void moment(char node, const char* symbol, long double value) {
        current().nodeMoments.push_back({nodeIndex(model_, node), -1, symbol, value});
    }
    void point(int member, long double t, long double fx, long double fy) {
        current().loads.push_back({member, t, t, fx, fy, Per::Horizontal});
    }
    void spread(int member, long double t0, long double t1, long double fx, long double fy, Per per) {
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
    const long double h = b[0], l = b[1];
    const Support base = fixed ? Support::Fixed : Support::Pinned;
    b.node('a', 0, 0, base);
    b.node('b', 0, h);
    b.node('c', l, h);
    b.node('d', l, 0, base);
    b.member(0, 1, b[3]);
    b.member(1, 2, b[2]);
    b.member(2, 3, b[3]);
    const Per H = Per::Horizontal, V = Per::Vertical;
    if (fixed) {
        if (wanted(cases, 1)) {
            b.begin(1, b[6], b[7], b[8]);
            b.spread(1, 0, 1, 0, -b[5], H);
            b.last(b[6], -b[7], b[8]);
            b.moment('b', "Mb", b[9]);
            b.moment('c', "Mc", b[9]);
        }
        if (wanted(cases, 2)) {
            b.begin(2, b[12], b[13], b[14]);
            b.point(1, 0.5L, 0, -b[11]);
            b.last(b[12], -b[13], b[14]);
            b.moment('b', "Mb", b[15]);
            b.moment('c', "Mc", b[15]);
        }
        if (wanted(cases, 3)) {
            b.begin(3, b[20], b[22], b[23]);
            b.point(1, b[18] / l, 0, -b[17]);
            b.last(b[21], -b[22], b[24]);
            b.moment('b', "Mb", b[25]);
            b.moment('c', "Mc", b[26]);
        }
        if (wanted(cases, 4)) {
            // Loads at the third points.
            b.begin(4, b[29], b[30], b[31]);
            b.point(1, 1.0L / 3, 0, -b[28]);
            b.point(1, 2.0L / 3, 0, -b[28]);
            b.last(b[29], -b[30], b[31]);
            b.moment('b', "Mb", b[32]);
            b.moment('c', "Mc", b[32]);
        }
        if (wanted(cases, 5)) {
            b.begin(5, b[35], b[36], b[38]);
            b.spread(0, 0, 1, b[34], 0, V);
            b.last(-b[35], b[37], b[39]);
            b.moment('b', "Mb", b[40]);
            b.moment('c', "Mc", b[41]);
        }
        if (wanted(cases, 6)) {
            b.begin(6, b[45], b[46], b[47]);
            b.point(1, 0, b[44], 0);
            b.last(-b[45], b[46], b[48]);
            b.moment('b', "Mb", b[49]);
            b.moment('c', "Mc", b[50]);
        }
        return;
    }
    if (wanted(cases, 1)) {
        b.begin(1, b[6], b[7]);
        b.spread(1, 0, 1, 0, -b[5], H);
        b.last(b[6], -b[7]);
        b.moment('b', "Mb", b[9]);
        b.moment('c', "Mc", b[9]);
    }
    if (wanted(cases, 2)) {
        b.begin(2, b[12], b[13]);
        b.point(1, 0.5L, 0, -b[11]);
        b.last(b[12], -b[13]);
        b.moment('b', "Mb", b[15]);
        b.moment('c', "Mc", b[15]);
    }
    if (wanted(cases, 3)) {
        b.begin(3, b[20], b[22]);
        b.point(1, b[18] / l, 0, -b[17]);
        b.last(b[21], -b[22]);
        b.moment('b', "Mb", b[23]);
        b.moment('c', "Mc", b[23]);
    }
    if (wanted(cases, 4)) {
        // Two loads, each a from its column.
        b.begin(4, b[31], b[30]);
        b.point(1, b[29] / l, 0, -b[28]);
        b.point(1, (l - b[29]) / l, 0, -b[28]);
        b.last(b[31], -b[30]);
        b.moment('b', "Mb", b[32]);
        b.moment('c', "Mc", b[32]);
    }
    if (wanted(cases, 5)) {
        b.begin(5, b[35], b[36]);
        b.spread(0, 0, 1, b[34], 0, V);
        b.spread(2, 0, 1, b[51], 0, V);
        b.last(-b[35], b[37]);
        b.moment('b', "Mb", b[38]);
        b.moment('c', "Mc", b[43]);
    }
    if (wanted(cases, 6)) {
        b.begin(6, b[45], b[46]);
        b.point(1, 0, b[44], 0);
        b.last(-b[45], b[46]);
        b.moment('b', "Mb", b[47]);
        b.moment('c', "Mc", -b[47]);
    }
}

// Gable: a(0,0) b(0,h) e(l/2,h+f) c(l,h) d(l,0); columns Ic, rafters Ig.
void gable(Builder& b, bool fixed, const std::array<bool, 6>& cases) {
    const long double h = b[0], l = b[1], f = b[4];
    const Support base = fixed ? Support::Fixed : Support::Pinned;
    b.node('a', 0, 0, base);
    b.node('b', 0, h);
    b.node('e', l / 2, h + f);
    b.node('c', l, h);
    b.node('d', l, 0, base);
    b.member(0, 1, b[3]);
    b.member(1, 2, b[2]);
    b.member(2, 3, b[2]);
    b.member(3, 4, b[3]);
    const Per H = Per::Horizontal, V = Per::Vertical;
    // A load at horizontal distance x from a, on the left rafter.
    auto onLeftRafter = [&](long double x) { return x / (l / 2); };
    if (fixed) {
        if (wanted(cases, 1)) {
            b.begin(1, b[9], b[10], b[11]);
            b.spread(1, 0, 1, 0, -b[8], H);
            b.spread(2, 0, 1, 0, -b[8], H);
            b.last(b[9], -b[10], b[11]);
            b.moment('b', "Mb", b[12]);
            b.moment('e', "Me", b[13]);
            b.moment('c', "Mc", b[12]);
        }
        if (wanted(cases, 2)) {
            b.begin(2, b[15], b[16], b[17]);
            b.point(2, 0, 0, -b[14]);
            b.last(b[15], -b[16], b[17]);
            b.moment('b', "Mb", b[18]);
            b.moment('e', "Me", b[19]);
            b.moment('c', "Mc", b[18]);
        }
        if (wanted(cases, 3)) {
            b.begin(3, b[23], b[25], b[26]);
            b.point(1, onLeftRafter(b[21]), 0, -b[20]);
            b.last(b[24], -b[25], b[27]);
            b.moment('b', "Mb", b[28]);
            b.moment('e', "Me", b[30]);
            b.moment('c', "Mc", b[29]);
        }
        if (wanted(cases, 4)) {
            // w over the left half of the span.
            b.begin(4, b[33], b[35], b[36]);
            b.spread(1, 0, 1, 0, -b[32], H);
            b.last(b[34], -b[35], b[37]);
            b.moment('b', "Mb", b[38]);
            b.moment('e', "Me", b[40]);
            b.moment('c', "Mc", b[39]);
        }
        if (wanted(cases, 5)) {
            // Slot 42 holds Vd here; Va = −Vd.
            b.begin(5, -b[42], b[43], b[45]);
            b.spread(0, 0, 1, b[41], 0, V);
            b.last(b[42], b[44], b[46]);
            b.moment('b', "Mb", b[47]);
            b.moment('e', "Me", b[49]);
            b.moment('c', "Mc", b[48]);
        }
        if (wanted(cases, 6)) {
            b.begin(6, -b[50], b[52], b[53]);
            b.point(1, 0, b[58], 0);
            b.last(b[50], b[51], b[54]);
            b.moment('b', "Mb", b[55]);
            b.moment('e', "Me", b[57]);
            b.moment('c', "Mc", b[56]);
        }
        return;
    }
    if (wanted(cases, 1)) {
        b.begin(1, b[9], b[10]);
        b.spread(1, 0, 1, 0, -b[8], H);
        b.spread(2, 0, 1, 0, -b[8], H);
        b.last(b[9], -b[10]);
        b.moment('b', "Mb", b[11]);
        b.moment('e', "Me", b[12]);
        b.moment('c', "Mc", b[11]);
    }
    if (wanted(cases, 2)) {
        b.begin(2, b[15], b[16]);
        b.point(2, 0, 0, -b[14]);
        b.last(b[15], -b[16]);
        b.moment('b', "Mb", b[18]);
        b.moment('e', "Me", b[19]);
        b.moment('c', "Mc", b[18]);
    }
    if (wanted(cases, 3)) {
        b.begin(3, b[23], b[25]);
        b.point(1, onLeftRafter(b[21]), 0, -b[20]);
        b.last(b[24], -b[25]);
        b.moment('b', "Mb", b[26]);
        b.moment('e', "Me", b[28]);
        b.moment('c', "Mc", b[26]);
    }
    if (wanted(cases, 4)) {
        // P/2 at each eave, P at the quarter points and at the ridge.
        const long double p = b[32];
        b.begin(4, b[33], b[34]);
        b.point(1, 0, 0, -p / 2);
        b.point(1, 0.5L, 0, -p);
        b.point(2, 0, 0, -p);
        b.point(2, 0.5L, 0, -p);
        b.point(2, 1, 0, -p / 2);
        b.last(b[33], -b[34]);
        b.moment('b', "Mb", b[35]);
        b.moment('e', "Me", b[36]);
        b.moment('c', "Mc", b[35]);
    }
    if (wanted(cases, 5)) {
        b.begin(5, b[42], b[43]);
        b.spread(0, 0, 1, b[41], 0, V);
        b.spread(3, 0, 1, b[59], 0, V);
        b.last(-b[42], b[44]);
    }
    if (wanted(cases, 6)) {
        b.begin(6, b[50], b[52]);
        b.point(1, 0, b[58], 0);
        b.last(-b[50], b[51]);
        b.moment('b', "Mb", b[55]);
        b.moment('e', "Me", b[54]);
        b.moment('c', "Mc", b[56]);
    }
}

// Arch: a(0,0) b(0,h) c(l,h) d(l,0); pinned columns Ic and one parabolic
// member b–c of rise f, Ig at the crown e.
void arch(Builder& b, const std::array<bool, 6>& cases) {
    const long double h = b[0], l = b[1], f = b[4];
    b.node('a', 0, 0, Support::Pinned);
    b.node('b', 0, h);
    b.node('c', l, h);
    b.node('d', l, 0, Support::Pinned);
    b.member(0, 1, b[3]);
    b.member(1, 2, b[2], true, f);
    b.member(2, 3, b[3]);
    b.mark('e', 1, 0.5L);
    const Per H = Per::Horizontal, V = Per::Vertical;
    // The crown moment is checked at the mark, a point of the parabola.
    if (wanted(cases, 1)) {
        b.begin(1, b[10], b[11]);
        b.spread(1, 0, 1, 0, -b[9], H);
        b.last(b[10], -b[11]);
        b.moment('b', "Mb", b[12]);
        b.moment('c', "Mc", b[12]);
    }
    if (wanted(cases, 2)) {
        b.begin(2, b[15], b[16]);
        b.point(1, 0.5L, 0, -b[14]);
        b.last(b[15], -b[16]);
        b.moment('b', "Mb", b[17]);
        b.moment('c', "Mc", b[17]);
    }
    if (wanted(cases, 3)) {
        b.begin(3, b[22], b[24]);
        b.point(1, b[20] / l, 0, -b[19]);
        b.last(b[23], -b[24]);
        b.moment('b', "Mb", b[25]);
        b.moment('c', "Mc", b[25]);
    }
    if (wanted(cases, 4)) {
        b.begin(4, b[28], b[29]);
        b.point(1, 1.0L / 3, 0, -b[44]);
        b.point(1, 2.0L / 3, 0, -b[44]);
        b.last(b[28], -b[29]);
        b.moment('b', "Mb", b[30]);
        b.moment('c', "Mc", b[30]);
    }
    if (wanted(cases, 5)) {
        b.begin(5, b[34], b[35]);
        b.spread(0, 0, 1, b[32], 0, V);
        b.spread(2, 0, 1, b[33], 0, V);
        b.last(-b[34], b[36]);
    }
    if (wanted(cases, 6)) {
        b.begin(6, b[38], b[40]);
        b.point(1, 0, b[37], 0);
        b.last(-b[38], b[39]);
        b.moment('b', "Mb", b[41]);
        b.moment('c', "Mc", b[42]);
    }
}

// The crown moments of the arch, a point inside the parabolic member.
void archCrown(const FrameSheet& s, FrameModel& m) {
    static const int kCrown[6] = {13, 18, 26, 31, -1, 43};
    for (LoadCase& c : m.cases) {
        const int slot = kCrown[c.number - 1];
        if (slot >= 0) c.nodeMoments.push_back({-1, 0, "Me", s[slot]});
    }
}

// Irregular portal: a(0,0) b(0,h) c(l,h+f) d(l,0); pinned bases, columns Ic,
// girder Ig on the true geometry.
void irregular(Builder& b, const std::array<bool, 6>& cases) {
    const long double h = b[0], l = b[1], f = b[4];
    b.node('a', 0, 0, Support::Pinned);
    b.node('b', 0, h);
    b.node('c', l, h + f);
    b.node('d', l, 0, Support::Pinned);
    b.member(0, 1, b[3]);
    b.member(1, 2, b[2]);
    b.member(2, 3, b[3]);
    const Per H = Per::Horizontal, V = Per::Vertical;
    if (wanted(cases, 1)) {
        b.begin(1, b[11], b[12]);
        b.spread(1, 0, 1, 0, -b[10], H);
        b.last(b[11], -b[12]);
        b.moment('b', "Mb", b[13]);
        b.moment('c', "Mc", b[14]);
    }
    if (wanted(cases, 2)) {
        b.begin(2, b[19], b[21]);
        b.point(1, b[17] / l, 0, -b[16]);
        b.last(b[20], -b[21]);
        b.moment('b', "Mb", b[22]);
        b.moment('c', "Mc", b[23]);
    }
    if (wanted(cases, 3)) {
        // Vd is stored; Va = −Vd.
        b.begin(3, -b[26], b[28]);
        b.spread(0, 0, 1, b[25], 0, V);
        b.last(b[26], b[27]);
        b.moment('b', "Mb", b[29]);
        b.moment('c', "Mc", b[30]);
    }
    if (wanted(cases, 4)) {
        // The load on the right column acts toward a: Ha + Hd = w·n·h.
        b.begin(4, b[32], b[33]);
        b.spread(2, 0, 1, -b[31], 0, V);
        b.last(-b[32], b[34]);
        b.moment('b', "Mb", b[35]);
        b.moment('c', "Mc", b[36]);
    }
    if (wanted(cases, 5)) {
        // Over the rise: on the girder, per metre of height.
        b.begin(5, -b[38], b[40]);
        b.spread(1, 0, 1, b[37], 0, V);
        b.last(b[38], b[39]);
        b.moment('b', "Mb", b[41]);
        b.moment('c', "Mc", b[42]);
    }
    if (wanted(cases, 6)) {
        b.begin(6, -b[44], b[46]);
        b.point(1, 0, b[43], 0);
        b.last(b[44], b[45]);
        b.moment('b', "Mb", b[47]);
        b.moment('c', "Mc", b[48]);
    }
}

// Lean-to: a(0,0) b(0,h) c(l,h+f), f = 0 for the flat shape; pinned at a
// and c, column Ic, girder Ig.
void leanTo(Builder& b, bool monoPitch, const std::array<bool, 6>& cases) {
    const long double h = b[0], l = b[1], f = monoPitch ? b[4] : 0;
    b.node('a', 0, 0, Support::Pinned);
    b.node('b', 0, h);
    b.node('c', l, h + f, Support::Pinned);
    b.member(0, 1, b[3]);
    b.member(1, 2, b[2]);
    const Per H = Per::Horizontal, V = Per::Vertical;
    if (wanted(cases, 1)) {
        b.begin(1, b[9], b[11]);
        b.spread(1, 0, 1, 0, -b[8], H);
        b.last(b[10], -b[11]);
        b.moment('b', "Mb", b[12]);
    }
    if (wanted(cases, 2)) {
        b.begin(2, b[16], b[18]);
        b.point(1, 0.5L, 0, -b[15]);
        b.last(b[17], -b[18]);
        b.moment('b', "Mb", b[19]);
    }
    if (wanted(cases, 3)) {
        b.begin(3, b[24], b[26]);
        b.point(1, b[22] / l, 0, -b[21]);
        b.last(b[25], -b[26]);
        b.moment('b', "Mb", b[27]);
    }
    if (wanted(cases, 4)) {
        if (monoPitch) {
            // Horizontal load on the girder over the rise.
            b.begin(4, b[30], b[31]);
            b.spread(1, 0, 1, b[29], 0, V);
            b.last(-b[30], b[32]);
        } else {
            // Two loads at the third points.
            b.begin(4, b[30], b[32]);
            b.point(1, 1.0L / 3, 0, -b[29]);
            b.point(1, 2.0L / 3, 0, -b[29]);
            b.last(b[31], -b[32]);
        }
        b.moment('b', "Mb", b[33]);
    }
    if (wanted(cases, 5)) {
        b.begin(5, b[37], b[38]);
        b.spread(0, 0, 1, b[36], 0, V);
        b.last(-b[37], b[39]);
        b.moment('b', "Mb", b[40]);
    }
    if (wanted(cases, 6)) {
        b.begin(6, b[44], b[45]);
        if (monoPitch) {
            // At the knee, straight into C.
            b.point(1, 0, b[43], 0);
        } else {
            // On the column at height a.
            b.point(0, b[49] / h, b[43], 0);
            b.moment('b', "Mb", b[47]);
        }
        b.last(-b[44], b[46]);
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
        case FrameKind::Portal: portal(b, setting == 1, cases); break;
        case FrameKind::Gable: gable(b, setting == 1, cases); break;
        case FrameKind::Arch: arch(b, cases); break;
        case FrameKind::IrregularPortal: irregular(b, cases); break;
        case FrameKind::LeanTo: leanTo(b, setting == static_cast<int>(LeanToShape::MonoPitch), cases); break;
    }
    FrameModel m = b.take();
    if (kind == FrameKind::Arch) archCrown(sheet, m);
    return m;
}

}  // namespace honegumi::mech
