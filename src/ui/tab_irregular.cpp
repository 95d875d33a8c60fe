// The 異形門形 tab. Its controls, conditions and sketches are still to come:
// until then the tab is an empty page whose sheet Open can still fill.
#include "form_spec.h"

namespace honegumi::ui {

const TabSpec& irregularTab() {
    static const TabSpec spec{FrameKind::IrregularPortal, "TabSheet4", "異形門形", {}, {}, {}, {}, {}, {}, {}};
    return spec;
}

}  // namespace honegumi::ui
