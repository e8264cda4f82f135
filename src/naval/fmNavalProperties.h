#pragma once

#include <deque>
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
// The links of the groups to their ships: green for the fleet side's own groups, the other side's colour
// for the groups that attack the fleet shown.
constexpr ui::Colour ownLinkColour = 0x00FF00;
constexpr ui::Colour AttackLinkColour(Army shown) {
    return shown == Army::Allied ? axisFleetColour : alliedFleetColour;
}

// The fleet editor: one fleet at a time on a water picture, its ships placed, retyped, dragged and
// deleted with the mouse and the ship pop-ups, the flight groups' icons dropped on ships as their carrier
// or their target, the take-off and landing places of the fleet side's groups, the fleet's speed and rate
// of fire. It is shown, not modal, over the quick-mission window and lasts the whole run.
class fmNavalProperties : public ui::Form {
public:
    explicit fmNavalProperties(ui::Session& session);

    // The water picture, in units 1.2 times its twips from start-up on.
    ui::PictureBox picWater{*this, "picWater"};
    // Where the groups of the fleet shown take off: at their airbase (chosen at start) or on a carrier.
    ui::Frame fraTakeOff{*this, "fraTakeOff"};
    ui::OptionButton optAirbaseTakeOff{*this, "optAirbaseTakeOff", &fraTakeOff};
    ui::OptionButton optCarrierTakeOff{*this, "optCarrierTakeOff", &fraTakeOff};
    // Where they land: at their airbase (chosen at start) or on a carrier.
    ui::Frame fraLanding{*this, "fraLanding"};
    ui::OptionButton optAirbaseLand{*this, "optAirbaseLand", &fraLanding};
    ui::OptionButton optCarrierLand{*this, "optCarrierLand", &fraLanding};
    // Apply, whose fleet is shown ("Player Active" or "AI Active", in its side's colour) and Close.
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblTeam{*this, "lblTeam"};
    ui::Image imgExit{*this, "imgExit"};
    ui::Label lblClose{*this, "lblClose"};
    // What the water picture shows: the distance grid (clear at start), the ships' names and the groups'
    // icons (both ticked at start).
    ui::CheckBox chkShowGrid{*this, "chkShowGrid"};
    ui::CheckBox chkShipLabels{*this, "chkShipLabels"};
    ui::CheckBox chkPlaneIcons{*this, "chkPlaneIcons"};
    // The fleet's speed in km/h and its rate of fire ("Normal" to "Extremely Slow").
    ui::Label lbSpeed{*this, "lbSpeed"};
    ui::TextBox txtSpeed{*this, "txtSpeed"};
    ui::Label lblROF{*this, "lblROF"};
    ui::ComboBox cboROF{*this, "cboROF"};

    // The ship pop-ups: Delete, a separator and the side's ship types in their groups; and the pop-up of
    // a group icon that has a ship.
    ui::Menu mnuAxisShip{*this, "mnuAxisShip"};
    ui::Menu mnuDelete{*this, "mnuDelete", &mnuAxisShip};
    ui::Menu mnuAlliedShip{*this, "mnuAlliedShip"};
    ui::Menu menDelete{*this, "menDelete", &mnuAlliedShip};
    ui::Menu mnuRemPlaneAssign{*this, "mnuRemPlaneAssign"};
    ui::Menu mnuRemAssign{*this, "mnuRemAssign", &mnuRemPlaneAssign};

    // The group icons: the fleet side's own groups (nose left) and the attacking groups (nose right), red
    // or blue by the group's side.
    ui::Picture picPlyrRed, picPlyrBlue, picAIRed, picAIBlue;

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

    // ---- The fleet picture (fmNavalProperties_drawing.cpp) ----

    // Redraws the fleet being edited while the window is shown, whole: the fleet's direction, the grid
    // when Grid is ticked, the resting ships with their names when Labels is ticked and the group icons
    // with their links when Plane Icons is ticked. The text is not read.
    void DrawShipIcons(const std::string& side);
    // The picture cleared and redrawn, while the window is shown.
    void DrawAllNaval();
    void DrawPlaneIcons();

    // ---- Mouse editing (fmNavalProperties_mouse.cpp, fmNavalProperties_tracking.cpp) ----

    void picWater_MouseDown(int button, float x, float y);
    void picWater_MouseUp(int button, float x, float y);
    void picWater_MouseMove(int button, float x, float y);

    // ---- Commands (fmNavalProperties_commands.cpp) ----

    void imgApply_Click();
    void imgExit_Click();
    void mnuRemAssign_Click();
    void optAirbaseLand_MouseUp();
    void optAirbaseTakeOff_MouseUp();
    void optCarrier_MouseUp(const ui::OptionButton& option);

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
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

    void designControls();
    void designShipMenus();
    void wireHandlers();
    // The group drop and the ship drop that end a left drag.
    void DropGroup(bool aiGroup, float x, float y);
    void DropShip(float x, float y);
    // The right release: the Remove Assignment pop-up of a group icon, or the ship pop-up.
    void RightRelease();
    // The drawing of one move: a new ship under the pointer, a dragged group icon, a dragged ship.
    void PreviewNewShip(float x, float y);
    // The transient drawing of a move taken off the fleet picture (a clear while it is not kept).
    void ClearShipPreview();
    void TrackGroup(bool aiGroup, float x, float y);
    void TrackShip(float x, float y);
    // One group icon with its link and captions; a ship's name centred under it.
    void DrawGroupIcon(const std::string& entry, bool aiList, bool ownGroup);
    void PrintCentred(const std::string& text, float x, float top);
    // A group's caption above its icon and its aircraft below, when Labels is ticked.
    void PrintGroupCaptions(bool aiGroup, const std::string& group, float cx, float top);
    // A link's end marker: a black circle filled with the link's colour.
    void DrawLinkMarker(float x, float y, ui::Colour link);
    const ui::Picture& GroupPicture(bool ownGroup) const;

    // The ship-type entries of both pop-ups, separators included, in pop-up order.
    std::deque<ui::Menu> shipEntries_;
};

}  // namespace sortiva
