// The search of the simulator's aircraft list for aircraft the catalogue does not know.
#include "tools/mod_aircraft_lookup.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/text_file.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/folder_upkeep.h"
#include "shell/main_sv.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"
#include "tools/fmModPropertySetup.h"

namespace sortiva {
namespace {

// IsAliasPlaneClass compares these exactly, so UnlistedModPlanes skips them even when the
// catalogue lacks them.
constexpr std::array<std::string_view, 7> aliasPlaneClasses = {
    "P_40SUKAISVOLOCHHAWKA2", "P_40SUKAISVOLOCHB", "P_40SUKAISVOLOCHC", "P_40SUKAISVOLOCH2A",
    "P_40SUKAISVOLOCH2B",     "I_250",             "HE_162B",
};

// Gives the text before the first blank or tab; for "SPIT9 1" that is "SPIT9". Text with neither
// comes back whole.
std::string_view UpToBlank(std::string_view text) {
    return text.substr(0, text.find_first_of(" \t"));
}

}  // namespace

bool IsAliasPlaneClass(const std::string& classCode) {
    const std::string trimmed = TrimBlanks(classCode);
    return std::ranges::find(aliasPlaneClasses, trimmed) != aliasPlaneClasses.end();
}

std::vector<UnlistedModPlane> UnlistedModPlanes(const std::vector<std::string>& airListItems,
                                                const std::vector<std::string>& catalogue) {
    std::vector<UnlistedModPlane> planes;
    for (const std::string& item : airListItems) {
        // Blank items and section headers, found as "[air]" in any letter case, are skipped.
        if (IsBlank(item) || LowerCase(item).find("[air]") != std::string::npos) continue;
        const std::size_t dot = item.find('.');
        // The code runs from after the first dot to the next blank: "Spitfire air.SPIT9 1" gives
        // "SPIT9". An item without a dot gives an empty code, which is dropped below.
        const std::string classCode =
            dot == std::string::npos ? std::string() : std::string(UpToBlank(std::string_view(item).substr(dot + 1)));
        // The key is the item's first word: "Spitfire" in the example above.
        const std::string key = TrimBlanks(UpToBlank(TrimBlanks(item)));
        const bool known = std::ranges::any_of(
            catalogue, [&](const std::string& plane) { return SameTextIgnoringCase(plane, classCode); });
        // Catalogue matches ignore letter case, but alias classes must match exactly.
        if (IsAliasPlaneClass(classCode) || known) continue;
        if (IsBlank(classCode) || IsBlank(key)) continue;
        planes.push_back({classCode, key});
    }
    return planes;
}

void PopulateUnlistedModPlanes() {
    const std::string path = SimulatorAirIniPath();
    if (!mainSV().AirIniStripped) {
        // The file is cleaned in place, since source and destination are the same path.
        StripEofMarkers(path, path);
        mainSV().AirIniStripped = true;
    }
    // A missing or unreadable list leaves the view as it was.
    if (!FileExists(path)) return;
    const auto items = core::readItems(path);
    if (!items) return;
    ui::ListView& rows = app().form<fmModPropertySetup>().lsvModPlanes;
    // An aircraft that the open dialog lists already is not listed twice.
    const auto listed = [&rows](const std::string& code) {
        return std::ranges::any_of(rows.rows(), [&](const ui::ListView::Row& row) { return row.text == code; });
    };
    // The catalogue is the quick-mission window's list of every plane.
    for (UnlistedModPlane& plane : UnlistedModPlanes(*items, app().form<fmQuickMis>().lstAllPlanes.items()))
        if (!listed(plane.classCode)) rows.addRow({std::move(plane.classCode), {std::move(plane.key)}});
}

}  // namespace sortiva
