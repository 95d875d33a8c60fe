/*
 * Returns an empty report name; reads no sheet and sets no line.
 */
#include "params.h"

namespace honegumi::report {
std::string fillPortal(ParameterStore&, const FrameSheet&, int) { return {}; }
}  // namespace honegumi::report
