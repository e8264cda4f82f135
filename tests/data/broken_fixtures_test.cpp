// The rules of the stationary data refuse small broken fixtures, one per rule, and name the rule: each
// fixture is a table's real lines with one fault put in.
#include <gtest/gtest.h>

#include <functional>

#include "data/stationary_tables_checked.h"
#include "support/test_app.h"

namespace sortiva::rules {
namespace {

// Field `field` of a static object line (0 the name, 1 the class path, 2 the army, 3 x, 4 y, 5 the
// heading) set to `value`.
std::string SetField(const std::string& line, std::size_t field, const std::string& value) {
    // Drops the two leading blanks, splits on each single blank, replaces one field and rejoins
    // with two leading blanks. "  1_Static a 2 10.00 20.00 0.00" with field 2 set to "1" gives "
    // 1_Static a 1 10.00 20.00 0.00". fields.at throws std::out_of_range if the line has too few
    // fields.
    std::vector<std::string> fields;
    std::string rest = line.substr(2);
    for (std::size_t blank; (blank = rest.find(' ')) != std::string::npos; rest = rest.substr(blank + 1))
        fields.push_back(rest.substr(0, blank));
    fields.push_back(rest);
    fields.at(field) = value;
    std::string joined = " ";
    for (const std::string& part : fields)
        joined += " " + part;
    return joined;
}

std::string Field(const std::string& line, std::size_t field) {
    // The stream skips any run of whitespace, including the leading blanks, and reads field + 1
    // words. The last word read is returned.
    std::istringstream fields(line);
    std::string part;
    for (std::size_t at = 0; at <= field; ++at)
        fields >> part;
    return part;
}

std::string Moved(const std::string& line, double dx, double dy) {
    char x[32], y[32];
    // The sum is written with two decimals, so a three-decimal coordinate comes back with two even
    // when the offset is zero. "10.00" moved by 0.01 gives "10.01".
    std::snprintf(x, sizeof x, "%.2f", std::stod(Field(line, 3)) + dx);
    std::snprintf(y, sizeof y, "%.2f", std::stod(Field(line, 4)) + dy);
    return SetField(SetField(line, 3, x), 4, y);
}

AirbaseUnderTest TableNamed(const std::string& name) {
    for (const AirbaseUnderTest& table : AirbaseTablesUnderTest())
        if (table.rules.name == name) return table;
    // A miss records a non-fatal failure and returns an empty table, so the other fixtures still
    // run.
    ADD_FAILURE() << "no table " << name;
    return {};
}

struct AirbaseFixture {
    const char* rule;
    const char* table;
    // Puts one fault into the collected lines, or into the rules the lines are checked against.
    std::function<void(AirbaseOutput&, AirbaseRules&)> breakIt;
};

TEST(BrokenFixtures, EachAirbaseRuleRefusesItsFixture) {
    testing::TestApp test;
    const AirbaseFixture fixtures[] = {
        {"line grammar", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) { o.planes[3].insert(o.planes[3].find(" 2 "), " "); }},
        {"line grammar", "Axis Kuban", [](AirbaseOutput& o, AirbaseRules&) { o.searchLights[0] += " "; }},
        {"gun suffix", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) {
             // Both gun blocks get the same extra " 0", so both break the suffix rule.
             o.lightGuns[2] += " 0";
             o.heavyGuns[2] += " 0";
         }},
        {"gun suffix", "Allied Ardennes",
         [](AirbaseOutput& o, AirbaseRules&) {
             // Cuts the last two characters from the first light and heavy gun lines.
             o.lightGuns[0].resize(o.lightGuns[0].size() - 2);
             o.heavyGuns[0].resize(o.heavyGuns[0].size() - 2);
         }},
        {"id plan", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) { std::swap(o.planes[11], o.planes[12]); }},
        {"id plan", "Allied Moscow",
         [](AirbaseOutput& o, AirbaseRules&) { std::swap(o.nationTrucks[17], o.nationTrucks[18]); }},
        {"army digit", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) { o.otherTrucks[4] = SetField(o.otherTrucks[4], 2, "1"); }},
        {"army digit", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) { o.sirens[1] = SetField(o.sirens[1], 2, "2"); }},
        {"plane groups", "Axis Kuban",
         // Plane 11 opens group A.
         [](AirbaseOutput& o, AirbaseRules&) {
             // Plane 12 gets a different class from plane 11, whose group it belongs to.
             o.planes[12] = SetField(o.planes[12], 1, "vehicles.planes.Plane$A6M5A");
         }},
        {"truck classes", "Allied Crimea",
         [](AirbaseOutput& o, AirbaseRules&) {
             o.nationTrucks[13] = SetField(o.nationTrucks[13], 1, "vehicles.stationary.Stationary$GAZ67t");
         }},
        {"two decimals", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) {
             // A heading with one decimal instead of two.
             o.searchLights[1] = SetField(o.searchLights[1], 5, "360.0");
         }},
        {"two decimals", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) {
             // Appending "0" to y gives it a third decimal.
             o.otherTrucks[0] = SetField(o.otherTrucks[0], 4, Field(o.otherTrucks[0], 4) + "0");
         }},
        {"heading range", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) {
             o.searchLights[2] = SetField(o.searchLights[2], 5, "715.01");
         }},
        {"headings not normalised", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) {
             // Every heading in every block is set to 270.00.
             for (auto* block : {&o.planes, &o.nationTrucks, &o.otherTrucks, &o.lightGuns, &o.heavyGuns,
                                 &o.sirens, &o.searchLights})
                 for (std::string& line : *block)
                     line = SetField(line, 5, "270.00");
         }},
        {"base area", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) { o.searchLights[3] = Moved(o.searchLights[3], 0, 2000); }},
        {"base area", "Axis Crimea", [](AirbaseOutput&, AirbaseRules& r) { r.area[2] = "106080.10"; }},
        {"take-off point by the base", "Allied Berlin",
         [](AirbaseOutput&, AirbaseRules& r) { r.takeOffY += 900; }},
        {"planes side by side", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) { o.planes[14] = SetField(o.planes[14], 5, "201.00"); }},
        {"planes side by side", "Allied Kuban",
         [](AirbaseOutput& o, AirbaseRules&) { o.planes[30] = Moved(o.planes[30], 80, 0); }},
        {"scattered planes", "Allied Normandy Brit Base",
         [](AirbaseOutput& o, AirbaseRules&) {
             // Plane 5 takes plane 4's heading.
             o.planes[5] = SetField(o.planes[5], 5, Field(o.planes[4], 5));
         }},
        {"objects apart", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) {
             // The first nation truck is put at the first light gun's x and y.
             o.nationTrucks[0] = SetField(SetField(o.nationTrucks[0], 3, Field(o.lightGuns[0], 3)), 4,
                                          Field(o.lightGuns[0], 4));
         }},
        {"light and heavy gun at one place", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) { o.heavyGuns[2] = Moved(o.heavyGuns[2], 1, 0); }},
        {"truck places", "Axis Kuban",
         [](AirbaseOutput& o, AirbaseRules&) { o.otherTrucks[3] = Moved(o.otherTrucks[3], 0, 1); }},
        {"truck places", "Axis Pacific",
         [](AirbaseOutput& o, AirbaseRules&) { o.nationTrucks = o.otherTrucks; }},
        {"truck places", "Allied Pacific",
         [](AirbaseOutput& o, AirbaseRules&) {
             // A second place moved: the sets no longer share all places but one.
             for (std::string& truck : o.nationTrucks)
                 if (Field(truck, 0) == "252_Static") truck = Moved(truck, 3, 0);
         }},
        {"searchlight by a gun", "Allied Kuban",
         [](AirbaseOutput& o, AirbaseRules&) { o.searchLights[0] = Moved(o.searchLights[0], 0, -150); }},
        {"siren 320 beside the Allied base", "Axis Moscow",
         [](AirbaseOutput& o, AirbaseRules&) { o.sirens[1] = Moved(o.sirens[1], 3000, 0); }},
    };
    for (const AirbaseFixture& fixture : fixtures) {
        // A fresh copy for each fixture, so no fault carries over to the next.
        AirbaseUnderTest table = TableNamed(fixture.table);
        AirbaseOutput output = Collect(table);
        // The unbroken table must pass every rule first. Then a violation found after the break
        // comes from the fault alone; the ASSERT stops the test if not.
        ASSERT_TRUE(CheckAirbase(table.rules, output).empty()) << fixture.table;
        fixture.breakIt(output, table.rules);
        const Violations found = CheckAirbase(table.rules, output);
        // The named rule must be among the violations found. Other rules may break too; Describe
        // prints them all on failure.
        EXPECT_TRUE(Breaks(found, fixture.rule)) << fixture.rule << " on " << fixture.table << "\n"
                                                 << Describe(found);
    }
}

TEST(BrokenFixtures, RulesOverSeveralTablesRefuseTheirFixtures) {
    testing::TestApp test;
    const std::string quoted = "  10_Static vehicles.planes.Plane$KI_84_IA 2 36641.80 43551.66 270.00 0.0 ja";
    // The lines the Axis Pacific populator writes for Japan, with default options.
    auto pacific = AirbaseLinesWritten(PopulateAxisPacificBase, "Japan", {});
    EXPECT_TRUE(CheckQuotedLines(pacific, {quoted}, "Pacific").empty());
    // A shift of 0.01 in x is enough to break the rule.
    pacific[0] = Moved(pacific[0], 0.01, 0);
    EXPECT_TRUE(Breaks(CheckQuotedLines(pacific, {quoted}, "Pacific"), "quoted lines"));

    const std::vector<std::string> spread{
        "  1_Static vehicles.stationary.Siren$SirenCity 2 10.00 14694.100 200.00 0.0",
        "  2_Static vehicles.stationary.Siren$SirenCity 2 10.00 106080.100 715.00 0.0",
        "  3_Static vehicles.stationary.Siren$SirenCity 2 10.00 20.00 404.100 0.0",
    };
    EXPECT_TRUE(CheckNumberSpread(spread).empty());
    auto without = spread;
    // Trimming the heading 404.100 to two decimals breaks the rule, though the y values still have
    // three.
    without[2] = SetField(without[2], 5, "404.10");
    EXPECT_TRUE(Breaks(CheckNumberSpread(without), "three-decimal values"));
    without = spread;
    // With 715.00 gone, the spread no longer reaches that heading.
    without[1] = SetField(without[1], 5, "714.00");
    EXPECT_TRUE(Breaks(CheckNumberSpread(without), "heading range reached"));

    AirbasePopulationOptions unionOnly;
    // Only the union waypoints option is set; the rest are left at their defaults.
    unionOnly.unionWaypoints = true;
    auto kuban = AirbaseLinesWritten(PopulateAxisKubanBase, "Germany", unionOnly);
    EXPECT_TRUE(CheckTargetIds(kuban, {15, 25, 105, 45}, "Kuban").empty());
    // Removing the line of id 45 leaves one of the four target ids unplaced.
    std::erase_if(kuban, [](const std::string& line) { return Field(line, 0) == "45_Static"; });
    EXPECT_TRUE(Breaks(CheckTargetIds(kuban, {15, 25, 105, 45}, "Kuban"), "target ids placed"));
}

struct ShippingFixture {
    const char* rule;
    // Breaks the ship lines, or the wanted groups they are checked against.
    std::function<void(std::vector<std::string>&, std::vector<WantedGroup>&)> breakIt;
};

TEST(BrokenFixtures, EachShippingRuleRefusesItsFixture) {
    testing::TestApp test;
    // The groups the Falklands ship lines must make, in the order of their lines.
    const std::vector<WantedGroup> falklands{{310, "1", ""}, {70, "2", " 0"}};
    const ShippingFixture fixtures[] = {
        {"line grammar",
         [](auto& lines, auto&) { lines[0] = SetField(lines[0], 1, "ships.Ship$Transport1"); }},
        {"line grammar", [](auto& lines, auto&) { lines[5] += " 2"; }},
        {"two decimals",
         [](auto& lines, auto&) { lines[2] = SetField(lines[2], 3, Field(lines[2], 3) + "1"); }},
        {"ship heading range", [](auto& lines, auto&) { lines[6] = SetField(lines[6], 5, "359.99"); }},
        {"ship groups", [](auto& lines, auto&) { std::swap(lines[1], lines[2]); }},
        {"ship groups", [](auto& lines, auto&) { lines[7] = SetField(lines[7], 2, "1"); }},
        {"ship groups", [](auto& lines, auto&) { lines.pop_back(); }},
        {"ships apart",
         [](auto& lines, auto&) {
             // Ship 3 is put at ship 2's x and y.
             lines[3] = SetField(SetField(lines[3], 3, Field(lines[2], 3)), 4, Field(lines[2], 4));
         }},
    };
    for (const ShippingFixture& fixture : fixtures) {
        // Fresh lines for each fixture, taken with empty second and third arguments.
        auto lines = Ships("Malvinas/Falklands", "", "");
        auto wanted = falklands;
        // The unbroken lines must pass first, so each break is judged alone.
        ASSERT_TRUE(CheckShipLines({"Malvinas/Falklands", "", "", lines}, wanted).empty());
        fixture.breakIt(lines, wanted);
        const Violations found = CheckShipLines({"Malvinas/Falklands", "", "", lines}, wanted);
        EXPECT_TRUE(Breaks(found, fixture.rule)) << fixture.rule << "\n" << Describe(found);
    }

    // Shared across the calls below: the first call under a key records its places, and later
    // calls under that key are compared with them.
    std::map<std::string, std::vector<std::string>> anchorages;
    const auto pacific = Ships("Pacific", "", "");
    EXPECT_TRUE(CheckSharedAnchorage(anchorages, "Pacific Axis", Places(pacific, 0), "Pacific").empty());
    auto channel = Ships("Channel - kt", "", "");
    // Channel - kt's places match Pacific's under the same key, so the shared check passes.
    EXPECT_TRUE(CheckSharedAnchorage(anchorages, "Pacific Axis", Places(channel, 0), "Channel - kt").empty());
    // A move of 5 in y is enough for the places to differ from those recorded.
    channel[2] = Moved(channel[2], 0, 5);
    EXPECT_TRUE(Breaks(CheckSharedAnchorage(anchorages, "Pacific Axis", Places(channel, 0), "Channel - kt"),
                       "shared anchorages"));

    // Cleared so the apart check sees only the anchorages added after it.
    anchorages.clear();
    anchorages["Crimea Axis"] = Places(Ships("Crimea", "", ""), 0);
    EXPECT_TRUE(CheckAnchoragesApart(anchorages).empty());
    const std::string first = anchorages["Crimea Axis"][0];
    // Another anchorage at the first place with the second field moved by 50 is enough to break
    // "ships apart". std::to_string writes that value with six decimals.
    anchorages["Elsewhere"] = {Field(first, 0) + " " + std::to_string(std::stod(Field(first, 1)) + 50) +
                               " 400.00"};
    EXPECT_TRUE(Breaks(CheckAnchoragesApart(anchorages), "ships apart"));
}

}  // namespace
}  // namespace sortiva::rules
