// The map load path table and the take-off and landing table: every row, in both interface languages.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>

#include "generator/map_choice/map_load_paths.h"
#include "generator/flight_groups/takeoff_landing_lines.h"
#include "generator/flight_groups/takeoff_landing_table.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "support/mission_program.h"

namespace sortiva {
namespace {

using testing::MissionProgram;

// Sets the language index and the offset that GetLanguageOffset derives from it together, so the
// two always agree; the tests pair index 0 with the English column of each table and index 1 with
// the French one.
void UseLanguage(int index) {
    modVar().LanguageIndex = std::int16_t(index);
    modVar().LanguageOffset = std::int16_t(GetLanguageOffset(std::int16_t(index)));
}

// The map's name in English and in French (the same for the maps of the 1946 edition and of mods), and
// its line.
struct LoadPathRow {
    const char* english;
    const char* french;
    // The exact text MapLoadPathLine must return for the map, including its two leading blanks.
    const char* line;
};
// One row per map. The first test compares the table's size with this array's, so a map added to
// or removed from MapLoadPathTable fails there until a row is added or removed here as well.
constexpr LoadPathRow loadPathRows[] = {
    {"Pacific", "Pacifique", "  MAP Net8Islands/load.ini"},
    {"Pacific (Reduced Palms)", "Pacifique - Palmiers Diminués", "  MAP Net8Islands/load_v2.ini"},
    {"Ardennes Winter", "Ardennes en Hiver", "  MAP ardennes/GW_winload.ini"},
    {"Ardennes Summer", "Ardennes en Eté", "  MAP Ardennes/sload.ini"},
    {"Desert Online", "Desert Online", "  MAP desert/load.ini"},
    {"Moscow Winter", "Moscou en Hiver", "  MAP Moscow/load.ini"},
    {"Moscow Summer", "Moscou en Eté", "  MAP Moscow/sload.ini"},
    {"Kuban", "Kuban", "  MAP Kuban/load.ini"},
    {"Kursk", "Kursk", "  MAP Kursk/load.ini"},
    {"Gulf of Finland", "Golfe de Finlande", "  MAP Net5Summer/load.ini"},
    {"Balaton", "Balaton", "  MAP Balaton/load.ini"},
    {"Berlin", "Berlin", "  MAP Berlin/load.ini"},
    {"Crimea", "Crimée", "  MAP Crimea/load.ini"},
    {"Normandy", "Normandie", "  MAP Normandy/load1.ini"},
    {"Normandy January (Brit Base)", "Normandy January (Brit Base)", "  MAP normandy/GW_norm2_load.ini"},
    {"Normandy March (Brit Base)", "Normandy March (Brit Base)", "  MAP normandy/GW_norm_load.ini"},
    {"Online Concentric Islands", "En Ligne - Iles Concentriques", "  MAP NetIslands/load.ini"},
    {"Online 3", "En Ligne - 3", "  MAP Net3Summer/load.ini"},
    {"Online Island 6", "Online Island 6", "  MAP Net6Island/load.ini"},
    {"Online Mountains", "Online Mountains", "  MAP Netmountains/load.ini"},
    {"Smolensk", "Smolensk", "  MAP Smolensk/load.ini"},
    {"Stalingrad Winter", "Stalingrad en Hiver", "  MAP Stgrad/load.ini"},
    {"Stalingrad Summer", "Stalingrad en Eté", "  MAP Stgrad/sload.ini"},
    {"Desert", "Désert", "  MAP SandsOfTime/load.ini"},
    {"Norway", "Norway", "  MAP Norway/load.ini"},
    {"Norway Winter", "Norway Winter", "  MAP Norway/GW_load.ini"},
    {"Okinawa", "Okinawa", "  MAP Okinawa/load.ini"},
    {"Guadalcanal", "Guadalcanal", "  MAP Guadal/load.ini"},
    {"Midway", "Midway", "  MAP Midway/load.ini"},
    {"New Guinea", "Nouvelle Guinée", "  MAP NewGuinea/load.ini"},
    {"Tarawa", "Tarawa", "  MAP Tarawa/load.ini"},
    {"Wake Island", "Ile de Wake", "  MAP Wake/load.ini"},
    {"Palau", "Palau", "  MAP Palau/load.ini"},
    {"Kyushu", "Kyushu", "  MAP Japan1/load.ini"},
    {"Kiev", "Kiev", "  MAP Kiev/load.ini"},
    {"Singapore", "Singapore", "  MAP singapore/load.ini"},
    {"Manchuria", "Manchuria", "  MAP Manchuria/load.ini"},
    {"Burma", "Burma", "  MAP Burma/load.ini"},
    {"Italy (Fiction)", "Italy (Fiction)", "  MAP Italy_DF/load.ini"},
    {"Murmansk Summer", "Murmansk Summer", "  MAP MurmanskS/load.ini"},
    {"Murmansk Winter", "Murmansk Winter", "  MAP murmansk/load.ini"},
    {"Slovakia", "Slovakia", "  MAP Slovakia/load.ini"},
    {"Slovakia Winter", "Slovakia Winter", "  Map Slovakia/load_winter.ini"},
    {"M.T.O", "M.T.O", "  MAP MTO/load.ini"},
    {"Bessarabia", "Bessarabia", "  MAP Bessarabia/load.ini"},
    {"Malta", "Malta", "  MAP mrz_Malta/mrz_load_high.ini"},
    {"Sardegna", "Sardegna", "  MAP vol_Sardegna/vol_load.ini"},
    {"Channel - kt", "Channel - kt", "  Map Kt_channel/load.ini"},
    {"Channel - Cannon", "Channel - Cannon", "  Map CAN_Channel/CAN_40_load.ini"},
    {"Malvinas/Falklands", "Malvinas/Falklands", "  Map RD_Malvinas/RD_load.ini"},
    {"The Slot 1944", "The Slot 1944", "  Map Slot/load_0144.ini"},
    {"Darwin", "Darwin", "  Map NTL_Darwin_Small/NTL_Darwin_Small_load.ini"},
    {"Sakishima", "Sakishima", "  MAP IJ_Sakishima/load.ini"},
};

TEST(MapLoadPaths, EveryMapGivesItsLineByItsNameInTheInterfaceLanguage) {
    MissionProgram program;
    // Ties the table's length to these rows. Without this check, a table entry that has no row
    // here would never be looked up.
    EXPECT_EQ(MapLoadPathTable().size(), std::size(loadPathRows));
    for (const LoadPathRow& row : loadPathRows) {
        // The language is reset for every row because the loop body switches to French at its end;
        // without the reset, every row after the first would look up its English name while French
        // is active.
        UseLanguage(0);
        EXPECT_EQ(MapLoadPathLine(row.english), row.line) << row.english;
        UseLanguage(1);
        EXPECT_EQ(MapLoadPathLine(row.french), row.line) << row.french;
        // A translated name matches in its own language only.
        if (std::string(row.english) != row.french) {
            // Only rows whose two names differ are checked. For "Kursk" the English name is also
            // the French one, so it would rightly match while French is active; for "Crimea"
            // versus "Crimée" the English name must give "".
            EXPECT_EQ(MapLoadPathLine(row.english), "") << row.english;
        }
    }
}

// Nothing here calls UseLanguage. The expectations, such as "Crimée" giving "", assume English is
// the active language when the test starts.
TEST(MapLoadPaths, NamesCompareWholeAndExactly) {
    MissionProgram program;
    // "Desert" and "Desert Online" share a prefix yet give different folders, so a lookup that
    // matched on a prefix or the first partial hit would return the wrong line for one of them.
    EXPECT_EQ(MapLoadPathLine("Desert"), "  MAP SandsOfTime/load.ini");
    EXPECT_EQ(MapLoadPathLine("Desert Online"), "  MAP desert/load.ini");
    // Covers wrong case, a trailing blank, a leading blank, a truncated name, the empty name and a
    // French name while English is active; each must give the empty string.
    for (const char* unknown : {"KURSK", "Kursk ", " Kursk", "Desert Onlin", "", "Crimée"})
        EXPECT_EQ(MapLoadPathLine(unknown), "") << unknown;
    // Every line: two blanks, the keyword, a blank, the map folder and its load file; nothing after.
    const std::regex line("  (MAP|Map) [A-Za-z0-9_]+/[A-Za-z0-9_]+\\.ini");
    // Walks the table itself rather than loadPathRows, so every line the code holds is checked
    // even if it has no row in this file.
    for (const MapLoadPath& row : MapLoadPathTable())
        EXPECT_TRUE(std::regex_match(std::string(row.line), line)) << row.line;
}

// A map's take-off and landing cells, each the point of a line as "x y": Axis and Allied take-off, Axis
// and Allied landing; or, for a map with variable bases, base 1's take-off and landing and base 2's.
struct BaseRow {
    const char* english;
    const char* french;
    // The meaning of an index depends on the row's part of the array. For a fixed-pair map, index
    // 1 is the Allied take-off and index 2 the Axis landing; for a variable-base map, index 1 is
    // base 1's landing and index 2 is base 2's take-off.
    const char* cells[4];
};
// The first basePairRows rows are maps with a fixed pair or one land base, and the rows from New
// Guinea on are the variable-base maps; the tests split the array at that index, so order matters.
// Rows whose Axis and Allied cells are equal, such as Guadalcanal or Palau, give both sides the
// same point.
constexpr BaseRow baseRows[] = {
    {"Ardennes Summer",
     "Ardennes en Eté",
     {"26664.88 36384.88", "8713.47 3029.23", "25508.76 37541.00", "7200.05 2762.37"}},
    {"Ardennes Winter",
     "Ardennes en Hiver",
     {"26664.88 36384.88", "8713.47 3029.23", "25508.76 37541.00", "7200.05 2762.37"}},
    {"Berlin", "Berlin", {"65095.68 72689.70", "30186.97 4053.48", "66670.13 73111.57", "28546.97 4053.48"}},
    {"Bessarabia",
     "Bessarabia",
     {"67692.45 63088.47", "217663.16 203986.73", "67808.07 63063.44", "217663.31 205936.52"}},
    {"Burma", "Burma", {"18546.28 67668.27", "48782.26 28822.97", "17161.79 69041.99", "49175.05 27364.99"}},
    {"Channel - kt",
     "Channel - kt",
     {"10504.08 11875.70", "37270.30 43966.32", "11090.16 10146.60", "35448.44 43847.73"}},
    {"Crimea",
     "Crimée",
     {"44804.52 106295.07", "72942.79 37653.65", "45928.82 107419.38", "73633.77 36171.84"}},
    {"Darwin", "Darwin", {"9239.04 70652.70", "68085.27 40888.86", "10499.73 71536.89", "69198.14 39819.81"}},
    {"Desert", "Désert", {"42210.41 15446.52", "6912.71 47514.69", "43297.07 14359.86", "5399.28 47247.83"}},
    {"Desert Online",
     "Desert Online",
     {"71474.64 35151.02", "13550.84 48726.11", "70014.89 35556.91", "12035.78 48740.36"}},
    {"Guadalcanal",
     "Guadalcanal",
     {"63951.16 63748.08", "63951.16 63748.08", "62469.35 63057.09", "62469.35 63057.09"}},
    {"Gulf of Finland",
     "Golfe de Finlande",
     {"12253.95 90055.78", "62613.97 24042.15", "12256.33 91595.98", "63382.36 22711.26"}},
    {"Italy (Fiction)",
     "Italy (Fiction)",
     {"54433.63 101613.02", "22456.70 17205.18", "54313.73 103434.75", "22576.60 15383.45"}},
    {"Kiev", "Kiev", {"38471.89 83334.02", "166215.08 87686.27", "36931.69 83336.41", "167775.48 86738.44"}},
    {"Kuban",
     "Kuban",
     {"10525.16 174597.25", "93064.25 105758.25", "11550.41 175819.09", "94484.53 106578.25"}},
    {"M.T.O",
     "M.T.O",
     {"18992.45 95597.24", "84528.20 196023.83", "17616.58 94210.57", "85773.61 196879.98"}},
    {"Malta",
     "Malta",
     {"72133.07 199635.77", "61976.08 73853.91", "73309.05 201048.86", "62205.67 72996.95"}},
    {"Malvinas/Falklands",
     "Malvinas/Falklands",
     {"22113.77 187049.98", "174182.19 187028.39", "21527.68 188779.06", "175692.67 187029.75"}},
    {"Manchuria",
     "Manchuria",
     {"178313.98 158687.41", "43627.58 44072.41", "179086.14 160020.08", "42531.57 42976.38"}},
    {"Midway",
     "Midway",
     {"124816.20 36263.20", "124816.20 36263.20", "124155.99 35505.66", "124155.99 35505.66"}},
    {"Moscow Summer",
     "Moscou en Eté",
     {"120811.63 75094.65", "33449.29 72227.48", "122390.92 74671.48", "32634.28 73639.11"}},
    {"Moscow Winter",
     "Moscou en Hiver",
     {"120811.63 75094.65", "33449.29 72227.48", "122390.92 74671.48", "32634.28 73639.11"}},
    {"Murmansk Summer",
     "Murmansk Summer",
     {"251103.59 99327.77", "83191.84 115944.56", "252028.06 98402.29", "82048.59 114984.64"}},
    {"Murmansk Winter",
     "Murmansk Winter",
     {"251103.59 99327.77", "83191.84 115944.56", "252028.06 98402.29", "82048.59 114984.64"}},
    {"Normandy",
     "Normandie",
     {"74611.62 62643.96", "15253.95 96182.83", "74052.41 61107.57", "13857.04 95534.07"}},
    {"Normandy January (Brit Base)",
     "Normandy January (Brit Base)",
     {"74611.62 62643.96", "72810.97 97946.95", "74052.41 61107.57", "71395.02 98764.46"}},
    {"Normandy March (Brit Base)",
     "Normandy March (Brit Base)",
     {"74611.62 62643.96", "72810.97 97946.95", "74052.41 61107.57", "71395.02 98764.46"}},
    {"Norway",
     "Norway",
     {"66232.10 134350.77", "15099.23 14878.38", "67506.22 134354.63", "15095.18 12991.25"}},
    {"Norway Winter",
     "Norway Winter",
     {"66232.10 134350.77", "15099.23 14878.38", "67506.22 134354.63", "15095.18 12991.25"}},
    {"Online 3",
     "En Ligne - 3",
     {"16147.24 15077.12", "30915.03 42101.77", "14731.29 15894.62", "31690.03 43444.11"}},
    {"Online Concentric Islands",
     "En Ligne - Iles Concentriques",
     {"38050.66 26568.05", "12674.00 26402.82", "39690.67 26568.05", "11084.00 26402.82"}},
    {"Pacific",
     "Pacifique",
     {"37085.30 43846.32", "10667.87 11728.06", "35448.44 43847.73", "11090.16 10146.60"}},
    {"Pacific (Reduced Palms)",
     "Pacifique - Palmiers Diminués",
     {"37085.30 43846.32", "10667.87 11728.06", "35448.44 43847.73", "11090.16 10146.60"}},
    {"Palau", "Palau", {"34004.00 15845.64", "34004.00 15845.64", "33017.05 15616.80", "33017.05 15616.80"}},
    {"Sardegna",
     "Sardegna",
     {"46112.09 23095.83", "56634.33 82004.30", "47295.52 21913.98", "56300.59 82972.28"}},
    {"Singapore",
     "Singapore",
     {"324639.16 159097.70", "342553.66 35742.93", "323543.16 160193.72", "343709.78 34586.80"}},
    {"Slovakia",
     "Slovakia",
     {"83401.84 116326.34", "13814.47 50444.58", "83332.89 115284.02", "13814.47 50444.58"}},
    {"Slovakia Winter",
     "Slovakia Winter",
     {"83401.84 116326.34", "13814.47 50444.58", "83332.89 115284.02", "13814.47 50444.58"}},
    {"Smolensk",
     "Smolensk",
     {"57666.23 134498.22", "135650.05 107651.32", "58822.34 135654.33", "137186.81 107651.32"}},
    {"Stalingrad Summer",
     "Stalingrad en Eté",
     {"10129.17 141881.69", "86855.60 86684.62", "11724.17 141881.69", "88485.60 86684.62"}},
    {"Stalingrad Winter",
     "Stalingrad en Hiver",
     {"10129.17 141881.69", "86855.60 86684.62", "11724.17 141881.69", "88485.60 86684.62"}},
    {"Tarawa",
     "Tarawa",
     {"30706.95 29354.86", "30706.95 29354.86", "32470.05 29470.94", "32470.05 29470.94"}},
    {"Wake Island",
     "Ile de Wake",
     {"7389.01 4500.31", "7389.01 4500.31", "9061.92 4981.22", "9061.92 4981.22"}},
    {"New Guinea",
     "Nouvelle Guinée",
     {"22191.20 149380.16", "21177.56 150898.64", "156651.19 230990.86", "155463.81 231987.17"}},
    {"Okinawa",
     "Okinawa",
     {"100974.07 25330.67", "101965.91 26509.01", "112322.90 81749.80", "111514.67 80112.72"}},
    {"Kyushu",
     "Kyushu",
     {"108875.04 92007.34", "110031.16 90851.22", "111947.88 293002.16", "113280.54 292230.00"}},
    {"Sakishima",
     "Sakishima",
     {"104095.30 143340.50", "103361.56 142290.45", "212167.80 186046.70", "213307.03 186354.95"}},
    {"The Slot 1944",
     "The Slot 1944",
     {"330938.78 205028.27", "332136.84 204730.31", "190864.11 341587.13", "189448.92 340474.09"}},
};
// The number of leading fixed-pair rows. It must equal BasePairTable().size(), and the rows after
// it are counted against TwoBaseTable. Moving a row across the boundary, or adding a map to either
// part, needs this value changed too.
constexpr std::size_t basePairRows = 43;

// Builds an expected output line, for example Line("TAKEOFF", "9239.04 70652.70") gives "  TAKEOFF
// 9239.04 70652.70 0 0".
std::string Line(const char* kind, const char* cell) {
    return std::string("  ") + kind + " " + cell + " 0 0";
}

// The six lines of a side's take-off or landing, filled in advance so that a line left alone shows.
struct SixLines {
    // Each field defaults to its own name, the same text LinesBy seeds. A line a setter leaves
    // alone therefore compares equal, and a line written by mistake shows up by name in the
    // failure message.
    std::string axis = "axis", axis1 = "axis1", axis2 = "axis2";
    std::string allied = "allied", allied1 = "allied1", allied2 = "allied2";
    // The defaulted comparison checks all six strings, so an expected SixLines must spell out
    // every line, including the untouched placeholders.
    bool operator==(const SixLines&) const = default;
};
// Lets gtest print a SixLines in failure messages, in field order and separated by "|".
std::ostream& operator<<(std::ostream& out, const SixLines& l) {
    return out << "[" << l.axis << "|" << l.axis1 << "|" << l.axis2 << "|" << l.allied << "|" << l.allied1
               << "|" << l.allied2 << "]";
}

using SetLines = void (*)(std::string_view&, std::string_view&, std::string_view&, std::string_view&,
                          std::string_view&, std::string_view&);

// Seeds six views with the placeholder names, hands them to the setter by reference and copies
// each one into a std::string, so the returned SixLines owns its text.
SixLines LinesBy(SetLines set) {
    std::string_view axis = "axis", axis1 = "axis1", axis2 = "axis2";
    std::string_view allied = "allied", allied1 = "allied1", allied2 = "allied2";
    set(axis, axis1, axis2, allied, allied1, allied2);
    return {std::string(axis),   std::string(axis1),   std::string(axis2),
            std::string(allied), std::string(allied1), std::string(allied2)};
}

// Runs SetTakeOffPoints on fresh placeholders; LandingLines below does the same with
// SetLandingPoints.
SixLines TakeOffLines() {
    return LinesBy(SetTakeOffPoints);
}

SixLines LandingLines() {
    return LinesBy(SetLandingPoints);
}

TEST(TakeOffAndLandingTable, MapsWithAFixedPairOrOneLandBaseGiveEachSideItsLines) {
    MissionProgram program;
    EXPECT_EQ(BasePairTable().size(), basePairRows);
    // The base owners do not count on these maps.
    mainSV().CurBase1 = "Axis";
    mainSV().CurBase2 = "Allied";
    // Both passes use the same rows. chooseMap receives the name from the active language's
    // column, so the French pass also checks that French names reach the same cells.
    for (int language : {0, 1}) {
        UseLanguage(language);
        // Only the fixed-pair rows are used here; the variable-base rows are tested below.
        for (std::size_t at = 0; at < basePairRows; ++at) {
            const BaseRow& row = baseRows[at];
            program.chooseMap(language == 0 ? row.english : row.french);
            // Both start from placeholders, and only axis and allied are overwritten. The setters
            // must therefore leave the numbered lines, such as axis1 and allied2, untouched on
            // these maps.
            SixLines takeOff, landing;
            takeOff.axis = Line("TAKEOFF", row.cells[0]);
            takeOff.allied = Line("TAKEOFF", row.cells[1]);
            landing.axis = Line("LANDING", row.cells[2]);
            landing.allied = Line("LANDING", row.cells[3]);
            EXPECT_EQ(TakeOffLines(), takeOff) << row.english << language;
            EXPECT_EQ(LandingLines(), landing) << row.english << language;
        }
    }
}

TEST(TakeOffAndLandingTable, EachBaseOfAMapWithVariableBasesGoesToItsOwner) {
    MissionProgram program;
    // The rows past basePairRows are the variable-base maps: 48 rows minus 43 leaves 5, the size
    // TwoBaseTable must have.
    EXPECT_EQ(TwoBaseTable().size(), std::size(baseRows) - basePairRows);
    // The four pairings of "Axis" and "Allied", plus {"", "axis"}. Under the expectations below,
    // the empty owner and the lowercase "axis" match neither side, so no line is written for
    // either base.
    const std::pair<const char*, const char*> owners[] = {
        {"Allied", "Axis"}, {"Axis", "Allied"}, {"Allied", "Allied"}, {"Axis", "Axis"}, {"", "axis"}};
    for (int language : {0, 1}) {
        UseLanguage(language);
        for (std::size_t at = basePairRows; at < std::size(baseRows); ++at) {
            const BaseRow& row = baseRows[at];
            program.chooseMap(language == 0 ? row.english : row.french);
            for (const auto& [owner1, owner2] : owners) {
                mainSV().CurBase1 = owner1;
                mainSV().CurBase2 = owner2;
                SixLines takeOff, landing;
                const std::string base1(owner1), base2(owner2);
                // Base 1's owner selects axis1 or allied1 with cells 0 and 1, and base 2's owner
                // selects axis2 or allied2 with cells 2 and 3. For example, owners {"Allied",
                // "Axis"} set takeOff.allied1 from cells[0] and takeOff.axis2 from cells[2], and
                // leave the other four as placeholders; {"Allied", "Allied"} set both allied1 and
                // allied2.
                if (base1 == "Axis") takeOff.axis1 = Line("TAKEOFF", row.cells[0]);
                if (base1 == "Allied") takeOff.allied1 = Line("TAKEOFF", row.cells[0]);
                if (base2 == "Axis") takeOff.axis2 = Line("TAKEOFF", row.cells[2]);
                if (base2 == "Allied") takeOff.allied2 = Line("TAKEOFF", row.cells[2]);
                if (base1 == "Axis") landing.axis1 = Line("LANDING", row.cells[1]);
                if (base1 == "Allied") landing.allied1 = Line("LANDING", row.cells[1]);
                if (base2 == "Axis") landing.axis2 = Line("LANDING", row.cells[3]);
                if (base2 == "Allied") landing.allied2 = Line("LANDING", row.cells[3]);
                // The owners are added to the message because the same map is checked five times,
                // once per pairing.
                EXPECT_EQ(TakeOffLines(), takeOff) << row.english << " " << owner1 << "/" << owner2;
                EXPECT_EQ(LandingLines(), landing) << row.english << " " << owner1 << "/" << owner2;
            }
        }
    }
}

TEST(TakeOffAndLandingTable, AMapWithoutARowLeavesEveryLineAsPassed) {
    MissionProgram program;
    // The empty name, wrong case and a trailing blank, plus "Balaton", which has a load path row
    // but no take-off and landing row. For each, both setters must leave all six lines as passed.
    for (const char* unknown : {"", "crimea", "Crimea ", "Balaton"}) {
        program.chooseMap(unknown);
        EXPECT_EQ(TakeOffLines(), SixLines{}) << unknown;
        EXPECT_EQ(LandingLines(), SixLines{}) << unknown;
    }
    // With French active, the English name "Crimea" finds no row, since that row's French name is
    // "Crimée", so the take-off lines stay as passed.
    UseLanguage(1);
    program.chooseMap("Crimea");
    EXPECT_EQ(TakeOffLines(), SixLines{});
}

}  // namespace
}  // namespace sortiva
