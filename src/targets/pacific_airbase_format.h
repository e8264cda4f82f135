#pragma once

#include <array>
#include <span>
#include <string>

#include "data/pacific_airbase_records.h"
#include "targets/airbase_population_format.h"

namespace ui {
class ItemList;
}

namespace sortiva {

// What one Pacific airbase table writes for the side that owns its base (`options.owners.base1`, or
// `options.owners.base2` for base 2 of a two-base map: "Axis" for an Axis-owned base, any other text for
// an Allied-owned one), in this order: the parked
// fighters, the second fighters, the bombers, the 19 trucks of the truck set, then, unless the mission
// flies Union Waypoints, the guns, the siren and the searchlights that the base's options ask for. Every
// line carries the army digit of the owner between the class and the place.

// The plane lists whose classes differ.
enum class PlaneListCase { All, AceExpansion, PacificFighters, Other };
inline constexpr std::size_t PlaneListCaseCount = 4;

// "All" in the interface language, "Ace Expansion", "Pacific Fighters", or another list.
PlaneListCase PlaneListCaseOf(const std::string& planeList);

// One nation of a base's class choice: its string-table entry (0 for Romania) and its classes for each
// plane-list case: `a` the fighters, `b` the bombers, `c` the second fighters (empty on a one-base map).
struct PacificNationRow {
    int entry;
    std::array<PlaneClasses, PlaneListCaseCount> classes;
};

// The nations an owner lists; the first row stands for a nation that its owner does not list.
struct PacificClassChoice {
    std::span<const PacificNationRow> allied;
    std::span<const PacificNationRow> axis;
    // Whether "Pacific Fighters" takes the Pacific gun classes as "All" does; on The Slot 1944 only "All"
    // does.
    bool pacificFightersGuns = true;
};

// Which options decide a base's guns and searchlights.
enum class PacificDefenceGates {
    // The airbase boxes of the additional options, the blue and the red one together: on a map with one
    // base that base stands for both sides, so either box ticked is enough.
    AdditionalOptions,
    // The options stored for base 1 of a map with two variable bases (`options.base1Options`).
    Base1Options,
    // The options stored for base 2 (`options.base2Options`), whose owner is `options.owners.base2`.
    Base2Options,
};

// Appends the lines of the base `record` for the nation `army` of its owner.
void AppendPacificAirbase(ui::ItemList& store, const std::string& army,
                          const AirbasePopulationOptions& options, const PacificClassChoice& choice,
                          const PacificAirbaseRecord& record, PacificDefenceGates gates);

}  // namespace sortiva
