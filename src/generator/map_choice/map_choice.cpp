// The choice of the map of the quick mission.
#include "generator/map_choice/map_choice.h"

#include "core/numbers.h"
#include "generator/map_choice/active_airbases.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/map_choice/map_attack_kinds.h"
#include "generator/map_choice/map_list.h"
#include "generator/map_choice/map_picture_geometry.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "generator/map_choice/variable_bases.h"
#include "generator/map_choice/waypoint_mode_settings.h"
#include "naval/fmNavalProperties.h"
#include "naval/naval_setup.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/map_pictures.h"
#include "shell/maps.h"
#include "shell/quick_mission_display.h"
#include "targets/attack_type_frames.h"
#include "targets/fmAddOptions.h"
#include "targets/ship_attacks.h"
#include "targets/target_ships.h"
#include "targets/target_columns.h"
#include "tools/template_lists.h"

namespace sortiva {
namespace {

// What a new map clears of the quick-mission window when it is shown: the template (its choices belong to
// the previous map's mission) and the bases of the two-base and Pacific maps; and it loads the pictures.
void PrepareShownWindow(fmQuickMis& w, const std::string& map) {
    w.mnuTemplateProps.setEnabled(false);
    w.chkUseTemplate.setValue(0);
    w.chkUseTemplate.setEnabled(false);
    ClearTemplateLists();
    LoadMapPictures();
    w.picMap.move(w.MapInitialLeft, w.MapInitialTop);
    if (IsTwoBaseMap(map)) {
        SetMultiVarBaseDefaults();
    } else {
        QuickMisSV& sv = quickMisSV();
        sv.MultiVariableBaseMap = false;
        sv.MultiVarPlyrLandingBase.clear();
        sv.MultiVarPlyrTOffBase.clear();
        sv.MultiVarAILandingBase.clear();
        sv.MultiVarAITOffBase.clear();
    }
    SetPacificBaseSides();
}

void PlacePictures(fmQuickMis& w, const std::string& map) {
    const MapPictureGeometry geometry = MapPictureGeometryFor(map);
    w.picMap.move(geometry.left, geometry.top, geometry.map.width, geometry.map.height);
    if (geometry.navSupport) {
        w.picNavSup.setWidth(geometry.navSupport->width);
        w.picNavSup.setHeight(geometry.navSupport->height);
    }
}

void CaptionMap(fmQuickMis& w, const std::string& map) {
    w.fraMap.setCaption("Chosen Map - " + map);
    w.lblMapName.setCaption(MapNameCaption(map));
    CentreMapName(w);
}

// On a map that is not a carrier-start map, a kind left from the previous map that names a carrier: every
// fleet route went with the previous map, so there is no carrier to take off from or land on. It goes back
// to the base, which serves on every map (an empty kind of the take-off and landing state counts as the
// base).
void ResetCarrierKinds() {
    MainSV& main = mainSV();
    for (std::string* kind : {&main.PlyrTakeOff, &main.PlyrLanding, &main.AITakeOff, &main.AILanding})
        if (*kind == "Carrier") kind->clear();
    QuickMisSV& sv = quickMisSV();
    for (std::string* kind :
         {&sv.QuickMisPlyrLandPnt, &sv.QuickMisAILandPnt, &sv.QuickMisPlyrTOffPnt, &sv.QuickMisAITOffPnt,
          &sv.MultiPlyrLandPnt, &sv.MultiAILandPnt, &sv.MultiPlyrTOffPnt, &sv.MultiAITOffPnt})
        if (*kind == "Carrier") *kind = "Base";
}

}  // namespace

void ProcessMapChoice(fmMapList& maps) {
    // The map belongs to the quick mission, whose window the main window makes at start-up; a list used
    // without it has nothing to apply the map to.
    if (!app().formExists<fmQuickMis>()) return;
    MainSV& main = mainSV();
    fmQuickMis& w = app().form<fmQuickMis>();

    // While start-up runs, the plane list fills the map list twice: only the second fill applies its map.
    if (!main.StartupComplete) ++maps.MapChoiceStartCalls;
    w.setCaption(UIString(400));
    if (!main.StartupComplete && maps.MapChoiceStartCalls != 2) return;

    const std::string map = CurrentMap();
    // Whatever base of the previous map the pointer last rested on, none of this map's is under it yet.
    w.routeMap->ForgetBaseUnderPointer();
    if (w.visible()) PrepareShownWindow(w, map);
    PlacePictures(w, map);
    CaptionMap(w, map);

    // The fleet routes of the previous map go, in picture units and in metres alike, so that the two never
    // disagree.
    for (ui::TextList* fleet :
         {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts, &w.lstNavalPntsAI})
        fleet->clear();
    // The user chose in the open list: the routes and take-off and landing places of the previous map go.
    if (maps.visible()) {
        maps.hide();
        ClearAirRoutes(w);
        for (std::string* kind : {&main.AILanding, &main.AITakeOff, &main.PlyrLanding, &main.PlyrTakeOff})
            kind->clear();
    }

    if (w.optGroundAttack.value() && !MapHasVehicleTargets(map)) w.optAirToAir.setValue(true);
    if (w.optAntiShip.value() && !MapHasShippingTargets(map)) w.optAirToAir.setValue(true);
    ControlAttackOptButtons(w);

    SetAttackTypeFrames();
    SetCarShapeColors();
    SetShipShapeColors();
    SetDefaultColumns();
    SetDefaultShips();
    InitShipAssignments();
    ShowShipAssignments();
    if (!quickMisSV().QuickMisFileLoading) ResetAdvancedTargets();
    SortAerialSettings(w);
    ResetNavalSetup();
    if (IsCarrierStartMap(map)) {
        main.PlyrLanding = main.PlyrTakeOff = "Carrier";
        main.AILanding = main.AITakeOff = "Base";
    } else {
        ResetCarrierKinds();
    }
    app().form<fmNavalProperties>().ResetDefaultFleet();
    w.routeMap->SortIconDisplay();
    SortActiveBases();
    // The airbase options that the note of a two-base map covered come back with every new map.
    app().form<fmAddOptions>().fraAirBase.setVisible(true);
    w.routeMap->EndRouteEntry();
}

void ClearAirRoutes(fmQuickMis& w) {
    for (ui::TextList* route : {&w.lstX, &w.lstY, &w.lstXAI, &w.lstYAI, &w.lstFlyPnts, &w.lstFlyPntsAI})
        route->clear();
}

void ClearAirRoutesOffMap(fmQuickMis& window, const std::string& routesMap) {
    if (StoredMapName(routesMap) != StoredMapName(CurrentMap())) ClearAirRoutes(window);
}

std::string MapNameCaption(std::string_view map) {
    if (!MapPictureRowFor(map).scrollHint) return std::string(map);
    return std::string(map) + " - (\"Scroll Mouse Wheel\" to move map)";
}

void CentreMapName(fmQuickMis& w) {
    const double middle = w.fraMap.width() / 2.0;
    const double halfName = w.lblMapName.width() / 2.0;
    const int left = int(core::roundToWhole(middle - halfName));
    w.lblMapName.setLeft(left);
    w.linLeftMapName.setX2(left - 100);
    w.linRightMapName.setX1(int(core::roundToWhole(halfName + middle + 80)));
}

void ShowMapListAt(int left, int top) {
    fmMapList& maps = app().form<fmMapList>();
    maps.move(left, top);
    maps.showModal(&app().form<fmQuickMis>());
}

}  // namespace sortiva
