#include "section_selection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame_model.h"
#include "extended.h"

namespace honegumi::mech {

InertiaFields inertiaFields(FrameKind kind) {
    switch (kind) {
    case FrameKind::Portal:
        return {"Edit3", "Edit4"};
    case FrameKind::Gable:
        return {"Edit35", "Edit36"};
    case FrameKind::Arch:
        return {"Edit43", "Edit44"};
    case FrameKind::IrregularPortal:
        return {"Edit39", "Edit40"};
    case FrameKind::LeanTo:
        break;
    }
    return {"Edit49", "Edit50"};
}

std::string inertiaText(double ix) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f", ix);
    return buf;
}

CalcInput withSections(FrameKind kind, const CalcInput& input, const Section& girder, const Section& column) {
    CalcInput in = input;
    const InertiaFields f = inertiaFields(kind);
    in.fields[f.girder] = inertiaText(girder.props.Ix);
    in.fields[f.column] = inertiaText(column.props.Ix);
    return in;
}

double largestRatio(const MemberDesign& d) {
    ext worst = 0;
    for (const MemberCheck& m : d.members) {
        for (const MemberResult& r : m.results) worst = std::max(worst, r.ratio);
        for (const PlateRatio* p : {&m.widthThickness.flange, &m.widthThickness.web})
            if (p->present && p->limit > 0) worst = std::max(worst, p->value / p->limit);
    }
    for (const DeflectionCheck& c : d.deflection)
        if (c.limit > 0) worst = std::max(worst, c.ratio / c.limit);
    for (const DriftCheck& c : d.drift)
        if (c.limit > 0) worst = std::max(worst, c.ratio / c.limit);
    return static_cast<double>(worst);
}

namespace {

struct Pair {
    const Section* girder;
    const Section* column;
    double weight;
};

// The members' lengths by group, m.
struct GroupLengths {
    ext girder = 0, column = 0;
};

}  // namespace

std::vector<SelectionCandidate> selectSections(const SelectionRequest& request) {
    std::vector<SelectionCandidate> out;
    // The geometry does not depend on the sections: the group lengths come
    // from the frame with the tab's own input.
    const UnroundedRun first = calculateUnrounded(request.kind, request.input);
    if (!first.ran) return out;
    // Without a complete combination there is nothing to check a pair by.
    bool anyComplete = false;
    for (const Combination& c : request.combinations)
        anyComplete = anyComplete || missingCases(c, first.computed).empty();
    if (!anyComplete) return out;
    GroupLengths lengths;
    for (const DesignMember& m :
         designMembers(buildFrameModel(request.kind, request.input.setting, first.sheet, first.computed)))
        (m.group == MemberGroup::Girder ? lengths.girder : lengths.column) += m.length;

    const std::vector<Section>& girders = catalogue(request.girderSeries);
    const std::vector<Section>& columns = catalogue(request.columnSeries);
    const std::optional<Material> girderGrade = materialByName(request.settings.girder.material);
    const std::optional<Material> columnGrade = materialByName(request.settings.column.material);
    if (!girderGrade || !columnGrade) return out;

    // Every pair whose plates are within their width–thickness limits (that
    // check needs no forces), lightest first.
    std::vector<Pair> pairs;
    for (const Section& g : girders) {
        const WidthThickness wg = widthThickness(g, MemberGroup::Girder, designStrength(*girderGrade, g.thickness));
        if (!wg.flange.ok() || !wg.web.ok()) continue;
        for (const Section& c : columns) {
            const WidthThickness wc = widthThickness(c, MemberGroup::Column, designStrength(*columnGrade, c.thickness));
            if (!wc.flange.ok() || !wc.web.ok()) continue;
            pairs.push_back({&g, &c, static_cast<double>(g.props.w * lengths.girder + c.props.w * lengths.column)});
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        if (a.weight != b.weight) return a.weight < b.weight;
        if (a.girder->name != b.girder->name) return a.girder->name < b.girder->name;
        return a.column->name < b.column->name;
    });

    DesignSettings settings = request.settings;
    for (const Pair& p : pairs) {
        if (out.size() >= request.count) break;
        const CalcInput in = withSections(request.kind, request.input, *p.girder, *p.column);
        const UnroundedRun run = calculateUnrounded(request.kind, in);
        if (!run.ran || run.error) continue;
        const FrameModel model = buildFrameModel(request.kind, in.setting, run.sheet, run.computed);
        settings.girder.section = *p.girder;
        settings.column.section = *p.column;
        const MemberDesign d = checkMembers(model, request.combinations, request.terms, settings, request.young);
        if (!d.pass || d.error) continue;
        out.push_back({*p.girder, *p.column, p.weight, largestRatio(d)});
    }
    return out;
}

}  // namespace honegumi::mech
