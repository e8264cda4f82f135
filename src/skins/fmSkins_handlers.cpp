// The editor's skins window at work: the file list and its preview, the picked plane of Individual Skins
// mode, the plane boxes (Use Skin and Default kept opposite), the apply-all boxes and Apply.
#include <string>

#include "editor/flight_skins.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/window_pictures.h"
#include "skins/fmSkins.h"
#include "skins/plane_boxes.h"
#include "skins/skin_window_setup.h"

namespace sortiva {

// Plane N reads item N - 1. For example, plane 3 with only two items present gives the
// placeholder.
std::string fmSkins::SkinLine(int plane) const {
    return plane - 1 < lstSkins.listCount() ? lstSkins.list(plane - 1) : std::string(noSkinEntry);
}

void fmSkins::filSkins_Click() {
    // With nothing selected, the preview stays as it is and no line is written.
    if (filSkins.listIndex() < 0) return;
    // A file that is no readable picture shows the notice in the preview's place.
    const ui::Picture picture = LoadPictureFile(SkinFilePath(filSkins.path(), filSkins.text()));
    imgSkins.setPicture(picture);
    lblNoSkin.setVisible(picture.isNull());
    imgSkins.setVisible(!picture.isNull());
    // In Individual Skins mode, the picked plane's line then takes the newly selected file.
    StoreSelectedSkinLine();
}

void fmSkins::StoreSelectedSkinLine() {
    if (!optIndividual.value()) return;
    for (int plane = 1; plane <= 4; ++plane) {
        // Only a light-green frame whose plane uses a skin takes the file. fraPlane_Click leaves
        // at most one frame that colour.
        if (planeFrame(plane)->foreColor() != pickedPlane || !useSkinBox(plane)->ticked()) continue;
        // Placeholders are added until item plane - 1 exists. For example, plane 3 in a list of
        // one item adds two placeholders.
        while (lstSkins.listCount() < plane)
            lstSkins.addItem(std::string(noSkinEntry));
        lstSkins.removeItem(plane - 1);
        // The item is replaced at its own index, which counts from 0. For example, plane 2 with
        // file a.bmp becomes "  skin1 a.bmp".
        lstSkins.addItem("  skin" + std::to_string(plane - 1) + " " + filSkins.text(), plane - 1);
    }
}

void fmSkins::fraPlane_Click(int plane) {
    if (!optIndividual.value()) return;
    for (int other = 1; other <= 4; ++other)
        planeFrame(other)->setForeColor(other == plane ? pickedPlane : otherPlane);
    // The frame is recoloured even when its plane uses no skin; the list selection is then left
    // alone.
    if (!useSkinBox(plane)->ticked()) return;
    const std::string file = SkinFileOf(SkinLine(plane));
    // When the plane's file is not in the list, the selection stays on whatever was selected
    // before.
    for (int index = 0; index < filSkins.listCount(); ++index)
        if (filSkins.list(index) == file) {
            filSkins.setListIndex(index);
            return;
        }
}

void fmSkins::optIndividual_Click() {
    if (!optIndividual.value()) return;
    for (int plane = 1; plane <= 4; ++plane)
        planeFrame(plane)->setForeColor(plane == 1 ? pickedPlane : otherPlane);
    // Switching into Individual Skins mode always picks plane 1 first.
    fraPlane_Click(1);
}

void fmSkins::optAllAircraft_Click() {
    // The guard keeps a click that leaves the option unset from recolouring the frames.
    if (!optAllAircraft.value()) return;
    for (int plane = 1; plane <= 4; ++plane)
        planeFrame(plane)->setForeColor(oneForAllFrame);
}

void fmSkins::ckkPlnSkin_Click(int plane) {
    if (useSkinBox(plane)->ticked()) {
        // In Individual Skins mode, re-running the list click previews the current file and stores
        // it in the picked plane's line.
        if (optIndividual.value()) filSkins_Click();
        // Use Skin and Default are kept opposite each other: ticking one unticks the other.
        defaultBox(plane)->setValue(0);
    } else {
        defaultBox(plane)->setValue(1);
    }
    SyncEditorApplyAllSkins();
}

void fmSkins::chkDefault_Click(int plane) {
    // Default ticked means no skin, and unticked means Use Skin.
    useSkinBox(plane)->setValue(defaultBox(plane)->ticked() ? 0 : 1);
}

void fmSkins::SyncEditorApplyAllMarkings() {
    FollowPlaneBoxes(chkApplyAllMks, {&chkMarkings1, &chkMarkings2, &chkMarkings3, &chkMarkings4});
}

void fmSkins::SyncEditorApplyAllSkins() {
    FollowPlaneBoxes(chkApplyAllSKins, {&ckkPln1Skin, &ckkPln2Skin, &ckkPln3Skin, &ckkPln4Skin});
}

void fmSkins::chkApplyAllMks_Click() {
    SetPlaneBoxes(chkApplyAllMks, {&chkMarkings1, &chkMarkings2, &chkMarkings3, &chkMarkings4});
}

void fmSkins::chkApplyAllSKins_Click() {
    SetPlaneBoxes(chkApplyAllSKins, {&ckkPln1Skin, &ckkPln2Skin, &ckkPln3Skin, &ckkPln4Skin});
}

void fmSkins::ApplySelections() {
    SkinChoices choices;
    choices.mode = optIndividual.value() ? SkinMode::Individual : SkinMode::OneForAll;
    // With no selection, an empty file name is passed on.
    choices.selectedFile = filSkins.listIndex() >= 0 ? filSkins.text() : std::string();
    for (int plane = 1; plane <= 4; ++plane) {
        const auto at = std::size_t(plane - 1);
        // Planes without an item send the placeholder line.
        choices.entries[at] = SkinLine(plane);
        choices.useSkin[at] = useSkinBox(plane)->ticked();
        choices.markingsOn[at] = markingsBox(plane)->ticked();
    }
    // The rewrite goes into the editor's mission lines, for the flight named in `group`.
    WriteGroupSkins(app().form<fmSortiva>().editorStore.misLines, group, choices);
}

}  // namespace sortiva
