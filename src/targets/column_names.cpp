// The column table: which simulator class each column display name stands for.
#include "targets/column_names.h"

#include <iterator>

#include "shell/language.h"

namespace sortiva {
namespace {

struct ColumnClass {
    ColumnName name;
    core::TableText<31> simulatorClass;
};

// Searched in this order; the letters of the classes do not follow the string numbers everywhere.
constexpr ColumnClass columnClasses[] = {
    {961, "Vehicles.USACarsColumnA"},     {962, "Vehicles.USACarsColumnB"},
    {963, "Vehicles.USACarsColumnC"},     {964, "Vehicles.GermanyCarsColumnA"},
    {965, "Vehicles.GermanyCarsColumnB"}, {966, "Vehicles.GermanyCarsColumnC"},
    {968, "Vehicles.GermanyCarsColumnD"}, {967, "Vehicles.GermanyCarsColumnE"},
    {969, "Vehicles.RussiaCarsColumnA"},  {970, "Vehicles.RussiaCarsColumnB"},
    {973, "Vehicles.RussiaCarsColumnC"},  {971, "Vehicles.RussiaCarsColumnD"},
    {972, "Vehicles.RussiaCarsColumnE"},  {"Japanese Command Staff Column", "Vehicles.JapanCarsColumnA"},
    {"Japanese Transport Column I", "Vehicles.JapanCarsColumnC"},
    {"Japanese Transport Column II", "Vehicles.JapanCarsColumnB"},
};
static_assert(std::size(columnClasses) == ColumnClassTable::kRows);

}  // namespace

std::string_view ColumnDisplayName(const ColumnName& name) {
    return name.entry ? HeldColumnNames::text(name.entry) : name.fixedName.view();
}

ColumnClassTable::ColumnClassTable() {
    for (std::size_t row = 0; row < kRows; ++row)
        names_[row] = ColumnDisplayName(columnClasses[row].name);
}

// The first row of the name.
ColumnClassParts ColumnClassTable::classOf(std::string_view displayName) const {
    for (std::size_t row = 0; row < kRows; ++row)
        if (names_[row] == displayName) return {columnClasses[row].simulatorClass.view(), {}};
    return {"Armor.", displayName};
}

std::string GetColumnClass(std::string_view displayName) {
    const ColumnClassParts parts = ColumnClassTable().classOf(displayName);
    return std::string(parts.head) + std::string(parts.tail);
}

}  // namespace sortiva
