#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "generator/side.h"
#include "ui/controls.h"

namespace sortiva {

// The options of one airbase as its dialog shows them: a side of the additional options' airbase frame
// (Blue the Axis base, Red the Allied one), or the one base of the variable-airbase options dialog. The
// rules below tie them together the same way in both dialogs.
struct AirbaseControls {
    // The base's heading in its side's colour.
    ui::Label& heading;
    ui::CheckBox &camera, &vehicles, &searchLights;
    // Anti-aircraft fire, light or heavy, and the six gun positions in the "AA Quantity" frame.
    ui::CheckBox &antiAircraft, &light, &heavy;
    ui::Frame& gunFrame;
    std::array<ui::CheckBox*, 6> guns;
    // "Aircraft Taking Off": the traffic flights, their number (list position 0 one flight, 1 two), the
    // planes of each flight, their aircraft and weapons, each list with its label.
    ui::CheckBox& takeOff;
    ui::Label& groupQuantityLabel;
    ui::ComboBox& groupQuantity;
    ui::Label& planeQuantityLabel;
    ui::ComboBox& planeQuantity;
    ui::Label& typeLabel;
    ui::ComboBox& type;
    ui::Label& weaponsLabel;
    ui::ComboBox& weapons;
};

// Anti-aircraft fire ticked offers its light and heavy choices (light ticked unless heavy is), its frame
// and its guns (their ticks stay); cleared, it clears and shuts them. A bomb point's fire has no frame and
// no guns.
void AntiAircraftClicked(const ui::CheckBox& fire, ui::CheckBox& light, ui::CheckBox& heavy,
                         ui::Frame* gunFrame, std::span<ui::CheckBox* const> guns);

// Light and heavy are a pair that the user's mouse keeps apart: when a press on either ends, the other
// takes the opposite of the pressed one as it then stands. Values set by code do not trigger it.
void WireLightOrHeavy(ui::CheckBox& light, ui::CheckBox& heavy);

// Whether the flight groups of the side that holds this army take off from the ground themselves (the
// quick-mission window's player or AI take-off box).
bool GroupsTakeOffThemselves(Army army);

// Aircraft taking off: cleared at once while the groups of the base's owner take off themselves (no
// owner: never); the traffic lists and their labels are offered exactly while it is ticked.
void TakeOffClicked(const AirbaseControls& base, std::optional<Army> owner);

// A new aircraft type: once start-up is complete, its loadouts fill the weapons list, the first chosen.
void TypeChosen(const ui::ComboBox& type, ui::ComboBox& weapons);

// An aircraft type shown with no weapons chosen gets its loadouts, the first chosen, as a new choice of it
// would. Start-up leaves the types it chooses so (it fills no weapons), and a parameter file saved then
// brings them back so; a dialog shows no aircraft without weapons to choose.
void OfferWeaponsOfShownType(const AirbaseControls& base);

// Wires the rules above to one base's controls; `owner` tells, when the take-off box is clicked, which side
// holds the base.
void WireAirbaseRules(const AirbaseControls& base, std::function<std::optional<Army>()> owner);

}  // namespace sortiva
