/*
 * Derives one aircraft's catalogue facts. FactsOf finds the aircraft's class row and picks a
 * nation by falling back through several sources. It turns that nation into an index among the
 * selector's eight, takes a service year by similar fallbacks and sets the roles from the row's
 * type names. Siblings are the concrete classes that share the row's parent, in table order. A
 * missing class or a nation outside the eight yields an error text instead of facts.
 */
#include "tools/aircraft_catalogue/catalogue_facts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "shell/ace_variants.h"
#include "shell/aircraft_names.h"
#include "shell/aircraft_tests.h"
#include "shell/countries.h"
#include "shell/nations.h"
#include "shell/text_routines.h"

namespace aircraft_catalogue {
namespace {

using sortiva::SameTextIgnoringCase;

// The nation codes of the selector's eight nations, in their order.
constexpr std::string_view selectorNations[] = {"FR", "GER", "UK", "IT", "JA", "RO", "RU", "USA"};

std::optional<std::string_view> aceBaseOf(std::string_view name) {
    // The match is exact and case-sensitive, and the first matching variant wins.
    for (const sortiva::AceVariant& variant : sortiva::AceVariants)
        if (variant.code == name) return variant.baseClass;
    return std::nullopt;
}

// The nation code the program's nation table gives an aircraft whose class is `classCode`.
std::optional<std::string_view> tableNationOf(std::string_view classCode) {
    // Both sides are compared in class-name form, ignoring case. The first matching row wins, so
    // table order settles duplicates.
    for (const sortiva::AircraftNation& row : sortiva::AircraftNations())
        if (SameTextIgnoringCase(sortiva::DisplayToClassName(row.name), classCode)) return row.nation;
    return std::nullopt;
}

std::optional<std::string_view> nationOf(std::string_view name, const ClassRow& row, const ClassTable& classes) {
    if (auto nation = tableNationOf(sortiva::DisplayToClassName(name))) return nation;
    if (auto base = aceBaseOf(name))
        if (auto nation = tableNationOf(*base)) return nation;
    // The sibling list includes the row itself when it is concrete. The first sibling with a table
    // nation wins.
    for (const ClassRow* sibling : classes.children(row.parent))
        if (auto nation = tableNationOf(sibling->name)) return nation;
    return std::nullopt;
}

std::optional<double> yearOf(std::string_view name, const ClassRow& row, const ClassTable& classes) {
    // If the ace base row has no year, the search goes on among the siblings of the aircraft's own
    // row, not the base's.
    if (row.yearService) return row.yearService;
    if (auto base = aceBaseOf(name))
        if (const ClassRow* baseRow = classes.find(*base); baseRow && baseRow->yearService)
            return baseRow->yearService;
    std::optional<double> earliest;
    // This keeps the smallest year among the siblings: with 1941.5 and 1939.0 the result is
    // 1939.0. It gives nullopt when no sibling has a year.
    for (const ClassRow* sibling : classes.children(row.parent))
        if (sibling->yearService && (!earliest || *sibling->yearService < *earliest)) earliest = sibling->yearService;
    return earliest;
}

}  // namespace

std::variant<AircraftFacts, std::string> FactsOf(std::string_view name, const ClassTable& classes) {
    const std::string classCode = sortiva::DisplayToClassName(name);
    const ClassRow* row = classes.find(classCode);
    // find ignores letter case, so "spitfire" and "Spitfire" reach the same row.
    if (!row) return "no class " + classCode + " in the class table";
    const auto nation = nationOf(name, *row, classes);
    // A missing nation points `place` at the end, so it takes the same error path as a nation
    // outside the eight.
    const auto place = nation ? std::find(std::begin(selectorNations), std::end(selectorNations), *nation)
                              : std::end(selectorNations);
    if (place == std::end(selectorNations)) return "no nation of the selector for " + std::string(name);

    AircraftFacts facts;
    facts.id = std::string(name);
    const auto flyable = sortiva::BuiltInFlyableAircraft();
    // Only an exact match of the name as given counts as flyable.
    facts.flyable = std::find(flyable.begin(), flyable.end(), name) != flyable.end();
    // A fractional year is floored, e.g. 1941.7 becomes 1941. With no year at all, facts.year
    // stays 0.
    if (const auto year = yearOf(name, *row, classes)) facts.year = int(std::floor(*year));
    facts.allied = sortiva::IsAlliedNationCode(*nation);
    // The index is the nation's position in the list, e.g. "IT" gives 3.
    facts.nation = int(place - std::begin(selectorNations));
    facts.fighter = row->hasType("TypeFighter");
    // Ground-attack aircraft bomb; a fighter that can attack the ground stays a fighter.
    facts.bomber = row->hasType("TypeBomber") || row->hasType("TypeDiveBomber") ||
                   ((row->hasType("TypeStormovik") || row->hasType("TypeStormovikArmored")) && !facts.fighter);
    facts.recon = row->hasType("TypeScout");
    facts.transport = row->hasType("TypeTransport");
    facts.seaplane = row->hasType("TypeSailPlane");
    return facts;
}

}  // namespace aircraft_catalogue
