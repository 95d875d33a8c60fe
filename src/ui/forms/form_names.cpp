#include "form_names.h"

namespace honegumi::ui {

TabNames tabNames(const TabTable&, const draw::FontMetrics&) { return {}; }

}  // namespace honegumi::ui
