// The airbase tables of the add-on maps: the one-base tables of Channel - kt, Malvinas/Falklands, Darwin,
// Malta and Sardegna over the one routine of the airbase tables (nation rows in both languages, a text no
// row holds, truck sets, the option boxes after the Union stop with each table's gun ids and sirens, and
// the lines that stand as given), and the two bases of The Slot 1944, each populated for its owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/mod_map_airbase_tables.h"
#include "shell/language.h"
#include "support/airbase_runs.h"
#include "support/test_app.h"
#include "targets/airbase_population_dispatch.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

using testing::AirbaseLinesWritten;
using testing::ClassOf;
using testing::IdOf;
using testing::IdRange;
using testing::IdsOf;
using testing::JoinIds;

// One map table under test: the routine that writes it, its side, and what the checks below expect
// from it for each nation and each option.
struct ModTable {
    // Used only in failure messages, so the map and side of a failing table can be told apart.
    const char* name;
    AirbaseTable table;
    // Picks both the nation list the table is run with and the id blocks expected: 10-31, 100-110
    // and 33-50 for Axis; 210-242 and 252 onward for Allied.
    Army side;
    // Each nation row in the side's order: the classes of the first plane of the runs 10-19, 20-31 and
    // 100-110 (Allied 210-220, 221-232, 233-242), the country code, then the class of the first truck.
    std::vector<std::string> rows;
    // The text no row holds gives.
    std::string unlisted;
    // The ids of guns 1 to 6 in the heavy class.
    std::vector<int> heavyGuns;
    // The sirens in the order written, each "id army".
    std::vector<std::string> sirens;
};

// Axis guns 1 to 6 in order. Light Axis guns always take these ids. Heavy guns take them too,
// except on the tables that use the shifted list.
const std::vector<int> axisGuns = IdRange(51, 56);
// Allied guns 1 to 6. Every Allied table uses these ids for both the light and the heavy class.
const std::vector<int> alliedGuns = IdRange(281, 286);
// Heavy gun n takes this entry n-1. Gun 1 is written as 52 and gun 6 as 51. On Malta the heavy gun
// 1 line is therefore looked up under id 52 in the verbatim test.
const std::vector<int> shiftedHeavyGuns = {52, 53, 54, 55, 56, 51};

// Builds the six Allied rows in side order: USA, Great Britain, France, Russia, RNZAF, RAAF. RNZAF
// and RAAF default to the C_47/P_40M rows.
std::vector<std::string> Allied(const char* usa, const char* britain, const char* france, const char* russia,
                                const char* rnzaf = "C_47 P_40M P_40M rz",
                                const char* raaf = "C_47 P_40M P_40M gb") {
    const std::string us = " / DiamondT_US";
    // Every row but Russia's ends in the DiamondT_US truck. Russia's ends in ZIS6_fuel. Callers
    // pass Russia's classes with a trailing space, so the row reads "LA_5FN  / ZIS6_fuel",
    // matching the empty country code that NationShown prints.
    return {usa + us, britain + us, france + us, russia + std::string(" / ZIS6_fuel"), rnzaf + us, raaf + us};
}

// Built once on first call and returned by reference, so every test walks the same ten tables in
// the same order: Axis then Allied for each map.
const std::vector<ModTable>& Tables() {
    static const std::vector<ModTable> tables{
        {"Axis Channel - kt", PopulateAxisChannelKtBase, Army::Axis,
         {"KI_84_IA A6M5A G4M1_11 ja / ZIS6_fuel", "MC_202 G50 JU_52_3MG4E it / OpelBlitz6700A_medic",
          "BF_109E4 BF_110C4B HE_111H2  / OpelBlitz6700A_medic", "IAR_80 IAR_80 SB_2M103 ro / OpelBlitz6700A_medic"},
         "KI_84_IA A6M5A G4M1_11 ja / OpelBlitz6700A_medic", axisGuns, {"57 1", "320 2"}},
        {"Allied Channel - kt", PopulateAlliedChannelKtBase, Army::Allied,
         Allied("B_17G P_47D22 P_40M us", "BLENHEIM4 SPITFIRE5B HurricaneMkIIb gb", "BLENHEIM1 MS410 HurricaneMkIa fr",
                "IL_4_IL4 YAK_9 LA_5FN "),
         "B_17G P_47D22 P_40M us / DiamondT_US", alliedGuns, {}},
        {"Axis Malvinas/Falklands", PopulateAxisFalklandsBase, Army::Axis,
         {"P_63C P_47D27 C_47 ja / ZIS6_fuel", "P_63C P_47D27 C_47 it / OpelBlitz6700A_medic",
          "P_63C P_47D27 C_47  / OpelBlitz6700A_medic", "P_63C P_47D27 C_47 ro / OpelBlitz6700A_medic"},
         "P_63C P_47D27 C_47  / OpelBlitz6700A_medic", axisGuns, {"57 2", "320 1"}},
        {"Allied Malvinas/Falklands", PopulateAlliedFalklandsBase, Army::Allied,
         {"MOSQUITO6 SPITFIRE9EHF TEMPEST5 us / DiamondT_US", "MOSQUITO6 SPITFIRE9EHF TEMPEST5 gb / DiamondT_US",
          "MOSQUITO6 SPITFIRE9EHF TEMPEST5 fr / DiamondT_US", "MOSQUITO6 SPITFIRE9EHF TEMPEST5  / ZIS6_fuel",
          "MOSQUITO6 SPITFIRE9EHF TEMPEST5 rz / DiamondT_US", "MOSQUITO6 SPITFIRE9EHF TEMPEST5 gb / DiamondT_US"},
         "MOSQUITO6 SPITFIRE9EHF TEMPEST5  / DiamondT_US", alliedGuns, {}},
        {"Axis Darwin", PopulateAxisDarwinBase, Army::Axis,
         {"KI_61_IOTSU A6M5A G4M1_11 ja / ZIS6_fuel", "MC_202 G50 JU_52_3MG4E it / OpelBlitz6700A_fuel",
          "BF_109G6Late BF_110G2 HE_111H6  / OpelBlitz6700A_fuel", "IAR_80 IAR_80 SB_2M103 ro / OpelBlitz6700A_fuel"},
         "KI_61_IOTSU A6M5A G4M1_11 ja / OpelBlitz6700A_fuel", axisGuns, {"57 1", "320 2"}},
        {"Allied Darwin", PopulateAlliedDarwinBase, Army::Allied,
         {"B_17G P_47D22 P_40M us / DiamondT_US", "BLENHEIM4 SPITFIRE5B HurricaneMkIIb gb / DiamondT_US",
          "BLENHEIM1 MS410 HurricaneMkIa fr / DiamondT_US", "IL_4_IL4 YAK_9 LA_5FN  / StudebeckerTruck",
          "C_47 F4UCORSAIR2 P_40M rz / DiamondT_US", "B_25C25 SPITFIRE5C2 P_40M gb / DiamondT_US"},
         "B_17G P_47D22 P_40M us / DiamondT_US", alliedGuns, {}},
        {"Axis Malta", PopulateAxisMaltaBase, Army::Axis,
         {"KI_84_IA A6M5A G4M1_11 ja / ZIS6_fuel", "MC_200_7 MC_202_7 JU_52_3MG4E it / OpelBlitz6700A_medic",
          "BF_109F4 BF_110C4B HE_111H2  / OpelBlitz6700A_medic", "IAR_80 IAR_80 SB_2M103 ro / OpelBlitz6700A_medic"},
         "KI_84_IA A6M5A G4M1_11 ja / OpelBlitz6700A_medic", shiftedHeavyGuns, {"57 1", "320 2"}},
        {"Allied Malta", PopulateAlliedMaltaBase, Army::Allied,
         Allied("B_17G P_47D22 P_40M us", "C_47 SPITFIRE5B HurricaneMkIIb gb", "C_47 MS410 HurricaneMkIa fr",
                "IL_4_IL4 YAK_9 LA_5FN "),
         "B_17G P_47D22 P_40M us / DiamondT_US", alliedGuns, {}},
        {"Axis Sardegna", PopulateAxisSardegnaBase, Army::Axis,
         {"KI_84_IA A6M5A G4M1_11 ja / ZIS5_medic", "MC_200_7 MC_205_3 JU_52_3MG4E it / OpelBlitz6700A_medic",
          "FW_190A8 BF_109G10 HE_111H6  / OpelBlitz6700A_medic", "IAR_80 IAR_80 SB_2M103 ro / OpelBlitz6700A_medic"},
         "KI_84_IA A6M5A G4M1_11 ja / OpelBlitz6700A_medic", shiftedHeavyGuns, {"57 1", "320 2"}},
        // Group C (class 3) parks first, at 210 to 220, and group A (class 1) at 233 to 242.
        {"Allied Sardegna", PopulateAlliedSardegnaBase, Army::Allied,
         {"B_25J1 P_51D5NT P_47D27 us / DiamondT_US", "B_25J1 SPITFIRE9E HurricaneMkIIc gb / DiamondT_US",
          "C_47 MS410 HurricaneMkIa fr / DiamondT_US", "IL_4_IL4 YAK_9 LA_5FN  / StudebeckerTruck",
          "C_47 P_40M P_40M rz / DiamondT_US", "C_47 P_40M P_40M gb / DiamondT_US"},
         "B_25J1 P_51D5NT P_47D27 us / DiamondT_US", alliedGuns, {}},
    };
    return tables;
}

// Indexes lines by their id. A repeated id keeps only the last line, so uniqueness is checked
// separately on the id list. Callers use at(), which throws std::out_of_range when an id was never
// written.
std::map<int, std::string> ById(const std::vector<std::string>& lines) {
    std::map<int, std::string> byId;
    for (const std::string& line : lines)
        byId[IdOf(line)] = line;
    return byId;
}

// The classes of the first plane of each run, the country code that ends every plane line (joined by "|"
// where they differ) and the class of the first truck.
std::string NationShown(Army side, const std::vector<std::string>& lines) {
    // Lookups by id rather than position, because the order of runs differs between tables.
    const std::map<int, std::string> byId = ById(lines);
    // Axis runs start at 10, 20 and 100. Allied runs start at 210, 221 and 233.
    const bool axis = side == Army::Axis;
    std::set<std::string> endings;
    for (std::size_t at = 0; at < 33 && at < lines.size(); ++at)
        endings.insert(lines[at].substr(lines[at].rfind(' ') + 1));
    std::string shown = ClassOf(byId.at(axis ? 10 : 210)) + " " + ClassOf(byId.at(axis ? 20 : 221)) + " " +
                        ClassOf(byId.at(axis ? 100 : 233)) + " ";
    bool first = true;
    for (const std::string& ending : endings) {
        shown += (first ? "" : "|") + ending;
        first = false;
    }
    // The first truck is the line right after the 33 planes. at() throws if the run wrote no
    // trucks.
    return shown + " / " + ClassOf(lines.at(33));
}

// Each table is run for every nation of its side, first with English names and then with French
// ones. Each result is compared with that nation's expected row.
TEST(ModMapAirbases, EachNationTakesItsRowInEitherLanguageAndAnyOtherTextTheUnlistedRow) {
    testing::TestApp test;
    const std::vector<const char*> alliedEnglish{"USA", "Great Britain", "France", "Russia", "RNZAF", "RAAF"};
    const std::vector<const char*> alliedFrench{"USA", "Grande Bretagne", "France", "Russie", "Nlle Zélande",
                                                "Australie"};
    const std::vector<const char*> axisEnglish{"Japan", "Italy", "Germany", "Romania"};
    const std::vector<const char*> axisFrench{"Japon", "Italie", "Allemagne", "Romania"};
    for (const bool french : {false, true}) {
        // Nations are matched in the interface language, so French names only match under the 5000
        // offset. The offset is set again on each pass of the outer loop.
        modVar().LanguageOffset = french ? 5000 : 0;
        for (const ModTable& table : Tables()) {
            const bool axis = table.side == Army::Axis;
            // The list must follow the same side order as ModTable::rows, because row i is checked
            // against nation i.
            const auto& nations = axis ? (french ? axisFrench : axisEnglish) : (french ? alliedFrench : alliedEnglish);
            for (std::size_t row = 0; row < nations.size(); ++row) {
                const auto lines = AirbaseLinesWritten(table.table, nations[row]);
                // 51 lines is 33 planes plus 18 trucks, since no option is given. Allied
                // Malvinas/Falklands writes 19 trucks, so 52. ASSERT stops the test before
                // NationShown could index past a short result.
                ASSERT_EQ(lines.size(), axis ? 51u : 51u + (table.table == PopulateAlliedFalklandsBase ? 1u : 0u))
                    << table.name << " " << nations[row];
                EXPECT_EQ(NationShown(table.side, lines), table.rows[row])
                    << table.name << " " << nations[row] << (french ? " (French)" : "");
            }
            // Never a plane without a class: the side's first row, or on Malvinas/Falklands its own classes
            // without a country code; the trucks of every other nation.
            for (const std::string& army : {std::string(""), std::string("Japan "), std::string(axis ? "USA" : "Germany"),
                                            std::string(french ? "Russia" : "Russie")})
                EXPECT_EQ(NationShown(table.side, AirbaseLinesWritten(table.table, army)), table.unlisted)
                    << table.name << " \"" << army << "\"" << (french ? " (French)" : "");
        }
    }
}

// The options of the side's column ("A" anti-aircraft fire, "L" light, the digits the AA boxes, "S"
// searchlights), of the other column, and the bomb points 2.
struct OptionCase {
    // Label printed with each failure.
    const char* what;
    // Letters ticked on the table's own side; Tick reads them.
    std::string ownColumn;
    // Letters ticked on the opposite side. The last case proves these alone write nothing after
    // the trucks.
    std::string otherColumn = "";
    // Bomb point 2. On Axis tables it writes the sirens; Allied tables list none.
    bool bombPoint2 = false;
    // When set, the cases expect only planes and trucks, however many boxes are ticked.
    bool unionWaypoints = false;
    // Digits of the guns expected, in the order written. It is empty whenever no gun should
    // appear, even if gun boxes are ticked.
    std::string guns = "";
    // Chooses the light class and the side's plain gun ids. When false, the heavy class and
    // table.heavyGuns are used.
    bool light = false;
    // Expect the table's sirens right after the guns.
    bool sirens = false;
    // Expect four searchlights last: 58-61 or 298-301.
    bool searchLights = false;
};

// Turns a letter string into one side's boxes. "A16" gives anti-aircraft fire, heavy guns, and
// guns[0] and guns[5].
void Tick(AirbaseDefenceBoxes& boxes, const std::string& column) {
    boxes.antiAircraft = column.find('A') != std::string::npos;
    boxes.light = column.find('L') != std::string::npos;
    // Heavy is always the opposite of Light, so a column without "L" ticks the heavy class.
    boxes.heavy = !boxes.light;
    boxes.searchLights = column.find('S') != std::string::npos;
    for (char gun = '1'; gun <= '6'; ++gun)
        boxes.guns[std::size_t(gun - '1')] = column.find(gun) != std::string::npos;
}

std::string ArmyOf(const std::string& line) {
    // The class ends at the first space after "$". The army is the single character after it, so
    // an army of more than one digit would be cut to its first digit.
    const std::size_t afterClass = line.find(' ', line.find('$')) + 1;
    return line.substr(afterClass, 1);
}

// Every table is run with each option case, using Germany or USA as the nation. The full id
// sequence, the gun classes and the army of every line are checked against what the case expects.
TEST(ModMapAirbases, OptionsAfterTheUnionStopWriteEachTablesGunIdsSirensAndSearchlights) {
    testing::TestApp test;
    const OptionCase cases[] = {
        {"nothing ticked", ""},
        {"Union Waypoints with every box", "AL123456S", "AL123456S", true, true},
        {"every box, light guns", "AL123456S", "", true, false, "123456", true, true, true},
        {"every box, no Light: heavy guns", "A123456S", "", true, false, "123456", false, true, true},
        {"AA 2 and AA 5 alone, light", "AL25", "", false, false, "25", true},
        {"AA 1 and AA 6 alone, heavy", "A16", "", false, false, "16", false},
        {"anti-aircraft fire without a gun box", "AL"},
        {"gun boxes without anti-aircraft fire", "L123456"},
        {"a bomb point 2 alone", "", "", true, false, "", false, true},
        {"searchlights alone", "S", "", false, false, "", false, false, true},
        {"the other column's boxes", "", "AL123456S"},
    };
    for (const ModTable& table : Tables())
        for (const OptionCase& c : cases) {
            const bool axis = table.side == Army::Axis;
            AirbasePopulationOptions options;
            // The own column goes to the table's side and the other column to the opposite side.
            // The table should only read its own side's boxes.
            Tick(axis ? options.axis : options.allied, c.ownColumn);
            Tick(axis ? options.allied : options.axis, c.otherColumn);
            options.bombPoint2 = c.bombPoint2;
            options.unionWaypoints = c.unionWaypoints;
            const auto lines = AirbaseLinesWritten(table.table, axis ? "Germany" : "USA", options);
            // Allied Malvinas/Falklands writes one truck more than the other tables. All offsets
            // below are measured from 33 + trucks.
            const std::size_t trucks = table.table == PopulateAlliedFalklandsBase ? 19 : 18;

            const std::vector<int> written = IdsOf(lines);
            // Planes and trucks always come first. For Axis: 10-31, 100-110, then 33-50. For
            // Allied: 210-242, then 252-269, or 252-270 on Malvinas/Falklands.
            std::vector<int> wanted = JoinIds({table.side == Army::Axis ? JoinIds({IdRange(10, 31), IdRange(100, 110)})
                                                                        : IdRange(210, 242),
                                               table.side == Army::Axis ? IdRange(33, 50)
                                                                        : IdRange(252, int(252 + trucks - 1))});
            std::vector<std::string> gunClasses;
            for (char gun : c.guns) {
                const std::size_t n = std::size_t(gun - '1');
                // Example: Malta, heavy, digits "16". Index 0 gives 52 and index 5 gives 51, so
                // ids 52 then 51 are expected, both Flak18_88mm.
                wanted.push_back(c.light ? (axis ? axisGuns : alliedGuns)[n] : table.heavyGuns[n]);
                // The gun class depends only on side and Light, not on the table.
                gunClasses.push_back(axis ? (c.light ? "Flak30_20mm" : "Flak18_88mm")
                                          : (c.light ? "Zenit25mm_1940" : "Zenit85mm_1939"));
            }
            std::vector<std::string> sirens;
            if (c.sirens)
                for (const std::string& siren : table.sirens) {
                    // Sirens are expected in the table's own order, each with its own army. Axis
                    // Malvinas/Falklands reverses the armies of 57 and 320 compared with the other
                    // Axis tables.
                    wanted.push_back(std::stoi(siren));
                    sirens.push_back(siren.substr(siren.find(' ') + 1));
                }
            if (c.searchLights) {
                // Searchlights come after the sirens, so a case with both expects them at the very
                // end.
                const auto lights = axis ? IdRange(58, 61) : IdRange(298, 301);
                wanted.insert(wanted.end(), lights.begin(), lights.end());
            }
            // Compares order as well as membership.
            EXPECT_EQ(written, wanted) << table.name << ": " << c.what;
            const std::set<int> distinct(wanted.begin(), wanted.end());
            // A repeated id in the expected list would mean two lines share an id.
            EXPECT_EQ(distinct.size(), wanted.size()) << table.name << ": " << c.what;
            for (std::size_t at = 0; at < lines.size(); ++at) {
                // For lines before the defences this unsigned subtraction wraps to a huge value.
                // The explicit at >= 33 + trucks test below is what restricts the class check to
                // gun lines.
                const std::size_t defence = at - (33 + trucks);
                // Sirens sit right after the guns. Example: Axis with all six guns and 18 trucks
                // puts the guns at 51-56 and the sirens at 57 and 58. Position 57 then takes the
                // army of the first siren listed.
                const bool isSiren = at >= 33 + trucks + gunClasses.size() &&
                                     at < 33 + trucks + gunClasses.size() + sirens.size();
                if (at >= 33 + trucks && defence < gunClasses.size()) {
                    EXPECT_EQ(ClassOf(lines[at]), gunClasses[defence]) << table.name << ": " << c.what;
                }
                // Each siren carries the army of the base it stands at; every other line the table's side.
                EXPECT_EQ(ArmyOf(lines[at]),
                          isSiren ? sirens[at - 33 - trucks - gunClasses.size()] : (axis ? "2" : "1"))
                    << lines[at];
            }
            // Only the Union case checks this sample of plane and truck ids.
            if (!c.unionWaypoints) continue;
            // Two plane ids from each of the first runs, the third run, and one truck per side,
            // each expected exactly once.
            for (int target : axis ? std::vector<int>{15, 25, 105, 45} : std::vector<int>{215, 225, 235, 260})
                EXPECT_EQ(ById(lines).count(target), 1u) << table.name << " " << target;
        }
}

// Lines as the tables write them.
TEST(ModMapAirbases, TheGivenLinesStandVerbatim) {
    // Each case picks one written line by id and compares its start with the text given.
    testing::TestApp test;
    // With false, the gun lines take the heavy class (Flak18_88mm, Zenit85mm_1939). With true,
    // they take the light class (Flak30_20mm).
    const AirbasePopulationOptions heavy = testing::EveryAirbaseBoxTicked(false);
    const AirbasePopulationOptions light = testing::EveryAirbaseBoxTicked(true);
    const struct {
        AirbaseTable table;
        const char* army;
        // Held by reference to the two option sets above, which outlive the array.
        const AirbasePopulationOptions& options;
        int id;
        const char* text;
    } cases[] = {
        // Sardegna's sirens, a heavy Axis gun under its shifted id and the three-decimal texts.
        {PopulateAxisSardegnaBase, "Germany", heavy, 57,
         "  57_Static vehicles.stationary.Siren$SirenCity 1 56178.92 82864.91 360.00 0.0"},
        {PopulateAxisSardegnaBase, "Germany", heavy, 320,
         "  320_Static vehicles.stationary.Siren$SirenCity 2 46312.89 22975.84 360.00 0.0"},
        {PopulateAxisSardegnaBase, "Germany", heavy, 51,
         "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 47083.06 21581.100 360.00 0.0"},
        {PopulateAxisSardegnaBase, "Germany", light, 56,
         "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 47083.06 21581.100 360.00 0.0"},
        {PopulateAxisSardegnaBase, "Japan", light, 33,
         "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 46415.08 22844.87 585.00 0.0"},
        {PopulateAxisSardegnaBase, "Germany", light, 10,
         "  10_Static vehicles.planes.Plane$FW_190A8 2 46918.71 22790.22 449.10 0.0 "},
        {PopulateAlliedSardegnaBase, "USA", heavy, 282,
         "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 56144.78 82977.94 630.00 0.0"},
        {PopulateAlliedSardegnaBase, "Russia", light, 267,
         "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 55917.100 82360.90 525.00 0.0"},
        {PopulateAlliedSardegnaBase, "RAAF", light, 210,
         "  210_Static vehicles.planes.Plane$C_47 1 56142.14 82663.73 434.100 0.0 gb"},
        // Darwin's sirens, and its first Allied plane with its three-decimal x.
        {PopulateAxisDarwinBase, "Japan", light, 57,
         "  57_Static vehicles.stationary.Siren$SirenCity 1 69180.73 39778.61 360.00 0.0"},
        {PopulateAxisDarwinBase, "Japan", light, 320,
         "  320_Static vehicles.stationary.Siren$SirenCity 2 10421.08 71429.91 360.00 0.0"},
        {PopulateAlliedDarwinBase, "USA", light, 210,
         "  210_Static vehicles.planes.Plane$B_17G 1 68796.100 40726.09 490.00 0.0 us"},
        {PopulateAxisDarwinBase, "Japan", light, 43,
         "  43_Static vehicles.stationary.Stationary$ZIS5_PC 2 13180.49 70143.27 480.00 0.0"},
        {PopulateAxisDarwinBase, "Italy", light, 43,
         "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 13183.39 70141.25 480.00 0.0"},
        // Channel - kt's guns and searchlights.
        {PopulateAxisChannelKtBase, "Italy", light, 51,
         "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 10313.58 11298.39 360.00 0.0"},
        {PopulateAxisChannelKtBase, "Italy", heavy, 56,
         "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 10675.28 10091.95 360.00 0.0"},
        {PopulateAxisChannelKtBase, "Italy", light, 58,
         "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 11059.91 10624.30 360.00 0.0"},
        {PopulateAlliedChannelKtBase, "France", heavy, 286,
         "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 37331.59 43695.41 630.00 0.0"},
        {PopulateAlliedChannelKtBase, "France", light, 301,
         "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 36494.70 44160.42 360.00 0.0"},
        {PopulateAlliedChannelKtBase, "Russia", light, 257,
         "  257_Static vehicles.stationary.Stationary$ZIS6_fuel 1 35637.65 43657.45 "},
        // Malta's heavy gun 1 under id 52; Malvinas/Falklands' three-decimal y.
        {PopulateAxisMaltaBase, "Italy", heavy, 52,
         "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 72546.58 200751.76 360.00 0.0"},
        {PopulateAlliedFalklandsBase, "RAAF", light, 233,
         "  233_Static vehicles.planes.Plane$TEMPEST5 1 174575.03 187069.100 360.00 0.0 gb"},
        {PopulateAxisFalklandsBase, "Romania", light, 320,
         "  320_Static vehicles.stationary.Siren$SirenCity 1 175549.22 186990.07 360.00 0.0"},
    };
    for (const auto& c : cases) {
        // at() throws if the id was never written, which fails the test.
        const std::string line = ById(AirbaseLinesWritten(c.table, c.army, c.options)).at(c.id);
        // Only the given prefix is compared, so a text may stop early. The Allied Channel - kt
        // truck 257 is checked only up to its y coordinate.
        EXPECT_EQ(line.substr(0, std::string(c.text).size()), c.text);
    }
}

// ---- The Slot 1944 ----

struct SlotCase {
    // Label printed with each failure.
    const char* what;
    // The owners of base 1 and base 2 as the map sets them: "Axis", "Allied", or another text.
    std::string owner1, owner2;
    // Passed to the Axis dispatcher.
    const char* axisNation;
    // Passed to the Allied dispatcher.
    const char* alliedNation;
    // The plane list chosen in the interface. Its value changes the classes: "Pacific Fighters"
    // and "Ace Expansion" give other rows than "All".
    std::string planeList = "All";
    bool unionWaypoints = false;
    bool bombPoint2 = false;
    // One "|"-separated field list per base. Fields are read as numbers, as the "both classes set"
    // case shows.
    std::string options1 = "", options2 = "";
    // What each base shows: "owner-army group1 group2 group3 code / first truck / gun class or - / lines".
    std::string base1, base2;
};

// What one base's lines show, found by their id blocks in the whole store.
std::string SlotBaseShown(const std::vector<std::string>& lines, int base) {
    // Ids belong to the base, not its owner. Base 1 always uses the 210 blocks and base 2 the 10
    // blocks. In "both classes set" base 2 is Allied yet is found under 10, 20 and 100.
    const std::map<int, std::string> byId = ById(lines);
    // The first id of each plane group shown.
    const int g1 = base == 1 ? 210 : 10, g2 = base == 1 ? 220 : 20, g3 = base == 1 ? 230 : 100;
    // The first truck of the base.
    const int truck = base == 1 ? 252 : 33;
    const std::vector<int> gunIds = base == 1 ? IdRange(281, 286) : IdRange(51, 56);
    // Every id the base can write: planes, trucks, guns, siren and searchlights. For base 2, the
    // range 33-61 spans trucks, guns, siren 57 and searchlights 58-61.
    const std::set<int> block = [&] {
        std::set<int> ids;
        for (const auto& range : base == 1 ? std::vector<std::pair<int, int>>{{210, 239}, {252, 270}, {281, 286},
                                                                               {298, 301}, {320, 320}}
                                           : std::vector<std::pair<int, int>>{{10, 29}, {100, 109}, {33, 61}})
            for (int id = range.first; id <= range.second; ++id)
                ids.insert(id);
        return ids;
    }();
    // No plane at the first id means neither dispatcher populated this base.
    if (!byId.count(g1)) return "none";
    const std::string& plane = byId.at(g1);
    std::string gun = "-";
    std::string guns;
    // Keeps the class of the last gun found and appends each gun's number. Ids 52 and 55 of base 2
    // give "Flak18_88mm25".
    for (int id : gunIds)
        if (byId.count(id)) {
            gun = ClassOf(byId.at(id));
            guns += std::to_string(id - gunIds.front() + 1);
        }
    std::size_t count = 0;
    for (const std::string& line : lines)
        count += block.count(IdOf(line));
    // Example, "starting owners" base 1: 30 planes (210-239), 19 trucks, 6 guns, siren 320 and 4
    // searchlights give 60. Without options it shows 30 + 19 = 49.
    return ArmyOf(plane) + " " + ClassOf(plane) + " " + ClassOf(byId.at(g2)) + " " + ClassOf(byId.at(g3)) + " " +
           plane.substr(plane.rfind(' ') + 1) + " / " + ClassOf(byId.at(truck)) + " / " + gun + guns + " / " +
           std::to_string(count);
}

// Both dispatchers write into one store for The Slot 1944. Each base is then read back by its own
// id blocks, with ids kept unique across the pair.
TEST(SlotAirbases, EachBaseIsPopulatedForItsOwnerNationPlaneListAndOptions) {
    testing::TestApp test;
    // Twelve fields, all set.
    const std::string all = "1|1|1|1|1|1|1|1|1|1|1|1";
    const SlotCase cases[] = {
        // The owners as the map sets them, every option of both bases and a bomb point 2: base 2 first.
        {"starting owners, every option", "Allied", "Axis", "Japan", "USA", "All", false, true, all, all,
         "1 F4U1D P_38L B_25J1 us / DiamondT_US / _50calMG_water_US123456 / 60",
         "2 A6M5A KI_61_IOTSU G4M1_11 ja / Truck_Type94 / Type98_20mm_JA123456 / 59"},
        {"Union Waypoints", "Allied", "Axis", "Japan", "USA", "All", true, true, all, all,
         "1 F4U1D P_38L B_25J1 us / DiamondT_US / - / 49", "2 A6M5A KI_61_IOTSU G4M1_11 ja / Truck_Type94 / - / 48"},
        {"no options, no bomb point", "Allied", "Axis", "Japan", "USA", "All", false, false, "", "",
         "1 F4U1D P_38L B_25J1 us / DiamondT_US / - / 49", "2 A6M5A KI_61_IOTSU G4M1_11 ja / Truck_Type94 / - / 48"},
        // Heavy only, guns 2 and 5; anti-aircraft fire with neither Light nor Heavy writes no gun.
        {"heavy guns 2 and 5; no gun class", "Axis", "Allied", "Germany", "Russia", "Pacific Fighters", false, false,
         "0|0|0|1|0|1|0|1|0|0|1|0", "0|0|1|1|0|0|1|1|1|1|1|1",
         "2 FW_190A4 FW_190A4 HE_111H6  / OpelBlitz6700A / Flak18_88mm25 / 51",
         "1 LA_5FN LA_5FN IL_4_IL4  / StudebeckerTruck / - / 52"},
        // Light and Heavy both set: light; fields read as numbers ("1.0" is set, "x" and "2" are not).
        {"both classes set; numeric fields", "Allied", "Allied", "Italy", "RNZAF", "Ace Expansion", false, true,
         "0|x|1.0|1|1|1|1|2|1|0|0|0", "0|0|0|1|1|0",
         "1 F4UCORSAIR4 P_40M C_47 rz / DiamondT_US / Zenit25mm_194013 / 56",
         "1 F4UCORSAIR1 P_40M C_47 rz / DiamondT_US / - / 49"},
        {"both Axis, Romania, another plane list", "Axis", "Axis", "Romania", "USA", "Mods", false, false, all, all,
         "2 IAR_80 IAR_80 SB_2M103 ro / OpelBlitz6700A / Flak30_20mm123456 / 59",
         "2 IAR_80 IAR_80 SB_2M103 ro / OpelBlitz6700A / Flak30_20mm123456 / 58"},
        // A nation the owner does not list: the owner's first row, and the trucks of any other nation.
        {"unlisted nations", "Axis", "Allied", "USA", "Germany", "All", false, false, "", "",
         "2 A6M5A KI_84_IA G4M1_11 ja / OpelBlitz6700A / - / 49", "1 F4U1D P_38L B_25J1 us / DiamondT_US / - / 48"},
        {"an owner that is neither side", "Allied", "Nobody", "Japan", "Great Britain", "All", false, true, "", all,
         "1 SEAFIRE3 F4UCORSAIR4 BEAU21 gb / DiamondT_US / - / 50", "none"},
    };
    for (const SlotCase& c : cases) {
        AirbasePopulationOptions options;
        options.owners.base1 = c.owner1;
        options.owners.base2 = c.owner2;
        options.planeList = c.planeList;
        options.unionWaypoints = c.unionWaypoints;
        options.bombPoint2 = c.bombPoint2;
        options.base1Options = c.options1;
        options.base2Options = c.options2;
        // The other column's boxes of the additional options play no part.
        Tick(options.axis, "AL123456S");
        Tick(options.allied, "AL123456S");
        // A fresh store for each case, so lines from earlier cases never mix in.
        ui::TextList store("lstQuickMisFile");
        // The Axis dispatcher runs first. The order checks below depend on this.
        PopulateAxisAirBase(store, "The Slot 1944", c.axisNation, options.owners, options);
        PopulateAlliedAirBase(store, "The Slot 1944", c.alliedNation, options.owners, options);
        // The id checks below cover both bases written into the same store.
        const auto lines = testing::Entries(store);
        EXPECT_EQ(SlotBaseShown(lines, 1), c.base1) << c.what;
        EXPECT_EQ(SlotBaseShown(lines, 2), c.base2) << c.what;
        const auto ids = IdsOf(lines);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << c.what;
        // The base of the Axis dispatcher comes first; with one owner for both, base 1 first.
        if (!lines.empty() && c.owner1 != c.owner2 && c.owner2 == "Axis") {
            EXPECT_EQ(IdOf(lines.front()), 10) << c.what;
        }
        // A single owner's dispatcher writes both bases starting with base 1, so 210 leads
        // whichever side owns them.
        if (!lines.empty() && c.owner1 == c.owner2) { EXPECT_EQ(IdOf(lines.front()), 210) << c.what; }
        // One siren per populated base, after its guns and before its searchlights.
        for (const auto& [siren, light] : {std::pair{320, 298}, std::pair{57, 58}}) {
            const auto at = std::find(ids.begin(), ids.end(), siren);
            if (at == ids.end()) continue;
            // A siren appears only when bomb point 2 was set.
            EXPECT_TRUE(c.bombPoint2) << c.what;
            const auto lightAt = std::find(ids.begin(), ids.end(), light);
            // When searchlights were also written, the first one must be the very next line.
            if (lightAt != ids.end()) { EXPECT_EQ(lightAt - at, 1) << c.what; }
        }
    }
    // French: the nations and "Tous" in French give the same classes and the Pacific guns.
    modVar().LanguageOffset = 5000;
    AirbasePopulationOptions options;
    // Base 1 goes to Axis, so the single Axis run below populates base 1 only.
    options.owners = {"Axis", "Allied"};
    options.planeList = "Tous";
    options.base1Options = all;
    ui::TextList store("lstQuickMisFile");
    PopulateAxisAirBase(store, "The Slot 1944", "Japon", options.owners, options);
    EXPECT_EQ(SlotBaseShown(testing::Entries(store), 1),
              "2 A6M5A KI_84_IA G4M1_11 ja / Truck_Type94 / Type98_20mm_JA123456 / 59");
}

}  // namespace
}  // namespace sortiva
