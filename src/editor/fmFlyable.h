#pragma once

#include <array>
#include <string_view>

#include "shell/lasting_window.h"
#include "ui/controls.h"

namespace sortiva {

// The Change Planes dialog: a new aircraft for the flights checked in the All Flights dialog, from the
// flyable or the AI-only aircraft of the plane list chosen in the main window, and how the flights'
// squadron identifiers follow it. Modal over the All Flights dialog, hidden by Close and never unloaded,
// so its lists, their states and the army choice persist between openings. Its rules are in
// change_planes.h.
class fmFlyable : public LastingWindow {
public:
    explicit fmFlyable(ui::Session& session);

    ui::CheckBox chkLogicalArmies{*this, "chkLogicalArmies"};
    ui::CheckBox chkArmyArmy{*this, "chkArmyArmy"};
    ui::Frame fraArmies{*this, "fraArmies"};
    ui::OptionButton optUSA{*this, "optUSA", &fraArmies};
    ui::OptionButton optGB{*this, "optGB", &fraArmies};
    ui::OptionButton optRussia{*this, "optRussia", &fraArmies};
    ui::OptionButton optFrance{*this, "optFrance", &fraArmies};
    ui::OptionButton optNZ{*this, "optNZ", &fraArmies};
    ui::OptionButton optJapan{*this, "optJapan", &fraArmies};
    ui::OptionButton optGermany{*this, "optGermany", &fraArmies};
    ui::OptionButton optItaly{*this, "optItaly", &fraArmies};
    ui::OptionButton optAus{*this, "optAus", &fraArmies};
    ui::Label lblFlyable{*this, "lblFlyable"};
    ui::Label lnlNonFlyable{*this, "lnlNonFlyable"};
    // The flyable aircraft of the chosen plane list, and the aircraft only the AI flies; start-up fills
    // them through the main window's plane-list choice.
    ui::ListBox lstFlyable{*this, "lstFlyable"};
    ui::ListBox lstNonFlyable{*this, "lstNonFlyable"};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgClose{*this, "imgClose"};
    ui::Label lblClose{*this, "lblClose"};

    // The army options with their nation codes, in the order GetSelectedArmy looks at them.
    struct ArmyOption {
        ui::OptionButton fmFlyable::*option;
        std::string_view nation;
    };
    static const std::array<ArmyOption, 9> armyOptions;

protected:
    void Form_Load() override;

private:
    void setUpDesign();
    void wireHandlers();
};

}  // namespace sortiva
