// Written by tools/roads/make_roads.py from the rules files in tools/roads/. Change the rules and
// run it again rather than editing this file.

#pragma once

#include "ui/item_list.h"

namespace sortiva {

// The fixed roads of the target vehicle columns: one procedure per map (or pair of summer and
// winter maps) and series, appending its Chief Road Sections to the Mission Line Store, one line
// per append, in ascending chief order. They read nothing and always append the same lines.
void AddChiefRoads20Ardennes(ui::ItemList& missionLineStore);  // Ardennes Summer
void AddChiefRoads20Berlin(ui::ItemList& missionLineStore);  // Berlin
void AddChiefRoads20Crimea(ui::ItemList& missionLineStore);  // Crimea
void AddChiefRoads20Kyushu(ui::ItemList& missionLineStore);  // Kyushu
void AddChiefRoads20Moscow(ui::ItemList& missionLineStore);  // Moscow Summer
void AddChiefRoads20NewGuinea(ui::ItemList& missionLineStore);  // New Guinea
void AddChiefRoads20Okinawa(ui::ItemList& missionLineStore);  // Okinawa
void AddChiefRoads20Online3(ui::ItemList& missionLineStore);  // Online 3

}  // namespace sortiva
