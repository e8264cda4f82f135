// The skins window's procedures over the Group Skin Lists and the assignments from its boxes and file list,
// driven through the forms kit.
#include <gtest/gtest.h>

#include "generator/quick_mission_window/quick_mis_sv.h"
#include "skins/skin_lists.h"
#include "skins_window_fixture.h"

namespace sortiva {
namespace {

using testing::ActivationCount;
using testing::Boxes;
using testing::Entries;
using testing::Fill;
using testing::initialList;
using testing::MouseClick;
using testing::NoticeShown;
using testing::PictureShown;
using testing::Selected;
using testing::SkinsWindowProgram;
using Texts = std::vector<std::string>;

// All eight group lists start as the initial eight items, and before opening the active list is
// player group 1's.
TEST(SkinListProcedures, ListsStartAtTheirInitialValuesAndTheProceduresKeepToTheirItems) {
    SkinsWindowProgram program;
    fmQuickMisSkins& skins = program.skins();
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(Entries(*skins.groupSkinList(side, group)), initialList);
    EXPECT_EQ(skins.GetActiveGroupList(), &skins.lstSkinPlyr1);
    program.open();

    // The first skinned plane's file is selected; with no skin nothing is.
    ui::TextList loose{"loose"};
    Fill(loose, {"True", "True", "True", "True", "default", "b.bmp", "d.bmp", "default"});
    // The first skinned plane is plane 2, so b.bmp is selected rather than plane 3's d.bmp.
    skins.ProcessActiveSkins(loose);
    EXPECT_EQ(Selected(skins), "b.bmp");
    Fill(loose, initialList);
    // A list with no skin selects nothing new, so the earlier b.bmp selection remains.
    skins.ProcessActiveSkins(loose);
    EXPECT_EQ(Selected(skins), "b.bmp");

    // No highlighted plane: the boxes keep their enabled state.
    skins.chkPln3Skin.setEnabled(false);
    // After opening in One Skin For All, no plane is highlighted, so sorting the frames leaves
    // each box's enabled state as it was.
    skins.SortSkinFrames();
    EXPECT_FALSE(skins.chkPln3Skin.enabled());
    EXPECT_TRUE(skins.chkMarkings1.enabled());

    // The skins of all groups are reset, their markings kept; nothing at all while a file is loading.
    Fill(skins.lstSkinAI4, {"False", "True", "False", "True", "a.bmp", "b.bmp", "default", "c.bmp"});
    // While a parameter file loads, `ResetSkinDefaults` does nothing: plane 1's skin (item 4)
    // keeps a.bmp.
    quickMisSV().QuickMisFileLoading = true;
    skins.ResetSkinDefaults();
    EXPECT_EQ(skins.lstSkinAI4.list(4), "a.bmp");
    quickMisSV().QuickMisFileLoading = false;
    // With the flag cleared, every skin item becomes "default" while the four markings items keep
    // their values.
    skins.ResetSkinDefaults();
    EXPECT_EQ(Entries(skins.lstSkinAI4),
              (Texts{"False", "True", "False", "True", "default", "default", "default", "default"}));
}

// Each case starts with the window opened for player group 1 (P_51D20NA), One Skin For All, nothing
// selected, and ends with the active group's list, the boxes and the preview.
TEST(SkinAssignment, TheChoicesReachTheActiveGroupsList) {
    struct Case {
        const char* name;
        std::function<void(fmQuickMisSkins&)> act;
        Texts list;
        std::string boxes;  // Use Skin boxes, then Markings On boxes
        bool picture;
    };
    const Case cases[] = {
        {"One Skin For All: the file goes to the planes whose Use Skin box is ticked",
         [](fmQuickMisSkins& s) {
             // Only planes 1 and 3 have Use Skin ticked, so b.bmp lands in items 4 and 6 and
             // planes 2 and 4 keep "default".
             MouseClick(s.chkPln1Skin);
             MouseClick(s.chkPln3Skin);
             s.filSkins.userSelect(s.filSkins.findExact("b.bmp"));
         },
         {"True", "True", "True", "True", "b.bmp", "default", "b.bmp", "default"}, "1010 1111", true},
        {"Individual Skins: plane 3 highlighted without Use Skin gets default, the rest stays",
         [](fmQuickMisSkins& s) {
             MouseClick(s.optIndividual);
             // Plane 3 is highlighted but its Use Skin box is not ticked, so selecting camo.bmp
             // writes "default" over c.bmp. The notice shows in place of a picture.
             MouseClick(s.fraPlane3);
             Fill(s.lstSkinPlyr1, {"True", "True", "True", "True", "a.bmp", "b.bmp", "c.bmp", "d.bmp"});
             s.filSkins.userSelect(s.filSkins.findExact("camo.bmp"));
         },
         {"True", "True", "True", "True", "a.bmp", "b.bmp", "default", "d.bmp"}, "1101 1111", false},
        {"Individual Skins without a highlighted plane: no list changes",
         [](fmQuickMisSkins& s) {
             // Set directly rather than clicked, and plane 1's frame is given white, so no plane
             // carries the highlight and no selection writes to the list.
             s.optIndividual.setValue(true);
             s.fraPlane1.setForeColor(ui::colours::white);
             MouseClick(s.chkPln1Skin);
             s.filSkins.userSelect(s.filSkins.findExact("a.bmp"));
         },
         initialList, "0000 1111", false},
        {"Skins To All Planes ticked gives every plane the file",
         [](fmQuickMisSkins& s) {
             s.filSkins.userSelect(s.filSkins.findExact("a.bmp"));
             // Ticking Skins To All Planes with a.bmp selected writes a.bmp to all four skin items
             // and ticks all four Use Skin boxes.
             MouseClick(s.chkApplyAllSKins);
         },
         {"True", "True", "True", "True", "a.bmp", "a.bmp", "a.bmp", "a.bmp"}, "1111 1111", true},
        {"Skins To All Planes cleared again gives every plane default and the notice",
         [](fmQuickMisSkins& s) {
             s.filSkins.userSelect(s.filSkins.findExact("a.bmp"));
             MouseClick(s.chkApplyAllSKins);
             // The second click clears the box, and every skin item goes back to "default".
             MouseClick(s.chkApplyAllSKins);
         },
         initialList, "0000 1111", false},
        {"Markings To All Planes without a file changes the boxes, not the list",
         [](fmQuickMisSkins& s) { MouseClick(s.chkApplyAllMks); }, initialList, "0000 0000", false},
        {"Markings To All Planes with a file writes the markings",
         [](fmQuickMisSkins& s) {
             s.filSkins.userSelect(s.filSkins.findExact("a.bmp"));
             // With a file selected, the same click writes "False" into all four markings items.
             MouseClick(s.chkApplyAllMks);
         },
         {"False", "False", "False", "False", "default", "default", "default", "default"}, "0000 0000", false},
        {"An apply-all box changed in Individual Skins mode changes nothing else",
         [](fmQuickMisSkins& s) {
             MouseClick(s.optIndividual);
             s.filSkins.userSelect(s.filSkins.findExact("a.bmp"));
             // Set in code in Individual Skins mode: neither box writes to the list.
             s.chkApplyAllSKins.setValue(1);
             s.chkApplyAllMks.setValue(1);
         },
         initialList, "0000 1111", false},
        {"While a parameter file loads no assignment writes",
         [](fmQuickMisSkins& s) {
             MouseClick(s.chkApplyAllSKins);
             // Skins To All Planes is ticked before any file is chosen. The selection and the
             // markings click then happen with the loading flag set, so the list keeps its initial
             // items.
             quickMisSV().QuickMisFileLoading = true;
             s.filSkins.userSelect(s.filSkins.findExact("a.bmp"));
             MouseClick(s.chkApplyAllMks);
             quickMisSV().QuickMisFileLoading = false;
         },
         initialList, "0000 0000", false},
    };
    for (const Case& c : cases) {
        SkinsWindowProgram program;
        program.open();
        fmQuickMisSkins& skins = program.skins();
        c.act(skins);
        EXPECT_EQ(Entries(skins.lstSkinPlyr1), c.list) << c.name;
        EXPECT_EQ(Boxes(skins), c.boxes) << c.name;
        EXPECT_EQ(PictureShown(skins), c.picture) << c.name;
        EXPECT_EQ(NoticeShown(skins), !c.picture) << c.name;
        // Player group 1 is the active group and is skipped; the other seven lists must stay as
        // they started.
        for (Side side : BothSides)
            for (int group = side == Side::Player ? 2 : 1; group <= 4; ++group)
                EXPECT_EQ(Entries(*skins.groupSkinList(side, group)), initialList) << c.name << ": another group";
    }
}

TEST(SkinAssignment, AnApplyAllBoxFollowsItsFourBoxesOnlyWhenTheyAgree) {
    SkinsWindowProgram program;
    program.open();
    fmQuickMisSkins& skins = program.skins();
    ActivationCount count(skins);
    // The Markings On boxes start ticked, so clearing planes 4, 3 and 2 leaves a mix, and Markings
    // To All Planes keeps 1 until plane 1 clears too.
    for (int plane = 4; plane >= 2; --plane) {
        skins.markingsBox(plane)->userClick();  // the keyboard's space
        EXPECT_EQ(skins.chkApplyAllMks.value(), 1) << "mixed after plane " << plane;
    }
    skins.chkMarkings1.userClick();
    EXPECT_EQ(skins.chkApplyAllMks.value(), 0) << "the last ticked box cleared";
    EXPECT_EQ(Entries(skins.lstSkinPlyr1), initialList) << "the keyboard writes no entry";
    // Keyboard clicks on the boxes run no group activation.
    EXPECT_EQ(count.activations, 0);
}

}  // namespace
}  // namespace sortiva
