#include "generator/fmQuickMis.h"

#include "catalogues/plane_lists.h"
#include "shell/flight_groups.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/program_paths.h"
#include "shell/settings_file.h"

namespace sortiva {

fmQuickMis::fmQuickMis(ui::Session& session) : ui::Form(session, "fmQuickMis") {
    setTag("|400");
    setCaption("Sortiva - Quick Mission");
    move(0, 0, 14940, 10395);
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::lightGrey);

    for (ui::Control* control : controls())
        if (auto* combo = dynamic_cast<ui::ComboBox*>(control))
            combo->setStyle(ui::ComboBox::Style::DropDownList);
    optAntiShip.setVisible(false);
    optCarrier.setVisible(false);
    lblAttackTeam.setVisible(false);
    shpTeam.setVisible(false);
    lblLoading.setVisible(false);
    fraNavSup.setVisible(false);
    mnuLanguage.setVisible(false);
}

ui::ComboBox* fmQuickMis::planeCombo(bool player, int group) {
    return groupMember(player, group, {&cboPlyrPlane1, &cboPlyrPlane2, &cboPlyrPlane3, &cboPlyrPlane4},
                       {&cboAIPlane1, &cboAIPlane2, &cboAIPlane3, &cboAIPlane4});
}

ui::ComboBox* fmQuickMis::planeNumCombo(bool player, int group) {
    return groupMember(player, group,
                       {&cboPlyrPlaneNum1, &cboPlyrPlaneNum2, &cboPlyrPlaneNum3, &cboPlyrPlaneNum4},
                       {&cboAIPlaneNum1, &cboAIPlaneNum2, &cboAIPlaneNum3, &cboAIPlaneNum4});
}

ui::ComboBox* fmQuickMis::weaponsCombo(bool player, int group) {
    return groupMember(player, group,
                       {&cboPlyrWeapons1, &cboPlyrWeapons2, &cboPlyrWeapons3, &cboPlyrWeapons4},
                       {&cboAIWeapons1, &cboAIWeapons2, &cboAIWeapons3, &cboAIWeapons4});
}

ui::ComboBox* fmQuickMis::skillCombo(bool player, int group) {
    return groupMember(player, group, {&cboPlyrSkill1, &cboPlyrSkill2, &cboPlyrSkill3, &cboPlyrSkill4},
                       {&cboAISkill1, &cboAISkill2, &cboAISkill3, &cboAISkill4});
}

// ---- Start-up ----
//
// Stand-in until the quick-mission window is built: its load does only what the program's start-up needs
// of it (the icon sizes, the all-aircraft list, the plane lists, the settings file, the language menu and
// the translation). Its other lists, the map pictures and its handlers come with the window itself.
void fmQuickMis::Form_Load() {
    for (int entry = 526; entry <= 528; ++entry)
        cboIconSize.addItem(UIString(entry));
    PopulateAllPlanesCombo(lstAllPlanes);
    PopulatePlaneListCombo();
    ReadSettingsAtLoad(cboPlaneLists, cboIconSize);
    const bool french = modVar().LanguageIndex == 1;
    mnuFR.setChecked(french);
    mnuGB.setChecked(!french);
    TranslateForm(*this, modVar().LanguageIndex);
}

void fmQuickMis::PopulatePlaneListCombo() {
    cboPlaneLists.clear();
    if (EndsWithFolder(mainSV().FBPath, "Pacific Fighters")) {
        cboPlaneLists.addItem("Pacific Fighters");
    } else {
        cboPlaneLists.addItem(UIString(482));
        cboPlaneLists.addItem("Ace Expansion");
        cboPlaneLists.addItem("Pacific Fighters");
        if (mainSV().AllowModContent != 0) cboPlaneLists.addItem("Mods");
    }
    cboPlaneLists.setListIndex(0);
}

// Stand-in: reading parameter files comes with the quick-mission window's file commands.
void fmQuickMis::OpenSortivaFromFile(const std::string&) {}

}  // namespace sortiva
