// Which road tables the target columns of each map drive, and which of them carry a train.
#include "targets/target_column_dispatch.h"

#include "data/target_column_roads.h"

namespace sortiva {
namespace {

constexpr MapGroup normandyBritBase{"Normandy March (Brit Base)", "Normandy January (Brit Base)"};

constexpr TargetColumnRoadRow targetColumnRoadRows[] = {
    {{203},  // Berlin
     ColumnSeries{AddChiefRoads20Berlin, "Trains.Germany_CivilTrain"},
     ColumnSeries{AddChiefRoads30Berlin, "Trains.USSR_CargoTrain"}},
    // Crimea and Moscow: the roads have no train sections, so neither map has trains.
    {{204}, ColumnSeries{AddChiefRoads20Crimea, {}}, ColumnSeries{AddChiefRoads30Crimea, {}}},  // Crimea
    {{208},  // Kuban
     ColumnSeries{AddChiefRoads20Kuban, "Trains.Germany_CargoTrain"},
     ColumnSeries{AddChiefRoads30Kuban, "Trains.USSR_CargoTrain"}},
    {{210, 211}, ColumnSeries{AddChiefRoads20Moscow, {}}, ColumnSeries{AddChiefRoads30Moscow, {}}},  // Moscow
    {{224, 225}, ColumnSeries{AddChiefRoads20Ardennes, {}}, ColumnSeries{AddChiefRoads30Ardennes, {}}},  // Ardennes
    {{213},  // Normandy
     ColumnSeries{AddChiefRoads20Normandy, "Trains.Germany_CargoFuelTrain"},
     ColumnSeries{AddChiefRoads30Normandy, "Trains.USSR_CivilTrain"}},
    // The maps with a British base are Normandy: its tables, and so its trains and allied columns' roads.
    {normandyBritBase,
     ColumnSeries{AddChiefRoads20Normandy, "Trains.Germany_CargoFuelTrain"},
     ColumnSeries{AddChiefRoads30Normandy, "Trains.USSR_CivilTrain"}},
    {{220, 221},  // Stalingrad
     ColumnSeries{AddChiefRoads20Stalingrad, {}},
     ColumnSeries{AddChiefRoads30Stalingrad, "Trains.USSR_CivilTrain"}},
    {{219}, ColumnSeries{AddChiefRoads20Smolensk, {}}, ColumnSeries{AddChiefRoads30Smolensk, {}}},  // Smolensk
    {{214}, ColumnSeries{AddChiefRoads20Online3, {}}, ColumnSeries{AddChiefRoads30Online3, {}}},  // Online 3
    {{212}, ColumnSeries{AddChiefRoads20NewGuinea, {}}, ColumnSeries{AddChiefRoads30NewGuinea, {}}},  // New Guinea
    {{"Okinawa"}, ColumnSeries{AddChiefRoads20Okinawa, {}}, ColumnSeries{AddChiefRoads30Okinawa, {}}},
    {{"Kyushu"}, ColumnSeries{AddChiefRoads20Kyushu, {}}, ColumnSeries{AddChiefRoads30Kyushu, {}}},
    {{"Burma"}, ColumnSeries{AddChiefRoads20Burma, {}}, ColumnSeries{AddChiefRoads30Burma, {}}},
    {{"Italy (Fiction)"}, ColumnSeries{AddChiefRoads20ItalyFiction, {}}, ColumnSeries{AddChiefRoads30ItalyFiction, {}}},
    {{"Norway Winter", "Norway"}, ColumnSeries{AddChiefRoads20Norway, {}}, ColumnSeries{AddChiefRoads30Norway, {}}},
    {{"Desert Online"}, ColumnSeries{AddChiefRoads20DesertOnline, {}}, ColumnSeries{AddChiefRoads30DesertOnline, {}}},
    {{"M.T.O"}, ColumnSeries{AddChiefRoads20MTO, {}}, ColumnSeries{AddChiefRoads30MTO, {}}},
    // Darwin has no axis roads: the axis always attacks there, so only the allied columns are targets.
    {{"Darwin"}, std::nullopt, ColumnSeries{AddChiefRoads30Darwin, {}}},
    {{"Kiev"}, ColumnSeries{AddChiefRoads20Kiev, {}}, ColumnSeries{AddChiefRoads30Kiev, {}}},
    {{"Manchuria"}, ColumnSeries{AddChiefRoads20Manchuria, {}}, ColumnSeries{AddChiefRoads30Manchuria, {}}},
    {{"Murmansk Winter", "Murmansk Summer"},
     ColumnSeries{AddChiefRoads20Murmansk, {}},
     ColumnSeries{AddChiefRoads30Murmansk, {}}},
    {{"Singapore"}, ColumnSeries{AddChiefRoads20Singapore, {}}, ColumnSeries{AddChiefRoads30Singapore, {}}},
    {{"Slovakia Winter", "Slovakia"},
     ColumnSeries{AddChiefRoads20Slovakia, {}},
     ColumnSeries{AddChiefRoads30Slovakia, {}}},
    {{"Bessarabia"}, ColumnSeries{AddChiefRoads20Bessarabia, {}}, ColumnSeries{AddChiefRoads30Bessarabia, {}}},
    {{"Sardegna"}, ColumnSeries{AddChiefRoads20Sardegna, {}}, ColumnSeries{AddChiefRoads30Sardegna, {}}},
    // Every other map has no target column roads.
};
constexpr auto rowMaps = core::TableColumn<&TargetColumnRoadRow::maps>(targetColumnRoadRows);
constexpr auto rowRoads = core::TableColumn<&TargetColumnRoadRow::roads>(targetColumnRoadRows);

}  // namespace

std::span<const MapGroup> TargetColumnRoadMaps() {
    return rowMaps;
}

const TargetColumnRoads* TargetColumnRoadsOf(std::string_view map) {
    for (std::size_t row = 0; row < rowMaps.size(); ++row)
        if (rowMaps[row].contains(map)) return &rowRoads[row];
    return nullptr;
}

bool TargetColumnRoadsLaid(std::string_view map) {
    return TargetColumnRoadsOf(map) != nullptr;
}

}  // namespace sortiva
