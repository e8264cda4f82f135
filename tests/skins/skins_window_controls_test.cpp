// The skins window as the user meets it: the plane boxes (keyboard against mouse), the plane frames, the
// mode switch with its warning, the preview of a damaged file, translation, and closing and reopening.
#include <gtest/gtest.h>

#include "shell/language.h"
#include "skins/skin_lists.h"
#include "skins_window_fixture.h"

namespace sortiva {
namespace {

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

// The frames' text colours show which plane is highlighted: planes 1 to 4 in order.
std::vector<ui::Colour> FrameColours(fmQuickMisSkins& skins) {
    std::vector<ui::Colour> colours;
    for (int plane = 1; plane <= 4; ++plane)
        colours.push_back(skins.planeFrame(plane)->foreColor());
    return colours;
}

// The enabled state of the eight plane boxes, Markings On then Use Skin for each plane: "11 00 00 00".
std::string EnabledBoxes(fmQuickMisSkins& skins) {
    std::string text;
    for (int plane = 1; plane <= 4; ++plane) {
        if (plane > 1) text += ' ';
        text += skins.markingsBox(plane)->enabled() ? '1' : '0';
        text += skins.useSkinBox(plane)->enabled() ? '1' : '0';
    }
    return text;
}

// The window's own colours for the highlighted plane and the others, renamed here for the expected
// vectors.
constexpr ui::Colour green = fmQuickMisSkins::highlightedPlane;
constexpr ui::Colour red = fmQuickMisSkins::otherPlane;

TEST(SkinsWindowControls, UseSkinWithoutAFileChangesNoEntry) {
    for (bool individual : {false, true}) {
        SkinsWindowProgram program;
        program.open();
        fmQuickMisSkins& skins = program.skins();
        if (individual) {
            MouseClick(skins.optIndividual);
            MouseClick(skins.fraPlane2);
        }
        // The preview is shown first, so a picture left in place can be told apart from the
        // notice.
        skins.showPreview(true);
        // No file is selected, so ticking Use Skin has nothing to write in either mode.
        MouseClick(skins.chkPln2Skin);
        EXPECT_EQ(skins.chkPln2Skin.value(), 1);
        EXPECT_EQ(Entries(skins.lstSkinPlyr1), initialList) << individual;
        // Individual Skins leaves the preview as it was; One Skin For All shows the notice.
        EXPECT_EQ(PictureShown(skins), individual);
    }
}

TEST(SkinsWindowControls, OnlyTheMouseWritesAPlanesMarkings) {
    SkinsWindowProgram program;
    program.open();
    fmQuickMisSkins& skins = program.skins();
    MouseClick(skins.optIndividual);
    // The keyboard click clears the box without writing; the list still holds "True".
    skins.chkMarkings1.userClick();  // the space bar
    EXPECT_EQ(skins.chkMarkings1.value(), 0);
    EXPECT_EQ(skins.lstSkinPlyr1.list(0), "True");
    // The mouse ticks the box again and writes "True", the value already stored. The next mouse
    // click clears it and writes "False".
    MouseClick(skins.chkMarkings1);
    EXPECT_EQ(skins.lstSkinPlyr1.list(0), "True");
    MouseClick(skins.chkMarkings1);
    EXPECT_EQ(skins.lstSkinPlyr1.list(0), "False");
    // A release away from the box still writes what the box shows.
    skins.chkMarkings1.userClick();
    skins.chkMarkings1.userMouseDown(ui::LeftButton, 0, 0, 0);
    skins.chkMarkings1.userMouseUp(ui::LeftButton, 0, 5000, 5000, false);
    EXPECT_EQ(skins.lstSkinPlyr1.list(0), "True");
    // Only the active group, player group 1, is written.
    EXPECT_EQ(Entries(skins.lstSkinPlyr2), initialList);
}

TEST(SkinsWindowControls, APlaneFrameHighlightsItsPlaneInIndividualSkinsOnly) {
    SkinsWindowProgram program;
    program.open();
    fmQuickMisSkins& skins = program.skins();
    const std::vector<ui::Colour> white(4, ui::colours::white);
    MouseClick(skins.fraPlane2);
    // In One Skin For All a frame click highlights nothing, and all eight boxes stay enabled.
    EXPECT_EQ(FrameColours(skins), white) << "One Skin For All";
    EXPECT_EQ(EnabledBoxes(skins), "11 11 11 11");

    MouseClick(skins.optIndividual);
    // Switching to Individual Skins highlights plane 1. Only its two boxes stay enabled, and both
    // apply-all boxes are cleared and disabled.
    EXPECT_EQ(FrameColours(skins), (std::vector<ui::Colour>{green, red, red, red}));
    EXPECT_EQ(EnabledBoxes(skins), "11 00 00 00");
    EXPECT_EQ(skins.chkApplyAllMks.value(), 0);
    EXPECT_FALSE(skins.chkApplyAllMks.enabled() || skins.chkApplyAllSKins.enabled());

    skins.filSkins.userSelect(skins.filSkins.findExact("a.bmp"));
    MouseClick(skins.fraPlane2);
    EXPECT_EQ(FrameColours(skins), (std::vector<ui::Colour>{red, green, red, red}));
    EXPECT_EQ(EnabledBoxes(skins), "00 11 00 00");
    EXPECT_TRUE(NoticeShown(skins)) << "plane 2 uses no skin, whatever file is selected";

    // A stored name that differs from a file's only in letter case is not found: the picture stays.
    Fill(skins.lstSkinPlyr1, {"True", "True", "True", "True", "default", "CAMO.bmp", "default", "default"});
    skins.chkPln2Skin.setValue(1);
    MouseClick(skins.fraPlane2);
    EXPECT_TRUE(PictureShown(skins));
    EXPECT_EQ(Selected(skins), "a.bmp");
    EXPECT_NE(skins.imgSkins.picture().source().find("a.bmp"), std::string::npos);
}

TEST(SkinsWindowControls, TheReturnToOneSkinForAllAsksFirst) {
    struct Case {
        const char* name;
        ui::MessageAnswer answer;
        bool fileSelected;
        bool oneForAll;
        Texts activeList;
    };
    const Texts stored{"False", "True", "True", "True", "a.bmp", "b.bmp", "c.bmp", "d.bmp"};
    const Case cases[] = {
        {"No: nothing changes, plane 1 highlighted", ui::MessageAnswer::No, true, false, stored},
        {"Yes without a file: every skin default", ui::MessageAnswer::Yes, false, true,
         {"False", "True", "True", "True", "default", "default", "default", "default"}},
        {"Yes with a file: it goes to the ticked planes of the active group", ui::MessageAnswer::Yes, true, true,
         {"False", "True", "True", "True", "b.bmp", "b.bmp", "b.bmp", "b.bmp"}},
    };
    for (const Case& c : cases) {
        SkinsWindowProgram program;
        program.open();
        fmQuickMisSkins& skins = program.skins();
        ui::ScriptedPlatform& platform = program.test.platform();
        MouseClick(skins.optIndividual);
        if (c.fileSelected) skins.filSkins.userSelect(skins.filSkins.findExact("b.bmp"));
        MouseClick(skins.fraPlane3);
        Fill(skins.lstSkinPlyr1, stored);
        Fill(skins.lstSkinAI3, stored);
        // All four Use Skin boxes are ticked, so a file carried back to One Skin For All reaches
        // every plane.
        for (int plane = 1; plane <= 4; ++plane)
            skins.useSkinBox(plane)->setValue(1);

        // The answer is queued before the click that raises the question.
        platform.answerMessages({c.answer});
        MouseClick(skins.optAllAircraft);
        ASSERT_EQ(platform.messages().size(), 1u) << c.name;
        EXPECT_EQ(platform.messages()[0].request.title, "Current Skin Settings Warning");
        EXPECT_EQ(platform.messages()[0].request.text,
                  "This action will reset default skins to all non active flight groups. Do you wish to continue?");
        EXPECT_EQ(platform.messages()[0].request.icon, ui::MessageIcon::Information);
        EXPECT_EQ(platform.messages()[0].request.buttons, ui::MessageButtons::YesNo);
        EXPECT_EQ(skins.optAllAircraft.value(), c.oneForAll) << c.name;
        // On Yes the active list keeps its markings and takes either "default" or the selected
        // b.bmp for every plane.
        EXPECT_EQ(Entries(skins.lstSkinPlyr1), c.activeList) << c.name;
        if (c.oneForAll) {
            EXPECT_EQ(skins.lstSkinAI3.list(SkinItem(1)), "default") << c.name << ": another group reset";
            // After the return every frame takes the window's own colour for that state, and all
            // boxes and both apply-all boxes are enabled again.
            EXPECT_EQ(FrameColours(skins), std::vector<ui::Colour>(4, fmQuickMisSkins::returnedToOneForAll));
            EXPECT_EQ(EnabledBoxes(skins), "11 11 11 11");
            EXPECT_TRUE(skins.chkApplyAllMks.enabled() && skins.chkApplyAllSKins.enabled());
        } else {
            EXPECT_EQ(Entries(skins.lstSkinAI3), stored);
            EXPECT_EQ(FrameColours(skins), (std::vector<ui::Colour>{green, red, red, red}));
            EXPECT_EQ(EnabledBoxes(skins), "11 00 00 00");
        }
        // Clicking the option that is already selected asks nothing.
        platform.clearMessages();
        // After No the option is set in code, so the next click lands on an already selected
        // option.
        if (!c.oneForAll) skins.optAllAircraft.setValue(true);
        MouseClick(skins.optAllAircraft);
        EXPECT_TRUE(platform.messages().empty()) << c.name;
    }
}

TEST(SkinsWindowControls, ADamagedBitmapShowsTheNoticeAndTheWindowStaysUsable) {
    SkinsWindowProgram program;
    program.open();
    fmQuickMisSkins& skins = program.skins();
    // The folder's other files have names that `IsSkinFileName` refuses, so they never reach the
    // list.
    EXPECT_EQ(Entries(skins.filSkins),
              (Texts{"Camo.bmp", "a.bmp", "b.bmp", "c.bmp", "camo.bmp", "d.bmp", "damaged.bmp"}))
        << "names with a control character or outside Windows-1252 are not listed";
    MouseClick(skins.chkApplyAllSKins);
    skins.filSkins.userSelect(skins.filSkins.findExact("damaged.bmp"));
    // damaged.bmp is listed but can't be loaded, so the notice shows and the picture is null,
    // while Skins To All Planes still stores the name on every plane.
    EXPECT_TRUE(NoticeShown(skins));
    EXPECT_TRUE(skins.imgSkins.picture().isNull());
    EXPECT_EQ(skins.lstSkinPlyr1.list(SkinItem(4)), "damaged.bmp") << "the choice is still stored";
    // A readable file afterwards shows normally, so the failed load left the window usable.
    skins.filSkins.userSelect(skins.filSkins.findExact("c.bmp"));
    EXPECT_TRUE(PictureShown(skins));
    EXPECT_EQ(skins.lstSkinPlyr1.list(SkinItem(1)), "c.bmp");
}

TEST(SkinsWindowControls, WithoutAnActiveGroupTheBoxesWriteNothing) {
    SkinsWindowProgram program;
    program.open();
    fmQuickMisSkins& skins = program.skins();
    skins.filSkins.userSelect(skins.filSkins.findExact("a.bmp"));
    // Clearing player group 1's option in code leaves no Active option set, so no list is the
    // target.
    skins.optPlyr1Active.setValue(false);
    MouseClick(skins.chkMarkings2);
    MouseClick(skins.chkPln2Skin);
    // The boxes still toggle, markings from ticked to clear and Use Skin to ticked, yet no list
    // receives a write.
    EXPECT_EQ(skins.chkMarkings2.value(), 0);
    EXPECT_EQ(skins.chkPln2Skin.value(), 1);
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(Entries(*skins.groupSkinList(side, group)), initialList);
}

TEST(SkinsWindowControls, ClosedAndReopenedTheWindowIsAsItWasLeftAndTranslatesItself) {
    SkinsWindowProgram program;
    program.open();
    fmQuickMisSkins& skins = program.skins();
    MouseClick(skins.optAI1Active);
    MouseClick(skins.optIndividual);
    MouseClick(skins.fraPlane4);
    EXPECT_EQ(skins.caption(), "Quick Mission Skin Selection");
    EXPECT_EQ(skins.lblOk.caption(), "Apply");

    // The second `open` runs with language index 1 on the same form object, which was never
    // unloaded, so its state from before carries over.
    modVar().LanguageIndex = 1;
    program.open();
    EXPECT_TRUE(skins.optIndividual.value());
    EXPECT_TRUE(skins.optAI1Active.value());
    EXPECT_EQ(skins.HighlightedPlane(), 4);
    EXPECT_FALSE(program.test.platform().isShown(skins));
    EXPECT_FALSE(skins.isUnloaded());
    // `UIString(600)` for language 1 gives the French caption, and the window takes that text on
    // reopening.
    EXPECT_EQ(skins.caption(), UIString(600));
    EXPECT_EQ(skins.caption(), "Choix des Livrées de la Mission Rapide");
    EXPECT_EQ(skins.lblOk.caption(), "Valider");
    EXPECT_EQ(skins.optAI2Active.caption(), "        Actif");
    EXPECT_EQ(skins.lblNoSkin.caption(), UIString(615));
}

}  // namespace
}  // namespace sortiva
