#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/aircraft_catalogue.h"

namespace sortiva {

// The selector's army choice, in the order of its option buttons.
enum class ArmyChoice { Allied = 0, Axis = 1, All = 2, Specific = 3 };

// The filters of the aircraft selector, joined by AND.
struct CatalogueFilter {
    // Only records of a year before (after) this one; the year itself is left out.
    std::optional<int> before;
    std::optional<int> after;
    ArmyChoice army = ArmyChoice::All;
    // The army words of the catalogue's language and the nation chosen, compared exactly.
    std::string alliedWord;
    std::string axisWord;
    std::string nation;
    // The properties that must be set: their field equals the flag word, letter case ignored.
    std::array<bool, CatalogueProperties> properties{};
    std::string flagWord;
};

// The numbers (from 1) of the records the filter keeps, in catalogue order.
std::vector<int> SelectCatalogueRows(const std::vector<CatalogueRecord>& catalogue, const CatalogueFilter& filter);

}  // namespace sortiva
