#pragma once

// What a side's table of airbase vehicle columns is made of: one row per map block, naming its maps, the
// vehicle classes of each base's columns for the two branches of the nation test, and each base's roads.
// The chief lines and the roads of a row are written together, so that no column stands without its road.

#include <span>

#include "core/table_text.h"
#include "shell/maps.h"
#include "targets/chief_road_section.h"

namespace sortiva {

// The class names are held in place, so that the lists hold no pointer for the loader to fix up at start-up.
using VehicleClass = core::TableText<23>;
using VehicleClasses = std::span<const VehicleClass>;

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

// What a map block writes. On a two-base map each base has its own gate (its owner and field 1 of its
// options); on every other map the one base's columns are written whenever the block is called.
struct ColumnBlockBases {
    ClassChoice choice = ClassChoice::ByNation;
    BaseColumnSet base1;
    BaseColumnSet base2{};
    bool twoBases = false;
};

// A map block as a side's table writes it.
struct ColumnBlock {
    MapGroup maps;
    ColumnBlockBases bases;
};

// A side's blocks as the program holds them: the maps of each block in one table and what it writes in
// another, in the same order, so that the maps, which every call searches, hold no pointer that the
// loader must fix up at start-up. Both are made from the side's table of blocks when compiling
// (`core::TableColumn`).
struct ColumnBlockTable {
    std::span<const MapGroup> maps;
    std::span<const ColumnBlockBases> bases;
};

ColumnBlockTable AxisColumnBlocks();
ColumnBlockTable AlliedColumnBlocks();

}  // namespace sortiva
