#pragma once

#include <optional>
#include <span>
#include <string>

#include "shell/maps.h"

namespace sortiva {

class fmQuickMis;

// The start and finish markers of the target vehicle columns and of the target ship convoys on the route
// map, at fixed points per map (twips of the map picture, y downwards, the same at either screen density).
struct MarkerPoint {
    float x, y;
};

// The four markers of a map: the Axis column's start and finish, then the Allied column's. A map without
// an Axis column (Darwin) has none of its markers.
struct MarkerRow {
    MapGroup maps;
    std::optional<MarkerPoint> axisStart, axisFinish;
    MarkerPoint alliedStart, alliedFinish;
};

// A map whose two bases change owners: its first pair belongs to the side of CurBase2, its second to the
// side of CurBase1.
struct VariableBaseMarkerRow {
    MapGroup maps;
    MarkerPoint firstStart, firstFinish, secondStart, secondFinish;
};

std::span<const MarkerRow> ColumnMarkerRows();
std::span<const VariableBaseMarkerRow> VariableBaseColumnMarkerRows();
std::span<const MarkerRow> ShipMarkerRows();

// One vehicle icon in the side's colour ("Allied" red, any other side blue) with its label on a white box,
// above the icon; a Finish label below it on Burma. A label is a Start label when it is the interface's
// "Start" text; any other is a Finish label. Leaves pen width 2, copy pen, black fill and Arial 10 bold;
// the fill style is put back.
void DrawColumnMarker(float x, float y, const std::string& side, const std::string& label);

// Called by the ship attack's and the carrier fleet's options after the full redraw: the ship markers on
// top of the routes while the ship attack is chosen; else, on a map with target columns, the route map
// cleared down to its four route sets and "Vehicles" enabled.
void RefreshShipStartFinish();

}  // namespace sortiva
