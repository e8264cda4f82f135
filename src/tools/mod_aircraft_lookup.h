#pragma once

#include <string>
#include <vector>

namespace sortiva {

// The aircraft of the simulator's aircraft list (air.ini) that the program's catalogue does not know:
// mod aircraft to be registered in the mod setup dialog.

// Whether a class, blanks around it dropped, is one of the simulator classes that the catalogue lists
// under other names (letter case counts).
bool IsAliasPlaneClass(const std::string& classCode);

struct UnlistedModPlane {
    // The aircraft's class code, after "air.".
    std::string classCode;
    // The aircraft's key in the list, which also names its skin folder.
    std::string key;
};

// The aircraft among the items of an aircraft list that are neither in the catalogue (letter case
// ignored) nor alias classes, in the list's order.
std::vector<UnlistedModPlane> UnlistedModPlanes(const std::vector<std::string>& airListItems,
                                                const std::vector<std::string>& catalogue);

// Appends the unlisted aircraft of the simulator's own list to the mod setup dialog's list view (those it
// lists already excepted), after cleaning the list of end-of-file marks once per load of that dialog
// (AirIniStripped). Nothing when the list is missing.
void PopulateUnlistedModPlanes();

}  // namespace sortiva
