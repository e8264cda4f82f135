#include "editor/skins_window_link.h"

namespace sortiva {

// Stand-in: the editor's skins window comes with the skins and markings; until then Skins... opens
// nothing once the skin folder is known.
void ShowSkinsWindow(fmFlightOptions&, const std::string&, const std::string&, const std::string&) {}

// Stand-in: the editor's skins window comes with the skins and markings; until then it is never shown.
bool SkinsWindowShown() {
    return false;
}

}  // namespace sortiva
