/*
 * Puts the fleets back to the map's defaults. Each fleet list is cut back to its lead carrier, and
 * the default tracks, where the map has them, are written into the route map's X and Y lists.
 * ResetNavalSetup chains this with the landing choice, the group moves, the conversion to metres
 * and the class-list refill. While a parameter file is being read, all of this is skipped, so the
 * loaded fleets are kept.
 */
#include "naval/naval_setup.h"

#include <array>
#include <string>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "naval/carrier_groups.h"
#include "naval/default_fleet_tracks.h"
#include "naval/fleet_classes.h"
#include "naval/fleet_point_conversion.h"
#include "naval/fleet_ships.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/maps.h"

namespace sortiva {
namespace {

// Rewrites both lists with the track's two points, so item i of the X list and item i of the Y
// list form one point.
void SetTrack(ui::TextList& xs, ui::TextList& ys, const std::array<TrackPoint, 2>& track) {
    xs.clear();
    ys.clear();
    for (const TrackPoint& point : track) {
        xs.addItem(std::to_string(point.x));
        ys.addItem(std::to_string(point.y));
    }
}

}  // namespace

// Display names are compared, so the map must be named the way MapDisplayName gives it.
bool IsCarrierStartMap(const std::string& map) {
    for (int entry : {223, 218, 209, 222, 206})
        if (map == MapDisplayName(MapName(entry))) return true;
    return false;
}

bool MapBasesChangeSides() {
    return quickMisSV().MultiVariableBaseMap || IsCarrierStartMap(CurrentMap());
}

void SetDefaultNavalPositions() {
    if (quickMisSV().QuickMisFileLoading) return;
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    quickMis.lstNavalPnts.clear();
    quickMis.lstNavalPntsAI.clear();
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    for (Army army : {Army::Allied, Army::Axis})
        ResetToLeadCarrier(fleets.FleetList(army), army);
    // On a map without default tracks the tracks in picture units stay as they are.
    if (const DefaultFleetTracks* tracks = DefaultFleetTracksFor(CurrentMap())) {
        SetTrack(quickMis.lstNavalX, quickMis.lstNavalY, tracks->player);
        SetTrack(quickMis.lstNavalXAI, quickMis.lstNavalYAI, tracks->ai);
    }
}

void ResetNavalSetup() {
    QuickMisSV& sv = quickMisSV();
    if (sv.QuickMisFileLoading || app().form<fmQuickMis>().optMultiple.value()) return;
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    // Both sides get the same landing point.
    const std::string landing = IsCarrierStartMap(CurrentMap()) ? "Carrier" : "Base";
    sv.QuickMisPlyrLandPnt = landing;
    AssignGroupsToFirstShip(fleets.lstPlyrPlanes);
    sv.QuickMisAILandPnt = landing;
    AssignGroupsToFirstShip(fleets.lstAIPlanesAINavy);
    // The conversion runs after the default tracks are set, so it reads the new picture-unit
    // points. The class lists are refilled last, after the fleets have been reset.
    SetDefaultNavalPositions();
    MakeQuickMisNavalPnts();
    RefillFleetClasses();
}

}  // namespace sortiva
