#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "core/table_text.h"

namespace sortiva {

// The data of the Pacific airbases whose owner changes: every object's ids and place, and each truck's
// class in the five truck sets. A place is the text of x, y and the heading as the line carries it, never
// reformatted ("8313.100", "469.100" and headings above 360 stand as given).

// The five truck sets, in the order of a truck's classes.
enum class PacificTruckSet : std::size_t { US, Soviet, German, Japanese, JapaneseSubstitute };
inline constexpr std::size_t PacificTruckSetCount = 5;

// The text of x, y and the heading, held in place.
using PacificPlace = core::TableText<32>;

// An object with its id on an Axis-owned and on an Allied-owned base (the same id where it does not
// change with the owner).
struct PacificObjectPlace {
    int axisId;
    int alliedId;
    PacificPlace place;
};

struct PacificTruckPlace {
    int axisId;
    int alliedId;
    PacificPlace place;
    std::array<core::TableText<24>, PacificTruckSetCount> classes;
    // The place as the Japanese truck set writes it, where that set writes it otherwise (empty: `place`).
    PacificPlace japaneseSetPlace = {};
};

// One base, each group in the order written.
struct PacificAirbaseRecord {
    std::span<const PacificObjectPlace> fighters;
    // The second row of fighters (the two-base maps); none on the one-base maps.
    std::span<const PacificObjectPlace> secondFighters;
    std::span<const PacificObjectPlace> bombers;
    std::span<const PacificTruckPlace> trucks;
    // Gun positions 1 to 6; a gun's place does not depend on its class.
    std::span<const PacificObjectPlace> guns;
    PacificObjectPlace siren;
    std::span<const PacificObjectPlace> searchLights;
};

const PacificAirbaseRecord& WakeIslandRecord();
const PacificAirbaseRecord& PalauRecord();
const PacificAirbaseRecord& MidwayRecord();
const PacificAirbaseRecord& TarawaRecord();
const PacificAirbaseRecord& GuadalcanalRecord();
const PacificAirbaseRecord& NewGuineaBase1Record();
// The other bases of the two-base maps: plane group 1 as the fighters, group 2 as the second fighters,
// group 3 as the bombers; every id stays with its base slot whoever owns it.
const PacificAirbaseRecord& NewGuineaBase2Record();
const PacificAirbaseRecord& SakishimaBase1Record();
const PacificAirbaseRecord& SakishimaBase2Record();
const PacificAirbaseRecord& OkinawaBase1Record();
const PacificAirbaseRecord& OkinawaBase2Record();
const PacificAirbaseRecord& KyushuBase1Record();
const PacificAirbaseRecord& KyushuBase2Record();
const PacificAirbaseRecord& SlotBase1Record();
const PacificAirbaseRecord& SlotBase2Record();

}  // namespace sortiva
