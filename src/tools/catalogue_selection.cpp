/*
 * Returns the 1-based numbers of the catalogue records that pass every selector filter, in
 * catalogue order. keeps tests one record against the filter, and SelectCatalogueRows walks the
 * whole catalogue with it.
 */
#include "tools/catalogue_selection.h"

#include "shell/text_routines.h"

namespace sortiva {
namespace {

// Each test returns false as soon as one filter fails. The year bounds are strict: with before set
// to 1940, a 1940 record is dropped and a 1939 record is kept.
bool keeps(const CatalogueRecord& record, const CatalogueFilter& filter) {
    if (filter.before && record.Year >= *filter.before) return false;
    if (filter.after && record.Year <= *filter.after) return false;
    switch (filter.army) {
        case ArmyChoice::Allied:
            if (record.Army != filter.alliedWord) return false;
            break;
        case ArmyChoice::Axis:
            if (record.Army != filter.axisWord) return false;
            break;
        case ArmyChoice::Specific:
            if (record.Nation != filter.nation) return false;
            break;
        case ArmyChoice::All:
            break;
    }
    // Each property flag that is set needs its field to equal flagWord, letter case ignored. Flags
    // that are not set add no condition.
    for (int property = 0; property < CatalogueProperties; ++property)
        if (filter.properties[std::size_t(property)] &&
            !SameTextIgnoringCase(CatalogueProperty(record, property), filter.flagWord))
            return false;
    return true;
}

}  // namespace

std::vector<int> SelectCatalogueRows(const std::vector<CatalogueRecord>& catalogue, const CatalogueFilter& filter) {
    std::vector<int> rows;
    for (std::size_t index = 0; index < catalogue.size(); ++index)
        if (keeps(catalogue[index], filter)) rows.push_back(int(index) + 1);
    return rows;
}

}  // namespace sortiva
