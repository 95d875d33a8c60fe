// Linked into every report test program: its settings (the Young's modulus
// that the report's diagram page reads) in a scratch folder of its own,
// before any test runs.
#include "settings_folder.h"

namespace {
const bool kOwnSettingsFolder = !honegumi::testing::scratchSettingsFolder().isEmpty();
}  // namespace
