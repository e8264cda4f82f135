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
    // Start-up has finished the main window's initialisation.
    bool StartupComplete = false;
    // The player's side in the quick mission: "Allied" or "Axis".
    std::string PlayerSide;
    // The mission editor: the flight list in use; set while a mission being opened is shown, so that the
    // lists' handlers leave its lines alone; whether an opening enabled Edit Settings... (the editor's
    // store, fmSortiva::editorStore, holds whether the player's aircraft is one it edits).
    std::string ActiveFlightList;
    bool MisFileOpening = false;
    bool EditSettingsEnabled = false;
    // The All Flights dialog's Skins... has opened the skins window, which then follows the shown flight.
    bool SkinWindowOpen = false;
    // The quick mission's take-off and landing kinds ("Base" or "Carrier" once chosen), fleet speeds in
    // km/h and fleet rate-of-fire codes.
    std::string AITakeOff;
    std::string PlyrTakeOff;
    std::string AILanding;
    std::string PlyrLanding;
    std::int16_t AIFleetSpeed = 0;
    std::int16_t PlyrFleetSpeed = 0;
    std::int16_t AIFleetROF = 0;
    std::int16_t PlyrFleetROF = 0;
    // The side ("Allied" or "Axis") that owns base 1 and base 2 of a Pacific map; empty until a map
    // sets them.
    std::string CurBase1;
    std::string CurBase2;

    bool operator==(const MainSV&) const = default;
};
MainSV& mainSV();

}  // namespace sortiva
