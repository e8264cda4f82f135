#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/dialogs/fmMapList.h"
#include "generator/route_map/route_map.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "support/quick_mission_program.h"

namespace sortiva::testing {

// Settings that allow mod content, so that the plane list "Mods" is offered.
inline constexpr const char* ModContentSettings =
    "IL2ListRange|All\r\nIconSize|Small\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
    "AllowModContent|1\r\n";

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

    // A Multiple Waypoints route as the route map leaves it: its points in metres, a picture point each
    // (`pictures`, "x y" in twips) and each point's altitude and speed records.
    void layMultipleRoute(Side side, const std::vector<std::string>& points,
                          const std::vector<std::string>& pictures, const std::vector<std::string>& altitudes,
                          const std::vector<std::string>& speeds) {
        fmQuickMis& w = window();
        ui::TextList& metres = w.flyPoints(side);
        ui::TextList& x = w.pictureX(side);
        ui::TextList& y = w.pictureY(side);
        for (ui::TextList* list : {&metres, &x, &y})
            list->clear();
        for (const std::string& point : points)
            metres.addItem(point);
        for (const std::string& picture : pictures) {
            x.addItem(picture.substr(0, picture.find(' ')));
            y.addItem(picture.substr(picture.find(' ') + 1));
        }
        w.routeMap->Alts(side) = altitudes;
        w.routeMap->Spds(side) = speeds;
    }

    // The Mission Line Store after a fresh assembly.
    std::vector<std::string> assemble() {
        window().CreateQuickMisFileList();
        return Entries(window().lstQuickMisFile);
    }
};

// Each group of the window with planes has its section in the mission with that many planes, and each
// group without planes none.
inline std::vector<std::string> GroupPlaneFaults(fmQuickMis& w, const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group) {
            const std::string id = CountryToDefaultSquadron(w.armyCombo(side).text()) + "0" +
                                   std::to_string(group - 1);
            const auto header = std::find(lines.begin(), lines.end(), "[" + id + "]");
            const int planes = w.planeNumCombo(side, group)->listIndex();
            if (planes == 0) {
                if (header != lines.end()) faults.push_back(id + " has no planes but a section");
                continue;
            }
            if (header == lines.end() || header + 1 == lines.end() ||
                *(header + 1) != "  Planes " + std::to_string(planes))
                faults.push_back(id + " is not written with its " + std::to_string(planes) + " planes");
        }
    return faults;
}

}  // namespace sortiva::testing
