#include "editor/skins_window_link.h"

#include "editor/flight_skins.h"
#include "editor/fmFlightOptions.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"
#include "skins/fmSkins.h"
#include "skins/skin_window_setup.h"

namespace sortiva {
namespace {

// The flight's skin lines into lstSkins (the placeholder for a plane without one) and its markings into
// the Markings On boxes; the preview shows plane 1's file when the list holds it, else the notice.
void ShowGroupSkins(fmSkins& skins) {
    skins.lstSkins.clear();
    for (int plane = 1; plane <= 4; ++plane)
        skins.lstSkins.addItem(std::string(noSkinEntry));
    for (int plane = 1; plane <= 4; ++plane)
        skins.markingsBox(plane)->setValue(1);
    const EditorStore& store = app().form<fmSortiva>().editorStore;
    if (const std::optional<GroupSkins> read = ReadGroupSkins(store.misLines, skins.group)) {
        for (int plane = 1; plane <= 4; ++plane) {
            const auto at = std::size_t(plane - 1);
            skins.lstSkins.removeItem(plane - 1);
            skins.lstSkins.addItem(read->entries[at], plane - 1);
            if (!read->markingsOn[at]) skins.markingsBox(plane)->setValue(0);
        }
    }
    const bool shown = skins.filSkins.findExact(SkinFileOf(skins.SkinLine(1))) >= 0;
    skins.imgSkins.setVisible(shown);
    skins.lblNoSkin.setVisible(!shown);
    if (!shown) skins.filSkins.setListIndex(-1);
}

// The four lines name the same file (or none names one).
bool ListGroupSkins(const fmSkins& skins) {
    const auto tail = [&skins](int plane) {
        const std::string line = skins.SkinLine(plane);
        return line.size() > 7 ? line.substr(7) : std::string();
    };
    return tail(1) == tail(2) && tail(1) == tail(3) && tail(1) == tail(4);
}

void ShowDefaultSkinChecks(fmSkins& skins) {
    for (int plane = 1; plane <= 4; ++plane)
        skins.defaultBox(plane)->setValue(TrimBlanks(skins.SkinLine(plane)) == "skin" ? 1 : 0);
}

}  // namespace

void ShowSkinsWindow(fmFlightOptions& owner, const std::string& aircraft, const std::string& group) {
    fmSkins& skins = app().form<fmSkins>();
    skins.group = group;
    // The folder as the skins windows join it; a folder that cannot be shown leaves the list as it is.
    const std::string folder = AircraftSkinFolder(aircraft);
    if (!folder.empty() && FolderExists(folder)) {
        try {
            skins.filSkins.setPath(folder);
        } catch (const ui::InvalidValue&) {
        }
    }
    skins.setCaption("Select Desired " + aircraft + " Skin");
    if (skins.filSkins.listCount() > 0) skins.filSkins.setListIndex(0);
    ShowGroupSkins(skins);
    if (ListGroupSkins(skins)) {
        skins.optAllAircraft.setValue(true);
        const int file = skins.filSkins.findExact(SkinFileOf(skins.SkinLine(1)));
        if (file >= 0) skins.filSkins.setListIndex(file);
    } else {
        skins.optIndividual.setValue(true);
    }
    ShowDefaultSkinChecks(skins);
    if (!skins.visible()) skins.show(owner);
}

bool SkinsWindowShown() {
    return app().formExists<fmSkins>() && app().formObject<fmSkins>().visible();
}

}  // namespace sortiva
