// Which airbase tables populate each side on each map, for each owner of the variable bases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/earlier_airbase_tables.h"
#include "shell/language.h"
#include "support/airbase_runs.h"
#include "support/list_entries.h"
#include "support/test_app.h"
#include "targets/airbase_population_dispatch.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

// Collects, in the order returned, the names of the tables AirbaseTablesFor picks for one side on
// a map. With no owners given, the variable bases are left unowned.
std::vector<std::string> TableNames(Army side, const std::string& map, const BaseOwners& owners = {}) {
    std::vector<std::string> names;
    for (const NamedAirbaseTable& table : AirbaseTablesFor(side, map, owners))
        names.emplace_back(table.name);
    return names;
}

using Names = std::vector<std::string>;

// Maps whose bases have a fixed side give exactly one table per side. Variants of one map, such as
// summer and winter, share their tables. The two Brit Base Normandy maps change only the Allied
// table.
TEST(AirbaseDispatch, EachMapWithFixedBasesHasATablePerSide) {
    testing::TestApp test;
    struct Case {
        const char* map;
        const char* axis;
        const char* allied;
    };
    const Case cases[] = {
        {"Pacific", "PopulateAxisPacificBase", "PopulateAlliedPacificBase"},
        {"Pacific (Reduced Palms)", "PopulateAxisPacificBase", "PopulateAlliedPacificBase"},
        {"Ardennes Summer", "PopulateAxisArdennesBase", "PopulateAlliedArdennesBase"},
        {"Ardennes Winter", "PopulateAxisArdennesBase", "PopulateAlliedArdennesBase"},
        {"Berlin", "PopulateAxisBerlinBase", "PopulateAlliedBerlinBase"},
        {"Crimea", "PopulateAxisCrimeaBase", "PopulateAlliedCrimeaBase"},
        {"Gulf of Finland", "PopulateAxisGulfOfFinlandBase", "PopulateAlliedGulfOfFinlandBase"},
        {"Kuban", "PopulateAxisKubanBase", "PopulateAlliedKubanBase"},
        {"Moscow Winter", "PopulateAxisMoscowBase", "PopulateAlliedMoscowBase"},
        {"Moscow Summer", "PopulateAxisMoscowBase", "PopulateAlliedMoscowBase"},
        {"Normandy", "PopulateAxisNormandyBase", "PopulateAlliedNormandyBase"},
        {"Normandy March (Brit Base)", "PopulateAxisNormandyBase", "PopulateAlliedNormandyBritBase"},
        {"Normandy January (Brit Base)", "PopulateAxisNormandyBase", "PopulateAlliedNormandyBritBase"},
        {"Online Concentric Islands", "PopulateAxisConcentricIslandsBase",
         "PopulateAlliedConcentricIslandsBase"},
        {"Online 3", "PopulateAxisOnline3Base", "PopulateAlliedOnline3Base"},
        {"Stalingrad Summer", "PopulateAxisStalingradBase", "PopulateAlliedStalingradBase"},
        {"Stalingrad Winter", "PopulateAxisStalingradBase", "PopulateAlliedStalingradBase"},
        {"Smolensk", "PopulateAxisSmolenskBase", "PopulateAlliedSmolenskBase"},
        {"Desert", "PopulateAxisDesertBase", "PopulateAlliedDesertBase"},
        {"Burma", "PopulateAxisBurmaBase", "PopulateAlliedBurmaBase"},
        {"Italy (Fiction)", "PopulateAxisItalyFictionBase", "PopulateAlliedItalyFictionBase"},
        {"Norway Winter", "PopulateAxisNorwayBase", "PopulateAlliedNorwayBase"},
        {"Norway", "PopulateAxisNorwayBase", "PopulateAlliedNorwayBase"},
        {"Desert Online", "PopulateAxisDesertOnlineBase", "PopulateAlliedDesertOnlineBase"},
        {"M.T.O", "PopulateAxisMTOBase", "PopulateAlliedMTOBase"},
        {"Kiev", "PopulateAxisKievBase", "PopulateAlliedKievBase"},
        {"Manchuria", "PopulateAxisManchuriaBase", "PopulateAlliedManchuriaBase"},
        {"Murmansk Winter", "PopulateAxisMurmanskBase", "PopulateAlliedMurmanskBase"},
        {"Murmansk Summer", "PopulateAxisMurmanskBase", "PopulateAlliedMurmanskBase"},
        {"Singapore", "PopulateAxisSingaporeBase", "PopulateAlliedSingaporeBase"},
        {"Slovakia Winter", "PopulateAxisSlovakiaBase", "PopulateAlliedSlovakiaBase"},
        {"Slovakia", "PopulateAxisSlovakiaBase", "PopulateAlliedSlovakiaBase"},
        {"Bessarabia", "PopulateAxisBessarabiaBase", "PopulateAlliedBessarabiaBase"},
        {"Channel - kt", "PopulateAxisChannelKtBase", "PopulateAlliedChannelKtBase"},
        {"Darwin", "PopulateAxisDarwinBase", "PopulateAlliedDarwinBase"},
        {"Malta", "PopulateAxisMaltaBase", "PopulateAlliedMaltaBase"},
        {"Sardegna", "PopulateAxisSardegnaBase", "PopulateAlliedSardegnaBase"},
        {"Malvinas/Falklands", "PopulateAxisFalklandsBase", "PopulateAlliedFalklandsBase"},
    };
    for (const Case& c : cases) {
        // The owners of variable bases play no part here.
        EXPECT_EQ(TableNames(Army::Axis, c.map, {"Allied", "Allied"}), Names{c.axis}) << c.map;
        EXPECT_EQ(TableNames(Army::Allied, c.map, {"Axis", "Axis"}), Names{c.allied}) << c.map;
    }
}

// On maps with variable bases, each owner entry gives its base's table to the side it names. On
// Kyushu the first entry takes Base1 and the second takes Base2. On single-base maps the first
// entry decides.
TEST(AirbaseDispatch, VariableBasesGoToTheSideThatOwnsThem) {
    testing::TestApp test;
    struct Case {
        const char* map;
        BaseOwners owners;
        Names axis;
        Names allied;
    };
    const Case cases[] = {
        {"Wake Island", {"Allied", "Axis"}, {}, {"PopulateWakeIslandBase"}},
        {"Wake Island", {"Axis", "Allied"}, {"PopulateWakeIslandBase"}, {}},
        {"Palau", {"Axis", ""}, {"PopulatePalauBase"}, {}},
        {"Midway", {"Allied", ""}, {}, {"PopulateMidwayBase"}},
        {"Tarawa", {"axis", ""}, {}, {}},
        {"Guadalcanal", {"Allied", ""}, {}, {"PopulateGuadalcanalBase"}},
        {"New Guinea", {"Axis", "Axis"}, {"PopulateNewGuineaBase1", "PopulateNewGuineaBase2"}, {}},
        {"Kyushu", {"Allied", "Axis"}, {"PopulateKyushuBase2"}, {"PopulateKyushuBase1"}},
        {"Okinawa", {"Allied", "Allied"}, {}, {"PopulateOkinawaBase1", "PopulateOkinawaBase2"}},
        {"Sakishima", {"Axis", ""}, {"PopulateSakishimaBase1"}, {}},
        {"The Slot 1944", {"", "Allied"}, {}, {"PopulateSlotBase2"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableNames(Army::Axis, c.map, c.owners), c.axis) << c.map;
        EXPECT_EQ(TableNames(Army::Allied, c.map, c.owners), c.allied) << c.map;
    }
}

TEST(AirbaseDispatch, UnknownMapsGetNoTable) {
    testing::TestApp test;
    // Map names match exactly: an empty name, a lower-case name and maps with no tables all give
    // an empty list.
    for (const char* map : {"", "berlin", "Balaton", "Kursk", "Online Mountains"}) {
        EXPECT_TRUE(TableNames(Army::Axis, map).empty()) << map;
        EXPECT_TRUE(TableNames(Army::Allied, map).empty()) << map;
    }
}

TEST(AirbaseDispatch, StringTableMapsCompareInTheInterfaceLanguage) {
    testing::TestApp test;
    // Under the French offset, the map names in the string table compare in French, so "Ardennes
    // Summer" no longer matches. "Normandy March (Brit Base)" still matches in its English form.
    modVar().LanguageOffset = 5000;
    EXPECT_EQ(TableNames(Army::Axis, "Ardennes en Eté"), Names{"PopulateAxisArdennesBase"});
    EXPECT_EQ(TableNames(Army::Allied, "Normandie"), Names{"PopulateAlliedNormandyBase"});
    EXPECT_EQ(TableNames(Army::Allied, "Normandy March (Brit Base)"),
              Names{"PopulateAlliedNormandyBritBase"});
    EXPECT_EQ(TableNames(Army::Axis, "Ile de Wake", {"Axis", ""}), Names{"PopulateWakeIslandBase"});
    EXPECT_TRUE(TableNames(Army::Axis, "Ardennes Summer").empty());
}

// The per-side entry points must write into the list the same lines as calling the chosen table
// directly with that nation and the same options. A map with no table writes nothing.
TEST(AirbaseDispatch, EachSideRunsItsTablesWithItsOwnNation) {
    testing::TestApp test;
    AirbasePopulationOptions options;
    options.bombPoint2 = true;
    // Runs an entry point with the map, nation, no owners and the shared options, then returns
    // what the list holds.
    auto written = [&](void (*populate)(ui::ItemList&, const std::string&, const std::string&,
                                        const BaseOwners&, const AirbasePopulationOptions&),
                       const std::string& map, const std::string& army) {
        // A fresh list on each call, so entries from one run never carry into the next.
        ui::TextList store("lstQuickMisFile");
        populate(store, map, army, {}, options);
        return testing::Entries(store);
    };
    auto table = [&](AirbaseTable populate, const std::string& army) {
        // The direct run of one table, with the same options, for comparison.
        return testing::AirbaseLinesWritten(populate, army, options);
    };
    // On this Brit Base map the Axis side still uses the plain Normandy table.
    EXPECT_EQ(written(PopulateAxisAirBase, "Normandy January (Brit Base)", "Italy"),
              table(PopulateAxisNormandyBase, "Italy"));
    EXPECT_EQ(written(PopulateAlliedAirBase, "Normandy January (Brit Base)", "RAAF"),
              table(PopulateAlliedNormandyBritBase, "RAAF"));
    EXPECT_EQ(written(PopulateAlliedAirBase, "Stalingrad Winter", "Russia"),
              table(PopulateAlliedStalingradBase, "Russia"));
    EXPECT_TRUE(written(PopulateAxisAirBase, "Balaton", "Germany").empty());
}

}  // namespace
}  // namespace sortiva
