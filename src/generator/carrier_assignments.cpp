// The flight groups' ships in the fleet editor's icon lists.
#include "generator/carrier_assignments.h"

#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/shared_routines.h"

namespace sortiva {

// Fields are counted from 1, so "4000 3000 CV1 Plyr2" becomes "4000 3000 None Plyr2".
std::string WithoutShip(const std::string& entry) {
    const std::string x = GetField(entry, " ", 1), y = GetField(entry, " ", 2),
                      ship = GetField(entry, " ", 3), group = GetField(entry, " ", 4);
    // An entry without a fourth field, such as "4000 3000", comes back unchanged.
    if (ship.empty() || group.empty()) return entry;
    // Only four fields are rebuilt, so any text after the group field is dropped.
    return x + " " + y + " None " + group;
}

void RemoveAllCarrierAssoc() {
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    // Entries are rewritten in place; the number of entries in each list never changes.
    for (ui::TextList* icons :
         {&fleets.lstPlyrPlanes, &fleets.lstAIPlanes, &fleets.lstPlyrPlanesAINavy, &fleets.lstAIPlanesAINavy})
        for (int entry = 0; entry < icons->listCount(); ++entry)
            icons->setList(entry, WithoutShip(icons->list(entry)));
}

}  // namespace sortiva
