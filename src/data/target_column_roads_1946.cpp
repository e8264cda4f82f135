#include "data/target_column_roads_1946.h"

namespace sortiva {

// Stand-in: the target column roads of the 1946 and mod maps are not laid yet; each appends nothing, and
// Create Mission refuses the vehicle attack on these maps until they are (target_column_dispatch.cpp).
void AddChiefRoads20Singapore(ui::ItemList&) {}
void AddChiefRoads20Slovakia(ui::ItemList&) {}
void AddChiefRoads20Bessarabia(ui::ItemList&) {}
void AddChiefRoads30Singapore(ui::ItemList&) {}
void AddChiefRoads30Slovakia(ui::ItemList&) {}
void AddChiefRoads30Bessarabia(ui::ItemList&) {}

}  // namespace sortiva
