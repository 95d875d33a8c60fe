// The 下屋式 tab. Its controls, conditions and sketches are still to come:
// until then the tab is an empty page whose sheet Open can still fill.
#include "form_spec.h"

namespace honegumi::ui {

const TabSpec& leanToTab() {
    static const TabSpec spec{FrameKind::LeanTo, "TabSheet5", "下屋式", {}, {}, {}, {}, {}, {}, {}};
    return spec;
}

}  // namespace honegumi::ui
