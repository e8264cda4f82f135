// The skins window's own controls: the plane boxes (Click keeps the apply-all box in step, the mouse's
// release writes the plane's entry), the plane frames, the file list, the mode options and the warning of
// the return to One Skin For All.
#include <string>

#include "shell/language.h"
#include "shell/message_boxes.h"
#include "shell/quick_mission_display.h"
#include "shell/shared_routines.h"
#include "skins/fmQuickMisSkins.h"
#include "skins/skin_lists.h"
#include "skins/skin_window_setup.h"

namespace sortiva {

// Writes the plane's markings to the active group's list as "True" or "False", from the box's
// state after the press.
void fmQuickMisSkins::chkMarkings_MouseUp(int plane) {
    // Without an active group there is no list to write to.
    ui::TextList* list = GetActiveGroupList();
    if (!list) return;
    SetSkinListItem(*list, MarkingsItem(plane), markingsBox(plane)->ticked() ? "True" : "False");
}

void fmQuickMisSkins::chkPlnSkin_MouseUp(int plane) {
    ui::TextList* list = GetActiveGroupList();
    if (!list) return;
    const bool ticked = useSkinBox(plane)->ticked();
    // Without a chosen file the list keeps its skin entry; only the preview may change.
    const bool fileChosen = filSkins.listIndex() >= 0;
    if (fileChosen) SetSkinListItem(*list, SkinItem(plane), ticked ? filSkins.text() : std::string(NoSkin));
    // In One Skin For All the preview follows the active group's slots; in Individual mode an
    // unticked box hides it, and a ticked one shows it only with a file chosen, otherwise it stays
    // as it was.
    if (optAllAircraft.value())
        showPreview(ActiveSkinSlotsCustomised() && filSkins.listIndex() >= 0);
    else if (!ticked)
        showPreview(false);
    else if (fileChosen)
        showPreview(true);
}

void fmQuickMisSkins::filSkins_Click() {
    // The preview loads only when the file exists; the file still goes to the selected groups in
    // either mode, and the group activation runs last.
    const std::string path = SkinFilePath(filSkins.path(), filSkins.text());
    if (FileExists(path)) loadPreview(path);
    if (optAllAircraft.value())
        AssignOneForAll();
    else
        AssignIndividualSkins();
    ActivateFirstSelectedGroup();
}

void fmQuickMisSkins::fraPlane_Click(int plane) {
    if (!optIndividual.value()) return;
    for (int other = 1; other <= 4; ++other)
        planeFrame(other)->setForeColor(other == plane ? highlightedPlane : otherPlane);
    SortSkinFrames();
    if (!useSkinBox(plane)->ticked()) {
        showPreview(false);
        return;
    }
    showPreview(true);
    const ui::TextList* list = GetActiveGroupList();
    if (!list) return;
    const std::string skin = list->list(SkinItem(plane));
    if (skin == NoSkin) {
        showPreview(false);
        return;
    }
    // Only an exact match is selected; a skin not in the list leaves the file list's choice as it
    // was.
    const int found = filSkins.findExact(skin);
    if (found >= 0) filSkins.setListIndex(found);
}

void fmQuickMisSkins::optAllAircraft_MouseUp() {
    // Only a click that has just left Individual Skins asks.
    if (!optAllAircraft.value() || AllAircraftWasSet) return;
    const bool french = modVar().LanguageIndex == 1;
    const std::string text = french ? UIString(908)
                                    : "This action will reset default skins to all non active flight groups. Do "
                                      "you wish to continue?";
    const std::string title = french ? UIString(948) : "Current Skin Settings Warning";
    // Any answer but Yes puts the window back in Individual Skins.
    if (ShowMessage(title, text, ui::MessageIcon::Information, ui::MessageButtons::YesNo) != ui::MessageAnswer::Yes) {
        optIndividual.setValue(true);
        return;
    }
    ResetSkinDefaults();
    EnableSkinControls();
    chkApplyAllMks.setEnabled(true);
    chkApplyAllSKins.setEnabled(true);
    for (int plane = 1; plane <= 4; ++plane)
        planeFrame(plane)->setForeColor(returnedToOneForAll);
    // With a file chosen, its Click assigns it again to every selected group, now under One Skin
    // For All.
    if (filSkins.listIndex() >= 0) filSkins.Click();
}

void fmQuickMisSkins::optIndividual_Click() {
    if (!optIndividual.value()) return;
    // Entering Individual Skins highlights plane 1 and enables only its boxes; both apply-all
    // boxes are cleared and shut.
    for (int plane = 1; plane <= 4; ++plane)
        planeFrame(plane)->setForeColor(plane == 1 ? highlightedPlane : otherPlane);
    SortSkinFrames();
    chkApplyAllMks.setValue(0);
    chkApplyAllMks.setEnabled(false);
    chkApplyAllSKins.setValue(0);
    chkApplyAllSKins.setEnabled(false);
}

}  // namespace sortiva
