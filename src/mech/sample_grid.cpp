#include "sample_grid.h"
#include "extended.h"

#include <cmath>

namespace honegumi::mech {

SampleGrid::SampleGrid(const FrameModel& model) : extent_(frameExtent(model)) {
    members_.resize(model.members.size());
    for (size_t i = 0; i < model.members.size(); ++i) {
        const Member& m = model.members[i];
        const Node& na = model.nodes[static_cast<size_t>(m.from)];
        const Node& nb = model.nodes[static_cast<size_t>(m.to)];
        const ext ax = na.x, ay = na.y, dx = nb.x - ax, dy = nb.y - ay, rise4 = 4 * m.rise;
        const int count = sampleCount(m);
        MemberGrid& g = members_[i];
        // As the statics finds them.
        g.len = xsqrt(dx * dx + dy * dy);
        g.ux = g.len > 0 ? dx / g.len : 0;
        g.uy = g.len > 0 ? dy / g.len : 0;
        g.samples.assign(static_cast<size_t>(count), Sample{});
        // The ends as statics places them (t = 0 and 1 exactly), the points
        // between them at t = j·h.
        auto place = [&](Sample& s, ext t) {
            s.t = static_cast<double>(t);
            s.at.x = static_cast<double>(ax + dx * t);
            s.at.y = static_cast<double>(m.parabolic ? ay + rise4 * t * (1 - t) : ay + dy * t);
        };
        place(g.samples.front(), 0);
        place(g.samples.back(), 1);
        const ext h = ext(1.0) / (count - 1), cx = dx * h, cy = dy * h;
        for (int j = 1; j + 1 < count; ++j) {
            Sample& s = g.samples[static_cast<size_t>(j)];
            s.t = static_cast<double>(j) / (count - 1);
            s.at.x = static_cast<double>(ax + cx * j);
            if (m.parabolic) {
                const ext t = h * j;
                s.at.y = static_cast<double>(ay + rise4 * t * (1 - t));
            } else {
                s.at.y = static_cast<double>(ay + cy * j);
            }
        }
        if (!m.parabolic) continue;
        g.tx.resize(static_cast<size_t>(count));
        g.ty.resize(static_cast<size_t>(count));
        const ext dx2 = dx * dx;
        for (int j = 0; j < count; ++j) {
            const ext t = h * j;
            const ext ty = rise4 * (1 - 2 * t);
            const ext l = xsqrt(dx2 + ty * ty);
            g.tx[static_cast<size_t>(j)] = l > 0 ? dx / l : 0;
            g.ty[static_cast<size_t>(j)] = l > 0 ? ty / l : 0;
        }
    }
}

}  // namespace honegumi::mech
