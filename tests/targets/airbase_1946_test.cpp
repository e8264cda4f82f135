// The airbase tables of Burma, Italy (Fiction), Norway, Desert Online, M.T.O, Kiev, Slovakia, Bessarabia,
// Manchuria, Murmansk and Singapore over the one routine
// of the airbase tables: each nation's row in both interface languages, a text no row holds, and the option
// boxes that switch the guns, sirens and searchlights after the Union stop, with each table's id plan.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/mod_map_airbase_tables.h"
#include "shell/language.h"
#include "support/airbase_runs.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

using testing::AirbaseLinesWritten;
using testing::ClassOf;
using testing::IdOf;
using testing::IdRange;
using testing::IdsOf;
using testing::JoinIds;

// One row of the table list per side of each map: the table routine, its side, and the ids and
// classes it must write, so every test below runs the same checks over all twenty-two tables.
struct Table1946 {
    const char* name;
    AirbaseTable table;
    Army side;
    std::vector<int> planes;  // in the order written: groups A, C and B
    std::vector<int> trucks;
    // The ids of the sirens in the order the table writes them; Burma and Italy (Fiction) write 57
    // before 320, the other Axis tables 320 before 57, and Allied tables have none.
    std::vector<int> sirens;
    // Each nation row in the side's order: the classes of groups A, B and C and the country code.
    std::vector<std::string> rows;
};

// IdRange is inclusive on both ends, so the groups hold 11, 10 and 12 planes, 33 in all; group C
// (233 to 242) is written between A and B, so its first id sits at index 11.
const std::vector<int> alliedPlanes = JoinIds({IdRange(210, 220), IdRange(233, 242), IdRange(221, 232)});
// The Axis plan mirrors the Allied one: group A is 100 to 110, group C 22 to 31 and group B 10 to
// 21, again 33 planes with group C's first id at index 11.
const std::vector<int> axisPlanes = JoinIds({IdRange(100, 110), IdRange(22, 31), IdRange(10, 21)});
// Eighteen Axis truck ids, 33 to 50, follow the 33 planes, so each table writes 51 lines before
// any option block.
const std::vector<int> axisTrucks = IdRange(33, 50);
// Allied trucks: the first five kinds in one order, then the flatbeds 255, 254, 256 on Burma and Italy
// (Fiction), 254, 255, 256 elsewhere; M.T.O writes 266 last.
const std::vector<int> burmaTrucks = JoinIds({{252, 253}, IdRange(257, 269), {255, 254, 256}});
// Also eighteen ids (2 + 13 + 3), so the Allied tables likewise write 51 lines of planes and
// trucks.
const std::vector<int> alliedTrucks = JoinIds({{252, 253}, IdRange(257, 269), {254, 255, 256}});

// The RNZAF row writes the code rz and the RAAF row writes gb, over the same three classes.
const std::vector<std::string> commonwealth = {"C_47 P_40M P_40M rz", "C_47 P_40M P_40M gb"};
// Builds the six Allied rows in the order of the Allied nation lists in the first test. The
// Russian default ends in a blank because Russia's plane lines end with no country code, so the
// ending taken from them is empty.
std::vector<std::string> AlliedRows(const char* usa, const char* britain,
                                    const char* russia = "IL_4_DB3M I_16TYPE24 LAGG_3SERIES4 ") {
    // France's row is the same on every Allied table.
    return {usa, britain, "BLENHEIM1 MS410 HurricaneMkIa fr", russia, commonwealth[0], commonwealth[1]};
}
// Builds the four Axis rows in the order Japan, Italy, Germany, Romania. Germany's row ends in a
// blank for the same reason as Russia's. Norway overrides Japan's row: German classes, still
// ending in ja.
std::vector<std::string> AxisRows(const char* germany, const char* japan = "G4M1_11 A6M5A KI_84_IA ja") {
    return {japan, "JU_88A4 G50 MC_202 it", germany, "SB_2M103 IAR_80 IAR_80 ro"};
}

// A function-local static builds the list once, on first use, and later calls return the same
// object. It holds an Allied and an Axis entry for each map.
const std::vector<Table1946>& Tables() {
    static const std::vector<Table1946> tables{
        {"Allied Burma",
         PopulateAlliedBurmaBase,
         Army::Allied,
         alliedPlanes,
         burmaTrucks,
         {},
         AlliedRows("A_20G P_40E P_39N us", "C_47 HurricaneMkIIa MOSQUITO6 gb")},
        {"Axis Burma",
         PopulateAxisBurmaBase,
         Army::Axis,
         axisPlanes,
         axisTrucks,
         {57, 320},
         AxisRows("HE_111H2 BF_109F2 JU_87B2 ")},
        {"Allied Italy (Fiction)",
         PopulateAlliedItalyFictionBase,
         Army::Allied,
         alliedPlanes,
         burmaTrucks,
         {},
         AlliedRows("B_29 P_47D22 P_63C us", "B_25J1 SPITFIRE8CLP TEMPEST5 gb")},
        {"Axis Italy (Fiction)",
         PopulateAxisItalyFictionBase,
         Army::Axis,
         axisPlanes,
         axisTrucks,
         {57, 320},
         AxisRows("HE_111H2 BF_109F2 JU_87B2 ")},
        {"Allied Norway",
         PopulateAlliedNorwayBase,
         Army::Allied,
         alliedPlanes,
         alliedTrucks,
         {},
         AlliedRows("TBF1C P_47D22 P_39N us", "B_25J1 SPITFIRE8CLP TEMPEST5 gb")},
        {"Axis Norway",
         PopulateAxisNorwayBase,
         Army::Axis,
         axisPlanes,
         axisTrucks,
         {320, 57},
         AxisRows("HS_129B2 FW_190A8 BF_109G10 ", "JU_87G1 BF_109G6Late FW_190A8 ja")},
        {"Allied Desert Online",
         PopulateAlliedDesertOnlineBase,
         Army::Allied,
         alliedPlanes,
         alliedTrucks,
         {},
         AlliedRows("B_29 P_47D22 P_63C us", "C_47 HurricaneMkIIb MOSQUITO6 gb")},
        {"Axis Desert Online",
         PopulateAxisDesertOnlineBase,
         Army::Axis,
         axisPlanes,
         axisTrucks,
         {320, 57},
         AxisRows("HS_129B2 FW_190A8 BF_109G10 ")},
        {"Allied M.T.O",
         PopulateAlliedMTOBase,
         Army::Allied,
         JoinIds({IdRange(210, 220), IdRange(234, 243), IdRange(221, 232)}),
         JoinIds({{252, 253}, IdRange(257, 265), {267, 268, 269, 254, 255, 256, 266}}),
         {},
         AlliedRows("B_25C25 P_38J P_40M us", "C_47 HurricaneMkIIb SPITFIRE5C4 gb")},
        {"Axis M.T.O",
         PopulateAxisMTOBase,
         Army::Axis,
         axisPlanes,
         axisTrucks,
         {320, 57},
         AxisRows("HE_111H6 FW_190A4 BF_109G2 ")},
        {"Allied Kiev",
         PopulateAlliedKievBase,
         Army::Allied,
         alliedPlanes,
         alliedTrucks,
         {},
         AlliedRows("B_29 P_47D22 P_63C us", "B_25J1 SPITFIRE8CLP TEMPEST5 gb", "PE_3BIS YAK_1B LA_5 ")},
        {"Axis Kiev",
         PopulateAxisKievBase,
         Army::Axis,
         axisPlanes,
         axisTrucks,
         {320, 57},
         AxisRows("HS_129B2 FW_190A8 BF_109G10 ")},
        {"Allied Slovakia",
         PopulateAlliedSlovakiaBase,
         Army::Allied,
         alliedPlanes,
         alliedTrucks,
         {},
         AlliedRows("B_25J1 P_47D22 P_51D20NA us", "B_25J1 MOSQUITO6 SPITFIRE9E gb", "PE_3BIS YAK_1B LA_5 ")},
        {"Axis Slovakia",
         PopulateAxisSlovakiaBase,
         Army::Axis,
         axisPlanes,
         axisTrucks,
         {320, 57},
         AxisRows("HE_111H6 FW_190A8 BF_109G10 ")},
        {"Allied Bessarabia",
         PopulateAlliedBessarabiaBase,
         Army::Allied,
         alliedPlanes,
         alliedTrucks,
         {},
         AlliedRows("B_17G P_38L P_51D5NT us", "B_25J1 MOSQUITO6 SPITFIRE9E gb", "PE_3BIS YAK_1B LA_5 ")},
        {"Axis Bessarabia",
         PopulateAxisBessarabiaBase,
         Army::Axis,
         axisPlanes,
         axisTrucks,
         {320, 57},
         AxisRows("JU_88A4 BF_110G2 BF_109G10 ")},
        {"Allied Manchuria",
         PopulateAlliedManchuriaBase,
         Army::Allied,
         alliedPlanes,
         alliedTrucks,
         {},
         AlliedRows("A_20G P_47D22 P_39N us", "B_25J1 SPITFIRE8CLP TEMPEST5 gb")},
        {"Axis Manchuria",
         PopulateAxisManchuriaBase,
         Army::Axis,
         axisPlanes,
         axisTrucks,
         {320, 57},
         AxisRows("HS_129B2 FW_190A8 BF_109G10 ")},
        {"Allied Murmansk",
         PopulateAlliedMurmanskBase,
         Army::Allied,
         alliedPlanes,
         alliedTrucks,
         {},
         AlliedRows("B_29 P_47D22 P_63C us", "B_25J1 SPITFIRE8CLP TEMPEST5 gb", "PE_3BIS YAK_1B LA_5 ")},
        {"Axis Murmansk",
         PopulateAxisMurmanskBase,
         Army::Axis,
         axisPlanes,
         axisTrucks,
         {320, 57},
         AxisRows("HS_129B2 FW_190A8 BF_109G10 ")},
        {"Allied Singapore",
         PopulateAlliedSingaporeBase,
         Army::Allied,
         alliedPlanes,
         alliedTrucks,
         {},
         AlliedRows("B_17F P_47D22 F4U1A us", "B_25J1 SPITFIRE8CLP TEMPEST5 gb")},
        {"Axis Singapore",
         PopulateAxisSingaporeBase,
         Army::Axis,
         axisPlanes,
         axisTrucks,
         {320, 57},
         AxisRows("HS_129B2 FW_190A8 BF_109G10 ")},
    };
    return tables;
}

// Indexes lines by the id IdOf reads from them; if two lines carried the same id, the later one
// would replace the earlier.
std::map<int, std::string> ById(const std::vector<std::string>& lines) {
    std::map<int, std::string> byId;
    for (const std::string& line : lines)
        byId[IdOf(line)] = line;
    return byId;
}

// What the lines of one nation show: the classes of the first plane of groups A, B and C, the country
// code that ends every plane line, and the class of the first truck.
std::string NationShown(const Table1946& table, const std::vector<std::string>& lines) {
    const std::map<int, std::string> byId = ById(lines);
    const bool axis = table.side == Army::Axis;
    // Group A's 11 slots come first in the written order, so index 11 holds the first id of group
    // C: 233 on most Allied tables, 234 on M.T.O, 22 on the Axis ones.
    const int firstC = table.planes[11];
    std::set<std::string> endings;
    // Only the first 33 lines are planes. The text after the last blank is the country code, which
    // is empty for Russia and Germany. A set keeps one copy of each.
    for (std::size_t at = 0; at < 33 && at < lines.size(); ++at)
        endings.insert(lines[at].substr(lines[at].rfind(' ') + 1));
    // Group A starts at 100 or 210 and group B at 10 or 221 on every table. map::at throws
    // std::out_of_range if the table wrote no line with that id.
    std::string shown = ClassOf(byId.at(axis ? 100 : 210)) + " " + ClassOf(byId.at(axis ? 10 : 221)) + " " +
                        ClassOf(byId.at(firstC)) + " ";
    for (const std::string& ending : endings)
        shown += (endings.size() > 1 ? "|" : "") + ending;
    return shown + " / " + ClassOf(lines.at(33));
}

// For each interface language and each table, every nation name must give that nation's row and
// trucks. Any other text must give the first row's planes with the trucks of the nations that do
// not have their own.
TEST(Airbases1946, EachNationTakesItsRowInEitherLanguageAndAnyOtherTextTheFirstRow) {
    testing::TestApp test;
    const std::vector<const char*> alliedEnglish{"USA", "Great Britain", "France", "Russia", "RNZAF", "RAAF"};
    const std::vector<const char*> alliedFrench{"USA",    "Grande Bretagne", "France",
                                                "Russie", "Nlle Zélande",    "Australie"};
    const std::vector<const char*> axisEnglish{"Japan", "Italy", "Germany", "Romania"};
    // Romania keeps the same spelling in both languages.
    const std::vector<const char*> axisFrench{"Japon", "Italie", "Allemagne", "Romania"};
    for (const bool french : {false, true}) {
        // The offset 5000 selects the French interface texts, which the French name lists below
        // assume; 0 selects English.
        modVar().LanguageOffset = french ? 5000 : 0;
        for (const Table1946& table : Tables()) {
            const bool axis = table.side == Army::Axis;
            const auto& nations =
                axis ? (french ? axisFrench : axisEnglish) : (french ? alliedFrench : alliedEnglish);
            // Japan's trucks on the Axis side, Russia's on the Allied side.
            const std::size_t truckNation = axis ? 0 : 3;
            // Only the truck nation gets these classes; every other nation, including the
            // fallback, gets the other set.
            const char* ownTrucks = axis ? "ZIS5_medic" : "StudebeckerTruck";
            const char* otherTrucks = axis ? "OpelBlitz6700A_medic" : "DiamondT_US";
            for (std::size_t row = 0; row < nations.size(); ++row) {
                const auto lines = AirbaseLinesWritten(table.table, nations[row]);
                ASSERT_EQ(lines.size(), 51u) << table.name << " " << nations[row];
                EXPECT_EQ(NationShown(table, lines),
                          table.rows[row] + " / " + (row == truckNation ? ownTrucks : otherTrucks))
                    << table.name << " " << nations[row] << (french ? " (French)" : "");
            }
            // A text no row holds, in case or blanks, another language or the other side: the first row's
            // classes and code, and the trucks of every other nation.
            const std::vector<std::string> unmatched{"", "russia", "Japan ", french ? "Russia" : "Russie",
                                                     axis ? "USA" : "Germany"};
            for (const std::string& army : unmatched)
                EXPECT_EQ(NationShown(table, AirbaseLinesWritten(table.table, army)),
                          table.rows[0] + " / " + otherTrucks)
                    << table.name << " \"" << army << "\"" << (french ? " (French)" : "");
        }
    }
}

// The options of the side's column ("A" anti-aircraft fire, "L" light, the digits the AA boxes, "S"
// searchlights), of the other column, and the bomb points 2.
struct OptionCase {
    // A label for failure messages.
    const char* what;
    // Letters and digits read by Tick for the boxes of the table's own side, e.g. "AL35".
    std::string ownColumn;
    // Boxes for the opposite side; no case expects them to add anything to this table.
    std::string otherColumn = "";
    bool bombPoint2 = false;
    // The Union Waypoints case expects nothing after the trucks, even with every box ticked on
    // both sides.
    bool unionWaypoints = false;
    // What the table writes after its planes and trucks: the guns by number, light or heavy, the sirens
    // (Axis tables), the searchlights.
    std::string guns = "";
    // Chooses the expected gun class: light when the case ticks L, heavy otherwise.
    bool light = false;
    // Set in exactly the cases with bomb point 2 ticked and waypoints off, and only checked on
    // Axis tables.
    bool sirens = false;
    // Expected whenever S is ticked and waypoints are off; the searchlights need neither A nor a
    // gun box.
    bool searchLights = false;
};

// Sets a side's boxes from the letters in column; characters outside A, L, S and 1 to 6 are
// ignored. For example "AL35" ticks anti-aircraft fire, light, and guns[2] and guns[4].
void Tick(AirbaseDefenceBoxes& boxes, const std::string& column) {
    boxes.antiAircraft = column.find('A') != std::string::npos;
    boxes.light = column.find('L') != std::string::npos;
    boxes.searchLights = column.find('S') != std::string::npos;
    for (char gun = '1'; gun <= '6'; ++gun)
        boxes.guns[std::size_t(gun - '1')] = column.find(gun) != std::string::npos;
}

// For every table and option case, the ids written must be the 51 planes and trucks, then the guns
// in box order, then the sirens, then the searchlights. The gun lines must carry the light or
// heavy class.
TEST(Airbases1946, OptionsAfterTheUnionStopWriteTheirBlocksInTheTablesOrder) {
    testing::TestApp test;
    const OptionCase cases[] = {
        {"nothing ticked", ""},
        {"Union Waypoints with every box", "AL123456S", "AL123456S", true, true},
        {"every box, light guns", "AL123456S", "", true, false, "123456", true, true, true},
        {"every box, no Light: heavy guns", "A123456S", "", true, false, "123456", false, true, true},
        {"AA 3 and AA 5 alone", "AL35", "", false, false, "35", true},
        {"anti-aircraft fire without a gun box", "AL"},
        {"gun boxes without anti-aircraft fire", "L123456"},
        {"a bomb point 2 alone", "", "", true, false, "", false, true},
        {"searchlights alone", "S", "", false, false, "", false, false, true},
        {"the other column's boxes", "", "AL123456S"},
    };
    for (const Table1946& table : Tables())
        for (const OptionCase& c : cases) {
            const bool axis = table.side == Army::Axis;
            AirbasePopulationOptions options;
            // The table's own side is read from options.axis or options.allied by its Army; the
            // other column fills the opposite side.
            Tick(axis ? options.axis : options.allied, c.ownColumn);
            Tick(axis ? options.allied : options.axis, c.otherColumn);
            options.bombPoint2 = c.bombPoint2;
            options.unionWaypoints = c.unionWaypoints;
            const auto lines = AirbaseLinesWritten(table.table, axis ? "Germany" : "USA", options);

            std::vector<int> wanted = JoinIds({table.planes, table.trucks});
            std::vector<std::string> gunClasses;
            for (char gun : c.guns) {
                // Gun box n gets id 50 + n on Axis tables (51 to 56) and 280 + n on Allied ones.
                // For example "35" on an Allied table adds 283 and 285.
                wanted.push_back((axis ? 50 : 280) + (gun - '0'));
                gunClasses.push_back(axis ? (c.light ? "Flak30_20mm" : "Flak18_88mm")
                                          : (c.light ? "Zenit25mm_1940" : "Zenit85mm_1939"));
            }
            // Sirens are appended after the guns and only for Axis tables, in the table's own
            // order.
            if (c.sirens && axis) wanted.insert(wanted.end(), table.sirens.begin(), table.sirens.end());
            if (c.searchLights) {
                // Four searchlight ids on either side, written last.
                const auto lights = axis ? IdRange(58, 61) : IdRange(298, 301);
                wanted.insert(wanted.end(), lights.begin(), lights.end());
            }
            // The vector comparison checks both the set of ids and the order in which the table
            // writes them.
            EXPECT_EQ(IdsOf(lines), wanted) << table.name << ": " << c.what;
            // Checks that no id repeats, e.g. that Axis guns 51 to 56 do not collide with trucks
            // 33 to 50, siren 57 or searchlights 58 to 61.
            const std::set<int> distinct(wanted.begin(), wanted.end());
            EXPECT_EQ(distinct.size(), wanted.size()) << table.name;
            // Gun lines start at index 51, right after the planes and trucks. The size bound keeps
            // a short output from being indexed past its end; the id check above already reports
            // that case.
            for (std::size_t gun = 0; gun < gunClasses.size() && 51 + gun < lines.size(); ++gun)
                EXPECT_EQ(ClassOf(lines[51 + gun]), gunClasses[gun]) << table.name << ": " << c.what;
        }
    // The largest tables: 61 lines on the Allied side, 63 on the Axis side.
    AirbasePopulationOptions everything = testing::EveryAirbaseBoxTicked(true);
    // 51 planes and trucks, 6 guns and 4 searchlights give 61; the Axis side adds its 2 sirens for
    // 63.
    EXPECT_EQ(AirbaseLinesWritten(PopulateAlliedMTOBase, "USA", everything).size(), 61u);
    EXPECT_EQ(AirbaseLinesWritten(PopulateAxisKievBase, "Japan", everything).size(), 63u);
}

// The line a table writes under `id` for `army`, or how it starts.
struct LineOfTable {
    AirbaseTable table;
    const char* army;
    int id;
    // The whole expected line in the plane test; only its opening in the truck test, which checks
    // with starts_with.
    const char* text;
};

// A plane line joins the slot's id text, the class of its group, its position text and the nation's
// country code, with nothing put between them; the blanks of each are the table's own.
TEST(Airbases1946, PlaneLinesJoinTheirPiecesAsStored) {
    testing::TestApp test;
    // The texts show where lines differ: Russia and Germany end in a blank with no code, RAAF
    // writes gb, and some tables put two blanks after "_Static".
    const LineOfTable cases[] = {
        {PopulateAlliedBurmaBase, "USA", 210,
         "  210_Static vehicles.planes.Plane$A_20G 1 48326.52  28562.27  330 0 us"},
        {PopulateAlliedBurmaBase, "Russia", 210,
         "  210_Static vehicles.planes.Plane$IL_4_DB3M 1 48326.52  28562.27  330 0 "},
        {PopulateAxisBurmaBase, "Japan", 100,
         "  100_Static vehicles.planes.Plane$G4M1_11 2 18397.95  68062.9 449.1 0 ja"},
        {PopulateAxisItalyFictionBase, "Romania", 100,
         "  100_Static  vehicles.planes.Plane$SB_2M103 2 54536.64  101981.51 539.85  0 ro"},
        {PopulateAlliedNorwayBase, "USA", 210,
         "  210_Static vehicles.planes.Plane$TBF1C 1 14839.59 14643.72 375.00 0.0 us"},
        {PopulateAxisNorwayBase, "Germany", 100,
         "  100_Static vehicles.planes.Plane$HS_129B2 2 66180.09 135074.90 270.00 0.0 "},
        {PopulateAlliedDesertOnlineBase, "Great Britain", 210,
         "  210_Static vehicles.planes.Plane$C_47 1 12209.38 48622.75 360.00 0.0 gb"},
        {PopulateAxisDesertOnlineBase, "Italy", 100,
         "  100_Static vehicles.planes.Plane$JU_88A4 2 70010.11 35268.81 285.00 0.0 it"},
        {PopulateAlliedMTOBase, "RNZAF", 210,
         "  210_Static vehicles.planes.Plane$C_47 1 84670.57 196346.49 405.77 0.0 rz"},
        {PopulateAxisMTOBase, "Germany", 100,
         "  100_Static vehicles.planes.Plane$HE_111H6 2 17332.99 94279.42 366.14 0.0 "},
        {PopulateAlliedKievBase, "Russia", 210,
         "  210_Static  vehicles.planes.Plane$PE_3BIS 1 167291.15 86848.14 405.00 0.0 "},
        {PopulateAxisKievBase, "Japan", 100,
         "  100_Static  vehicles.planes.Plane$G4M1_11 2 36983.42 83266.41 180.00 0.0 ja"},
        {PopulateAlliedSlovakiaBase, "USA", 210,
         "  210_Static vehicles.planes.Plane$B_25J1 1 14227.85 50275.19 180.00 0.0 us"},
        {PopulateAxisSlovakiaBase, "Japan", 100,
         "  100_Static vehicles.planes.Plane$G4M1_11 2 83713.09 115429.60 180.00 0.0 ja"},
        {PopulateAlliedBessarabiaBase, "USA", 210,
         "  210_Static vehicles.planes.Plane$B_17G 1 217498.00 205879.24 360.00 0.0 us"},
        {PopulateAxisBessarabiaBase, "Germany", 100,
         "  100_Static vehicles.planes.Plane$JU_88A4 2 67586.51 63544.44 410.00 0.0 "},
        {PopulateAlliedManchuriaBase, "Russia", 210,
         "  210_Static vehicles.planes.Plane$IL_4_DB3M 1 43350.22 43439.24 404.10 0.0 "},
        {PopulateAxisManchuriaBase, "Romania", 100,
         "  100_Static vehicles.planes.Plane$SB_2M103 2 178720.86 158837.88 314.10 0.0 ro"},
        {PopulateAlliedMurmanskBase, "RAAF", 210,
         "  210_Static vehicles.planes.Plane$C_47 1 82153.97 114856.43 240.00 0.0 gb"},
        {PopulateAxisMurmanskBase, "Italy", 100,
         "  100_Static vehicles.planes.Plane$JU_88A4 2 251186.58 99345.70 539.10 0.0 it"},
        {PopulateAlliedSingaporeBase, "USA", 210,
         "  210_Static vehicles.planes.Plane$B_17F 1 343075.58 34921.28 315.00 0.0 us"},
        {PopulateAxisSingaporeBase, "Germany", 100,
         "  100_Static vehicles.planes.Plane$HS_129B2 2 324641.61 159332.15 495.00 0.0 "},
    };
    // Compares whole lines, so a single blank out of place fails.
    for (const auto& c : cases)
        EXPECT_EQ(ById(AirbaseLinesWritten(c.table, c.army)).at(c.id), c.text);
    // The planes whose stored texts hold two blanks: after "_Static" in group B of the Italy (Fiction)
    // Allied base, between the class and the army digit in slots 238, 240 and 241 of the Bessarabia one.
    const auto groupB = IdRange(221, 232);
    const struct {
        AirbaseTable table;
        const char* army;
        const char* blanks;
        std::set<int> ids;
    } twoBlanks[] = {
        {PopulateAlliedItalyFictionBase, "Great Britain", "_Static  vehicles", {groupB.begin(), groupB.end()}},
        {PopulateAlliedBessarabiaBase, "Russia", "  1 ", {238, 240, 241}},
    };
    // Checks in both directions that the double blank appears on exactly the listed slots and on
    // no other plane.
    for (const auto& c : twoBlanks)
        for (const std::string& line : AirbaseLinesWritten(c.table, c.army)) {
            const int id = IdOf(line);
            // Ids under 252 are the plane lines, since Allied truck ids start at 252. contains is
            // the C++20 set member.
            if (id < 252) { EXPECT_EQ(line.find(c.blanks) != std::string::npos, c.ids.contains(id)) << line; }
        }
}

// The truck classes in which the tables differ: Slovakia's and Bessarabia's Japanese set ends in a fuel
// truck, Bessarabia's Russian set keeps the Chevrolet flatbeds, and the Studebakers' blanks.
TEST(Airbases1946, TruckSetsOfEachTable) {
    testing::TestApp test;
    // Ids 50 and 256 are the last trucks written on the Axis and Allied sides. The Studebaker
    // texts differ only in one or two blanks before the army digit.
    const LineOfTable cases[] = {
        {PopulateAxisSlovakiaBase, "Japan", 50, "  50_Static vehicles.stationary.Stationary$ZIS6_fuel 2 "},
        {PopulateAxisBessarabiaBase, "Japan", 50, "  50_Static vehicles.stationary.Stationary$ZIS6_fuel 2 "},
        {PopulateAxisBessarabiaBase, "Germany", 50,
         "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 "},
        {PopulateAxisManchuriaBase, "Japan", 50, "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 "},
        {PopulateAlliedSlovakiaBase, "Russia", 256, "  256_Static vehicles.stationary.Stationary$GAZ67t 1 "},
        {PopulateAlliedBessarabiaBase, "Russia", 256,
         "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 "},
        {PopulateAlliedBessarabiaBase, "Russia", 265, "  265_Static vehicles.stationary.Stationary$GAZ67t 1 "},
        {PopulateAlliedBessarabiaBase, "USA", 265, "  265_Static vehicles.stationary.Stationary$WillisMB 1 "},
        {PopulateAlliedSlovakiaBase, "Russia", 252,
         "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 "},
        {PopulateAlliedSingaporeBase, "Russia", 252,
         "  252_Static vehicles.stationary.Stationary$StudebeckerTruck  1 "},
        {PopulateAlliedMurmanskBase, "Russia", 253,
         "  253_Static vehicles.stationary.Stationary$StudebeckerTruck  1 "},
    };
    for (const auto& c : cases) {
        const std::string line = ById(AirbaseLinesWritten(c.table, c.army)).at(c.id);
        // Only the opening is compared, so the position fields after the army digit are not
        // checked here.
        EXPECT_TRUE(line.starts_with(c.text)) << line;
    }
}

}  // namespace
}  // namespace sortiva
