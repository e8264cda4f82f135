#pragma once

namespace ui {
class ItemList;
}

namespace sortiva {

// The fixed roads of the target vehicle columns on the maps of the 1946 edition and of mods: one procedure
// per map (or pair of summer and winter maps) and series, appending its Chief Road Sections to the Mission
// Line Store in ascending chief order.
void AddChiefRoads20Sardegna(ui::ItemList& missionLineStore);
void AddChiefRoads30Sardegna(ui::ItemList& missionLineStore);

}  // namespace sortiva
