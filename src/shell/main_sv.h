#pragma once

#include <cstdint>
#include <string>

namespace sortiva {

// Module-level variables of the program's main module: the simulator's folders, the settings that live
// in memory, and flags that several windows share.
struct MainSV {
    // The simulator folder and the program's mission and skins folders in it, each ending with a
    // separator; set at start-up from FBPath.txt and by the folder dialog.
    std::string FBPath;
    std::string SingleMisDir;
    std::string CoopMisDir;
    std::string SkinsDir;
    // The folder dialog was opened by Redirect..., so its Cancel only closes it.
    bool RedirectMode = false;
    // -1 when mod content is allowed, 0 otherwise; any value but 0 counts as allowed.
    std::int16_t AllowModContent = 0;
    // The external aircraft viewer's program, and the settings line that says whether to close it.
    std::string KestrixLocation;
    std::string CloseKestrixLine;
    // Each simulator file is cleaned of end-of-file marks only once while its dialog is open.
    bool AirIniStripped = false;
    bool WeaponsFileStripped = false;
};
MainSV& mainSV();

}  // namespace sortiva
