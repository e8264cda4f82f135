#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_box.h"
#include "ui/text_list.h"

namespace sortiva {

// The fleet editor. This is its beginning: its water picture box, which start-up loads with the
// high-density picture on screens that are not at 96 pixels per inch, the take-off and landing places of
// the groups of the fleet shown, its side, speed and rate of fire, the procedures the quick-mission window calls when its flight groups or its map
// change, the two fleets' ship lists and the flight groups' icon lists. The fleets' editing, their ships
// and the icons' drawing come with the naval setup.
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

    // Brings the flight-group icons in step with the quick-mission window's plane counts.
    void SortPlaneIconGroups();
    // Redraws the fleet being edited while the window is shown; the text is not read.
    void DrawShipIcons(const std::string& side);
    // Takes every flight group off the ship it was assigned to.
    void RemoveAllPlaneAssoc();
    // Both fleets back to one generic carrier each, with the default icons of the groups that have planes;
    // nothing while a parameter file is read.
    void ResetDefaultFleet();

private:
    void Form_Initialize() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;
};

}  // namespace sortiva
