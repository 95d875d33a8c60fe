#include "params.h"

namespace honegumi::report {
std::string fillLeanTo(ParameterStore&, const FrameSheet&, int) { return {}; }
}  // namespace honegumi::report
