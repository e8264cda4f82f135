// The catalogue of the plane lists "All" and "Mods": the quick-mission window's sorted hidden lists, the
// whole catalogue, the editor's flyable lists, the mod aircraft file and the membership tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogues/plane_list_ace_variants.h"
#include "catalogues/plane_lists.h"
#include "editor/fmFlyable.h"
#include "generator/dialogs/fmFlyableList.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "plane_list_test_support.h"
#include "shell/main_sv.h"
#include "support/test_app.h"
#include "ui/collation.h"

namespace sortiva {
namespace {

using testing::CountOf;
using testing::Entries;
using testing::IndexOf;
using testing::Names;

class AllPlanesCatalogueTest : public ::testing::Test {
protected:
    fmQuickMis& quickMis() { return test.app().form<fmQuickMis>(); }
    ui::ListBox& nonFlyable() { return test.app().form<fmFlyable>().lstNonFlyable; }
    void writeModFile(std::string_view bytes) { test.programFolder().write("SVModFlyable.txt", bytes); }

    testing::TestApp test;
};

struct CountCase {
    bool modContent;
    bool modFile;
    int allied, axis;
    // The whole catalogue, and in the player's group 1 combo.
    int catalogue, playerGroup1;
    // The editor's lists.
    int flyable, nonFlyable;
};

TEST(AllPlanesCatalogue, CountsFollowTheModContentSetting) {
    const CountCase cases[] = {
        {false, false, 142, 96, 336, 337, 238, 83},
        // Without mod content the file is not read.
        {false, true, 142, 96, 336, 337, 238, 83},
        {true, false, 156, 97, 351, 352, 253, 83},
    };
    for (const CountCase& c : cases) {
        testing::TestApp test;
        mainSV().AllowModContent = c.modContent ? -1 : 0;
        if (c.modFile) test.programFolder().write("SVModFlyable.txt", "MODPLANE=Allied\r\nMODAXIS=Axis\r\n");
        fmQuickMis& window = test.app().form<fmQuickMis>();
        const std::string label = std::string("mod content ") + (c.modContent ? "on" : "off");

        PopulateAllPlanesCombo(window.cboAIPlane1);
        PopulateAllPlanesCombo(window.cboPlyrPlane1);
        EXPECT_EQ(window.lstAlliedFlyable.listCount(), c.allied) << label;
        EXPECT_EQ(window.lstAxisFlyable.listCount(), c.axis) << label;
        EXPECT_EQ(window.cboAIPlane1.listCount(), c.catalogue) << label;
        EXPECT_EQ(window.cboPlyrPlane1.listCount(), c.playerGroup1) << label;

        PopulateAllPlanesCombo(window.lstAllPlanes);
        EXPECT_EQ(window.lstAllPlanes.listCount(), c.catalogue) << label;

        ui::ListBox& flyable = test.app().form<fmFlyableList>().lstFly;
        PopulateFlyableLists(flyable);
        EXPECT_EQ(flyable.listCount(), c.flyable) << label;
        EXPECT_EQ(test.app().form<fmFlyable>().lstNonFlyable.listCount(), c.nonFlyable) << label;

        PopulateAllFlyablesCombo(window.cboAIPlane2);
        EXPECT_EQ(Entries(window.cboAIPlane2), Entries(flyable)) << label;

        const std::vector<std::string> all = Entries(window.cboAIPlane1);
        EXPECT_EQ(IndexOf(all, "FW_190A3") >= 0, c.modContent) << label;
        EXPECT_EQ(IndexOf(all, "SPITFIRE14C") >= 0, c.modContent) << label;
        EXPECT_EQ(IndexOf(all, "MODPLANE"), -1) << label;
    }
}

TEST_F(AllPlanesCatalogueTest, HiddenListsKeepTheProgramsCollation) {
    mainSV().AllowModContent = -1;
    // The mod aircraft file adds a name already there, in another letter case.
    writeModFile("p_51d20na=Allied\r\n");
    PopulateAllPlanesCombo(quickMis().lstAllPlanes);

    for (const ui::TextList* list :
         {&quickMis().lstAlliedFlyable, &quickMis().lstAxisFlyable, &quickMis().lstAllPlanes})
        EXPECT_TRUE(std::ranges::is_sorted(list->items(), ui::collatesBefore)) << list->listName();

    // Letter case is ignored, punctuation comes before digits and digits before letters: the first five
    // pairs a byte-by-byte sort would give the other way round.
    const std::pair<const char*, const char*> inOrder[] = {
        {"HurricaneMkIa", "HurricaneMkIIb"}, {"LA_5", "LAGG_3IT"},    {"I_250 (MiG-13)", "IL_10"},
        {"IL_2_1940Early", "IL_2I"},         {"I_153_M62", "I_153P"}, {"HurricaneMkIIb", "HurricaneMkIIbMod"},
        {"I_16TYPE24", "I_16TYPE5"},         {"P_400", "P_40B"},
    };
    const std::vector<std::string> allied = Entries(quickMis().lstAlliedFlyable);
    for (const auto& [earlier, later] : inOrder) {
        EXPECT_GE(IndexOf(allied, earlier), 0) << earlier;
        EXPECT_LT(IndexOf(allied, earlier), IndexOf(allied, later)) << earlier << " / " << later;
    }
    const std::vector<std::string> axis = Entries(quickMis().lstAxisFlyable);
    EXPECT_LT(IndexOf(axis, "A6M2_21"), IndexOf(axis, "A6M2N"));
    EXPECT_LT(IndexOf(axis, "HE_162D"), IndexOf(axis, "HE_LERCHE3"));
    EXPECT_EQ(axis.front(), "A6M2");
    EXPECT_EQ(axis.back(), "TA_183");

    // Equal texts stay in the order added: the built-in name, then the one from the file.
    const int builtIn = IndexOf(allied, "P_51D20NA");
    ASSERT_GE(builtIn, 0);
    ASSERT_LT(builtIn + 1, int(allied.size()));
    EXPECT_EQ(allied[std::size_t(builtIn) + 1], "p_51d20na");
}

TEST_F(AllPlanesCatalogueTest, CatalogueGivesAlliedThenAxisThenAIOnlyThenAces) {
    fmQuickMis& window = quickMis();
    PopulateAllPlanesCombo(window.cboAIPlane1);
    const std::vector<std::string> all = Entries(window.cboAIPlane1);
    ASSERT_EQ(all.size(), 336u);

    const std::vector<std::string> allied = Entries(window.lstAlliedFlyable);
    const std::vector<std::string> axis = Entries(window.lstAxisFlyable);
    EXPECT_TRUE(std::equal(allied.begin(), allied.end(), all.begin()));
    EXPECT_TRUE(std::equal(axis.begin(), axis.end(), all.begin() + 142));
    EXPECT_EQ(all[141], "YAK_9UT");
    EXPECT_EQ(all[142], "A6M2");
    // The AI-only aircraft in their table order, the allied part first.
    EXPECT_EQ(all[238], "B_17D");
    EXPECT_EQ(all[238 + 46], "U_2VS");
    EXPECT_EQ(all[238 + 47], "A5M4");
    EXPECT_EQ(all[238 + 83], "RE_2000");
    EXPECT_EQ(std::vector<std::string>(all.end() - 14, all.end()), Names(PlaneListAceVariants));
    EXPECT_GE(IndexOf(all, "DXXI_SARJA4"), 0);
    EXPECT_EQ(IndexOf(all, std::string(CompositeAircraft)), -1);
    // Nothing is selected; the callers select.
    EXPECT_EQ(window.cboAIPlane1.listIndex(), -1);
}

TEST_F(AllPlanesCatalogueTest, ModFileEntriesJoinTheirSideOnly) {
    mainSV().AllowModContent = 1;
    writeModFile(
        "; registered by the mod tools\r\n"
        "  SpitMod  =  ALLIED  =Great Britain=SpitfireMod\r\n"
        "StukaMod=axis=Germany=StukaFolder\r\n"
        "NoArmy\r\n"
        "=Allied\r\n"
        "EmptyArmy=  \r\n"
        "NationArmy=USA=USA=Folder\r\n"
        ";Commented=Allied\r\n"
        "First=Allied,Second=Axis\r\n"
        "P_51D20NA=Allied\r\n"        // a built-in flyable aircraft: listed twice
        "b_17g=Allied\r\n"            // an allied AI-only aircraft made flyable
        "HS_129B2=Allied\r\n"         // an axis AI-only aircraft: stays among the AI-only ones
        "I_16TYPE24DRONE=Allied\r\n"  // offered in both parts
        "..\\Out=Allied\r\n");        // would lead out of a folder: never read

    fmQuickMis& window = quickMis();
    PopulateAllPlanesCombo(window.cboAIPlane1);
    const std::vector<std::string> allied = Entries(window.lstAlliedFlyable);
    const std::vector<std::string> axis = Entries(window.lstAxisFlyable);
    EXPECT_EQ(allied.size(), 156u + 6);
    EXPECT_EQ(axis.size(), 97u + 2);
    for (const char* name : {"SpitMod", "First", "b_17g", "HS_129B2", "I_16TYPE24DRONE"})
        EXPECT_EQ(CountOf(allied, name), 1) << name;
    EXPECT_EQ(CountOf(allied, "P_51D20NA"), 2);
    for (const char* name : {"StukaMod", "Second"})
        EXPECT_EQ(CountOf(axis, name), 1) << name;
    EXPECT_LT(IndexOf(allied, "SPITFIRE9E"), IndexOf(allied, "SpitMod"));
    EXPECT_LT(IndexOf(allied, "SpitMod"), IndexOf(allied, "TB_3_4M_17"));

    const std::vector<std::string> all = Entries(window.cboAIPlane1);
    EXPECT_EQ(all.size(), 162u + 99 + 46 + 37 + 14);
    for (const char* absent :
         {"NoArmy", "", "EmptyArmy", "NationArmy", "Commented", ";Commented", "B_17G", "..\\Out", "Out"})
        EXPECT_EQ(CountOf(all, absent), 0) << absent;
    EXPECT_EQ(CountOf(all, "HS_129B2"), 2);
    EXPECT_EQ(CountOf(all, "I_16TYPE24DRONE"), 2);

    PopulateFlyableLists(test.app().form<fmFlyableList>().lstFly);
    const std::vector<std::string> aiOnly = Entries(nonFlyable());
    EXPECT_EQ(aiOnly.size(), 46u + 36);
    EXPECT_EQ(CountOf(aiOnly, "B_17G"), 0);
    EXPECT_EQ(CountOf(aiOnly, "HS_129B2"), 1);
    EXPECT_EQ(CountOf(aiOnly, "I_16TYPE24DRONE"), 1);
    EXPECT_EQ(CountOf(aiOnly, "DXXI_SARJA4"), 0);
}

TEST_F(AllPlanesCatalogueTest, EveryFillStartsAfresh) {
    mainSV().AllowModContent = 1;
    fmQuickMis& window = quickMis();
    window.cboAIPlane1.addItem("STALE");
    window.cboAIPlane1.setListIndex(0);
    PopulateAllPlanesCombo(window.cboAIPlane1);
    const std::vector<std::string> first = Entries(window.cboAIPlane1);
    PopulateAllPlanesCombo(window.cboAIPlane1);
    EXPECT_EQ(Entries(window.cboAIPlane1), first);
    EXPECT_EQ(IndexOf(first, "STALE"), -1);
    EXPECT_EQ(window.cboAIPlane1.listIndex(), -1);

    // A change of the file shows at the next fill.
    writeModFile("LATER=Axis\r\n");
    PopulateAllPlanesCombo(window.cboAIPlane1);
    EXPECT_EQ(window.cboAIPlane1.listCount(), int(first.size()) + 1);
    const std::vector<std::string> withLater = Entries(window.cboAIPlane1);

    // A hidden list that changed since the last fill is built again, whatever the fills before left.
    const std::vector<std::string> allied = window.lstAlliedFlyable.items();
    window.lstAlliedFlyable.removeItem(0);
    window.lstAlliedFlyable.addItem("STRAY");
    PopulateAllPlanesCombo(window.cboAIPlane1);
    EXPECT_EQ(window.lstAlliedFlyable.items(), allied);
    EXPECT_EQ(Entries(window.cboAIPlane1), withLater);

    // Mod content switched off: the file's entries and the mod-only table entries leave at the next fill.
    mainSV().AllowModContent = 0;
    PopulateAllPlanesCombo(window.cboAIPlane1);
    EXPECT_EQ(window.cboAIPlane1.listCount(), 336);
    EXPECT_EQ(IndexOf(Entries(window.cboAIPlane1), "LATER"), -1);
    mainSV().AllowModContent = 1;

    // The editor's lists after the Ace Expansion lists held them: only this catalogue's, first selected.
    ui::ListBox& flyable = test.app().form<fmFlyable>().lstFlyable;
    PopulateAceExpansionFlyableLists(flyable);
    flyable.setListIndex(5);
    nonFlyable().setListIndex(5);
    PopulateFlyableLists(flyable);
    PopulateFlyableLists(flyable);
    EXPECT_EQ(flyable.listCount(), 253 + 1);
    EXPECT_EQ(nonFlyable().listCount(), 83);
    EXPECT_EQ(IndexOf(Entries(nonFlyable()), "YAK_9TALBERT"), -1);
    EXPECT_EQ(flyable.listIndex(), 0);
    EXPECT_EQ(nonFlyable().listIndex(), 0);
    EXPECT_EQ(flyable.text(), window.lstAlliedFlyable.list(0));
}

TEST_F(AllPlanesCatalogueTest, MembershipIgnoresLetterCaseOnly) {
    ui::TextList empty("lstEmpty");
    EXPECT_TRUE(NotInList(empty, ""));
    EXPECT_TRUE(NotInList(empty, "P_51D20NA"));

    fmQuickMis& window = quickMis();  // its load fills the all-planes list
    ASSERT_EQ(window.lstAllPlanes.listCount(), 336);
    const std::pair<const char*, bool> cases[] = {
        {"P_51D20NA", true},   {"p_51d20na", true},      {"bf_109g6graf", true},
        {"DXXI_SARJA4", true}, {"I_250 (MiG-13)", true}, {"P_51D20NA ", false},
        {" P_51D20NA", false}, {"FW_190A8MSTL", false},  {"", false},
        {"SPITFIRE1", false},  // mod content only
    };
    for (const auto& [code, listed] : cases) {
        EXPECT_EQ(IsInAllPlanes(code), listed) << '"' << code << '"';
        EXPECT_EQ(NotInList(window.lstAllPlanes, code), !listed) << '"' << code << '"';
    }
    window.lstAllPlanes.clear();
    EXPECT_FALSE(IsInAllPlanes("P_51D20NA"));
}

}  // namespace
}  // namespace sortiva
