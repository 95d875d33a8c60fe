#include "frame_cases.h"

namespace honegumi::mech {

FrameCases computeFrameCases(FrameKind kind, const CalcInput& input) {
    FrameCases fc;
    FrameSheet sheet;
    const CalcOutput out = calculate(kind, sheet, input);
    fc.error = out.error;
    return fc;
}

CombinationTable combinationTable(FrameKind kind, const CalcInput& input, const CombinationList& list) {
    const FrameCases fc = computeFrameCases(kind, input);
    return combine(fc.model, fc.cases, list);
}

}  // namespace honegumi::mech
