#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/table_text.h"
#include "shell/maps.h"

namespace ui {
class ItemList;
}

namespace sortiva {

// A Target Column Road Table: appends the fixed road sections of one series of target columns.
using RoadTableProcedure = void (*)(ui::ItemList& missionLineStore);

// One series of a map's target columns: the road table of its four columns and, where that table also
// holds the road of the series' train, the train's class ("Trains.Germany_CivilTrain"; empty: no train).
struct ColumnSeries {
    RoadTableProcedure roads;
    std::string_view trainClass;
};

// The road tables of the target columns of a map or of a summer and winter pair, searched in order, the
// first row that names the current map deciding. A series without a table has no columns in the mission:
// its chief lines, its train and its roads are written together or not at all.
struct TargetColumnRoads {
    std::optional<ColumnSeries> series20;  // chiefs 20 to 23 (and the train 24)
    std::optional<ColumnSeries> series30;  // chiefs 30 to 33 (and the train 34)
};
struct TargetColumnRoadRow {
    MapGroup maps;
    TargetColumnRoads roads;
};
// The maps of the rows, in order. They are held apart from the road tables (which hold pointers), so that
// the search reads nothing that the loader must fix up at start-up.
std::span<const MapGroup> TargetColumnRoadMaps();

// The road tables of a map's row; none for a map without target column roads.
const TargetColumnRoads* TargetColumnRoadsOf(std::string_view map);

// Whether a mission with the vehicle attack can be written on the map: it has a row of road tables.
bool TargetColumnRoadsLaid(std::string_view map);

}  // namespace sortiva
