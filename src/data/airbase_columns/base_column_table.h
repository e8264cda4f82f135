#pragma once

// What a side's table of airbase vehicle columns is made of: one row per map block, naming its maps, the
// vehicle classes of each base's columns for the two branches of the nation test, and each base's roads.
// The chief lines and the roads of a row are written together, so that no column stands without its road.

#include <span>
#include <string_view>

#include "shell/maps.h"
#include "targets/chief_road_section.h"

namespace sortiva {

using VehicleClasses = std::span<const std::string_view>;

// How a row chooses its classes: by the nation alone, or (the Axis one-base Pacific maps) by the plane
// list and the nation.
enum class ClassChoice { ByNation, ByPlaneListAndNation };

// The columns of one base: chief numbers from `firstChief`, the first `count` classes of the list that the
// nation test chooses, and the base's road table.
struct BaseColumnSet {
    int firstChief = 0;
    VehicleClasses nationClasses;
    VehicleClasses otherClasses;
    int count = 0;
    TargetColumnRoadTable (*roads)() = nullptr;
};

// A map block. On a two-base map each base has its own gate (its owner and field 1 of its options); on
// every other map the one base's columns are written whenever the block is called.
struct ColumnBlock {
    MapGroup maps;
    ClassChoice choice = ClassChoice::ByNation;
    BaseColumnSet base1;
    BaseColumnSet base2{};
    bool twoBases = false;
};

std::span<const ColumnBlock> AxisColumnBlocks();
std::span<const ColumnBlock> AlliedColumnBlocks();

}  // namespace sortiva
