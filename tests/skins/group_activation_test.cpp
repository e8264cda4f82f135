// The group options of the skins window: the window brought in line with the chosen group's list, in both
// modes, with the number of nested activations that the file list's selections run.
#include <gtest/gtest.h>

#include "skins/skin_lists.h"
#include "skins_window_fixture.h"

namespace sortiva {
namespace {

using testing::ActivationCount;
using testing::Boxes;
using testing::Fill;
using testing::MouseClick;
using testing::NoticeShown;
using testing::PictureShown;
using testing::Selected;
using testing::SkinsWindowProgram;
using Texts = std::vector<std::string>;

// The eight Active options, four groups on each side, act as one set: at most one stays selected.
TEST(GroupActivation, OneGroupOfTheEightStaysActiveAndTheDeselectedOneRunsNothing) {
    SkinsWindowProgram program;
    program.open();
    fmQuickMisSkins& skins = program.skins();
    MouseClick(skins.optPlyr2Active);
    // Counting starts after the setup click, so only the activation from clicking AI group 3 is
    // counted.
    ActivationCount count(skins);
    int player2Clicks = 0;
    // Connected after player group 2 became active, so this counts any Click the deselection might
    // run; none is expected.
    skins.optPlyr2Active.Click.connect([&] { ++player2Clicks; });
    MouseClick(skins.optAI3Active);
    int selected = 0;
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            selected += skins.groupOption(side, group)->value() ? 1 : 0;
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(skins.optAI3Active.value());
    EXPECT_EQ(player2Clicks, 0);
    EXPECT_EQ(count.activations, 1);
}

// One Skin For All. Each case prepares the window, then the user clicks the Active option of AI group 1
// (BF_109G6, folder with g1.bmp and g2.bmp) whose list it has set.
TEST(GroupActivation, OneSkinForAllShowsTheGroupsSkin) {
    struct Case {
        const char* name;
        // Eight items: Markings On for planes 1 to 4, then the skin file of planes 1 to 4,
        // "default" meaning none.
        Texts list;
        std::function<void(fmQuickMisSkins&, SkinsWindowProgram&)> before;
        std::string selected;
        // Like "0000 1111": Use Skin values for planes 1 to 4, a space, then Markings On for
        // planes 1 to 4.
        std::string boxes;
        int applyAllSkins;
        bool picture;
        int activations;  // the user's and the nested ones
    };
    const Case cases[] = {
        {"no skin: boxes cleared, the notice, the group's folder",
         {"True", "True", "True", "True", "default", "default", "default", "default"},
         [](fmQuickMisSkins& s, SkinsWindowProgram&) {
             // The ticked Use Skin boxes are expected to end cleared, because the list names no
             // skin for any plane.
             for (int plane = 1; plane <= 4; ++plane)
                 s.useSkinBox(plane)->setValue(1);
         },
         "", "0000 1111", 0, false, 1},
        {"one file on all four planes, the folder shown and nothing selected: the file is selected",
         {"True", "True", "True", "True", "g2.bmp", "g2.bmp", "g2.bmp", "g2.bmp"},
         [](fmQuickMisSkins& s, SkinsWindowProgram& p) {
             // The folder is already shown and all four planes name g2.bmp, so the activation
             // selects g2.bmp. That selection runs one nested activation, giving 2, and Skins To
             // All Planes ends ticked.
             s.filSkins.setPath(p.folderOf("BF_109G6"));
             for (int plane = 1; plane <= 4; ++plane)
                 s.useSkinBox(plane)->setValue(1);
         },
         "g2.bmp", "1111 1111", 1, true, 2},
        {"two files on planes 1 and 3, plane 1's selected: the selection stays, Skins To All Planes keeps its value",
         {"True", "False", "True", "True", "g1.bmp", "default", "g2.bmp", "default"},
         [](fmQuickMisSkins& s, SkinsWindowProgram&) {
             // g1.bmp is already selected when the list is set, so no new selection and no nested
             // activation happen (count 1). Skins To All Planes was ticked here and keeps 1 though
             // the files differ.
             MouseClick(s.optAI1Active);
             s.filSkins.userSelect(s.filSkins.findExact("g1.bmp"));
             MouseClick(s.chkApplyAllSKins);
         },
         "g1.bmp", "1010 1011", 1, true, 1},
    };
    for (const Case& c : cases) {
        SkinsWindowProgram program;
        program.open();
        fmQuickMisSkins& skins = program.skins();
        // `before` runs first and `Fill` then overwrites AI group 1's list, so anything the setup
        // clicks wrote is replaced by `c.list`.
        c.before(skins, program);
        Fill(skins.lstSkinAI1, c.list);
        ActivationCount count(skins);
        MouseClick(skins.optAI1Active);
        EXPECT_EQ(skins.filSkins.path(), program.folderOf("BF_109G6")) << c.name;
        EXPECT_EQ(Selected(skins), c.selected) << c.name;
        EXPECT_EQ(Boxes(skins), c.boxes) << c.name;
        EXPECT_EQ(skins.chkApplyAllSKins.value(), c.applyAllSkins) << c.name;
        EXPECT_EQ(PictureShown(skins), c.picture) << c.name;
        EXPECT_EQ(NoticeShown(skins), !c.picture) << c.name;
        EXPECT_EQ(count.activations, c.activations) << c.name;
        // A nested activation only comes from a selection in the file list, so activations can
        // exceed the user's one only by the number of file clicks.
        EXPECT_LE(count.activations, 1 + count.fileClicks) << c.name << ": one nested activation per selection";
        // The activation reads the list and must not rewrite its skins: plane 1's item (index 4)
        // keeps the case's value.
        EXPECT_EQ(skins.lstSkinAI1.list(SkinItem(1)), c.list[4]) << c.name << ": the list keeps its skins";
    }
}

TEST(GroupActivation, TheOnlySkinIsLookedForAmongTheFilesListedBeforeTheFolderChanges) {
    SkinsWindowProgram program;
    program.open();
    fmQuickMisSkins& skins = program.skins();
    // Plane 3's file is the fifth name of the folder shown; its box is ticked as the list says.
    skins.chkPln3Skin.setValue(1);
    Fill(skins.lstSkinPlyr1, {"True", "True", "True", "True", "default", "default", "camo.bmp", "default"});
    ActivationCount count(skins);
    MouseClick(skins.optPlyr1Active);
    // The folder lists "Camo.bmp" at index 0 and "camo.bmp" at index 4. Names are matched exactly,
    // so index 4 is chosen.
    EXPECT_EQ(skins.filSkins.listIndex(), 4);
    EXPECT_EQ(Selected(skins), "camo.bmp");
    EXPECT_EQ(skins.lstSkinPlyr1.list(SkinItem(3)), "camo.bmp");
    EXPECT_EQ(Boxes(skins), "0010 1111");
    EXPECT_TRUE(PictureShown(skins));
    // The user's activation plus one nested activation from the single file selection.
    EXPECT_EQ(count.activations, 2);
    EXPECT_EQ(count.fileClicks, 1);
}

TEST(GroupActivation, IndividualSkinsShowsTheHighlightedPlane) {
    struct Case {
        const char* name;
        int highlighted;
        Texts list;
        std::string selected;
        std::string boxes;
        bool picture;
        int frameClicks;  // of the highlighted plane's frame, run by the activation
    };
    // With no file found, the activation runs the highlighted frame's Click. With the plane's file
    // found and selected, it doesn't.
    const Case cases[] = {
        {"markings True False True False", 1,
         {"True", "False", "True", "False", "default", "default", "default", "default"}, "", "0000 1010", false, 1},
        {"plane 2's file in the folder: selected, the frame's Click not run", 2,
         {"True", "True", "True", "True", "default", "b.bmp", "default", "default"}, "b.bmp", "0100 1111", true, 0},
        {"plane 3 without a skin: no search, the frame's Click runs", 3,
         {"True", "True", "True", "True", "a.bmp", "default", "default", "default"}, "", "1000 1111", false, 1},
        {"plane 1's file gone from the folder: the frame's Click runs, nothing selected", 1,
         {"True", "True", "True", "True", "gone.bmp", "default", "default", "default"}, "", "1000 1111", true, 1},
    };
    for (const Case& c : cases) {
        SkinsWindowProgram program;
        program.open();
        fmQuickMisSkins& skins = program.skins();
        MouseClick(skins.optIndividual);
        MouseClick(*skins.planeFrame(c.highlighted));
        Fill(skins.lstSkinPlyr1, c.list);
        ActivationCount count(skins);
        int frameClicks = 0;
        // Connected after the setup frame click, so only a Click run by the activation is counted.
        skins.planeFrame(c.highlighted)->Click.connect([&] { ++frameClicks; });
        MouseClick(skins.optPlyr1Active);
        EXPECT_EQ(Selected(skins), c.selected) << c.name;
        EXPECT_EQ(Boxes(skins), c.boxes) << c.name;
        EXPECT_EQ(PictureShown(skins), c.picture) << c.name;
        EXPECT_EQ(frameClicks, c.frameClicks) << c.name;
        // The activation leaves the highlight on the plane chosen before it.
        EXPECT_EQ(skins.HighlightedPlane(), c.highlighted) << c.name;
        EXPECT_LE(count.activations, 1 + count.fileClicks) << c.name;
    }
}

TEST(GroupActivation, AMissingFolderOrOneWithoutBitmapsKeepsTheListsOwnState) {
    SkinsWindowProgram program;
    program.open();
    fmQuickMisSkins& skins = program.skins();
    const std::string playerFolder = skins.filSkins.path();

    // IAR_80's folder is missing: the list stays on its folder, the boxes still show the group's list.
    Fill(skins.lstSkinAI2, {"False", "True", "True", "True", "x.bmp", "default", "default", "default"});
    MouseClick(skins.optAI2Active);
    EXPECT_EQ(skins.filSkins.path(), playerFolder);
    // Boxes follow the list even without the folder: plane 1 names x.bmp, so its Use Skin box is
    // ticked, and the markings read False True True True.
    EXPECT_EQ(Boxes(skins), "1000 0111");
    EXPECT_TRUE(program.test.platform().messages().empty());

    // YAK_3's folder holds no bitmap: nothing selected, and the preview keeps the picture it had.
    MouseClick(skins.optPlyr1Active);
    skins.filSkins.userSelect(skins.filSkins.findExact("a.bmp"));
    // The picture's `source` holds the file it came from, so finding "a.bmp" in it names the file
    // shown.
    const std::string shownPicture = skins.imgSkins.picture().source();
    EXPECT_NE(shownPicture.find("a.bmp"), std::string::npos);
    MouseClick(skins.optPlyr2Active);
    EXPECT_EQ(skins.filSkins.path(), program.folderOf("YAK_3"));
    EXPECT_EQ(skins.filSkins.listCount(), 0);
    EXPECT_EQ(skins.filSkins.listIndex(), -1);
    // With an empty list and index -1, nothing is loaded, so the earlier picture stays.
    EXPECT_EQ(skins.imgSkins.picture().source(), shownPicture);
}

}  // namespace
}  // namespace sortiva
