// The quick-mission window's creation, load and activation, and the commands that close it.
#include "catalogues/plane_lists.h"
#include "editor/editor_lists.h"
#include "generator/dialogs/fmMultiSettings.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/map_choice/map_choice.h"
#include "generator/route_map/route_map.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/list_entry_texts.h"
#include "shell/main_sv.h"
#include "shell/map_pictures.h"
#include "shell/maps.h"
#include "shell/nations.h"
#include "shell/settings_file.h"

namespace sortiva {

void fmQuickMis::Form_Initialize() {
    fraNavSup.move(fraNavSup.left(), fraNavSup.top(), 200, 200);
    picNavSup.move(0, 0, 7875, 8295);
    picMap.setFillSolid(true);
    fraMap.setHeight(8295);
    fraMap.setWidth(7875);
    MapInitialLeft = picMap.left();
    MapInitialTop = picMap.top();
}

void fmQuickMis::Form_Load() {
    // The lists. The plane list is still empty here, so the player may choose among all nine armies and,
    // but on a Pacific Fighters installation, the eight aircraft lists stay empty until it is applied.
    PopulateHourCombo();
    PopulateMinsCombo();
    PopulateWeatherList(cboWeather);
    PopulateCloudHeightList(cboCloudHeight);
    PopulatePlayerArmyCombos();
    PopulateQuickMisCombos();
    PopulatePlaneNumCombos();
    PopulateAltitudeCombos();
    PopulateGroupCombo();
    PopulateAboveLeadCombo();
    PopulateDrawStyleCombo();
    PopulateSkillCombos();
    PopulateFuelCombos();
    cboIconSize.clear();
    for (int entry = 526; entry <= 528; ++entry)
        cboIconSize.addItem(InterfaceText(entry));

    PopulateAllPlanesCombo(lstAllPlanes);
    // The first run of the plane-list handler: the map list and the fleets only.
    PopulatePlaneListCombo();
    // Applying the stored plane list runs the handler a second time, which fills armies and aircraft.
    ReadSettings();
    LoadMapPictures();
    routeMap->EndRouteEntry();
    for (ui::ComboBox* count : {&cboPlyrPlaneNum2, &cboPlyrPlaneNum3, &cboPlyrPlaneNum4, &cboAIPlaneNum2,
                                &cboAIPlaneNum3, &cboAIPlaneNum4})
        count->setText("0");

    const bool french = IsFrench();
    mnuFR.setChecked(french);
    mnuGB.setChecked(!french);
    // The translation also selects the first entry of every translated list; the defaults follow.
    TranslateForm(*this, modVar().LanguageIndex);
    ChooseArmy(cboPlyrArmy, NationToCountry(GetAircraftNation(cboPlyrPlane1.text())));
    cboGrouping.setListIndex(1);
    lblMapName.setCaption(CurrentMap() + " - (\"Scroll Mouse Wheel\" to move map)");
    if (french) WidenFrenchLayout();
    cboAttackPos.setListIndex(2);
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            skillCombo(side, group)->setListIndex(1);
    CentreMapName(*this);
    mnuModTools.setVisible(mainSV().AllowModContent != 0);
}

// Sortiva.ini by line position: plane list, icon size, viewer location, close-viewer line and mod content;
// a missing, empty or unusable file is written anew.
void fmQuickMis::ReadSettings() {
    ReadSettingsAtLoad(cboPlaneLists, cboIconSize);
}

void fmQuickMis::WidenFrenchLayout() {
    for (ui::Control* army : std::initializer_list<ui::Control*>{&cboPlyrArmy, &cboAIArmy})
        army->setWidth(army->width() + 300);
    for (ui::Control* fuel :
         std::initializer_list<ui::Control*>{&lblPlyrFuel, &cboPlyrFuel, &lblAIFuel, &cboAIFuel})
        fuel->setLeft(fuel->left() + 300);
    for (ui::Control* box :
         std::initializer_list<ui::Control*>{&chkPlyrMeetAltitude, &chkPlyrTakeOff, &chkAITakeOff})
        box->move(box->left() + 300, box->top(), box->width() - 300);
}

void fmQuickMis::Form_Activate() {
    GiveMapFocus();
}

// The map takes the keyboard once, on the first activation or mouse movement after which it can; after
// that the focus stays where the user puts it.
void fmQuickMis::GiveMapFocus() {
    if (MapFocusGiven) return;
    try {
        picMap.setFocus();
        MapFocusGiven = true;
    } catch (const ui::InvalidValue&) {
        // Not shown yet: the next activation or movement tries again.
    }
}

void fmQuickMis::imgExit_Click() {
    CloseQuickMission();
}

void fmQuickMis::mnuClose_Click() {
    CloseQuickMission();
}

// A close from the window manager (the title bar's button, Alt+F4) does what Close does.
void fmQuickMis::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    hideOnUserClose(cancel, mode, [this] { CloseQuickMission(); });
}

// The language menu only changes the language: the windows take it at their next translation, and the
// settings file at its next writing.
void fmQuickMis::mnuFR_Click() {
    SetLanguageIndex(1);
}

void fmQuickMis::mnuGB_Click() {
    SetLanguageIndex(0);
}

// The window keeps every choice for the next time the main window opens it.
void fmQuickMis::CloseQuickMission() {
    app().form<fmNavalProperties>().hide();
    app().form<fmMultiSettings>().hide();
    hide();
    app().form<fmSortiva>().show();
}

}  // namespace sortiva
