#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "generator/side.h"

namespace ui {
class ItemList;
}

namespace sortiva {

struct ColumnBlockBases;

// The vehicle columns that drive at the airbases, for the army of the airbase's side: their chief lines
// and their road sections in the Mission Line Store. On a map with variable bases, the columns of every
// base the side owns whose options ask for vehicles, base 1's first. A column is written only with its
// road: a chief whose block has no section for it is left out. The army text only chooses the classes.
void AddAxisBaseChiefs(const std::string& army);
void AddAxisBaseChiefRoads(const std::string& army);
void AddAlliedBaseChiefs(const std::string& army);
void AddAlliedBaseChiefRoads(const std::string& army);

// While one lives, each side's block of columns is looked up once for the map it is asked for and held
// while the same map is asked for again: Create Mission's assembly, during which the interface language
// stays as it is, writes the chief lines and, later, the roads of the same block. They may be nested; an
// inner one starts empty.
class HeldColumnBlocks {
public:
    HeldColumnBlocks();
    ~HeldColumnBlocks();
    HeldColumnBlocks(const HeldColumnBlocks&) = delete;
    HeldColumnBlocks& operator=(const HeldColumnBlocks&) = delete;

    // The first block of the side's table one of whose maps has the display name `map`, or none.
    const ColumnBlockBases* block(Army side, std::string_view map);

private:
    struct Held {
        bool looked = false;
        std::string map;
        const ColumnBlockBases* block = nullptr;
    };
    std::array<Held, 2> held_;
    HeldColumnBlocks* outer_;
};

// What decides a side's columns: the map's display text, the side's nation text, the plane list and, on
// the maps with two variable bases, whether each base is the side's with its vehicles option on.
struct ColumnChoice {
    std::string_view map = {};
    std::string_view nation = {};
    std::string_view planeList = {};
    std::array<bool, 2> baseTakesPart{};
};

// The choice as the quick-mission window and the variable bases make it now.
ColumnChoice CurrentColumnChoice(Army side, std::string_view nation);

// One column of the side's table: its chief number, its class and whether its road section is laid.
struct BaseColumn {
    int chief = 0;
    std::string_view vehicleClass;
    bool hasRoad = false;
};

// Every column the side's table gives for the choice, base 1's first, whether or not its road is laid.
std::vector<BaseColumn> BaseColumns(Army side, const ColumnChoice& choice);

// "  <chief>_Chief Vehicles.<class> <army digit>".
std::string BaseColumnChiefLine(Army side, const BaseColumn& column);

// Appends the chief lines of the columns that have their roads, then (the other writer) the roads of
// the bases that take part.
void AppendBaseColumnChiefs(ui::ItemList& missionLineStore, Army side, const ColumnChoice& choice);
void AppendBaseColumnRoads(ui::ItemList& missionLineStore, Army side, const ColumnChoice& choice);

}  // namespace sortiva
