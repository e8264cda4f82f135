#pragma once

#include <string>

#include "generator/dialogs/fmMapList.h"
#include "support/quick_mission_program.h"

namespace sortiva::testing {

// Settings that allow mod content, in English or in French.
inline const char* ModSettings(bool french = false) {
    return french
               ? "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|1\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
                 "AllowModContent|1\r\n"
               : "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
                 "AllowModContent|1\r\n";
}

// The program with mod content allowed, its quick-mission window shown, and the two ways a map is
// chosen: by the user in the open map list, or by code while the list is hidden (a parameter file, a
// template, a new plane list).
struct MapChoiceProgram : QuickMissionProgram {
    explicit MapChoiceProgram(bool french = false) : QuickMissionProgram(ModSettings(french)) {
        window().show();
    }

    fmMapList& maps() { return test.app().form<fmMapList>(); }

    // Clicks the map's name over the map and, in the list that opens, the map.
    void chooseInList(const std::string& map) {
        test.platform().onModal("fmMapList", [this, map](ui::Form&) {
            ui::ListBox& list = maps().lstMaps;
            list.userSelect(list.findExact(map));
        });
        window().lblMapName.userClick();
    }
    // Selects the map while the list is hidden.
    void applyHidden(const std::string& map) {
        ui::ListBox& list = maps().lstMaps;
        list.setListIndex(list.findExact(map));
    }
};

}  // namespace sortiva::testing
