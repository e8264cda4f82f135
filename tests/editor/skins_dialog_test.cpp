// The editor's skins window driven from the All Flights dialog as a user drives it: what it shows of a
// flight, the picked plane, the plane boxes and the apply-all boxes, Apply's rewrites compared with the
// reviewed missions byte for byte in both modes, the windows it leaves usable, and Close.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "editor/flight_skins.h"
#include "editor/fmFlightOptions.h"
#include "editor/main_window_fixture.h"
#include "shell/program_paths.h"
#include "skins/fmSkins.h"
#include "skins/full_size_previews.h"
#include "skins/skin_window_setup.h"
#include "support/skin_pictures.h"

namespace sortiva {
namespace {

using testing::EditorProgram;
using Lines = std::vector<std::string>;

// single.mis open, the All Flights dialog on the player's flight g0101 (BF_109G6: skin0 Luftwaffe1.bmp,
// markings of plane 1 off), and the aircraft's skin folder holding four bitmaps, one of them damaged.
struct SkinsDialog : EditorProgram {
    // Members initialise in order: the mission opens before the form reference is taken from the
    // app.
    std::filesystem::path path = open("single.mis");
    fmFlightOptions& flights = test.app().form<fmFlightOptions>();

    // Three readable bitmaps and one damaged file make four list entries; the platform is told the
    // damaged one fails to load, so its preview falls back to the notice.
    SkinsDialog() {
        const std::filesystem::path folder = AircraftSkinFolder("BF_109G6");
        std::filesystem::create_directories(folder);
        for (const char* name : {"Luftwaffe1.bmp", "Luftwaffe2.bmp", "Winter.bmp"})
            std::ofstream(folder / name, std::ios::binary) << testing::TinyBitmap(0x30A030);
        std::ofstream(folder / "damaged.bmp", std::ios::binary) << "not a picture";
        platform().addUnreadablePicture(NativePath(SkinFilePath(folder.string(), "damaged.bmp")));
        main().imgEdSettings.userClick();
    }

    fmSkins& skins() { return test.app().form<fmSkins>(); }

    // Skins... of the All Flights dialog, for the flight shown there.
    fmSkins& openSkins() {
        // Opening the skins window must raise no message box.
        flights.imgSkins.userClick();
        EXPECT_TRUE(platform().messages().empty());
        return skins();
    }

    // ASSERT_GE can only return from a void function, which is why this helper returns nothing; a
    // missing file stops the test instead of selecting index -1.
    void choose(const std::string& file) {
        const int index = skins().filSkins.findExact(file);
        ASSERT_GE(index, 0) << file;
        skins().filSkins.userSelect(index);
    }

    // A press and a release at the same point inside the control, the last argument marking the
    // release as inside, act as one user click; the option-button overload does the same.
    static void click(ui::CheckBox& box) {
        box.userMouseDown(ui::LeftButton, 0, 30, 30);
        box.userMouseUp(ui::LeftButton, 0, 30, 30, true);
    }
    static void click(ui::OptionButton& option) {
        option.userMouseDown(ui::LeftButton, 0, 30, 30);
        option.userMouseUp(ui::LeftButton, 0, 30, 30, true);
    }
    // Apply is clicked through mouse down and up, the same way as the check boxes.
    void apply() {
        skins().imgApply.userMouseDown(ui::LeftButton, 0, 30, 30);
        skins().imgApply.userMouseUp(ui::LeftButton, 0, 30, 30, true);
    }

    Lines items() { return skins().lstSkins.items(); }
    // Frames are read for planes 1 to 4; the picked plane's frame is green and the others are red
    // in Individual Skins.
    std::vector<ui::Colour> frameColours() {
        std::vector<ui::Colour> colours;
        for (int plane = 1; plane <= 4; ++plane)
            colours.push_back(skins().planeFrame(plane)->foreColor());
        return colours;
    }
    // The member pointer selects which of the window's per-plane box getters is read, so one
    // helper serves the markings, Use Skin and Default boxes.
    std::vector<int> values(ui::CheckBox* (fmSkins::*box)(int)) {
        std::vector<int> result;
        for (int plane = 1; plane <= 4; ++plane)
            result.push_back((skins().*box)(plane)->value());
        return result;
    }
    // The lines of a flight's section.
    Lines section(const std::string& group) {
        Lines lines;
        bool inside = false;
        for (const std::string_view line : main().editorStore.misLines) {
            if (line.starts_with("[")) inside = line == "[" + group + "]";
            else if (inside) lines.emplace_back(line);
        }
        return lines;
    }
};

constexpr ui::Colour green = fmSkins::pickedPlane;
constexpr ui::Colour red = fmSkins::otherPlane;
// The placeholder is what the list shows for a plane with no skin line.
const std::string placeholder(noSkinEntry);

TEST(SkinsDialog, OpensOnTheShownFlightInIndividualSkins) {
    SkinsDialog f;
    fmSkins& skins = f.openSkins();
    EXPECT_TRUE(skins.visible());
    EXPECT_EQ(skins.owner(), &f.flights);
    EXPECT_TRUE(mainSV().SkinWindowOpen);
    // The opener's caption names the aircraft; the window's activation puts its own in the current
    // language over it.
    EXPECT_EQ(skins.caption(), "Select Desired Skin");
    // All four files are listed, the damaged one included.
    EXPECT_EQ(skins.filSkins.listCount(), 4);
    // Only plane 1 has a skin line in g0101, so the other three rows hold the placeholder.
    EXPECT_EQ(f.items(), (Lines{"  skin0 Luftwaffe1.bmp", placeholder, placeholder, placeholder}));
    EXPECT_TRUE(skins.optIndividual.value());
    EXPECT_EQ(f.frameColours(), (std::vector<ui::Colour>{green, red, red, red}));
    EXPECT_EQ(skins.filSkins.text(), "Luftwaffe1.bmp");
    EXPECT_TRUE(skins.imgSkins.visible());
    EXPECT_FALSE(skins.lblNoSkin.visible());
    // Plane 1's markings are off in the mission, so its box is clear; the planes without skins
    // show Default ticked.
    EXPECT_EQ(f.values(&fmSkins::markingsBox), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(f.values(&fmSkins::useSkinBox), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(f.values(&fmSkins::defaultBox), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(skins.lblApply.caption(), "Apply Selections");
    EXPECT_EQ(skins.chkDefault1.caption(), "Default");

    // Another flight chosen while the window is open fills it again: g0100 has no skin.
    f.flights.lstAllFlightsFly.userSelect(0);
    EXPECT_EQ(f.items(), (Lines(4, placeholder)));
    EXPECT_TRUE(skins.optAllAircraft.value());
    // Index -1 means no file is selected, which hides the preview and shows the no-skin notice.
    EXPECT_EQ(skins.filSkins.listIndex(), -1);
    EXPECT_TRUE(skins.lblNoSkin.visible());
    EXPECT_FALSE(skins.imgSkins.visible());
    EXPECT_EQ(f.values(&fmSkins::useSkinBox), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(f.values(&fmSkins::defaultBox), (std::vector<int>{1, 1, 1, 1}));

    // Close unloads it; the next opening starts from the designed values.
    skins.imgClose.userClick();
    EXPECT_FALSE(mainSV().SkinWindowOpen);
    EXPECT_FALSE(f.test.app().formExists<fmSkins>());
    f.flights.lstAllFlightsFly.userSelect(1);
    // Changing flights after Close must not reload the window.
    EXPECT_FALSE(f.test.app().formExists<fmSkins>()) << "a closed window is not refilled";
}

// Individual Skins: plane 2 picked, its Use Skin ticked and Winter chosen, plane 1's markings back on.
TEST(SkinsDialog, ApplyInIndividualSkinsGolden) {
    SkinsDialog f;
    fmSkins& skins = f.openSkins();
    skins.fraPlane2.userClick();
    EXPECT_EQ(f.frameColours(), (std::vector<ui::Colour>{red, green, red, red}));
    EXPECT_EQ(skins.filSkins.text(), "Luftwaffe1.bmp") << "a plane without a skin selects no file";
    SkinsDialog::click(skins.ckkPln2Skin);
    // Ticking Use Skin clears that plane's Default.
    EXPECT_EQ(skins.chkDefault2.value(), 0);
    // The newly ticked plane takes the file already selected, Luftwaffe1.bmp, into its skin1 line.
    EXPECT_EQ(f.items()[1], "  skin1 Luftwaffe1.bmp");
    f.choose("Winter.bmp");
    EXPECT_EQ(f.items()[1], "  skin1 Winter.bmp");
    // Ticking markings back on for plane 1 means Apply writes no numberOn0 line, as the section
    // below shows.
    SkinsDialog::click(skins.chkMarkings1);
    f.apply();
    EXPECT_TRUE(skins.visible()) << "Apply leaves the window open";
    EXPECT_EQ(f.section("g0101"), (Lines{"  Planes 3", "  Skill 2", "  skin0 Luftwaffe1.bmp", "  skin1 Winter.bmp",
                                         "  Class air.BF_109G6", "  Fuel 33", "  weapons R3-DROPTANK"}));
    // Saving from the All Flights dialog writes the file that is compared with the reviewed copy.
    f.flights.imgSaveMis.userClick();
    testing::ExpectFileIsGolden(f.path, "skins_individual.mis");
}

// One Skin For All on g0100, which had none: Skins To All Planes, Winter, markings of planes 3 and 4 off.
TEST(SkinsDialog, ApplyInOneSkinForAllGolden) {
    SkinsDialog f;
    f.flights.lstAllFlightsFly.userSelect(0);
    fmSkins& skins = f.openSkins();
    ASSERT_TRUE(skins.optAllAircraft.value());
    // Skins To All Planes ticks every Use Skin and clears every Default.
    SkinsDialog::click(skins.chkApplyAllSKins);
    EXPECT_EQ(f.values(&fmSkins::useSkinBox), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(f.values(&fmSkins::defaultBox), (std::vector<int>{0, 0, 0, 0}));
    f.choose("Winter.bmp");
    EXPECT_EQ(f.items(), (Lines(4, placeholder))) << "One Skin For All stores no line";
    SkinsDialog::click(skins.chkMarkings3);
    SkinsDialog::click(skins.chkMarkings4);
    // With planes 1 and 2 on and 3 and 4 off the boxes disagree, so the apply-all box stays
    // ticked.
    EXPECT_EQ(skins.chkApplyAllMks.value(), 1) << "boxes that differ leave it as it was";
    f.apply();
    // Apply writes a skin line for all four planes although the flight has two, and lines are
    // numbered from zero, so planes 3 and 4 become numberOn2 and numberOn3.
    EXPECT_EQ(f.section("g0100"),
              (Lines{"  Planes 2", "  Skill 1", "  skin0 Winter.bmp", "  skin1 Winter.bmp", "  skin2 Winter.bmp",
                     "  skin3 Winter.bmp", "  numberOn2 0", "  numberOn3 0", "  Class air.BF_109G6", "  Fuel 100",
                     "  weapons default"}));
    // Applying again changes nothing more.
    f.apply();
    f.flights.imgSaveMis.userClick();
    testing::ExpectFileIsGolden(f.path, "skins_one_for_all.mis");
}

// The dialog's rules, one case each, from the player's flight opened in Individual Skins.
TEST(SkinsDialog, PickedPlaneAndBoxes) {
    // Each case is named for SCOPED_TRACE and gets its own fixture, so nothing one case changes
    // reaches the next.
    struct Case {
        const char* name;
        std::function<void(SkinsDialog&, fmSkins&)> check;
    };
    const Case cases[] = {
        {"One Skin For All: a frame click changes nothing",
         [](SkinsDialog& f, fmSkins& s) {
             SkinsDialog::click(s.optAllAircraft);
             const auto colours = f.frameColours();
             EXPECT_EQ(colours, std::vector<ui::Colour>(4, fmSkins::oneForAllFrame));
             f.choose("Winter.bmp");
             s.fraPlane1.userClick();
             EXPECT_EQ(f.frameColours(), colours);
             EXPECT_EQ(s.filSkins.text(), "Winter.bmp");
         }},
        {"a placeholder picked leaves the selection; ticking Use Skin then stores it",
         [](SkinsDialog& f, fmSkins& s) {
             f.choose("Luftwaffe2.bmp");
             EXPECT_EQ(f.items()[0], "  skin0 Luftwaffe2.bmp");
             s.fraPlane2.userClick();
             EXPECT_EQ(s.filSkins.text(), "Luftwaffe2.bmp");
             EXPECT_EQ(f.items()[1], placeholder);
             SkinsDialog::click(s.ckkPln2Skin);
             EXPECT_EQ(f.items(), (Lines{"  skin0 Luftwaffe2.bmp", "  skin1 Luftwaffe2.bmp", placeholder, placeholder}));
         }},
        {"Use Skin of plane 3 stores into the picked plane 1 and leaves plane 3's line",
         [](SkinsDialog& f, fmSkins& s) {
             f.choose("Winter.bmp");
             SkinsDialog::click(s.ckkPln3Skin);
             EXPECT_EQ(f.items(), (Lines{"  skin0 Winter.bmp", placeholder, placeholder, placeholder}));
             EXPECT_EQ(s.chkDefault3.value(), 0);
         }},
        {"Default unticks Use Skin, and Apply removes the plane's line",
         [](SkinsDialog& f, fmSkins& s) {
             SkinsDialog::click(s.chkDefault1);
             EXPECT_EQ(s.ckkPln1Skin.value(), 0);
             f.apply();
             // Default removes plane 1's skin0 line, so the third line is now the markings line
             // that follows it.
             EXPECT_EQ(f.section("g0101")[2], "  numberOn0 0");
         }},
        {"Markings To All Planes follows the four boxes only when they agree",
         [](SkinsDialog& f, fmSkins& s) {
             SkinsDialog::click(s.chkApplyAllMks);
             EXPECT_EQ(f.values(&fmSkins::markingsBox), (std::vector<int>{0, 0, 0, 0}));
             SkinsDialog::click(s.chkMarkings1);
             SkinsDialog::click(s.chkMarkings2);
             EXPECT_EQ(s.chkApplyAllMks.value(), 0);
             SkinsDialog::click(s.chkMarkings3);
             SkinsDialog::click(s.chkMarkings4);
             EXPECT_EQ(s.chkApplyAllMks.value(), 1);
         }},
        {"Skins To All Planes off: no Use Skin, every Default, and Apply removes every skin line",
         [](SkinsDialog& f, fmSkins& s) {
             SkinsDialog::click(s.chkApplyAllSKins);
             SkinsDialog::click(s.chkApplyAllSKins);
             EXPECT_EQ(f.values(&fmSkins::useSkinBox), (std::vector<int>{0, 0, 0, 0}));
             EXPECT_EQ(f.values(&fmSkins::defaultBox), (std::vector<int>{1, 1, 1, 1}));
             f.apply();
             // With no skin lines left, the markings line moves up to third and the class line
             // follows.
             EXPECT_EQ(f.section("g0101")[2], "  numberOn0 0");
             EXPECT_EQ(f.section("g0101")[3], "  Class air.BF_109G6");
         }},
        {"switching modes keeps the lines and picks plane 1 again",
         [](SkinsDialog& f, fmSkins& s) {
             s.fraPlane3.userClick();
             const Lines before = f.items();
             SkinsDialog::click(s.optAllAircraft);
             SkinsDialog::click(s.optIndividual);
             EXPECT_EQ(f.items(), before);
             EXPECT_EQ(f.frameColours(), (std::vector<ui::Colour>{green, red, red, red}));
         }},
        {"One Skin For All writes the chosen file for every plane that uses a skin",
         [](SkinsDialog& f, fmSkins& s) {
             SkinsDialog::click(s.optAllAircraft);
             SkinsDialog::click(s.ckkPln4Skin);
             f.choose("Luftwaffe2.bmp");
             f.apply();
             // Use Skin of plane 4 gives a skin3 line, and One Skin For All writes the chosen file
             // for both planes.
             EXPECT_EQ(f.section("g0101")[2], "  skin0 Luftwaffe2.bmp");
             EXPECT_EQ(f.section("g0101")[3], "  skin3 Luftwaffe2.bmp");
             EXPECT_EQ(f.section("g0101")[4], "  numberOn0 0");
         }},
        {"a damaged bitmap shows the notice and the window goes on",
         [](SkinsDialog& f, fmSkins& s) {
             f.choose("damaged.bmp");
             EXPECT_TRUE(s.lblNoSkin.visible());
             EXPECT_FALSE(s.imgSkins.visible());
             f.choose("Winter.bmp");
             EXPECT_TRUE(s.imgSkins.visible());
             // After the damaged file the next good choice shows the preview again and is stored
             // as usual.
             EXPECT_EQ(f.items()[0], "  skin0 Winter.bmp");
         }},
        {"a short line and a short list fail nothing: a missing line is the placeholder",
         [](SkinsDialog& f, fmSkins& s) {
             // The list is cut to one row holding only "  skin0", with no file name after it.
             s.lstSkins.clear();
             s.lstSkins.addItem("  skin0");
             s.fraPlane2.userClick();
             s.fraPlane1.userClick();
             EXPECT_EQ(s.SkinLine(1), "  skin0");
             // A plane beyond the list's end reads as the placeholder instead of failing.
             EXPECT_EQ(s.SkinLine(4), placeholder);
             s.fraPlane4.userClick();
             SkinsDialog::click(s.ckkPln4Skin);
             f.choose("Winter.bmp");
             EXPECT_EQ(f.items(), (Lines{"  skin0", placeholder, placeholder, "  skin3 Winter.bmp"}));
             f.apply();
             // The nameless skin0 line is not written, so plane 4's skin3 line is the first after
             // Planes and Skill.
             EXPECT_EQ(f.section("g0101")[2], "  skin3 Winter.bmp");
         }},
    };
    // A fresh fixture per case opens the window again from the same start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkinsDialog f;
        c.check(f, f.openSkins());
    }
}

// A double click on the preview opens the full-size preview of the picture it holds.
TEST(SkinsDialog, ThePreviewOpensAtFullSize) {
    SkinsDialog f;
    fmSkins& skins = f.openSkins();
    f.choose("Winter.bmp");
    bool shown = false;
    // The handler runs when the preview is shown modally; it closes the form so the modal call
    // returns and the test can go on.
    f.platform().onModal("fmLargeSkin", [&](ui::Form& form) {
        auto& preview = static_cast<fmLargeSkin&>(form);
        shown = true;
        EXPECT_EQ(preview.Picture1.picture(), skins.imgSkins.picture());
        EXPECT_EQ(preview.backColor(), fmLargeSkin::loadedBackground);
        form.userClose();
    });
    skins.imgSkins.userDoubleClick(ui::LeftButton, 0, 30, 30);
    EXPECT_TRUE(shown);
    // The skins window is still open once the preview is closed.
    EXPECT_TRUE(skins.visible());
}

}  // namespace
}  // namespace sortiva
