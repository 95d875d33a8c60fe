#include "params.h"

namespace honegumi::report {
std::string fillIrregularPortal(ParameterStore&, const FrameSheet&) { return {}; }
}  // namespace honegumi::report
