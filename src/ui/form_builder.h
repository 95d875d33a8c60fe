// Makes the widgets of a tab from its control table.
#pragma once

#include "form_tables.h"

namespace honegumi::ui {

class TabView;

class FormBuilder {
public:
    // Creates every control of the table on the tab (or in its parent
    // panel), stacks the drawn controls beneath the widgets, sets the
    // keyboard order and wires the radio groups to the tab's behaviour.
    static void build(TabView& tab);
};

}  // namespace honegumi::ui
