// The waypoint menu of a route point (add, delete, delete all, the attack point, the point settings, the
// fleet editor), the carrier menu's landing toggle, and Add Point mode's insertion.
#include <string>
#include <vector>

#include "generator/airbases/target_base_choice.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/dialogs/fmMultiSettings.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/map_choice/naval_properties_options.h"
#include "generator/route_map/point_conversion.h"
#include "generator/route_map/route_map.h"
#include "naval/carrier_groups.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "targets/fmAddOptions.h"
#include "ui/picture_box.h"
#include "ui/types.h"

namespace sortiva {
namespace {

bool IsAirPoint(const std::string& kind) {
    return kind == "PlyrPlane" || kind == "AIPlane";
}

// The records of a point that follow it when the route changes: removed with it, copied to an inserted
// point after it. Routes without records (outside the Multiple mode) have nothing to change.
void RemoveRecord(std::vector<std::string>& records, int index) {
    if (index >= 0 && index < int(records.size())) records.erase(records.begin() + index);
}

void CopyRecordAfter(std::vector<std::string>& records, int index) {
    if (index >= 0 && index < int(records.size())) records.insert(records.begin() + index + 1, records[index]);
}

}  // namespace

// ---- Opening the menus ----

void RouteMap::ShowWayPntsMenu(float x, float y) {
    fmQuickMis& w = window_;
    const bool individual = w.optIndividual.value(), multiple = w.optMultiple.value();
    if (PlyrPntSelected || AIPntSelected) {
        const Side side = PlyrPntSelected ? Side::Player : Side::AI;
        const ui::TextList &xs = w.pictureX(side), &ys = w.pictureY(side);
        (side == Side::Player ? DragPlyrX : DragAIX) = PictureValue(xs, CurPntIndex);
        (side == Side::Player ? DragPlyrY : DragAIY) = PictureValue(ys, CurPntIndex);
        const bool onAttackPoint = IsAttackPoint(side, CurPntIndex);
        w.mnuAdd.setEnabled(!individual);
        w.mnuDelete.setEnabled(xs.listCount() != 2);
        w.mnuAttackPnt.setEnabled(multiple && !onAttackPoint);
        w.mnuClearPnt.setEnabled(multiple && onAttackPoint);
        w.mnuEdit.setEnabled(!individual);
        w.mnuDeleteAll.setCaption(UIString(side == Side::Player ? 415 : 416));
    }
    WayPntsPopupShown = PopupOnPress = true;
    PopupX = x;
    PopupY = y;
    if (!multiple) {
        w.mnuAttackPnt.setEnabled(false);
        w.mnuClearPnt.setEnabled(false);
    }
    for (ui::Menu* entry : {&w.mnuEdit, &w.mnuClearPnt, &w.mnuAttackPnt, &w.mnuSep2})
        entry->setVisible(true);
    w.mnuProperties.setVisible(false);
    app().platform().popupMenu(w, w.mnuWayPnts, std::nullopt);
}

void RouteMap::ShowCarrierMenu() {
    app().platform().popupMenu(window_, window_.mnuShowProps, std::nullopt);
}

// ---- Add Point ----

void RouteMap::mnuAdd_Click() {
    AddPntMode = true;
    WayPntsPopupShown = false;
    window_.picMap.setFillColor(SideColour(PlyrPntSelected ? Side::Player : Side::AI));
}

bool RouteMap::InsertPoint(int button, float x, float y) {
    fmQuickMis& w = window_;
    Side side = Side::Player;
    if (button == ui::LeftButton && PlyrPntSelected)
        side = Side::Player;
    else if (button == ui::RightButton && AIPntSelected)
        side = Side::AI;
    else
        return false;
    EditCursorShown = false;
    w.pictureX(side).addItem(PictureItemText(x), CurPntIndex + 1);
    w.pictureY(side).addItem(PictureItemText(y), CurPntIndex + 1);
    MoveMapPoints();
    w.picMap.setDrawMode(ui::DrawMode::CopyPen);
    w.picMap.cls();
    SortIconDisplay();
    PntDragging = PlyrPntSelected = AIPntSelected = false;
    // The new point takes the settings of the point it follows.
    CopyRecordAfter(side == Side::Player ? PlyrAlts : AIAlts, CurPntIndex);
    CopyRecordAfter(side == Side::Player ? PlyrSpds : AISpds, CurPntIndex);
    SetAttackIndex(side);
    return true;
}

// ---- The attack point ----

bool RouteMap::IsAttackPoint(Side side, int index) const {
    const ui::TextList &xs = window_.pictureX(side), &ys = window_.pictureY(side);
    if (index < 0 || index >= xs.listCount()) return false;
    const bool player = side == Side::Player;
    return PictureValue(xs, index) == (player ? PlyrAttackX : AIAttackX) &&
           PictureValue(ys, index) == (player ? PlyrAttackY : AIAttackY);
}

void RouteMap::SetAttackIndex(Side side) {
    int& index = side == Side::Player ? PlyrAttackIndex : AIAttackIndex;
    if (index < 0) return;
    index = -1;
    for (int i = 0; i < window_.pictureX(side).listCount(); ++i)
        if (IsAttackPoint(side, i)) index = i;
}

void RouteMap::ResetTweakWithoutAttackPoints() const {
    if (PlyrAttackIndex == -1 && AIAttackIndex == -1) app().form<fmAddOptions>().ResetBombTweak();
}

void RouteMap::mnuAttackPnt_Click() {
    fmQuickMis& w = window_;
    if (PlyrPntSelected || AIPntSelected) {
        const Side side = PlyrPntSelected ? Side::Player : Side::AI;
        // Only a point the route holds can become its attack point.
        if (CurPntIndex >= 0 && CurPntIndex < w.pictureX(side).listCount()) {
            (side == Side::Player ? PlyrAttackX : AIAttackX) = PictureValue(w.pictureX(side), CurPntIndex);
            (side == Side::Player ? PlyrAttackY : AIAttackY) = PictureValue(w.pictureY(side), CurPntIndex);
            (side == Side::Player ? PlyrAttackIndex : AIAttackIndex) = CurPntIndex;
            CheckBombPntBase(w, side);
        }
    }
    SortIconDisplay();
}

void RouteMap::mnuClearPnt_Click() {
    if (PlyrPntSelected || AIPntSelected) {
        const Side side = PlyrPntSelected ? Side::Player : Side::AI;
        if (IsAttackPoint(side, CurPntIndex)) ClearAttackPoint(side);
    }
    ResetTweakWithoutAttackPoints();
    SortIconDisplay();
}

// ---- Deleting ----

void RouteMap::mnuDelete_Click() {
    fmQuickMis& w = window_;
    WayPntsPopupShown = false;
    if (!PlyrPntSelected && !AIPntSelected) {
        ResetTweakWithoutAttackPoints();
        return;
    }
    const Side side = PlyrPntSelected ? Side::Player : Side::AI;
    const bool air = IsAirPoint(HoverPntKind);
    // The menu was opened on a point of one route: a hover of the other side's air route names no point here.
    const bool otherSidesAir = HoverPntKind == (side == Side::Player ? "AIPlane" : "PlyrPlane");
    ui::TextList& xs = air ? w.pictureX(side) : (side == Side::Player ? w.lstNavalX : w.lstNavalXAI);
    ui::TextList& ys = air ? w.pictureY(side) : (side == Side::Player ? w.lstNavalY : w.lstNavalYAI);
    if (!otherSidesAir && CurPntIndex >= 0 && CurPntIndex < xs.listCount()) {
        if (air && IsAttackPoint(side, CurPntIndex)) ClearAttackPoint(side);
        xs.removeItem(CurPntIndex);
        ys.removeItem(CurPntIndex);
        MoveMapPoints();
        if (air) {
            RemoveRecord(side == Side::Player ? PlyrAlts : AIAlts, CurPntIndex);
            RemoveRecord(side == Side::Player ? PlyrSpds : AISpds, CurPntIndex);
            // The points after it have moved down: the dialog's point is no longer the one it shows.
            app().form<fmMultiSettings>().lblApply.setEnabled(false);
            SetAttackIndex(side);
        }
    }
    w.picMap.setDrawMode(ui::DrawMode::CopyPen);
    w.picMap.cls();
    SortIconDisplay();
    ResetTweakWithoutAttackPoints();
}

void RouteMap::mnuDeleteAll_Click() {
    fmQuickMis& w = window_;
    MainSV& main = mainSV();
    WayPntsPopupShown = false;
    if (PlyrPntSelected || AIPntSelected) {
        const Side side = PlyrPntSelected ? Side::Player : Side::AI;
        if (IsAirPoint(HoverPntKind)) {
            w.pictureX(side).clear();
            w.pictureY(side).clear();
            ClearAttackPoint(side);
        } else {
            (side == Side::Player ? w.lstNavalX : w.lstNavalXAI).clear();
            (side == Side::Player ? w.lstNavalY : w.lstNavalYAI).clear();
            (side == Side::Player ? main.PlyrLanding : main.AILanding) = "Base";
            // The fleet leaves the mission with its ships: no group keeps one of them as its carrier or its
            // target, to stand again when a new route is laid for the fleet.
            SetGroupShips(SideFleetGroups(side), "None");
            SetGroupShips(SideAttackGroups(OtherSide(side)), "None");
        }
        // An Allied player without a fleet route flies from the airbase again.
        if (side == Side::Player && w.lstNavalX.listCount() == 0 && PlayerIsAllied()) {
            fmNavalProperties& fleets = app().form<fmNavalProperties>();
            SetGroupShips(fleets.lstPlyrPlanes, "None");
            fleets.optAirbaseLand.setValue(true);
            main.PlyrLanding = "Base";
        }
        w.picMap.setDrawMode(ui::DrawMode::CopyPen);
        w.picMap.cls();
        SortIconDisplay();
    }
    ResetTweakWithoutAttackPoints();
}

// ---- The point settings, the fleet editor and the landing toggle ----

void RouteMap::mnuEdit_Click() {
    WayPntsPopupShown = false;
    PlacePointSettings(PopupX, PopupY, Placing::KeepOnScreen);
    FillPointSettings(PlyrPntSelected ? Side::Player : Side::AI);
    app().form<fmMultiSettings>().show(window_);
}

void RouteMap::mnuProperties_Click() {
    SortNavalPropertiesOptions(window_);
    app().form<fmNavalProperties>().show(window_);
}

void RouteMap::mnuTogLanding_Click() {
    if (AICarrierHover)
        SortQuickMisLandingPoints(window_, Side::AI);
    else if (PlyrCarrierHover)
        SortQuickMisLandingPoints(window_, Side::Player);
    SortIconDisplay();
}

}  // namespace sortiva
