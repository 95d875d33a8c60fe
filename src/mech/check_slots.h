// Which result slot of which case holds which quantity of the frame, with the
// sign that turns the frame's quantity into the slot's value. Reactions are
// taken in the frame model's convention (v up, h to the right, m inside in
// tension), moments with the inside in tension.
#pragma once

#include <vector>

#include "sheet.h"
#include "extended.h"

namespace honegumi::mech {

enum class Quantity {
    V,          // vertical reaction at `node`
    H,          // horizontal reaction at `node`, to the right
    MSupport,   // moment at the support `node` (fixed base)
    MNode,      // moment at `node`
    MPoint,     // moment at a point of `member`
    Extreme,    // the member's largest moment of the formula value's sign
    ExtremeAt,  // where that extreme lies, as a length (see Along)
};

// How a point's parameter follows from a length in a slot, or how the place
// of an extreme is written as a length.
enum class Along {
    Fixed,     // t as given
    Span,      // t = slot / l
    HalfSpan,  // t = slot / (l / 2) (a gable rafter)
    Height,    // t = slot / h; an extreme's height above the member's start
    FromEnd,   // t = 1 − slot / l; an extreme's horizontal distance from the member's end
    BelowEnd,  // an extreme's depth below the member's end
    GableX,    // horizontal distance from a on either rafter
};

struct SlotCheck {
    FrameKind kind;
    int setting;
    int loadCase;
    int slot;
    int sign;  // slot value = sign × quantity
    const char* symbol;
    Quantity what;
    char node = 0;
    int member = -1;
    ext t = 0;
    int lengthSlot = -1;  // MPoint: the slot of the length; ExtremeAt: the slot of the extreme's value
    Along along = Along::Fixed;
};

const std::vector<SlotCheck>& slotChecks();

// The entries of one kind, setting (0 or 1) and load case (1..6), in table order.
const std::vector<const SlotCheck*>& slotChecks(FrameKind kind, int setting, int loadCase);

}  // namespace honegumi::mech
