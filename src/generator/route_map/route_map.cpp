/*
 * Wires the route map to the map picture's events and to the window's menu entries, and holds the
 * small queries and setters the window calls. Every handler is a lambda that captures this, so the
 * RouteMap must outlive the picture and the menus that hold those lambdas. Each side's attack
 * point sits in three separate fields, which attackPoint and setAttackPoint read and write as one
 * AttackPoint.
 */
#include "generator/route_map/route_map.h"

#include <utility>

#include "generator/map_choice/base_hot_spots.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/countries.h"

namespace sortiva {

RouteMap::RouteMap(fmQuickMis& window) : window_(window) {
    ui::PictureBox& map = window_.picMap;
    // Picture coordinates reach the handlers as doubles, unchanged.
    map.MouseDown = [this](int button, int shift, double x, double y) { MouseDown(button, shift, x, y); };
    map.MouseMove = [this](int button, int shift, double x, double y) { MouseMove(button, shift, x, y); };
    map.MouseUp = [this](int button, int shift, double x, double y) { MouseUp(button, shift, x, y); };
    // The wheel event's coordinates are ignored, and only the turn and the shift state are passed
    // on.
    map.MouseWheel = [this](int delta, int shift, double, double) { MapWheel(delta, shift); };
    map.MouseLeave = [this] { MouseLeave(); };
    map.KeyPress = [this](int& keyAscii) { MapKeyPress(keyAscii); };
    const std::pair<ui::Menu*, void (RouteMap::*)()> commands[] = {
        {&window_.mnuAdd, &RouteMap::mnuAdd_Click},
        {&window_.mnuDelete, &RouteMap::mnuDelete_Click},
        {&window_.mnuDeleteAll, &RouteMap::mnuDeleteAll_Click},
        {&window_.mnuAttackPnt, &RouteMap::mnuAttackPnt_Click},
        {&window_.mnuClearPnt, &RouteMap::mnuClearPnt_Click},
        {&window_.mnuEdit, &RouteMap::mnuEdit_Click},
        {&window_.mnuProperties, &RouteMap::mnuProperties_Click},
        {&window_.mnuTogLanding, &RouteMap::mnuTogLanding_Click},
    };
    for (const auto& [entry, command] : commands)
        entry->Click = [this, command = command] { (this->*command)(); };
}

bool RouteMap::NoAIPlanes() const {
    for (int group = 1; group <= 4; ++group)
        if (window_.planeNumCombo(Side::AI, group)->listIndex() != 0) return false;
    return true;
}

// Allied routes are red and Axis routes blue, whichever side the player flies for.
ui::Colour RouteMap::SideColour(Side side) const {
    return ArmyColour(ArmyOf(side));
}

void RouteMap::EndRouteEntry() {
    AllowDrawIcon = false;
    // A click count of 1 is the state TakeRoutePress treats as a route's first press, which
    // triggers the start-of-route redraw.
    MapClickCount = 1;
}

void RouteMap::ForgetBaseUnderPointer() {
    ClearBasePos(CursorOnBase);
}

void RouteMap::ClearCarrierHover() {
    NavalPntHover = false;
}

bool RouteMap::FleetSelected(Side side) const {
    return side == Side::Player ? PlyrFleetSelected : AIFleetSelected;
}

// ---- Attack points ----

AttackPoint RouteMap::attackPoint(Side side) const {
    if (side == Side::Player) return {PlyrAttackX, PlyrAttackY, PlyrAttackIndex};
    return {AIAttackX, AIAttackY, AIAttackIndex};
}

void RouteMap::setAttackPoint(Side side, AttackPoint point) {
    (side == Side::Player ? PlyrAttackX : AIAttackX) = point.x;
    (side == Side::Player ? PlyrAttackY : AIAttackY) = point.y;
    (side == Side::Player ? PlyrAttackIndex : AIAttackIndex) = point.index;
}

void RouteMap::ClearAttackPoint(Side side) {
    // A default AttackPoint is 0, 0 with index -1, the state that stands for no attack point.
    setAttackPoint(side, AttackPoint{});
}

void RouteMap::ClearAttackPoints() {
    // Each side is cleared through ClearAttackPoint, so both sides end at 0, 0 and -1.
    for (const Side side : BothSides)
        ClearAttackPoint(side);
}

}  // namespace sortiva
