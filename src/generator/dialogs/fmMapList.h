#pragma once

#include "shell/lasting_window.h"
#include "ui/controls.h"

namespace sortiva {

// The map list: the maps of the plane list chosen in the quick-mission window, sorted. Its selected
// item is the current map of the whole program; choosing one applies it to the quick mission. Shown
// modally beside the map; Esc, a choice or a close by the window manager hides it.
class fmMapList : public LastingWindow {
public:
    explicit fmMapList(ui::Session& session);

    ui::Label lblSelMap{*this, "lblSelMap"};
    ui::Line Line1{*this, "Line1"};
    ui::ListBox lstMaps{*this, "lstMaps"};

    // Applies the chosen map to the quick mission (map_choice.h).
    void ProcessMapChoice();
    // The map choices made while start-up had not completed; only the second applies its map.
    int MapChoiceStartCalls = 0;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void CentreTitle();
    void lstMaps_KeyDown(int& keyCode, int shift);
};

}  // namespace sortiva
