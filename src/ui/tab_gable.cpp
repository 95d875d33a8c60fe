// The gable frame tab "山　形".
#include "form_spec.h"

namespace honegumi::ui {

const TabSpec& gableTab() {
    static const TabSpec spec{FrameKind::Gable, "TabSheet2", "山　形", {}, {}, {}, {}, {}, {}, {}};
    return spec;
}

}  // namespace honegumi::ui
