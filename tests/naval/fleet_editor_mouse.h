#pragma once

// The fleet editor on a map with two land bases, shown on one fleet, edited with the mouse through the
// forms kit: presses, moves and releases on its water picture and the entries chosen in its pop-ups.
#include <string>
#include <vector>

#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/language.h"
#include "support/mission_program.h"

namespace sortiva::testing {

constexpr int Left = 1, Right = 2, Middle = 4;

struct FleetEditorMouse : MissionProgram {
    fmNavalProperties& editor() { return test.app().form<fmNavalProperties>(); }
    ui::PictureBox& water() { return editor().picWater; }

    // The fleet of `shown` in the player's view or the AI's, with its ships and the view's icon lists:
    // the player's groups and the AI's; on Crimea, or the map of another string-table entry.
    void show(Army shown, bool playerView, const std::vector<std::string>& ships,
              const std::vector<std::string>& playerIcons = {}, const std::vector<std::string>& aiIcons = {},
              int mapEntry = 204) {
        chooseMap(UIString(mapEntry));
        fmNavalProperties& e = editor();
        e.lblTeam.setForeColor(shown == Army::Allied ? alliedFleetColour : axisFleetColour);
        e.lblTeam.setCaption(UIString(playerView ? 420 : 419));
        fill(e.FleetList(shown), ships);
        fill(playerView ? e.lstPlyrPlanes : e.lstPlyrPlanesAINavy, playerIcons);
        fill(playerView ? e.lstAIPlanes : e.lstAIPlanesAINavy, aiIcons);
        e.editing = {};
        e.show();
        e.DrawShipIcons("");
    }
    static void fill(ui::TextList& list, const std::vector<std::string>& entries) {
        list.clear();
        for (const std::string& entry : entries) list.addItem(entry);
    }

    void press(int button, double x, double y) { water().userMouseDown(button, 0, x, y); }
    void move(int buttons, double x, double y) { water().userMouseMove(buttons, 0, x, y); }
    void release(int button, double x, double y) { water().userMouseUp(button, 0, x, y, true); }
    // A left drag from one point to another with one move at its end.
    void drag(double x0, double y0, double x1, double y1) {
        press(Left, x0, y0);
        move(Left, x1, y1);
        release(Left, x1, y1);
    }
    // A right click; `entry` is chosen when a pop-up shows (none: the pop-up is dismissed).
    void rightClick(double x, double y, const std::string& entry = "") {
        if (!entry.empty()) test.platform().choosePopupEntry(entry);
        press(Right, x, y);
        release(Right, x, y);
    }
    std::vector<std::string> popups() { return test.platform().popupsShown(); }
};

}  // namespace sortiva::testing
