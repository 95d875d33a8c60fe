// Names for assistive technologies: every input field and result panel of a
// tab is called what its label says ("h (m)", "Va=Vd (kN), 等分布荷重"),
// read from the labels around it as a sighted user reads them. The reading
// is form_names.h's, which the browser module shares; here it reads the
// tab's widgets as they stand.
#pragma once

#include <QString>

class QWidget;

namespace honegumi::ui {

class TabView;

// The name of one field or panel of the tab: the symbol of the label it sits
// on (over the label's blank run) or beside (to the left, else above), the
// unit in brackets, and the load case of the box it lies in.
QString accessibleNameOf(const TabView& tab, const QWidget* control);

// Names every field and result panel of the tab; run again after the
// setting relabels the tab.
void nameControls(TabView& tab);

}  // namespace honegumi::ui
