#pragma once

class QWidget;

namespace kalvero::app {

// Tab into a group of radio buttons lands on its checked button: of each group (the buttons of
// one QButtonGroup, or the auto-exclusive buttons of one parent) under `root`, only the checked
// button is a Tab stop, from now on and whenever another is checked. The arrow keys still move
// within the group. A group with no checked button keeps every button a Tab stop.
void TabToCheckedRadios(QWidget& root);

}  // namespace kalvero::app
