#include "naval/naval_setup.h"

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "naval/carrier_groups.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/maps.h"

namespace sortiva {

bool IsCarrierStartMap(const std::string& map) {
    for (int entry : {223, 218, 209, 222, 206})
        if (map == MapDisplayName(MapName(entry))) return true;
    return false;
}

// Stand-in: each side lands on the lead ship of its default fleet ("Carrier") once the default fleets
// exist; until then Union and Individual Waypoints have no fleet to land on (their fleet routes cannot be
// laid), so both sides land at the map's one base, as they do on the maps with a base for each side.
const char* CarrierStartLandingKind() {
    return "Base";
}

// Stand-in: the generic carrier of each fleet and the default fleet tracks of each map come with the fleet
// editor; the fleets' routes in metres are emptied.
void SetDefaultNavalPositions() {
    if (quickMisSV().QuickMisFileLoading) return;
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    quickMis.lstNavalPnts.clear();
    quickMis.lstNavalPntsAI.clear();
}

// Stand-in: rebuilding the fleet points in metres comes with the fleet editor; the landing kinds, ship
// assignments, fleets and their class lists are reset.
void ResetNavalSetup() {
    QuickMisSV& sv = quickMisSV();
    if (sv.QuickMisFileLoading || app().form<fmQuickMis>().optMultiple.value()) return;
    const std::string landing = IsCarrierStartMap(CurrentMap()) ? CarrierStartLandingKind() : "Base";
    sv.QuickMisPlyrLandPnt = landing;
    sv.QuickMisAILandPnt = landing;
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    AssignGroupsToFirstShip(fleets.lstPlyrPlanes);
    AssignGroupsToFirstShip(fleets.lstAIPlanesAINavy);
    SetDefaultNavalPositions();
    RefillFleetClasses();
}

}  // namespace sortiva
