#include "design_run.h"

#include <cmath>

#include "frame_cases.h"
#include "numeric.h"
#include "extended.h"

namespace honegumi::files {

std::vector<mech::Term> combinationTerms(const mech::CombinationList& list, const std::vector<mech::Term>& given) {
    std::vector<mech::Term> terms;
    for (size_t i = 0; i < list.size(); ++i) terms.push_back(i < given.size() ? given[i] : mech::termOf(list[i]));
    return terms;
}

namespace {

bool close(const CalcInput& in, const char* field, double ix) {
    const auto it = in.fields.find(field);
    ext v = 0;
    if (it == in.fields.end() || !parseExtended(it->second, v) || !(ix > 0)) return false;
    return xfabs(static_cast<double>(v) - ix) <= kInertiaTolerance * ix;
}

}  // namespace

bool inertiasMatch(FrameKind kind, const CalcInput& in, const DesignFile& d) {
    const mech::InertiaFields f = mech::inertiaFields(kind);
    return close(in, f.girder, d.settings.girder.section.props.Ix) &&
           close(in, f.column, d.settings.column.section.props.Ix);
}

DesignRun runDesign(FrameKind kind, const CalcInput& in, const mech::CombinationList& list,
                    const std::vector<mech::Term>& terms, const DesignFile& d, ext young, bool apply) {
    DesignRun run;
    run.input = apply ? mech::withSections(kind, in, d.settings.girder.section, d.settings.column.section) : in;
    run.provisional = !inertiasMatch(kind, run.input, d);
    const mech::FrameCases fc = mech::computeFrameCases(kind, run.input);
    run.error = fc.error;
    run.design = mech::checkMembers(fc.model, list, combinationTerms(list, terms), d.settings, young);
    return run;
}

std::vector<mech::SelectionCandidate> runSelection(FrameKind kind, const CalcInput& in,
                                                   const mech::CombinationList& list,
                                                   const std::vector<mech::Term>& terms, const DesignFile& d, ext young,
                                                   size_t count) {
    mech::SelectionRequest req;
    req.kind = kind;
    req.input = in;
    req.combinations = list;
    req.terms = combinationTerms(list, terms);
    req.girderSeries = d.girderSeries;
    req.columnSeries = d.columnSeries;
    req.settings = d.settings;
    req.young = young;
    req.count = count;
    return mech::selectSections(req);
}

}  // namespace honegumi::files
