#pragma once

#include <string>

#include "generator/side.h"
#include "naval/carrier_groups.h"
#include "naval/fleet_editing_state.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_box.h"
#include "ui/text_list.h"

namespace sortiva {

// The colours of the fleets in the fleet editor, its label's among them: red the Allied fleet, blue the
// Axis fleet.
constexpr ui::Colour alliedFleetColour = 255, axisFleetColour = 16711680;

// The fleet editor. This is its beginning: its water picture box, which start-up loads with the
// high-density picture on screens that are not at 96 pixels per inch, the take-off and landing places of
// the groups of the fleet shown, its side, speed and rate of fire with their application to the side's
// variables, the display boxes, the procedures the quick-mission window calls when its flight groups or
// its map change, the two fleets' ship lists, the flight groups' icon lists with their ship assignments,
// the editing state of a gesture and the ship type choice. The window's mouse handling, pop-ups and
// drawing come with the naval setup.
class fmNavalProperties : public ui::Form {
public:
    explicit fmNavalProperties(ui::Session& session);

    ui::PictureBox picWater{*this, "picWater"};
    // Where the groups of the fleet shown take off: at their airbase (chosen at start) or on a carrier.
    ui::Frame fraTakeOff{*this, "fraTakeOff"};
    ui::OptionButton optAirbaseTakeOff{*this, "optAirbaseTakeOff", &fraTakeOff};
    ui::OptionButton optCarrierTakeOff{*this, "optCarrierTakeOff", &fraTakeOff};
    // Where they land: at their airbase (chosen at start) or on a carrier.
    ui::Frame fraLanding{*this, "fraLanding"};
    ui::OptionButton optAirbaseLand{*this, "optAirbaseLand", &fraLanding};
    ui::OptionButton optCarrierLand{*this, "optCarrierLand", &fraLanding};
    // Whose fleet is shown ("Player Active" or "AI Active", in its side's colour), its speed in km/h and
    // its rate of fire ("Normal" to "Extremely Slow").
    ui::Label lblTeam{*this, "lblTeam"};
    ui::TextBox txtSpeed{*this, "txtSpeed"};
    ui::ComboBox cboROF{*this, "cboROF"};
    // What the water picture shows: the distance grid (clear at start), the ships' names and the groups'
    // icons (both ticked at start).
    ui::CheckBox chkShowGrid{*this, "chkShowGrid"};
    ui::CheckBox chkShipLabels{*this, "chkShipLabels"};
    ui::CheckBox chkPlaneIcons{*this, "chkPlaneIcons"};

    // The Allied and the Axis fleet: one entry per ship, the lead ship first, each the ship's class, its x
    // and y on the fleet picture and a fourth field, separated by blanks. Empty until the fleets are laid
    // out.
    ui::TextList lstAlliedNavalProp{"lstAlliedNavalProp"};
    ui::TextList lstAxisNavalProp{"lstAxisNavalProp"};
    // The flight groups with planes as icons beside the fleets, one entry per group: x, y, ship ("0" to
    // "9", or "None") and group ("G1" to "G4"), separated by blanks. The player's groups with the player's
    // fleet and the AI's with the AI's fleet (ship: where the group takes off and lands); the AI's groups
    // shown with the player's fleet and the player's with the AI's (ship: the one the group attacks).
    ui::TextList lstPlyrPlanes{"lstPlyrPlanes"};
    ui::TextList lstAIPlanesAINavy{"lstAIPlanesAINavy"};
    ui::TextList lstAIPlanes{"lstAIPlanes"};
    ui::TextList lstPlyrPlanesAINavy{"lstPlyrPlanesAINavy"};

    // The gesture in progress on the water picture.
    FleetEditingState editing;

    // The fleet shown, as lblTeam tells it: its army by the label's colour (blue the Axis fleet, any
    // other the Allied fleet), and whether it is the player's by its text ("Player Active" in the current
    // language). Its ship list, its own side's group icons (their ship: where they take off and land)
    // and the other side's (their ship: their target).
    Army ShownFleetArmy() const;
    bool PlayerFleetShown() const;
    ui::TextList& FleetList(Army army);
    ui::TextList& ShownFleet();
    ui::TextList& ShownOwnGroups();
    ui::TextList& ShownOtherGroups();

    // ---- Ship types (fmNavalProperties_ships.cpp) ----

    // Applies the ship type chosen in the fleet's pop-up, by its caption as shown. The lead ship of a
    // fleet without a land base stays a carrier: another type is refused with a message and changes
    // nothing. A caption the fleet's list does not hold in the current language is ignored. After a right
    // press on a ship (ShipSelected) the ship takes the type in its place, and when it is no carrier its
    // own groups leave it; otherwise the type waits for the left press that places a new ship.
    void SortMenuChoice(const std::string& caption);
    // The left press that places the waiting ship type at (x, y), when a type waits for it (NewShipArmed
    // and ShipMenuPicked): the ship joins the fleet it was chosen for and the type stops waiting. Whether
    // a type was waiting (the press is then used up).
    bool PlaceChosenShip(float x, float y);
    // Removes ship `ship` (1 to 9) of the fleet shown: the groups on it leave it, those on later ships
    // follow their ship's new number.
    void DeleteShip(int ship);

    // ---- Group assignments (fmNavalProperties_groups.cpp) ----

    // Brings the four icon lists in step with the quick-mission window's plane counts; nothing while a
    // parameter file is read.
    void SortPlaneIconGroups();
    // Entry `index` of an icon list released from its ship: to "None" (its airbase), or to the lead ship
    // "0" for the own groups of a fleet shown that has no land base.
    void ClearPlaneAssignment(ui::TextList& icons, int index);
    // Entry `index` to "None", then the fleet redrawn.
    void RemoveAssignment(int index, ui::TextList& icons);
    // Every attack on a ship released (the AI's groups beside the player's fleet, the player's beside the
    // AI's); the carrier groups keep their ships.
    void RemoveAllPlaneAssoc();
    // Every own group of the fleet shown released to "None", then the fleet redrawn.
    void RemoveAllAssoc();
    // Whether an own group of the fleet shown is on a ship; the same, but false while a Carrier option is
    // chosen.
    bool IsTeamCarrierAssoc();
    bool IsTeamAssocWithoutCarrier();
    // Whether a group of the player's or the AI's own fleet is on a ship, or flies from its airbase.
    bool IsPlyrCarrierAssoc() const { return HasCarrierGroup(lstPlyrPlanes); }
    bool IsAICarrierAssoc() const { return HasCarrierGroup(lstAIPlanesAINavy); }
    bool IsPlyrAirBaseAssoc() const { return HasAirbaseGroup(lstPlyrPlanes); }
    bool IsAIAirBaseAssoc() const { return HasAirbaseGroup(lstAIPlanesAINavy); }

    // Redraws the fleet being edited while the window is shown; the text is not read.
    void DrawShipIcons(const std::string& side);

    // ---- Settings (fmNavalProperties_settings.cpp) ----

    // The take-off and landing options, the speed and the rate of fire written into the variables of the
    // side whose fleet is edited (the player's while PlyrFleetSelected).
    void ApplyNavalProperties();
    // Both fleets back to one generic carrier each, every group's icon back to its default place without
    // a ship (the groups that have planes) and the gesture ended; nothing while a parameter file is read.
    // The options, speed and rate of fire stay.
    void ResetDefaultFleet();

private:
    void Form_Initialize() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;
};

}  // namespace sortiva
