// The plane lists "Ace Expansion" and "Pacific Fighters" filled into the editor's lists and the plane
// combos.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogues/plane_list_ace_expansion_data.h"
#include "catalogues/plane_list_pacific_data.h"
#include "catalogues/plane_lists.h"
#include "editor/fmFlyable.h"
#include "generator/dialogs/fmFlyableList.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "plane_list_test_support.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

using testing::CountOf;
using testing::Entries;
using testing::IndexOf;
using testing::Names;

// Each test gets its own TestApp, so every form starts unfilled. quickMis() and nonFlyable() reach
// the quick-mission window and the editor's AI-only list through it.
class FixedPlaneListsTest : public ::testing::Test {
protected:
    fmQuickMis& quickMis() { return test.app().form<fmQuickMis>(); }
    ui::ListBox& nonFlyable() { return test.app().form<fmFlyable>().lstNonFlyable; }

    // A list that held something else, with a selection.
    static void makeStale(ui::ListControl& list) {
        list.clear();
        list.addItem("STALE1");
        list.addItem("STALE2");
        list.setListIndex(1);
    }

    testing::TestApp test;
};

// populate fills the list it is given with the flyable aircraft and the editor's AI-only list with
// the rest. flyable and aiOnly are the expected entries, compared through Names.
struct FlyableListsCase {
    const char* planeList;
    std::function<void(ui::ListBox&)> populate;
    std::span<const std::string_view> flyable, aiOnly;
};

TEST_F(FixedPlaneListsTest, FlyableListsReplaceBothListsAndSelectTheirFirstEntries) {
    const FlyableListsCase cases[] = {
        {"Ace Expansion", PopulateAceExpansionFlyableLists, AceExpansionFlyableList(),
         AceExpansionAIOnlyList()},
        {"Pacific Fighters", PopulatePacificFlyableLists, PacificFlyableList(), PacificAIOnlyList()},
    };
    // Each pairing makes both lists stale again, so nothing left by an earlier plane list or list
    // can pass for a fill.
    for (const FlyableListsCase& c : cases)
        // The quick mission's pick list too: the AI-only aircraft still go to the editor's dialog.
        for (ui::ListBox* list :
             {&test.app().form<fmFlyable>().lstFlyable, &test.app().form<fmFlyableList>().lstFly}) {
            makeStale(*list);
            makeStale(nonFlyable());
            c.populate(*list);
            EXPECT_EQ(Entries(*list), Names(c.flyable)) << c.planeList << " into " << list->listName();
            EXPECT_EQ(Entries(nonFlyable()), Names(c.aiOnly)) << c.planeList << " into " << list->listName();
            // 0 after a stale selection of 1 shows that the fill selects the first entry, in both
            // lists.
            EXPECT_EQ(list->listIndex(), 0);
            EXPECT_EQ(nonFlyable().listIndex(), 0);
        }
    // Fixed lists: the quick-mission window's catalogue lists play no part.
    EXPECT_FALSE(test.app().formExists<fmQuickMis>());
}

TEST_F(FixedPlaneListsTest, EditorAircraftCombosOfferTheFlyableAircraftWithoutSelection) {
    ui::ComboBox& combo = quickMis().cboPlyrPlane1;  // even here: no composite aircraft
    makeStale(combo);
    PopulateAceExpansionFlyablesCombo(combo);
    EXPECT_EQ(Entries(combo), Names(AceExpansionFlyableList()));
    // -1 and empty text: unlike the flyable-list fills, the combo fills leave nothing selected.
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(combo.text(), "");

    makeStale(combo);
    PopulatePacificFlyablesCombo(combo);
    EXPECT_EQ(Entries(combo), Names(PacificFlyableList()));
    EXPECT_EQ(combo.listIndex(), -1);
}

// Every group of both sides is checked. Only the player's group 1 gets the composite aircraft, one
// entry above the 215 of the others.
TEST_F(FixedPlaneListsTest, PlaneCombosOfferTheCompositeAircraftInPlayerGroup1Only) {
    fmQuickMis& window = quickMis();
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group) {
            ui::ComboBox& combo = *window.planeCombo(side, group);
            const bool offers = side == Side::Player && group == 1;

            makeStale(combo);
            PopulateAceExpansionPlanesCombo(combo);
            std::vector<std::string> items = Entries(combo);
            EXPECT_EQ(items.size(), offers ? 216u : 215u) << combo.name();
            EXPECT_EQ(combo.listIndex(), -1) << combo.name();
            if (offers) {
                const int composite = IndexOf(items, std::string(CompositeAircraft));
                // The index is above 0 and below the last, so both neighbours read below exist.
                // The composite sits between FW_190F8 and G50, and once it is erased the list
                // matches every other combo's.
                ASSERT_GT(composite, 0);
                ASSERT_LT(composite + 1, int(items.size()));
                EXPECT_EQ(items[std::size_t(composite) - 1], "FW_190F8");
                EXPECT_EQ(items[std::size_t(composite) + 1], "G50");
                items.erase(items.begin() + composite);
            }
            EXPECT_EQ(items, Names(AceExpansionPlaneComboList())) << combo.name();

            makeStale(combo);
            // The Pacific fill never adds the composite, not even for player group 1.
            PopulatePacificPlanesCombo(combo);
            EXPECT_EQ(Entries(combo), Names(PacificPlaneComboList())) << combo.name();
            EXPECT_EQ(combo.listIndex(), -1) << combo.name();
        }

    // By the control's name alone: a hidden list of that name gets it, no other list does.
    ui::TextList namedLikeIt("cboPlyrPlane1");
    // Whether the composite is added depends on the control's name, compared with letter case. A
    // hidden TextList named cboPlyrPlane1 gets it, while the same name in lower case gets only the
    // 215 entries.
    PopulateAceExpansionPlanesCombo(namedLikeIt);
    EXPECT_EQ(CountOf(Entries(namedLikeIt), std::string(CompositeAircraft)), 1);
    ui::TextList otherCase("cboplyrplane1");
    PopulateAceExpansionPlanesCombo(otherCase);
    EXPECT_EQ(otherCase.listCount(), 215);
}

}  // namespace
}  // namespace sortiva
