// The lines of a template mission: how the import reads and renumbers them and how the army rules give its
// static planes and front markers the countries of the armies.
#include <gtest/gtest.h>

#include "generator/templates/template_armies.h"
#include "generator/templates/template_import.h"
#include "generator/templates/template_lines.h"

namespace sortiva {
namespace {

using Lines = std::vector<std::string>;

// Tests the line functions of template import without any window: the tests that spot static
// objects, static planes and front markers, the renumbering of object lines, the rewrite of
// markings codes, and ReadTemplate, which uses them all. ReadTemplate keeps the lines from the
// stationary section onwards, collects MAP lines apart, adds 500 to the object numbers before the
// buildings header, and lists the static planes of armies 1 and 2. RewriteTemplateArmies gives
// those planes the Allied and Axis codes of a TemplateMarkings up to the buildings header, or
// through the whole template when it has front markers.
TEST(TemplateLines, RecognisesStaticObjectsPlanesAndFrontMarkers) {
    const struct {
        const char* line;
        bool isStatic, isPlane;
        const char* aircraft;
        bool frontMarker;
    } cases[] = {
        {"  27_Static vehicles.planes.Plane$BF_109G6 2 100 200 0 0 de", true, true, "BF_109G6", false},
        {"27_STATIC Vehicles.PLANES.Plane$YAK_3 1 1 2 3 4", true, true, "YAK_3", false},
        {"  3_Static vehicles.artillery.Artillery$Flak18_37mm 2 100 200 0", true, false, "", false},
        {"  3_Chief vehicles.planes.Plane$YAK_3 1", false, false, "", false},
        {"  3_ Static vehicles.planes.Plane$YAK_3 1", false, false, "", false},
        {"  3_Static_x vehicles.planes.Plane$YAK_3 1", true, true, "YAK_3", false},
        {"  3_Static", true, false, "", false},
        {"  FrontMarker1 100.0 200.0 1", false, false, "", true},
        {"frontmarkerX 1 2 2", false, false, "", true},
        {"[NStationary]", false, false, "", false},
    };
    // The cases show the rules: case and leading spaces do not matter; the word after the number's
    // underscore must begin with Static, so Static_x counts and a space before it does not; a
    // plane needs vehicles.planes.Plane$; a front marker line begins with FrontMarker in any case.
    for (const auto& c : cases) {
        EXPECT_EQ(IsStaticLine(c.line), c.isStatic) << c.line;
        EXPECT_EQ(IsStaticPlane(c.line), c.isPlane) << c.line;
        // Only plane lines have a class to check: the name after Plane$ up to the next space.
        if (c.isPlane) {
            EXPECT_EQ(StaticPlaneClass(c.line), c.aircraft) << c.line;
        }
        EXPECT_EQ(IsFrontMarker(c.line), c.frontMarker) << c.line;
    }
    // The header must start the line; case does not matter, but a leading space stops the match.
    EXPECT_TRUE(IsBuildingsHeader("[BuildingS]"));
    EXPECT_FALSE(IsBuildingsHeader(" [Buildings]"));
}

TEST(TemplateLines, ObjectNumbersMoveOnAndStaticPlanesTakeTheirCode) {
    // The shift is added to the digits before the underscore, and the line is rewritten with two
    // leading spaces and no trailing ones, so 0 plus 500 gives "  500_Static a 1".
    EXPECT_EQ(ShiftedObjectNumber("  27_Static a 1", 500), "  527_Static a 1");
    EXPECT_EQ(ShiftedObjectNumber("0_Static a 1  ", 500), "  500_Static a 1");
    EXPECT_EQ(ShiftedObjectNumber("  12_Chief_x", 500), "  512_Chief_x");
    // Letters, an empty number, an inner space, a decimal point or an eleven-digit number give
    // nullopt instead of a line.
    for (const char* unnumbered : {"  x27_Static", "  _Static", "  2 7_Static", "  1.5_Static", "99999999999_S"})
        EXPECT_EQ(ShiftedObjectNumber(unnumbered, 500), std::nullopt) << unnumbered;

    // The first seven fields are kept, joined by single spaces after two leading spaces, and
    // whatever follows them is replaced by the code, so "ru x y" becomes null.
    EXPECT_EQ(WithMarkingsCode("   5_Static vehicles.planes.Plane$YAK_3  1 10 20 90 0 ru x y", "null"),
              "  5_Static vehicles.planes.Plane$YAK_3 1 10 20 90 0 null");
    // Too few fields to rebuild: the line stays as it is.
    EXPECT_EQ(WithMarkingsCode(" 5_Static vehicles.planes.Plane$YAK_3 1 10 20", "null"),
              " 5_Static vehicles.planes.Plane$YAK_3 1 10 20");
}

// The Allied code comes first and the Axis code second: army 1 planes take null, army 2 planes
// take de.
const TemplateMarkings russiaAndGermany{"null", "de"};

TEST(TemplateArmies, StaticPlanesAndFrontMarkersTakeTheArmiesUpToTheBuildings) {
    const Lines before{
        "",
        "[NStationary]",
        "  501_Static vehicles.planes.Plane$YAK_3 1 10 20 90 0 us 7 8",
        "  502_Static vehicles.planes.Plane$BF_109G6 2 10 20 90 0",
        "  503_Static vehicles.planes.Plane$BF_109G6 3 10 20 90 0 it",
        "  504_Static vehicles.artillery.Artillery$Flak18_37mm 2 10 20 0",
        " 505_Static  vehicles.artillery.Artillery$Flak18_37mm   12 10  20 0 ",
        "  506_Static vehicles.artillery.Artillery$Flak",
        "  FrontMarker1 10 20 1 extra",
        "  507_Chief Armor.1-PzVIB 2",
        "[buildings]",
        "  1_Static vehicles.planes.Plane$YAK_3 1 10 20 90 0 us",
        "  FrontMarker2 10 20 2 extra",
        "",
    };
    // Works on a copy, so that the same input can be run again with front markers.
    Lines lines = before;
    // Without front markers, only lines before the buildings header are touched.
    RewriteTemplateArmies(lines, false, russiaAndGermany);
    const Lines expected{
        "",
        "[NStationary]",
        "  501_Static vehicles.planes.Plane$YAK_3 1 10 20 90 0 null",
        "  502_Static vehicles.planes.Plane$BF_109G6 2 10 20 90 0 de",
        // Another army: the line keeps its own country.
        "  503_Static vehicles.planes.Plane$BF_109G6 3 10 20 90 0 it",
        "  504_Static vehicles.artillery.Artillery$Flak18_37mm 2 10 20 0",
        // Rebuilt from its fields: the name, class and army, then the rest as it stands.
        "  505_Static vehicles.artillery.Artillery$Flak18_37mm 12 10  20 0",
        "  506_Static vehicles.artillery.Artillery$Flak",
        "  FrontMarker1 10 20 1",
        "  507_Chief Armor.1-PzVIB 2",
        "[buildings]",
        "  1_Static vehicles.planes.Plane$YAK_3 1 10 20 90 0 us",
        "  FrontMarker2 10 20 2 extra",
        "",
    };
    EXPECT_EQ(lines, expected);

    // With front markers the whole template is visited; a second run gives the same lines.
    lines = before;
    // Run twice: codes already in place are replaced by the same codes, so the lines do not
    // change.
    RewriteTemplateArmies(lines, true, russiaAndGermany);
    RewriteTemplateArmies(lines, true, russiaAndGermany);
    // Index 11 is past the buildings header; with front markers its plane takes null and the front
    // marker loses its extra field.
    EXPECT_EQ(lines[11], "  1_Static vehicles.planes.Plane$YAK_3 1 10 20 90 0 null");
    EXPECT_EQ(lines[12], "  FrontMarker2 10 20 2");
    // Up to the header, the result is the same as without front markers.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 11), Lines(expected.begin(), expected.begin() + 11));
}

TEST(TemplateImport, KeepsTheStationaryObjectsOnRenumberedAndListsTheStaticPlanes) {
    const Lines file{
        "[MAIN]",
        "  MAP Crimea/load.ini",
        "  1_Static vehicles.planes.Plane$YAK_3 1 0 0 0 0",
        "[NSTATIONARY]",
        "  0_Static vehicles.planes.Plane$YAK_3 1 10 20 90 0 ru extra",
        "  1_Static vehicles.planes.Plane$BF_109G6 2 10 20 90 0",
        "  2_Static vehicles.planes.Plane$YAK_3 1 30 40 90 0",
        "  3_Static vehicles.planes.Plane$LA_7 1 30 40 90 0",
        "  4_Static vehicles.artillery.Artillery$Flak18_37mm 2 10 20 0",
        "  5_Static vehicles.planes.Plane$IL_2 0 30 40 90 0",
        "  FrontMarker1 10 20 1",
        "[BuilDings]",
        "  27_bld House$Tent 1 10 20 0",
        "[Bridge]",
    };
    // ReadTemplate fails only when a line before the buildings cannot be renumbered, as the edge
    // test shows; this template reads.
    const std::optional<TemplateReading> reading = ReadTemplate(file, russiaAndGermany);
    ASSERT_TRUE(reading);
    // The MAP line of [MAIN] is kept trimmed; the object line inside [MAIN] is dropped with the
    // rest of that section.
    EXPECT_EQ(reading->mapLines, Lines{"MAP Crimea/load.ini"});
    // The header keeps its case; the army 0 IL_2 keeps no code and is renumbered like the rest.
    const Lines expected{
        "",
        "[NSTATIONARY]",
        "  500_Static vehicles.planes.Plane$YAK_3 1 10 20 90 0 null",
        "  501_Static vehicles.planes.Plane$BF_109G6 2 10 20 90 0 de",
        "  502_Static vehicles.planes.Plane$YAK_3 1 30 40 90 0 null",
        "  503_Static vehicles.planes.Plane$LA_7 1 30 40 90 0 null",
        "  504_Static vehicles.artillery.Artillery$Flak18_37mm 2 10 20 0",
        "  505_Static vehicles.planes.Plane$IL_2 0 30 40 90 0",
        "  FrontMarker1 10 20 1",
        "[BuilDings]",
        "  27_bld House$Tent 1 10 20 0",
        "[Bridge]",
        "",
    };
    EXPECT_EQ(reading->lines, expected);
    EXPECT_TRUE(reading->hasFrontMarkers);
    // Every static plane of armies 1 and 2 is listed, in the template's order, each class once.
    EXPECT_EQ(reading->alliedPlanes, (Lines{"YAK_3", "LA_7"}));
    // The army 0 IL_2 is in neither list.
    EXPECT_EQ(reading->axisPlanes, Lines{"BF_109G6"});
}

TEST(TemplateImport, EdgesOfTheKeptPart) {
    // No stationary section: nothing is kept but the blank ends; no front marker.
    const std::optional<TemplateReading> none = ReadTemplate({"[MAIN]", "[Buildings]"}, russiaAndGermany);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->lines, (Lines{"", ""}));
    EXPECT_FALSE(none->hasFrontMarkers);
    EXPECT_TRUE(none->mapLines.empty());

    // An object line before the buildings whose number is not a number refuses the template.
    EXPECT_EQ(ReadTemplate({"[NStationary]", "  x_Static vehicles.planes.Plane$YAK_3 1 1 2 3 4"}, russiaAndGermany),
              std::nullopt);
    // After the buildings header nothing is renumbered, so such a line is kept.
    const std::optional<TemplateReading> after =
        ReadTemplate({"[NStationary]", "[buildings]", "  x_y"}, russiaAndGermany);
    ASSERT_TRUE(after);
    // Lines after the header are kept as they are, between the added blank ends.
    EXPECT_EQ(after->lines, (Lines{"", "[NStationary]", "[buildings]", "  x_y", ""}));
}

}  // namespace
}  // namespace sortiva
