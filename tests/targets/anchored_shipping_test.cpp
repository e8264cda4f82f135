// The anchored ships of a map: which rows a map finds, in both interface languages, and which group a
// variable base's owner gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/language.h"
#include "support/list_entries.h"
#include "support/test_app.h"
#include "targets/anchored_shipping.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

// Collects the rows AddAnchoredShipping appends for a map and the owners of its two variable
// bases, as plain strings; both owners default to empty.
std::vector<std::string> Ships(const std::string& map, const std::string& base1 = "",
                               const std::string& base2 = "") {
    ui::TextList store("lstQuickMisFile");
    AddAnchoredShipping(store, map, {base1, base2});
    return testing::Entries(store);
}

// The ids and army digits of ship lines, as "id/army".
std::vector<std::string> IdsAndArmies(const std::vector<std::string>& lines) {
    std::vector<std::string> ids;
    for (const std::string& line : lines) {
        const std::size_t end = line.find("_Static");
        // From a row such as "  70_Static ships.Ship$Tramp 2 ...", the id runs from index 2, past
        // the two-space indent, up to "_Static", and the army is the one character after "Tramp ",
        // which gives "70/2".
        ids.push_back(line.substr(2, end - 2) + "/" + line.substr(line.find("Tramp ") + 6, 1));
    }
    return ids;
}

// The text of a ship line from its x on.
std::string PlaceOf(const std::string& line) {
    // Skipping the eight characters of "Tramp ", the army digit and its space leaves only the
    // coordinates and what follows, so rows that differ only in army compare equal.
    return line.substr(line.find("Tramp ") + 8);
}

TEST(AnchoredShipping, MapsWithoutARowGetNoShips) {
    testing::TestApp test;
    // Lower case, a trailing blank and the empty name all miss, so a map name must match exactly
    // to find a row.
    for (const char* map : {"Berlin", "Kyushu", "Smolensk", "pacific", "Pacific ", ""})
        EXPECT_TRUE(Ships(map, "Axis", "Axis").empty()) << map;
}

TEST(AnchoredShipping, GroupsFollowTheOwnersOfVariableBases) {
    testing::TestApp test;
    using Ids = std::vector<std::string>;
    struct Case {
        const char* map;
        const char* base1;
        const char* base2;
        Ids ids;
    };
    // Each map's rows use the ids 70 to 73 and 310 to 313, and the digit after each id tells which
    // side the group was given; the order of the two groups differs from map to map.
    const Ids axis{"70/2", "71/2", "72/2", "73/2"}, allied{"310/1", "311/1", "312/1", "313/1"};
    const Case cases[] = {
        {"Wake Island", "Axis", "", axis},
        {"Wake Island", "Allied", "", allied},
        {"Midway", "", "", allied},
        {"New Guinea", "Axis", "Axis", {"310/2", "311/2", "312/2", "313/2", "70/2", "71/2", "72/2", "73/2"}},
        {"Sakishima", "Allied", "Axis", {"310/1", "311/1", "312/1", "313/1", "70/2", "71/2", "72/2", "73/2"}},
        {"Okinawa", "Axis", "Allied", {"310/2", "311/2", "312/2", "313/2", "70/1", "71/1", "72/1", "73/1"}},
        {"The Slot 1944", "", "Allied", {"70/1", "71/1", "72/1", "73/1"}},
        {"The Slot 1944", "axis", "", {}},
        {"Malvinas/Falklands", "", "", {"310/1", "311/1", "312/1", "313/1", "70/2", "71/2", "72/2", "73/2"}},
        {"Channel - kt",
         "Axis",
         "Axis",
         {"310/1", "311/1", "312/1", "313/1", "70/2", "71/2", "72/2", "73/2"}},
        {"Darwin", "Allied", "Allied", {"70/2", "71/2", "72/2", "73/2", "310/1", "311/1", "312/1", "313/1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdsAndArmies(Ships(c.map, c.base1, c.base2)), c.ids)
            << c.map << " " << c.base1 << " " << c.base2;
}

TEST(AnchoredShipping, AnOwnersGroupLiesAtTheBasesOwnAnchorage) {
    testing::TestApp test;
    // The owner of Wake Island's base changes only the army digit, not where its four ships lie.
    const auto axisOwned = Ships("Wake Island", "Axis"), alliedOwned = Ships("Wake Island", "Allied");
    ASSERT_EQ(axisOwned.size(), 4u);
    for (std::size_t ship = 0; ship < 4; ++ship)
        EXPECT_EQ(PlaceOf(axisOwned[ship]), PlaceOf(alliedOwned[ship]));
    EXPECT_EQ(Ships("Midway", "Axis").front().substr(Ships("Midway", "Axis").front().size() - 12),
              " 0.0 0 2 1.0");

    // Channel - kt lies on the Pacific anchorages with the sides exchanged.
    const auto pacific = Ships("Pacific"), channel = Ships("Channel - kt");
    // Both maps give eight rows, and each Channel - kt row lies where the Pacific row in the same
    // position lies, whatever its army.
    ASSERT_EQ(pacific.size(), 8u);
    for (std::size_t ship = 0; ship < 8; ++ship)
        EXPECT_EQ(PlaceOf(pacific[ship]), PlaceOf(channel[ship]));
}

TEST(AnchoredShipping, StringTableMapsCompareInTheInterfaceLanguage) {
    testing::TestApp test;
    const auto english = Ships("Pacific (Reduced Palms)");
    // The Reduced Palms variant gives the same rows as plain Pacific.
    EXPECT_EQ(english, Ships("Pacific"));
    // An offset of 5000 switches the interface language. After it, the English "Pacific" finds no
    // row, while the French names find the same rows as before, so map names are compared in the
    // current language only.
    modVar().LanguageOffset = 5000;
    EXPECT_TRUE(Ships("Pacific").empty());
    EXPECT_EQ(Ships("Pacifique - Palmiers Diminués"), english);
    EXPECT_EQ(Ships("Nouvelle Guinée", "Allied", "Allied").size(), 8u);
    EXPECT_EQ(Ships("Darwin").size(), 8u);
}

}  // namespace
}  // namespace sortiva
