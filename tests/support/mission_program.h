#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalogues/loadout_lists.h"
#include "generator/dialogs/fmMapList.h"
#include "shell/main_sv.h"
#include "support/quick_mission_program.h"

namespace sortiva::testing {

// Settings that allow mod content, so that the plane list "Mods" is offered.
inline constexpr const char* ModContentSettings =
    "IL2ListRange|All\r\nIconSize|Small\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
    "AllowModContent|1\r\n";

// The loadouts the program's catalogue offers an aircraft class, as the mission-file checker asks them.
inline std::vector<std::string> CatalogueLoadoutsOf(std::string_view classCode) {
    ui::TextList list{"loadouts"};
    PopulateLoadoutList(list, std::string(classCode));
    return Entries(list);
}

// The quick mission ready to be assembled: the program started against the sample simulator, whose
// single-mission folder exists, a map chosen and routes laid out as the route map would leave them.
struct MissionProgram : QuickMissionProgram {
    explicit MissionProgram(const char* settings = nullptr) : QuickMissionProgram(settings) {
        std::filesystem::create_directories(missionFolder());
    }

    // The single-mission folder, where Create Mission writes.
    std::filesystem::path missionFolder() const { return std::filesystem::path(mainSV().SingleMisDir); }
    std::filesystem::path missionFile() const { return missionFolder() / "SortivaQuick.mis"; }

    // Makes `map` the only and selected map of the map list.
    void chooseMap(const std::string& map) {
        ui::ListBox& maps = test.app().form<fmMapList>().lstMaps;
        maps.clear();
        maps.addItem(map);
        maps.setListIndex(0);
    }

    // A two-click route of the player or the AI: its start, midpoint and point 2 in metres, and two
    // picture points.
    void layRoute(Side side, const std::vector<std::string>& points) {
        fmQuickMis& w = window();
        ui::TextList& metres = w.flyPoints(side);
        ui::TextList& x = w.pictureX(side);
        ui::TextList& y = w.pictureY(side);
        metres.clear();
        x.clear();
        y.clear();
        for (const std::string& point : points)
            metres.addItem(point);
        for (const char* picture : {"1200", "4800"}) {
            x.addItem(picture);
            y.addItem(picture);
        }
    }

    // The Mission Line Store after a fresh assembly.
    std::vector<std::string> assemble() {
        window().CreateQuickMisFileList();
        return Entries(window().lstQuickMisFile);
    }
};

}  // namespace sortiva::testing
