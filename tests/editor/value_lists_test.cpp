// The editor's fixed choice lists and their fill procedures.
#include <gtest/gtest.h>

#include "editor/editor_lists.h"
#include "editor/value_lists.h"
#include "shell/language.h"
#include "support/test_app.h"
#include "ui/controls.h"

namespace sortiva {
namespace {

using Entries = std::vector<std::string>;

// A selected value below zero means no entry is chosen and gives an empty string. at() makes an
// index past the end fail the test instead of reading outside the list.
std::string Chosen(const ValueList& list) {
    return list.selected < 0 ? std::string() : list.entries.at(std::size_t(list.selected));
}

// Each fixed list has its entries in order and an entry chosen by default.
TEST(EditorValueLists, EntriesInTheirOrderAndTheEntryAFillChooses) {
    testing::TestApp test;
    const ValueList hours = HourList();
    ASSERT_EQ(hours.entries.size(), 24u);
    EXPECT_EQ(hours.entries.front(), "01");
    EXPECT_EQ(hours.entries.back(), "24");
    // Among "01" to "24" the default is "12", at index 11.
    EXPECT_EQ(Chosen(hours), "12");

    EXPECT_EQ(MinuteList().entries,
              (Entries{"00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"}));
    EXPECT_EQ(Chosen(MinuteList()), "00");
    EXPECT_EQ(WeatherList().entries, (Entries{"Clear", "Cloudy", "Hazy", "Poor", "Blind", "Rain/Snow", "Thunder"}));
    EXPECT_EQ(Chosen(WeatherList()), "Clear");
    // Eleven heights run from "500.0" to "1500.0", and "1000.0" is chosen by default.
    const ValueList heights = CloudHeightList();
    EXPECT_EQ(heights.entries.size(), 11u);
    EXPECT_EQ(heights.entries.front(), "500.0");
    EXPECT_EQ(heights.entries.back(), "1500.0");
    EXPECT_EQ(Chosen(heights), "1000.0");
    EXPECT_EQ(FlightPosList().entries, (Entries{"Leader", "Wingman", "No.3", "No.4"}));
    EXPECT_EQ(Chosen(FlightPosList()), "Leader");
    EXPECT_EQ(PlaneCountList().entries, (Entries{"1", "2", "3", "4"}));
    EXPECT_EQ(Chosen(PlaneCountList()), "1");
    // The checked fuel values fit steps of 5%: index 6 gives 5 + 6×5 = 35 and the last index, 19,
    // gives 100.
    const ValueList fuel = FuelList();
    EXPECT_EQ(fuel.entries.size(), 20u);
    EXPECT_EQ(fuel.entries.front(), "5%");
    EXPECT_EQ(fuel.entries.at(6), "35%");
    EXPECT_EQ(Chosen(fuel), "100%");
    EXPECT_EQ(SkillList().entries, (Entries{"Rookie", "Average", "Veteran", "Ace"}));
    EXPECT_EQ(Chosen(SkillList()), "Average");
    EXPECT_EQ(GenericWeaponsList().entries, (Entries{"default", "2x250", "2x500", "2x1000", "2xTank", "none"}));
    EXPECT_EQ(Chosen(GenericWeaponsList()), "default");
}

// With LanguageIndex 1 and offset 5000, only weather, positions, skills and plane lists change.
// Hours and fuel keep their texts.
TEST(EditorValueLists, FrenchTextsForTheTranslatedListsOnly) {
    testing::TestApp test;
    modVar().LanguageIndex = 1;
    modVar().LanguageOffset = 5000;
    EXPECT_EQ(WeatherList().entries.front(), "Dégagé");
    EXPECT_EQ(FlightPosList().entries.at(1), "Ailier");
    EXPECT_EQ(SkillList().entries.at(3), "As");
    // A folder with no special name gives all four plane lists, with the first shown as "Tous" in
    // French.
    EXPECT_EQ(EditorPlaneLists("C:\\IL2\\").entries, (Entries{"Tous", "Ace Expansion", "Pacific Fighters", "Mods"}));
    EXPECT_EQ(HourList().entries.front(), "01");
    EXPECT_EQ(FuelList().entries.back(), "100%");
}

TEST(EditorValueLists, PlaneListsFollowTheSimulatorFolder) {
    testing::TestApp test;
    // The folder name is matched case by case. "Pacific Fighters" gives that one list, while
    // "pacific fighters" gives all four.
    EXPECT_EQ(EditorPlaneLists("C:\\Games\\Pacific Fighters\\").entries, Entries{"Pacific Fighters"});
    EXPECT_EQ(EditorPlaneLists("C:\\Games\\pacific fighters\\").entries,
              (Entries{"All", "Ace Expansion", "Pacific Fighters", "Mods"}));
    EXPECT_EQ(EditorPlaneLists("C:\\Games\\IL-2 1946\\").selected, 0);
}

// A plane count from "1" to "4" gives that many positions from the top of the list, with none
// chosen.
TEST(EditorValueLists, FlightPositionsCutToTheNumberOfPlanes) {
    testing::TestApp test;
    const struct {
        const char* planes;
        Entries positions;
    } cases[] = {
        {"1", {"Leader"}},
        {"2", {"Leader", "Wingman"}},
        {"3", {"Leader", "Wingman", "No.3"}},
        {"4", {"Leader", "Wingman", "No.3", "No.4"}},
    };
    for (const auto& c : cases) {
        const auto positions = FlightPosListForPlanes(c.planes);
        ASSERT_TRUE(positions) << c.planes;
        EXPECT_EQ(positions->entries, c.positions) << c.planes;
        EXPECT_EQ(positions->selected, -1) << c.planes;
    }
    // Anything but exactly "1" to "4" gives no list, including an empty text, "0", "5" and a
    // leading blank.
    for (const char* other : {"", "0", "5", " 1"})
        EXPECT_FALSE(FlightPosListForPlanes(other)) << other;
}

// A fill empties the combo before adding entries. Cutting positions to the plane count chooses
// none of them.
TEST(EditorValueLists, FillingEmptiesFirstAndCutsPositionsWithoutChoosing) {
    testing::TestApp test;
    ui::Form form(test.app(), "fmTest");
    ui::ComboBox fuel(form, "cboFuel");
    ui::ComboBox planes(form, "cboPlanes");
    ui::ComboBox positions(form, "cboFlightPos");
    PopulateFuelList(fuel);
    // The second fill still gives 20 entries, so the old entries were removed first.
    PopulateFuelList(fuel);
    EXPECT_EQ(fuel.listCount(), 20);
    EXPECT_EQ(fuel.text(), "100%");

    PopulatePlaneCountList(planes);
    PopulateFlightPosList(positions);
    planes.setText("2");
    // With "2" planes the four positions are cut to two, and listIndex -1 shows that none is
    // chosen.
    PopulateFlightPosByPlanes(positions, planes);
    EXPECT_EQ(positions.listCount(), 2);
    EXPECT_EQ(positions.listIndex(), -1);
    // An empty plane count gives no list, so the positions from the last cut stay as they were.
    planes.clear();
    PopulateFlightPosByPlanes(positions, planes);
    EXPECT_EQ(positions.listCount(), 2);
}

}  // namespace
}  // namespace sortiva
