// The places of a frame's diagram samples. They depend on the members alone,
// not on the loads, so a frame's cases share them: every sample's parameter
// and point, and on a parabolic member the unit tangent at each sample, which
// costs a square root and two divisions per point; likewise each member's
// length and direction.
#pragma once

#include <vector>

#include "forces.h"
#include "extended.h"

namespace honegumi::mech {

struct MemberGrid {
    // sampleCount() samples with t and the point filled in, the forces zero.
    std::vector<Sample> samples;
    // The chord's length and unit vector (zeros for a chord of no length).
    ext len, ux, uy;
    // The unit tangent at each sample, parabolic members only (else empty).
    std::vector<ext> tx, ty;
};

class SampleGrid {
public:
    explicit SampleGrid(const FrameModel& model);
    const MemberGrid& member(int i) const { return members_[static_cast<size_t>(i)]; }
    size_t size() const { return members_.size(); }
    ext extent() const { return extent_; }  // frameExtent() of the model

private:
    std::vector<MemberGrid> members_;
    ext extent_;
};

}  // namespace honegumi::mech
