// The target vehicle columns of each side and their defaults.
#include "targets/target_columns.h"

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/maps.h"
#include "targets/attacking_army.h"
#include "targets/column_names.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using Columns = std::array<ColumnName, 4>;

// A side's four default columns, which may differ by the attacking side.
struct DefaultSet {
    // One set serves both attacking sides. The two-argument form gives the set used when the
    // Allied side attacks (red) and when the Axis side attacks (blue), as DisplayNames chooses.
    constexpr DefaultSet(Columns both) : red(both), blue(both) {}
    constexpr DefaultSet(Columns whenRed, Columns whenBlue) : red(whenRed), blue(whenBlue) {}
    Columns red, blue;
};

// One row per map group. The axis sets split on whether either army matches interface text 160,
// and the allied sets on whether either matches 157.
struct DefaultColumnRow {
    MapGroup maps;
    DefaultSet axisJapan, axisOther, alliedRussia, alliedOther;
};

// Column names given as text; only the last row's axis set uses them, when either army matches
// text 160.
constexpr std::string_view JT2 = "Japanese Transport Column II";
constexpr std::string_view JT1 = "Japanese Transport Column I";
constexpr std::string_view JCS = "Japanese Command Staff Column";

// Searched in order, the first group that names the map deciding; the last names every other map.
constexpr DefaultColumnRow defaultColumnRows[] = {
    {{203},  // Berlin
     Columns{969, 970, 973, 973}, Columns{964, 965, 966, 967}, Columns{969, 970, 973, 973}, Columns{961, 962, 963, 963}},
    {{210, 211},  // Moscow Summer, Moscow Winter
     Columns{969, 970, 973, 973}, Columns{964, 965, 966, 967},
     DefaultSet{Columns{969, 970, 973, 972}, Columns{969, 970, 973, 973}}, Columns{961, 962, 963, 963}},
    {{224, 225},  // Ardennes Summer, Ardennes Winter
     Columns{969, 973, 973, 970}, Columns{964, 967, 966, 965},
     DefaultSet{Columns{969, 970, 973, 972}, Columns{969, 970, 973, 970}}, Columns{961, 963, 963, 962}},
    {{220, 221},  // Stalingrad Summer, Stalingrad Winter
     Columns{969, 970, 973, 973}, DefaultSet{Columns{964, 965, 966, 967}, Columns{964, 965, 968, 967}},
     Columns{969, 971, 971, 972}, Columns{961, 962, 963, 963}},
    {{204},  // Crimea
     Columns{969, 970, 973, 973}, Columns{964, 966, 966, 965}, Columns{969, 973, 973, 969}, Columns{961, 962, 963, 963}},
    {{208},  // Kuban
     Columns{969, 970, 973, 973}, Columns{968, 967, 967, 965}, Columns{969, 972, 972, 972}, Columns{961, 962, 963, 963}},
    {{213, 219, 214},  // Normandy, Smolensk, Online 3
     Columns{969, 970, 973, 973}, Columns{968, 966, 966, 968}, Columns{969, 972, 972, 972}, Columns{961, 963, 963, 962}},
    {{},  // every other map
     Columns{JT2, JT2, JT1, JCS}, Columns{968, 966, 966, 968}, Columns{969, 972, 972, 972}, Columns{961, 963, 963, 962}},
};

// Linear search in table order, so a map named in two groups takes the earlier row. The last row
// is also the fallback when no row names the map.
const DefaultColumnRow& DefaultColumnRowOf(std::string_view map) {
    for (const DefaultColumnRow& row : defaultColumnRows)
        if (row.maps.contains(map)) return row;
    return defaultColumnRows[std::size(defaultColumnRows) - 1];
}

// Allied attacking takes the set's red variant and any other value the blue. Each ColumnName is
// turned into its display name and copied into an owned string.
std::array<std::string, 4> DisplayNames(const DefaultSet& set, Army attacking) {
    const Columns& columns = attacking == Army::Allied ? set.red : set.blue;
    std::array<std::string, 4> names;
    for (std::size_t k = 0; k < 4; ++k) names[k] = std::string(ColumnDisplayName(columns[k]));
    return names;
}

}  // namespace

// SetDefaultColumns and ShowTargetColumns both reach this one instance in the application's state
// store.
TargetColumnsSV& targetColumnsSV() {
    return app().state<TargetColumnsSV>();
}

// Both army texts are tested, so the player's army and the AI's count alike. Example: on an
// unlisted map with neither army matching 160 or 157, the axis names come from {968, 966, 966,
// 968} and the allied names from {961, 963, 963, 962}, whichever side attacks.
TargetColumnsSV DefaultColumns(std::string_view map, std::string_view playerArmy, std::string_view aiArmy,
                               Army attacking) {
    const auto either = [&](int nation) { return playerArmy == UIString(nation) || aiArmy == UIString(nation); };
    const DefaultColumnRow& row = DefaultColumnRowOf(map);
    TargetColumnsSV columns;
    columns.AxisColumns = DisplayNames(either(160) ? row.axisJapan : row.axisOther, attacking);
    columns.AlliedColumns = DisplayNames(either(157) ? row.alliedRussia : row.alliedOther, attacking);
    return columns;
}

namespace {

// Writes the names to the column labels in slot order and expects at least four labels.
void ShowColumns(const std::array<std::string, 4>& columns) {
    fmAddOptions& options = app().form<fmAddOptions>();
    for (std::size_t k = 0; k < 4; ++k)
        options.columnLabels()[k]->setCaption(columns[k]);
}

}  // namespace

// Recomputes both sides from the window's current army texts, overwriting any column the user
// changed one by one, then shows the attacked side.
void SetDefaultColumns() {
    const fmQuickMis& window = app().form<fmQuickMis>();
    TargetColumnsSV& columns = targetColumnsSV();
    columns =
        DefaultColumns(CurrentMap(), window.cboPlyrArmy.text(), window.cboAIArmy.text(), AttackingArmy());
    ShowTargetColumns();
}

// Uses the attacked army's colour, the same side whose columns ShowTargetColumns lists.
void SetCarShapeColors() {
    for (ui::Shape* shape : app().form<fmAddOptions>().columnShapes())
        shape->setFillColor(ArmyColour(AttackedArmy()));
}

// The attacked side is shown because its columns are the targets.
void ShowTargetColumns() {
    ShowColumns(targetColumnsSV().of(AttackedArmy()));
}

}  // namespace sortiva
