// The point settings dialog on its own: its lists, chains, key filter, label buttons and activation, and
// the records SetMultiArrays makes from its eight texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/dialogs/fmMultiSettings.h"
#include "generator/route_map/point_records.h"
#include "support/list_entries.h"
#include "support/map_choice_program.h"
#include "ui/types.h"

namespace sortiva {
namespace {

using testing::Entries;
using Texts = std::vector<std::string>;

// The map-choice program with a getter for the point settings dialog; the inherited constructor
// lets a test start it in French, as the activation test does.
struct SettingsProgram : testing::MapChoiceProgram {
    using MapChoiceProgram::MapChoiceProgram;
    // Hands back the application's one fmMultiSettings form; the close test compares its address
    // before and after the title-bar close.
    fmMultiSettings& settings() { return test.app().form<fmMultiSettings>(); }
};

TEST(PointSettingsDialog, EveryBoxOffersItsListFromCreation) {
    SettingsProgram program;
    fmMultiSettings& dialog = program.settings();
    // Twenty-three altitudes, in a step that widens from 100 to 1000 as the values grow.
    const Texts altitudes{"100",  "200",  "300",  "400",  "500",  "600",  "700",  "800",
                          "900",  "1000", "1200", "1500", "2000", "2500", "3000", "3500",
                          "4000", "5000", "6000", "7000", "8000", "9000", "10000"};
    Texts speeds;
    // From 200 to 550 in steps of 25: (550 - 200) / 25 + 1 = 15 speeds, the count checked again
    // after the refill.
    for (int speed = 200; speed <= 550; speed += 25)
        speeds.push_back(std::to_string(speed));
    for (int g = 1; g <= 4; ++g) {
        EXPECT_EQ(Entries(dialog.altitudeBox(g)), altitudes) << g;
        EXPECT_EQ(Entries(dialog.speedBox(g)), speeds) << g;
        // Neither box is choose-only, so typing reaches them; the chain and key-filter tests rely
        // on this.
        EXPECT_FALSE(dialog.altitudeBox(g).chooseOnly());
        EXPECT_FALSE(dialog.speedBox(g).chooseOnly());
    }
    // Filling again replaces the lists rather than adding to them.
    dialog.PopulateAltCombos();
    dialog.PopulateSpeedCombos();
    // Still 23 and 15 after the second fill; adding instead of replacing would give 46 and 30.
    EXPECT_EQ(dialog.cboGrp4Alt.listCount(), 23);
    EXPECT_EQ(dialog.cboGrp4Spd.listCount(), 15);
    EXPECT_FALSE(dialog.chklLinkPlyr.ticked());
    EXPECT_FALSE(dialog.chklLinkAI.ticked());
    EXPECT_FALSE(dialog.chkFollow.ticked());
}

TEST(PointSettingsDialog, AChoiceFromAListChainsWhenItsBoxIsTickedAndTypingNeverDoes) {
    SettingsProgram program;
    fmMultiSettings& dialog = program.settings();
    const auto altitudes = [&dialog] { return dialog.texts().altitudes; };
    const auto speeds = [&dialog] { return dialog.texts().speeds; };
    using Four = std::array<std::string, 4>;

    // Seeds all eight texts at once: four altitudes, then four speeds.
    dialog.showTexts({{"500", "600", "700", "800"}, {"300", "300", "300", "300"}});
    // With the altitude chain box unticked, a choice changes only group 3's altitude.
    dialog.cboGrp3Alt.userSelect(dialog.cboGrp3Alt.findExact("3000"));
    EXPECT_EQ(altitudes(), (Four{"500", "600", "3000", "800"}));  // not ticked: no chain

    // chklLinkPlyr chains altitudes and chklLinkAI chains speeds, as their tooltips in the
    // activation test also say.
    dialog.chklLinkPlyr.setValue(1);
    dialog.cboGrp3Alt.userSelect(dialog.cboGrp3Alt.findExact("3000"));
    EXPECT_EQ(altitudes(), (Four{"3000", "3000", "3000", "3000"}));
    // Typed text stays in its own box even with the chain ticked.
    dialog.cboGrp1Alt.userEditText("1500");
    EXPECT_EQ(altitudes(), (Four{"1500", "3000", "3000", "3000"}));
    EXPECT_EQ(speeds(), (Four{"300", "300", "300", "300"}));  // the altitude chain leaves the speeds

    // The speed chain is still unticked, so only group 2's speed becomes 400.
    dialog.cboGrp2Spd.userSelect(dialog.cboGrp2Spd.findExact("400"));
    EXPECT_EQ(speeds(), (Four{"300", "400", "300", "300"}));
    dialog.chklLinkAI.setValue(1);
    dialog.cboGrp2Spd.userSelect(dialog.cboGrp2Spd.findExact("400"));
    EXPECT_EQ(speeds(), (Four{"400", "400", "400", "400"}));
    dialog.cboGrp4Spd.userEditText("450");
    EXPECT_EQ(speeds(), (Four{"400", "400", "400", "450"}));
    // The speed chain left the altitudes as the altitude steps put them.
    EXPECT_EQ(altitudes(), (Four{"1500", "3000", "3000", "3000"}));
}

TEST(PointSettingsDialog, AltitudeBoxesTakeDigitsUpToFiveCharactersBackspaceAndBlanksOnly) {
    SettingsProgram program;
    fmMultiSettings& dialog = program.settings();
    // A return of 0 means the box swallowed the key; any other return is the key let through.
    const struct {
        const char* text;
        int key;
        int kept;
    } cases[] = {
        {"", '5', '5'},      {"1000", '0', '0'},   {"10000", '5', 0}, {"10000", 8, 8},
        {"100", ' ', ' '},   {"10000", ' ', ' '},  {"100", 'a', 0},   {"100", '.', 0},
        {"100", '-', 0},     {"", 13, 0},
    };
    // Each case runs against all four altitude boxes, so they share one filter.
    for (const auto& c : cases) {
        for (int g = 1; g <= 4; ++g) {
            // A digit is kept below five characters ("1000" plus '0') and refused at five ("10000"
            // plus '5'). Backspace (8) and blank pass even at five. Letters, '.', '-' and Enter
            // (13) are always refused.
            dialog.altitudeBox(g).setText(c.text);
            EXPECT_EQ(dialog.altitudeBox(g).userKeyPress(c.key), c.kept) << c.text << " " << c.key;
        }
    }
    // The speed boxes take any key.
    dialog.cboGrp1Spd.setText("12345");
    // Five characters and a letter, both of which an altitude box would refuse, pass here.
    EXPECT_EQ(dialog.cboGrp1Spd.userKeyPress('k'), 'k');
}

TEST(PointSettingsDialog, LabelButtonsLookPressedUntilTheMouseMovesOverTheWindowAndCloseHides) {
    SettingsProgram program;
    fmMultiSettings& dialog = program.settings();
    dialog.show();
    dialog.lblApply.userMouseDown(ui::LeftButton, 0, 10, 10);
    // Pressed, a label sits 15 twips right of and below its rest place: 1740 becomes 1755 and 1830
    // becomes 1845.
    EXPECT_EQ(std::pair(dialog.lblApply.left(), dialog.lblApply.top()), std::pair(1755, 1845));
    dialog.lblClose.userMouseDown(ui::LeftButton, 0, 10, 10);
    EXPECT_EQ(std::pair(dialog.lblClose.left(), dialog.lblClose.top()), std::pair(2835, 1845));
    // A move over the window itself, not over a label, puts both labels back at rest.
    dialog.userMouseMove(ui::NoButton, 0, 100, 100);
    EXPECT_EQ(std::pair(dialog.lblApply.left(), dialog.lblApply.top()), std::pair(1740, 1830));
    EXPECT_EQ(std::pair(dialog.lblClose.left(), dialog.lblClose.top()), std::pair(2820, 1830));

    dialog.chklLinkPlyr.setValue(1);
    dialog.cboGrp2Alt.setText("4000");
    dialog.lblClose.userMouseDown(ui::LeftButton, 0, 10, 10);
    // A full click on Close hides the dialog and leaves the label at rest, not pressed.
    dialog.lblClose.userMouseUp(ui::LeftButton, 0, 10, 10, true);
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(std::pair(dialog.lblClose.left(), dialog.lblClose.top()), std::pair(2820, 1830));
    // Shown again, it is as it was left.
    dialog.show();
    EXPECT_TRUE(dialog.chklLinkPlyr.ticked());
    EXPECT_EQ(dialog.cboGrp2Alt.text(), "4000");
    // The title bar's close hides it too, and keeps it.
    dialog.userClose();
    EXPECT_FALSE(dialog.isUnloaded());
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(&program.settings(), &dialog);
    EXPECT_EQ(dialog.cboGrp2Alt.text(), "4000");
}

TEST(PointSettingsDialog, ActivationTranslatesTheWindowAndPutsItsCaptionBack) {
    for (const bool french : {false, true}) {
        // The flag picks the language the program starts in; each pass builds a fresh program.
        SettingsProgram program(french);
        fmMultiSettings& dialog = program.settings();
        // A caption with a point suffix; showing the dialog must reset it to the bare translated
        // title.
        dialog.setCaption("Edit Point Settings - Player Point 2 Active");
        dialog.show();
        EXPECT_EQ(dialog.caption(), french ? "Modifier les Réglages du Point" : "Edit Point Settings");
        EXPECT_EQ(dialog.lblGrp3.caption(), french ? "Groupe 3" : "Group 3");
        EXPECT_EQ(dialog.Label6.caption(), french ? "Vitesse" : "Speed");
        EXPECT_EQ(dialog.lblApply.caption(), french ? "Valider" : "Apply");
        EXPECT_EQ(dialog.lblClose.caption(), french ? "Fermer" : "Close");
        EXPECT_EQ(dialog.chkFollow.caption(), french ? "Suivre les Points" : "Follow Points");
        EXPECT_EQ(dialog.chklLinkPlyr.toolTipText(),
                  french ? "Lier les Choix d'Altitude" : "Chain Altitude Selections");
        EXPECT_EQ(dialog.chklLinkAI.toolTipText(), french ? "Lier les Choix de Vitesse" : "Chain Speed Selections");
    }
}

// Altitudes go into four 5-character columns and speeds into four 3-character columns, cut or
// blank-padded. "123456" becomes "12345", "" becomes five blanks and "1 500" keeps its inner
// blank. Group 4's speed is read as a number: "" gives "0", "  350 km/h" gives "350" and "2.5"
// stays "2.5".
TEST(PointRecords, TextsAreFittedToTheirColumnsAndGroup4SpeedIsKeptAsItsNumber) {
    const struct {
        PointSettingTexts texts;
        const char* altitudes;
        const char* speeds;
    } cases[] = {
        {{{"500", "500", "500", "550"}, {"350", "350", "350", "350"}}, "500  500  500  550  ", "350350350350"},
        {{{"123456", "1 500", "", "10000"}, {"1000", "", "4", "1000"}}, "123451 500     10000", "100   4  100"},
        {{{"100", "100", "100", "100"}, {"abc", "x", "", ""}}, "100  100  100  100  ", "abcx     0  "},
        {{{"100", "100", "100", "100"}, {"350", "350", "350", "  350 km/h"}}, "100  100  100  100  ",
         "350350350350"},
        {{{"100", "100", "100", "100"}, {"350", "350", "350", "2.5"}}, "100  100  100  100  ", "3503503502.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AltitudeRecordOf(c.texts), c.altitudes);
        EXPECT_EQ(SpeedRecordOf(c.texts), c.speeds);
    }
    // Read back, the blanks that fill the columns are gone.
    const PointSettingTexts back = PointSettingsOf("500  500  500  550  ", "   4  100");
    EXPECT_EQ(back.altitudes, (std::array<std::string, 4>{"500", "500", "500", "550"}));
    EXPECT_EQ(back.speeds, (std::array<std::string, 4>{"", "4", "100", ""}));
}

}  // namespace
}  // namespace sortiva
