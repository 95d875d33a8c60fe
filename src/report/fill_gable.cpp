#include "params.h"

namespace honegumi::report {
std::string fillGable(ParameterStore&, const FrameSheet&, int) { return {}; }
}  // namespace honegumi::report
