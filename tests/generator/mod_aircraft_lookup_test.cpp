// Add New Mod Aircraft...: the aircraft of the simulator's list that the catalogue does not know.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/quick_mission_program.h"
#include "tools/fmModPropertySetup.h"
#include "tools/mod_aircraft_lookup.h"

namespace sortiva {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Flattens each unlisted plane into a (class code, key) pair, keeping the order, so one EXPECT_EQ
// compares the whole result.
Rows RowsOf(const std::vector<UnlistedModPlane>& planes) {
    Rows rows;
    for (const UnlistedModPlane& plane : planes)
        rows.emplace_back(plane.classCode, plane.key);
    return rows;
}

// Pairs each row's text with its first sub-item, or with an empty string when the row has none, so
// a row missing its second column still compares instead of indexing past the end.
Rows RowsOf(const ui::ListView& view) {
    Rows rows;
    for (const ui::ListView::Row& row : view.rows())
        rows.emplace_back(row.text, row.subItems.empty() ? "" : row.subItems[0]);
    return rows;
}

// Headers, blank and whitespace-only lines, lines without an "air." class, an empty class, alias
// classes and catalogue classes all drop out; only the two unknown mods remain, in list order.
TEST(ModAircraftLookup, OffersOnlyAircraftTheCatalogueDoesNotKnow) {
    const std::vector<std::string> items = {
        "[AIR]",
        "",
        "   ",
        "Bf-109G-6         air.BF_109G6 1                                g01   SUMMER",
        "SpitfireMkVb      air.spitfire5b 1",  // in the catalogue in another letter case
        "I-250             air.I_250 1",       // an alias class
        "P-40Hawk          air.P_40SUKAISVOLOCHHAWKA2 1",
        "NoClass           plane 1",           // no "air.": no class
        "Blank             air. 1",
        "MyMod-1           air.MY_MOD_1 1                                g01   SUMMER",
        "  Tu-2S\tair.TU_2S\t1",
    };
    // SPITFIRE5B excludes "air.spitfire5b", so the catalogue match ignores letter case; the
    // tab-separated Tu-2S line with leading blanks yields its trimmed key.
    EXPECT_EQ(RowsOf(UnlistedModPlanes(items, {"BF_109G6", "SPITFIRE5B"})),
              (Rows{{"MY_MOD_1", "MyMod-1"}, {"TU_2S", "Tu-2S"}}));
}

// The alias check trims surrounding blanks ("  HE_162B " matches) but otherwise needs the exact
// upper-case class: a lower-case copy, a prefix, a longer class and an empty string all fail.
TEST(ModAircraftLookup, AliasClassesMatchExactlyAfterTrimming) {
    for (const char* alias : {"P_40SUKAISVOLOCHHAWKA2", "P_40SUKAISVOLOCHB", "P_40SUKAISVOLOCHC", "P_40SUKAISVOLOCH2A",
                              "P_40SUKAISVOLOCH2B", "I_250", "HE_162B", "  HE_162B "})
        EXPECT_TRUE(IsAliasPlaneClass(alias)) << alias;
    for (const char* other : {"he_162b", "HE_162", "I_2500", ""})
        EXPECT_FALSE(IsAliasPlaneClass(other)) << other;
}

// Writes air lists into the simulated install and reaches the setup form through the test
// application.
struct ModProgram : testing::QuickMissionProgram {
    void writeAirList(const char* relative, const std::string& text) { sim.write(relative, text); }
    fmModPropertySetup& setup() { return test.app().form<fmModPropertySetup>(); }
};

// Both air lists exist, but only NEW_MOD from the MODS/STD list appears, so that list is read in
// preference to the Files one; a backup copy of air.ini is also left in the program folder.
TEST(ModAircraftLookup, MenuShowsTheSetupDialogWithTheModsListFirst) {
    ModProgram p;
    p.writeAirList("MODS/STD/Com/Maddox/il2/Objects/air.ini",
                   "[AIR]\r\nBf-109G-6  air.BF_109G6 1\r\nNewMod  air.NEW_MOD 1\r\n");
    p.writeAirList("Files/Com/Maddox/il2/Objects/air.ini", "[AIR]\r\nOther  air.OTHER_MOD 1\r\n");
    p.window().mnuLookForMods.userClick();

    EXPECT_TRUE(p.setup().visible());
    EXPECT_TRUE(p.test.platform().modalForms().empty()) << "shown without blocking";
    EXPECT_EQ(RowsOf(p.setup().lsvModPlanes), (Rows{{"NEW_MOD", "NewMod"}}));
    ASSERT_EQ(p.setup().lsvModPlanes.columns().size(), 2u);
    EXPECT_EQ(p.setup().lsvModPlanes.columns()[0].header, "Aircraft Code");
    EXPECT_EQ(p.setup().lsvModPlanes.columns()[1].header, "Skin Folder Name");
    EXPECT_TRUE(std::filesystem::exists(p.test.programFolder().path() / "IL-2 Backup Files" / "air.ini"));

    // A second use while the dialog is open lists nothing twice.
    p.window().mnuLookForMods.userClick();
    // The second click refills the list rather than appending to it.
    EXPECT_EQ(RowsOf(p.setup().lsvModPlanes), (Rows{{"NEW_MOD", "NewMod"}}));
    p.setup().imgClose.userClick();
    EXPECT_FALSE(p.setup().visible());
}

TEST(ModAircraftLookup, NothingToRegisterShowsNothing) {
    ModProgram p;
    p.writeAirList("Files/Com/Maddox/il2/Objects/air.ini", "[AIR]\r\nBf-109G-6  air.BF_109G6 1\r\n");
    // Cleared before the click so that the check below sees only what the click itself shows.
    p.test.platform().clearMessages();
    p.window().mnuLookForMods.userClick();
    // The && short-circuits, so visibility is read only when the form already exists.
    EXPECT_FALSE(p.test.app().formExists<fmModPropertySetup>() && p.setup().visible());
    EXPECT_TRUE(p.test.platform().messages().empty());
}

}  // namespace
}  // namespace sortiva
