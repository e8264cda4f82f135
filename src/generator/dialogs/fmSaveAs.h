#pragma once

#include <array>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// Save Mission: the generated quick mission saved under a title of the user's as a single-player or
// co-op mission, with a properties file that describes it. Close hides the dialog, which keeps its title
// and mission type; the title bar's close discards it, so that it comes back afresh.
class fmSaveAs : public ui::Form {
public:
    explicit fmSaveAs(ui::Session& session);

    ui::Label lblMissionName{*this, "lblMissionName"};
    ui::TextBox txtMissionName{*this, "txtMissionName"};
    ui::Frame fraMissionType{*this, "fraMissionType"};
    ui::OptionButton optSingle{*this, "optSingle", &fraMissionType};
    ui::OptionButton optCoOp{*this, "optCoOp", &fraMissionType};
    ui::Image imgCreate{*this, "imgCreate"};
    ui::Label lblCreate{*this, "lblCreate"};
    ui::Image imgAddDesc{*this, "imgAddDesc"};
    ui::Label lblAddDesc{*this, "lblAddDesc"};
    ui::Image imgCancel{*this, "imgCancel"};
    ui::Label lblCancel{*this, "lblCancel"};

    // Writes the mission file from the Mission Line Store; false, after a warning, when it could not.
    bool SaveAsQuickMission();
    // The mission's properties file with its description, as this dialog and the description window make
    // it now.
    std::array<std::string, 3> MisPropertiesLines();
    // Writes the mission's properties file; false, after a warning, when it could not.
    bool SaveAsMisProperties(const std::array<std::string, 3>& lines);
    // Puts the generated description into the description window.
    void PreviewDescription();

protected:
    void Form_Load() override;

private:
    void imgCreate_Click();
    void imgAddDesc_Click();
    void imgCancel_Click();
    void txtMissionName_KeyUp();

    // The single-player or the co-op mission folder, by the mission type chosen.
    std::string targetFolder() const;
};

}  // namespace sortiva
