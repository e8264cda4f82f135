/*
 * Builds the fixtures the stationary-data rules run on: one AirbaseUnderTest per Axis and Allied
 * airbase table, carrying its rules, its procedure and its map, and one ShippingRowRules per
 * anchored-shipping row. Each airbase row's take-off point comes from the matching map row of
 * BasePairTable, parsed from that side's take-off text. Collect runs a table's procedure twice,
 * once per nation, and sorts the lines into the blocks CheckAirbase reads. Ships writes a map's
 * ship lines for one pair of base owners into a fresh list. OwnedGroup turns a row's group rule
 * into the WantedGroup that those lines must match for a given owner.
 */
#include "data/stationary_tables_checked.h"

#include <array>
#include <sstream>

namespace sortiva::rules {

// Matches the map by its display name, so each caller's map text must equal what MapDisplayName
// returns for the row. The first matching row wins, and no match gives (0, 0).
std::pair<double, double> TakeOffPoint(Side side, const std::string& map) {
    for (const BasePairLines& row : BasePairTable()) {
        if (MapDisplayName(row.map) != map) continue;
        // The take-off text is read as one word followed by x and y, and the word is dropped. A
        // field that fails to read leaves x or y at 0.
        std::istringstream fields(std::string(side == Side::Axis ? row.axisTakeOff : row.alliedTakeOff));
        std::string kind;
        double x = 0, y = 0;
        fields >> kind >> x >> y;
        return {x, y};
    }
    // No row of the table shows this map, so the take-off point falls back to the origin.
    return {0, 0};
}

// Each row ties a table name to its side, its populate procedure, its plane and truck layout
// names, its area as written, and its map. The map is used for the take-off point and, on the Axis
// side, to name the Allied procedure whose planes siren 320 needs.
std::vector<AirbaseUnderTest> AirbaseTablesUnderTest() {
    // These are the classes of groups A, B and C: Japan's for every Axis table and France's for
    // the Allied ones. franceHurricane swaps B and C.
    const std::array<std::string, 3> japan{"KI_84_IA", "A6M5A", "IL_4_IL4"};
    const std::array<std::string, 3> france{"BLENHEIM1", "MS410", "HurricaneMkIa"};
    const std::array<std::string, 3> franceHurricane{"BLENHEIM1", "HurricaneMkIa", "MS410"};
    struct Row {
        const char* name;
        Side side;
        AirbaseTable procedure;
        const char* planes;
        const char* trucks;
        std::array<std::string, 4> area;
        const char* map;
        // Set only on Axis rows; every Allied row has nullptr here, so Collect leaves its
        // alliedPlanesOfMap empty.
        AirbaseTable alliedOfMap;
    };
    // clang-format off
    const Row rows[] = {
        {"Axis Pacific", Side::Axis, PopulateAxisPacificBase, "P1", "T1",
         {"35579.11", "37331.59", "43405.87", "44523.47"}, "Pacific", PopulateAlliedPacificBase},
        {"Axis Ardennes", Side::Axis, PopulateAxisArdennesBase, "P1", "T2",
         {"25395.69", "26776.27", "36081.73", "37627.78"}, "Ardennes Summer", PopulateAlliedArdennesBase},
        {"Axis Berlin", Side::Axis, PopulateAxisBerlinBase, "P1", "T2",
         {"65061.90", "66896.03", "72478.23", "73117.64"}, "Berlin", PopulateAlliedBerlinBase},
        {"Axis Crimea", Side::Axis, PopulateAxisCrimeaBase, "P2", "T2",
         {"44697.48", "46147.26", "106080.100", "107428.02"}, "Crimea", PopulateAlliedCrimeaBase},
        {"Axis Gulf of Finland", Side::Axis, PopulateAxisGulfOfFinlandBase, "P2", "T3",
         {"11969.21", "13104.09", "89856.95", "91483.70"}, "Gulf of Finland",
         PopulateAlliedGulfOfFinlandBase},
        {"Axis Kuban", Side::Axis, PopulateAxisKubanBase, "P3", "T3",
         {"9931.68", "11644.45", "174406.79", "175898.72"}, "Kuban", PopulateAlliedKubanBase},
        {"Axis Moscow", Side::Axis, PopulateAxisMoscowBase, "P2", "T3",
         {"120758.85", "122364.10", "74294.02", "75208.46"}, "Moscow Winter", PopulateAlliedMoscowBase},
        {"Axis Normandy", Side::Axis, PopulateAxisNormandyBase, "P2", "T3",
         {"73666.11", "74928.11", "61254.53", "62626.41"}, "Normandy", PopulateAlliedNormandyBase},
        {"Axis Concentric Islands", Side::Axis, PopulateAxisConcentricIslandsBase, "P2", "T3",
         {"37952.04", "39588.65", "26011.55", "26969.32"}, "Online Concentric Islands",
         PopulateAlliedConcentricIslandsBase},
        {"Axis Online 3", Side::Axis, PopulateAxisOnline3Base, "P2", "T3",
         {"14250.91", "16242.74", "14738.43", "16141.43"}, "Online 3", PopulateAlliedOnline3Base},
        {"Axis Stalingrad", Side::Axis, PopulateAxisStalingradBase, "P2", "T3",
         {"10000.70", "11910.18", "141284.48", "142095.20"}, "Stalingrad Summer",
         PopulateAlliedStalingradBase},
        {"Axis Smolensk", Side::Axis, PopulateAxisSmolenskBase, "P2", "T3",
         {"57559.50", "58904.73", "134696.42", "135846.53"}, "Smolensk", PopulateAlliedSmolenskBase},
        {"Axis Desert", Side::Axis, PopulateAxisDesertBase, "P4", "T3",
         {"42069.83", "43353.14", "14399.18", "15391.70"}, "Desert", PopulateAlliedDesertBase},
        {"Allied Pacific", Side::Allied, PopulateAlliedPacificBase, "G1", "U1",
         {"10120.45", "11299.66", "10091.95", "11791.35"}, "Pacific", nullptr},
        {"Allied Ardennes", Side::Allied, PopulateAlliedArdennesBase, "G1", "U2",
         {"7310.42", "8577.43", "2592.12", "3184.78"}, "Ardennes Summer", nullptr},
        {"Allied Berlin", Side::Allied, PopulateAlliedBerlinBase, "G1", "U2",
         {"28478.36", "29924.38", "3683.74", "4402.01"}, "Berlin", nullptr},
        {"Allied Crimea", Side::Allied, PopulateAlliedCrimeaBase, "G1", "U3",
         {"72500.75", "73849.33", "36155.10", "37798.76"}, "Crimea", nullptr},
        {"Allied Gulf of Finland", Side::Allied, PopulateAlliedGulfOfFinlandBase, "G1", "U2",
         {"61788.80", "63554.82", "22436.66", "24882.82"}, "Gulf of Finland", nullptr},
        {"Allied Kuban", Side::Allied, PopulateAlliedKubanBase, "G2", "U2",
         {"92765.34", "94621.94", "105635.38", "106560.00"}, "Kuban", nullptr},
        {"Allied Moscow", Side::Allied, PopulateAlliedMoscowBase, "G1", "U4",
         {"32479.81", "33633.30", "72293.63", "73636.55"}, "Moscow Summer", nullptr},
        {"Allied Normandy", Side::Allied, PopulateAlliedNormandyBase, "G1", "U4",
         {"13762.69", "14953.13", "95426.29", "96644.59"}, "Normandy", nullptr},
        {"Allied Normandy Brit Base", Side::Allied, PopulateAlliedNormandyBritBase, "G1", "U4",
         {"71429.66", "72739.44", "97970.61", "99094.94"}, "Normandy March (Brit Base)", nullptr},
        {"Allied Concentric Islands", Side::Allied, PopulateAlliedConcentricIslandsBase, "G1", "U4",
         {"10894.45", "12990.84", "26086.54", "26687.48"}, "Online Concentric Islands", nullptr},
        {"Allied Online 3", Side::Allied, PopulateAlliedOnline3Base, "G1", "U4",
         {"30759.34", "32341.38", "42104.41", "43893.41"}, "Online 3", nullptr},
        {"Allied Stalingrad", Side::Allied, PopulateAlliedStalingradBase, "G1", "U4",
         {"86918.07", "88383.84", "86272.99", "87360.71"}, "Stalingrad Winter", nullptr},
        {"Allied Smolensk", Side::Allied, PopulateAlliedSmolenskBase, "G1", "U4",
         {"135409.27", "137358.67", "107337.16", "108023.61"}, "Smolensk", nullptr},
        {"Allied Desert", Side::Allied, PopulateAlliedDesertBase, "G3", "U4",
         {"5340.33", "6785.25", "46944.01", "47705.15"}, "Desert", nullptr},
    };
    // clang-format on
    std::vector<AirbaseUnderTest> tables;
    for (const Row& row : rows) {
        // The lookup uses the row's own map, so Axis Moscow ("Moscow Winter") and Allied Moscow
        // ("Moscow Summer") can match different BasePairTable rows.
        const auto [x, y] = TakeOffPoint(row.side, row.map);
        const std::string name = row.name;
        // Only these two Allied tables put the Hurricane in group B and the MS410 in group C.
        const bool hurricaneSecond = name == "Allied Gulf of Finland" || name == "Allied Kuban";
        // The fields follow AirbaseRules in order: name, side, plane layout, truck layout, area,
        // take-off x and y, scattered, group classes. Scattered is true for the Brit Base table
        // alone.
        AirbaseRules rules{name,
                           row.side,
                           row.planes,
                           row.trucks,
                           row.area,
                           x,
                           y,
                           name == "Allied Normandy Brit Base",
                           row.side == Side::Axis ? japan : (hurricaneSecond ? franceHurricane : france)};
        tables.push_back({rules, row.procedure, row.alliedOfMap, row.map});
    }
    return tables;
}

// Keeps, in their original order, the lines whose text contains "_Static " followed by the
// class-path prefix anywhere. For example, "vehicles.artillery." picks every gun line, whatever
// its class.
std::vector<std::string> OfKind(const std::vector<std::string>& lines, const std::string& classPath) {
    std::vector<std::string> kind;
    for (const std::string& line : lines)
        if (line.find("_Static " + classPath) != std::string::npos) kind.push_back(line);
    return kind;
}

AirbaseOutput Collect(const AirbaseUnderTest& table) {
    const bool axis = table.rules.side == Side::Axis;
    // Japan and Russia take their own truck sets; Germany and France the others.
    const auto truckNationRun =
        AirbaseLinesWritten(table.procedure, axis ? "Japan" : "Russia", EveryAirbaseBoxTicked(true));
    // The second run uses the other nation with EveryAirbaseBoxTicked(false); the heavy guns and
    // the second truck set come from it.
    const auto otherRun =
        AirbaseLinesWritten(table.procedure, axis ? "Germany" : "France", EveryAirbaseBoxTicked(false));
    // Axis tables take their group planes from the Japan run and Allied tables from the France
    // run, which are the nations groupClasses is written for.
    const auto& groupRun = axis ? truckNationRun : otherRun;
    AirbaseOutput output;
    output.planes = OfKind(groupRun, "vehicles.planes.");
    output.nationTrucks = OfKind(truckNationRun, "vehicles.stationary.Stationary$");
    output.otherTrucks = OfKind(otherRun, "vehicles.stationary.Stationary$");
    // Light guns, sirens and searchlights come only from the truck-nation run; heavy guns and the
    // second truck set come only from the other run.
    output.lightGuns = OfKind(truckNationRun, "vehicles.artillery.");
    output.heavyGuns = OfKind(otherRun, "vehicles.artillery.");
    output.sirens = OfKind(truckNationRun, "vehicles.stationary.Siren$");
    output.searchLights = OfKind(truckNationRun, "vehicles.lights.");
    // Only Axis rows have alliedOfMap. Its planes are written for USA with default options and
    // serve the Axis table's siren 320.
    if (table.alliedOfMap)
        output.alliedPlanesOfMap =
            OfKind(AirbaseLinesWritten(table.alliedOfMap, "USA", {}), "vehicles.planes.");
    // Every line of a run belongs to one of the kinds above.
    for (const auto* run : {&truckNationRun, &otherRun})
        for (const std::string& line : *run)
            if (line.find("_Static vehicles.") == std::string::npos) output.planes.push_back(line);
    return output;
}

// Each row lists the maps it covers, its kind, and the groups it wants with their anchorage names.
// CheckSharedAnchorage compares places across rows that name the same anchorage, so these names
// decide which rows must place their ships identically.
std::vector<ShippingRowRules> ShippingRowsUnderTest() {
    // none is the empty suffix; flags is the suffix text that some rows want on their groups
    // instead.
    const std::string none, flags = " 0 2 1.0";
    // Axis groups start at id 70 with army 2, Allied groups at 310 with army 1.
    auto axis = [](const std::string& suffix, const std::string& anchorage) {
        return ShippingGroupRule{{70, "2", suffix}, anchorage};
    };
    auto allied = [](const std::string& suffix, const std::string& anchorage) {
        return ShippingGroupRule{{310, "1", suffix}, anchorage};
    };
    // A fixed row wants both groups with one suffix, anchored at the name plus " Axis" and "
    // Allied". For example, Darwin wants 70/"2" at "Darwin Axis" and 310/"1" at "Darwin Allied",
    // both with flags.
    auto fixed = [&](std::vector<std::string> maps, const std::string& suffix, const std::string& name) {
        return ShippingRowRules{
            maps, ShippingKind::Fixed, {axis(suffix, name + " Axis"), allied(suffix, name + " Allied")}};
    };
    // A one-base row wants a single group anchored under the map's own name. It is written Allied
    // here, and OwnedGroup moves it to 70 and army 2 when the base is Axis.
    auto oneBase = [&](const std::string& map, const std::string& suffix) {
        return ShippingRowRules{{map}, ShippingKind::OneBase, {allied(suffix, map)}};
    };
    // Two-base rows always use flags: the 310 group is anchored at the map plus " 1" and the 70
    // group at the map plus " 2".
    auto twoBases = [&](const std::string& map) {
        return ShippingRowRules{
            {map}, ShippingKind::TwoBases, {allied(flags, map + " 1"), axis(flags, map + " 2")}};
    };
    // Some rows reuse another row's anchorages: Channel - kt puts its Allied group at "Pacific
    // Axis" and its Axis group at "Pacific Allied", and the Brit Base maps share "Normandy Axis".
    // Their ships must therefore stand exactly where those rows place them. Falklands alone gives
    // its Axis group the suffix " 0".
    return {
        fixed({"Pacific", "Pacific (Reduced Palms)"}, none, "Pacific"),
        fixed({"Darwin"}, flags, "Darwin"),
        {{"Channel - kt"}, ShippingKind::Fixed, {allied(none, "Pacific Axis"), axis(none, "Pacific Allied")}},
        {{"Malvinas/Falklands"},
         ShippingKind::Fixed,
         {allied(none, "Falklands Allied"), axis(" 0", "Falklands Axis")}},
        fixed({"Crimea"}, none, "Crimea"),
        fixed({"Gulf of Finland"}, none, "Gulf of Finland"),
        fixed({"Kuban"}, none, "Kuban"),
        fixed({"Normandy"}, none, "Normandy"),
        {{"Normandy March (Brit Base)", "Normandy January (Brit Base)"},
         ShippingKind::Fixed,
         {axis(none, "Normandy Axis"), allied(none, "Brit Base Allied")}},
        fixed({"Online Concentric Islands"}, none, "Concentric Islands"),
        fixed({"Online 3"}, none, "Online 3"),
        fixed({"Desert Online"}, flags, "Desert Online"),
        fixed({"M.T.O"}, flags, "M.T.O"),
        fixed({"Italy (Fiction)"}, flags, "Italy"),
        fixed({"Manchuria"}, flags, "Manchuria"),
        fixed({"Norway Winter", "Norway"}, flags, "Norway"),
        oneBase("Wake Island", none),
        oneBase("Palau", none),
        oneBase("Midway", flags),
        oneBase("Tarawa", flags),
        oneBase("Guadalcanal", flags),
        twoBases("The Slot 1944"),
        twoBases("New Guinea"),
        twoBases("Sakishima"),
        twoBases("Okinawa"),
    };
}

std::vector<std::string> Ships(const std::string& map, const std::string& base1,
                               const std::string& base2) {
    // A fresh list on each call keeps one case's lines apart from every other case's.
    ui::TextList store("lstQuickMisFile");
    AddAnchoredShipping(store, map, {base1, base2});
    return testing::Entries(store);
}

// Ids follow the rule and army follows the owner. For a two-base row, the base-1 group keeps 310
// even when Axis owns it, but gets army "2".
WantedGroup OwnedGroup(const ShippingRowRules& row, const ShippingGroupRule& rule,
                       const std::string& owner) {
    WantedGroup group = rule.group;
    // A one-base row has only the Allied-style rule, so an Axis owner moves its ids to 70. For
    // example, Midway owned by Axis wants {70, "2", flags}.
    if (row.kind == ShippingKind::OneBase && owner == "Axis") group.firstId = 70;
    // Any owner other than "Axis" counts as Allied and gets army "1".
    group.army = owner == "Axis" ? "2" : "1";
    return group;
}

}  // namespace sortiva::rules
