#pragma once

// The fleet editor's mouse gestures as its water picture makes them: a right press on open water or on
// a ship, the pop-up's ship type with the pop-up's close, and the left press that places a new ship.
#include <string>

#include "core/numbers.h"
#include "naval/fmNavalProperties.h"
#include "shell/shared_routines.h"

namespace sortiva::testing {

inline void RightPressOnWater(fmNavalProperties& editor) {
    FleetEditingState& s = editor.editing;
    s.PickIndex = -1;
    s.ShipMenuPicked = false;
    s.NewShipArmed = true;
}

inline void RightPressOnShip(fmNavalProperties& editor, int ship) {
    FleetEditingState& s = editor.editing;
    s.PickIndex = -1;
    s.ShipMenuPicked = false;
    const std::string& entry = editor.ShownFleet().list(ship);
    s.PickXpos = float(core::valueOf(GetField(entry, " ", 2)));
    s.PickYpos = float(core::valueOf(GetField(entry, " ", 3)));
    s.ShipSelected = true;
    s.PickIndex = std::int16_t(ship);
    if (ship > 0) {
        s.NewShipArmed = false;
        s.ShipPicked = true;
    }
}

inline void ChooseShipType(fmNavalProperties& editor, const std::string& caption) {
    editor.editing.ShipMenuPicked = true;
    editor.SortMenuChoice(caption);
    ResetPubVars(editor.editing);
}

// A new ship of the type at (x, y).
inline void AddShip(fmNavalProperties& editor, const std::string& caption, float x, float y) {
    RightPressOnWater(editor);
    ChooseShipType(editor, caption);
    editor.PlaceChosenShip(x, y);
}

// Ship `ship` deleted from its pop-up.
inline void DeleteShip(fmNavalProperties& editor, int ship) {
    RightPressOnShip(editor, ship);
    editor.DeleteShip(ship);
    ResetPubVars(editor.editing);
}

}  // namespace sortiva::testing
