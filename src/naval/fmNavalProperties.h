#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_list.h"

namespace sortiva {

// The fleet editor. This is its beginning: its water picture box, which start-up loads with the
// high-density picture on screens that are not at 96 pixels per inch, and the procedures the quick-mission
// window calls when its flight groups change, and the two fleets' ship lists. The fleets' editing, their
// ships and the flight groups' icons come with the naval setup.
class fmNavalProperties : public ui::Form {
public:
    explicit fmNavalProperties(ui::Session& session);

    ui::PictureBox picWater{*this, "picWater"};
    // The Allied and the Axis fleet: one entry per ship, the lead ship first, each the ship's class, its x
    // and y on the fleet picture and a fourth field, separated by blanks. Empty until the fleets are laid
    // out.
    ui::TextList lstAlliedNavalProp{"lstAlliedNavalProp"};
    ui::TextList lstAxisNavalProp{"lstAxisNavalProp"};

    // Brings the flight-group icons in step with the quick-mission window's plane counts.
    void SortPlaneIconGroups();
    // Redraws the fleet being edited while the window is shown; the text is not read.
    void DrawShipIcons(const std::string& side);
    // Takes every flight group off the ship it was assigned to.
    void RemoveAllPlaneAssoc();
};

}  // namespace sortiva
