#pragma once

namespace ui {
class ItemList;
}

namespace sortiva {

// The fixed roads of the target vehicle columns on the maps of the 1946 edition and of mods: one procedure
// per map (or pair of summer and winter maps) and series, appending its Chief Road Sections to the Mission
// Line Store in ascending chief order.
void AddChiefRoads20Singapore(ui::ItemList& missionLineStore);
void AddChiefRoads20Slovakia(ui::ItemList& missionLineStore);
void AddChiefRoads20Bessarabia(ui::ItemList& missionLineStore);
void AddChiefRoads30Singapore(ui::ItemList& missionLineStore);
void AddChiefRoads30Slovakia(ui::ItemList& missionLineStore);
void AddChiefRoads30Bessarabia(ui::ItemList& missionLineStore);

}  // namespace sortiva
