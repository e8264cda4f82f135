#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/table_text.h"
#include "data/airbase_lines.h"
#include "targets/army_side.h"

namespace ui {
class ItemList;
}

namespace sortiva {

// What one airbase table writes for one side, in this order: the planes, with the classes and the
// country code of the nation's row; one of the two truck sets; then, unless the mission flies Union
// Waypoints, the guns the options ask for, the sirens (Axis tables, with a bomb point 2) and the
// searchlights.

// The "Airbase Options" of one side's airbase (the Blue column is the Axis base, the Red one the Allied).
struct AirbaseDefenceBoxes {
    // "Anti Aircraft Fire".
    bool antiAircraft = false;
    // "Light": the light gun class; the heavy one otherwise.
    bool light = false;
    // "Heavy": read by the Pacific tables, which write no gun when neither "Light" nor "Heavy" is ticked.
    bool heavy = false;
    // "AA 1" to "AA 6".
    std::array<bool, 6> guns{};
    // "Search Lights".
    bool searchLights = false;
};

// The choices an airbase table reads besides its nation, as they stand when the mission is built.
struct AirbasePopulationOptions {
    // "Union Waypoints" is selected: planes and trucks only.
    bool unionWaypoints = false;
    // "Player Bomb Point 2" or "AI Bomb Point 2" is ticked: the Axis tables write their sirens.
    bool bombPoint2 = false;
    AirbaseDefenceBoxes axis;
    AirbaseDefenceBoxes allied;
    // The plane list as the window shows it: "All" in the interface language, "Ace Expansion",
    // "Pacific Fighters" or another list ("Mods").
    std::string planeList;
    // The owners of the bases of the Pacific maps whose bases change sides.
    BaseOwners owners;
    // The Airbase Options String of base 1 of a map with two variable bases: "|"-separated fields, of
    // which the tables read 3 ("Search Lights"), 4 ("Anti Aircraft Fire"), 5 ("Light"), 6 ("Heavy") and 7
    // to 12 ("AA 1" to "AA 6"), each on only where it reads as the number 1. Empty: every option off.
    std::string base1Options;
    // The same for base 2.
    std::string base2Options;
};

// Every airbase table the dispatch calls: the Mission Line Store to append to, the display name of the
// nation of the side whose base it populates, and the options.
using AirbaseTable = void (*)(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options);

// The classes of a table's plane groups A, B and C for one nation (C is empty on a table without group C).
// Each class name is held in place, so that the tables of classes hold no address.
using PlaneClass = core::TableText<24>;
struct PlaneClasses {
    PlaneClass a, b, c = {};
};

// One nation of a table: its string-table entry (0 for Romania), its classes and the country code its
// plane lines end with (empty for a nation without one).
struct NationRow {
    int entry;
    PlaneClasses classes;
    core::TableText<8> countryCode;
};

// The row of the first nation whose name equals `army` exactly, in the order given; the first row when
// none does, so that no plane is written without a class.
const NationRow& FindNationRow(std::span<const NationRow> nations, const std::string& army);

// The nation rows of an Axis table, compared in this order: Japan, Italy, the table's German classes,
// Romania.
std::array<NationRow, 4> AxisNationRows(const PlaneClasses& germany);

// The classes of the Allied nations that differ between tables.
struct AlliedPlaneClasses {
    PlaneClasses usa, greatBritain, france, russia;
};
// France's classes on most tables, and on the tables whose group B is the Hurricane.
inline constexpr PlaneClasses FranceClasses{"BLENHEIM1", "MS410", "HurricaneMkIa"};
inline constexpr PlaneClasses FranceHurricaneClasses{"BLENHEIM1", "HurricaneMkIa", "MS410"};

// The nation rows of an Allied table, compared in this order: USA, Great Britain, France, Russia, RNZAF,
// RAAF.
std::array<NationRow, 6> AlliedNationRows(const AlliedPlaneClasses& classes);

// Runs one airbase table of `side` for `army`: appends its lines to `store`. The truck set of Japan
// (Axis) or Russia (Allied) is chosen by that nation's name alone; every other text gets the other set.
// A nation no row names takes `unlisted` where the table has such a row, else the first row.
void AppendAirbaseTable(ui::ItemList& store, Army side, std::span<const NationRow> nations,
                        const AirbaseLines& lines, const std::string& army,
                        const AirbasePopulationOptions& options, const NationRow* unlisted = nullptr);

// One airbase table as data: its side, its nation rows in the order they are compared, and its lines.
struct AirbaseTableRecord {
    Army side;
    std::span<const NationRow> nations;
    const AirbaseLines& (*lines)();
    // The row of a nation that no row names, on a table whose classes do not follow the nation (the
    // table's classes without a country code); none: the first row.
    const NationRow* unlisted = nullptr;
};

// Runs the airbase table `record` for `army`.
void AppendAirbaseTable(ui::ItemList& store, const AirbaseTableRecord& record, const std::string& army,
                        const AirbasePopulationOptions& options);

}  // namespace sortiva
