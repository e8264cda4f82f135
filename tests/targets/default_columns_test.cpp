// The default target columns of each side: the map's group, the nation tests and the attacking side, and
// when the program resets them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/language.h"
#include "support/map_choice_program.h"
#include "support/test_app.h"
#include "targets/target_columns.h"

namespace sortiva {
namespace {

// Four columns by string-table entry, or by name for the Japanese columns.
using Column = std::variant<int, const char*>;
using Four = std::array<Column, 4>;

std::array<std::string, 4> Names(const Four& columns) {
    std::array<std::string, 4> names;
    for (std::size_t k = 0; k < 4; ++k)
        names[k] = std::holds_alternative<int>(columns[k]) ? UIString(std::get<int>(columns[k]))
                                                           : std::get<const char*>(columns[k]);
    return names;
}

const char* const JT2 = "Japanese Transport Column II";
const char* const JT1 = "Japanese Transport Column I";
const char* const JCS = "Japanese Command Staff Column";

// A group of the table: its maps, and the four sets of each side for a red and a blue attacking side.
struct Group {
    std::vector<const char*> maps;  // English names; the French names are looked up from them
    Four axisJapanRed, axisJapanBlue, axisRed, axisBlue, alliedRussiaRed, alliedRussiaBlue, alliedRed, alliedBlue;
};

const Group groups[] = {
    {{"Berlin"},
     {969, 970, 973, 973}, {969, 970, 973, 973}, {964, 965, 966, 967}, {964, 965, 966, 967},
     {969, 970, 973, 973}, {969, 970, 973, 973}, {961, 962, 963, 963}, {961, 962, 963, 963}},
    {{"Moscow Summer", "Moscow Winter"},
     {969, 970, 973, 973}, {969, 970, 973, 973}, {964, 965, 966, 967}, {964, 965, 966, 967},
     {969, 970, 973, 972}, {969, 970, 973, 973}, {961, 962, 963, 963}, {961, 962, 963, 963}},
    {{"Ardennes Summer", "Ardennes Winter"},
     {969, 973, 973, 970}, {969, 973, 973, 970}, {964, 967, 966, 965}, {964, 967, 966, 965},
     {969, 970, 973, 972}, {969, 970, 973, 970}, {961, 963, 963, 962}, {961, 963, 963, 962}},
    {{"Stalingrad Summer", "Stalingrad Winter"},
     {969, 970, 973, 973}, {969, 970, 973, 973}, {964, 965, 966, 967}, {964, 965, 968, 967},
     {969, 971, 971, 972}, {969, 971, 971, 972}, {961, 962, 963, 963}, {961, 962, 963, 963}},
    {{"Crimea"},
     {969, 970, 973, 973}, {969, 970, 973, 973}, {964, 966, 966, 965}, {964, 966, 966, 965},
     {969, 973, 973, 969}, {969, 973, 973, 969}, {961, 962, 963, 963}, {961, 962, 963, 963}},
    {{"Kuban"},
     {969, 970, 973, 973}, {969, 970, 973, 973}, {968, 967, 967, 965}, {968, 967, 967, 965},
     {969, 972, 972, 972}, {969, 972, 972, 972}, {961, 962, 963, 963}, {961, 962, 963, 963}},
    {{"Normandy", "Smolensk", "Online 3"},
     {969, 970, 973, 973}, {969, 970, 973, 973}, {968, 966, 966, 968}, {968, 966, 966, 968},
     {969, 972, 972, 972}, {969, 972, 972, 972}, {961, 963, 963, 962}, {961, 963, 963, 962}},
    {{"New Guinea", "Darwin", "M.T.O", "Norway", "Kyushu", "Okinawa", "Normandy March (Brit Base)", "Malta"},
     {JT2, JT2, JT1, JCS}, {JT2, JT2, JT1, JCS}, {968, 966, 966, 968}, {968, 966, 966, 968},
     {969, 972, 972, 972}, {969, 972, 972, 972}, {961, 963, 963, 962}, {961, 963, 963, 962}},
};

// The map's name in the interface language: the earlier maps are named by the string table.
std::string Localised(const char* english) {
    for (int entry = 203; entry <= 225; ++entry) {
        const std::int16_t offset = modVar().LanguageOffset;
        modVar().LanguageOffset = 0;
        const bool named = UIString(entry) == english;
        modVar().LanguageOffset = offset;
        if (named) return UIString(entry);
    }
    return english;
}

TEST(DefaultColumns, EveryGroupByTheNationTestsAndTheAttackingSide) {
    testing::TestApp test;
    for (const int offset : {0, 5000}) {
        modVar().LanguageOffset = std::int16_t(offset);
        const std::string japan = UIString(160), russia = UIString(157), usa = UIString(155), germany = UIString(161);
        for (const Group& g : groups)
            for (const char* english : g.maps) {
                const std::string map = Localised(english);
                for (const Army attacking : {Army::Allied, Army::Axis}) {
                    const bool red = attacking == Army::Allied;
                    // Neither test, Japan only, Russia only (as the AI), and both at once.
                    const TargetColumnsSV neither = DefaultColumns(map, usa, germany, attacking);
                    EXPECT_EQ(neither.AxisColumns, Names(red ? g.axisRed : g.axisBlue)) << map << red;
                    EXPECT_EQ(neither.AlliedColumns, Names(red ? g.alliedRed : g.alliedBlue)) << map << red;
                    const TargetColumnsSV japanese = DefaultColumns(map, usa, japan, attacking);
                    EXPECT_EQ(japanese.AxisColumns, Names(red ? g.axisJapanRed : g.axisJapanBlue)) << map << red;
                    EXPECT_EQ(japanese.AlliedColumns, neither.AlliedColumns) << map;
                    const TargetColumnsSV russian = DefaultColumns(map, germany, russia, attacking);
                    EXPECT_EQ(russian.AlliedColumns, Names(red ? g.alliedRussiaRed : g.alliedRussiaBlue)) << map;
                    EXPECT_EQ(russian.AxisColumns, neither.AxisColumns) << map;
                    const TargetColumnsSV both = DefaultColumns(map, russia, japan, attacking);
                    EXPECT_EQ(both.AxisColumns, japanese.AxisColumns) << map;
                    EXPECT_EQ(both.AlliedColumns, russian.AlliedColumns) << map;
                }
            }
        // A nation of the other language counts for neither test.
        const std::string otherJapan = offset ? "Japan" : "Japon";
        EXPECT_EQ(DefaultColumns("Okinawa", usa, otherJapan, Army::Allied).AxisColumns,
                  Names({968, 966, 966, 968}));
    }
}

TEST(DefaultColumns, SetWhenAMapOrAnArmyIsChosenButNotWhenTheAttackingSideFlips) {
    testing::MapChoiceProgram program;
    fmQuickMis& w = program.window();
    program.applyHidden("Berlin");
    w.cboPlyrArmy.setText("USA");
    w.cboAIArmy.setText("Germany");
    w.shpTeam.setFillColor(ui::colours::red);
    program.applyHidden("Moscow Winter");
    EXPECT_EQ(targetColumnsSV().AlliedColumns, Names({961, 962, 963, 963}));

    w.cboPlyrArmy.setText("Russia");
    EXPECT_EQ(targetColumnsSV().AlliedColumns, Names({969, 970, 973, 972}));
    // The attacking side changes what the defaults would be, but a flip keeps the stored ones.
    w.optIndividual.setValue(true);  // the attack kinds are offered outside Union Waypoints
    w.optGroundAttack.setValue(true);
    w.lblAttackTeam.userClick();
    ASSERT_EQ(w.shpTeam.fillColor(), ui::colours::blue);
    EXPECT_EQ(targetColumnsSV().AlliedColumns, Names({969, 970, 973, 972}));
    w.cboAIArmy.setText(w.cboAIArmy.list(w.cboAIArmy.listCount() - 1));
    EXPECT_EQ(targetColumnsSV().AlliedColumns, Names({969, 970, 973, 973}));

    program.applyHidden("Okinawa");
    w.cboPlyrArmy.setText("USA");
    w.cboAIArmy.setText("Japan");
    EXPECT_EQ(targetColumnsSV().AxisColumns, Names({JT2, JT2, JT1, JCS}));
    program.applyHidden("Berlin");
    EXPECT_EQ(targetColumnsSV().AxisColumns, Names({969, 970, 973, 973}));
}

}  // namespace
}  // namespace sortiva
