#include "params.h"

namespace honegumi::report {
std::string fillArch(ParameterStore&, const FrameSheet&) { return {}; }
}  // namespace honegumi::report
