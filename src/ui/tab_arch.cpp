// The アーチ形 tab. Its controls, conditions and sketches are still to come:
// until then the tab is an empty page whose sheet Open can still fill.
#include "form_spec.h"

namespace honegumi::ui {

const TabSpec& archTab() {
    static const TabSpec spec{FrameKind::Arch, "TabSheet3", "アーチ形", {}, {}, {}, {}, {}, {}, {}};
    return spec;
}

}  // namespace honegumi::ui
