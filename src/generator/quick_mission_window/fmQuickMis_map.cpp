// The quick-mission window opens the map list from the map's name, or from the keyboard with Ctrl+M.
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/map_choice/map_choice.h"
#include "ui/keys.h"
#include "ui/types.h"

namespace sortiva {

// The list opens over the top left of the map.
void fmQuickMis::lblMapName_Click() {
    ShowMapListAt(left() + 220, top() + 2000);
}

void fmQuickMis::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode != ui::keys::A + ('M' - 'A') || shift != ui::CtrlKey) return;
    keyCode = 0;
    lblMapName_Click();
}

}  // namespace sortiva
