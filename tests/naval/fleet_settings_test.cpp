// The fleet editor's settings written into the take-off, landing, speed and rate-of-fire variables of the
// side whose fleet it edits, and the speed box's keys.
#include <gtest/gtest.h>

#include <string>

#include "core/numbers.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "naval/fmNavalProperties.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "support/mission_program.h"
#include "support/route_map_peer.h"
#include "ui/keys.h"

namespace sortiva {
namespace {

struct Settings : testing::MissionProgram {
    fmNavalProperties& editor() { return test.app().form<fmNavalProperties>(); }

    // The side's eight take-off and landing texts, its speed and its rate of fire, as one text.
    static std::string Variables(Side side) {
        const TakeOffLandingState s = SideTakeOffLanding(side);
        const MainSV& main = mainSV();
        const bool player = side == Side::Player;
        return s.Landing + " " + s.QuickMisLandPnt + " " + s.MultiLandPnt + " " + s.MultiVarLandingBase + " | " +
               s.TakeOff + " " + s.QuickMisTOffPnt + " " + s.MultiTOffPnt + " " + s.MultiVarTOffBase + " | " +
               std::to_string(player ? main.PlyrFleetSpeed : main.AIFleetSpeed) + " " +
               std::to_string(player ? main.PlyrFleetROF : main.AIFleetROF);
    }

    static void SetVariables(Side side, const char* kind, const char* base) {
        const TakeOffLandingState s = SideTakeOffLanding(side);
        s.Landing = s.QuickMisLandPnt = s.MultiLandPnt = s.TakeOff = s.QuickMisTOffPnt = s.MultiTOffPnt = kind;
        s.MultiVarLandingBase = s.MultiVarTOffBase = base;
    }

    void type(char character) {
        ui::TextBox& box = editor().txtSpeed;
        const int code = character == '\b' ? ui::keys::Back : character;
        box.userKeyDown(code, 0);
        if (box.userKeyPress(character) != 0)
            box.userEditText(character == '\b' ? box.text().substr(0, box.text().size() - 1) : box.text() + character);
        box.userKeyUp(code, 0);
    }
};

// Airbase for both: the base rule gives each side the base its army owns when the two bases have
// different owners, and otherwise base 1 to the player and base 2 to the AI; the other side's variables
// stay as they were.
TEST(FleetSettings, AirbaseChoicesFollowTheBaseRuleForBothFleetsAndEveryPairOfOwners) {
    const struct {
        const char* playerArmy;
        Side edited;
        const char *base1, *base2, *base;
    } cases[] = {
        {"USA", Side::Player, "Allied", "Axis", "Base1"},    {"USA", Side::Player, "Axis", "Allied", "Base2"},
        {"USA", Side::Player, "Allied", "Allied", "Base1"},  {"USA", Side::Player, "Axis", "Axis", "Base1"},
        {"USA", Side::AI, "Allied", "Axis", "Base2"},        {"USA", Side::AI, "Axis", "Allied", "Base1"},
        {"USA", Side::AI, "Allied", "Allied", "Base2"},      {"USA", Side::AI, "Axis", "Axis", "Base2"},
        {"Germany", Side::Player, "Axis", "Allied", "Base1"}, {"Germany", Side::Player, "Allied", "Axis", "Base2"},
        {"Germany", Side::AI, "Axis", "Allied", "Base2"},     {"Germany", Side::AI, "Allied", "Axis", "Base1"},
    };
    for (const auto& c : cases) {
        Settings program;
        program.window().cboPlyrArmy.setText(c.playerArmy);
        mainSV().CurBase1 = c.base1;
        mainSV().CurBase2 = c.base2;
        testing::EditingState(*program.window().routeMap).PlyrFleetSelected = c.edited == Side::Player;
        const Side other = OtherSide(c.edited);
        Settings::SetVariables(c.edited, "Carrier", "BaseX");
        Settings::SetVariables(other, "Carrier", "BaseX");
        const std::string otherBefore = Settings::Variables(other);
        fmNavalProperties& editor = program.editor();
        editor.optAirbaseLand.setValue(true);
        editor.optAirbaseTakeOff.setValue(true);
        editor.txtSpeed.setText("45");
        editor.cboROF.setListIndex(2);
        editor.ApplyNavalProperties();
        const std::string base = c.base;
        EXPECT_EQ(Settings::Variables(c.edited), "Base Base Base " + base + " | Base Base Base " + base + " | 45 66")
            << c.playerArmy << " " << c.base1 << " " << c.base2;
        EXPECT_EQ(Settings::Variables(other), otherBefore);
    }
}

TEST(FleetSettings, CarrierKeepsTheBaseAndEachSettingGoesToItsVariables) {
    Settings program;
    fmNavalProperties& editor = program.editor();
    testing::EditingState(*program.window().routeMap).PlyrFleetSelected = true;
    mainSV().CurBase1 = "Axis";
    mainSV().CurBase2 = "Allied";
    Settings::SetVariables(Side::Player, "Base", "BaseX");
    const struct {
        bool carrierLanding, carrierTakeOff;
        const char* speed;
        int rateOfFire;
        const char* variables;
    } steps[] = {
        // Carrier landing leaves the landing base as it was; the take-off base follows the rule.
        {true, false, "31", 3, "Carrier Carrier Carrier BaseX | Base Base Base Base2 | 31 100"},
        // Back to Airbase: all three landing kinds are "Base" again.
        {false, true, "7", 0, "Base Base Base Base2 | Carrier Carrier Carrier Base2 | 7 1"},
        // An empty speed is 0; no rate-of-fire entry keeps the code.
        {false, false, "", -1, "Base Base Base Base2 | Base Base Base Base2 | 0 1"},
        {false, false, "63", 1, "Base Base Base Base2 | Base Base Base Base2 | 63 33"},
    };
    for (const auto& step : steps) {
        (step.carrierLanding ? editor.optCarrierLand : editor.optAirbaseLand).setValue(true);
        (step.carrierTakeOff ? editor.optCarrierTakeOff : editor.optAirbaseTakeOff).setValue(true);
        editor.txtSpeed.setText(step.speed);
        editor.cboROF.setListIndex(step.rateOfFire);
        editor.ApplyNavalProperties();
        EXPECT_EQ(Settings::Variables(Side::Player), step.variables);
    }
}

// The speed box takes digits and Backspace only; once a key is released a speed above 63 becomes 63.
TEST(FleetSettings, TheSpeedBoxTakesDigitsUpToSixtyThree) {
    Settings program;
    ui::TextBox& speed = program.editor().txtSpeed;
    const struct {
        const char *start, *typed, *text;
    } cases[] = {
        {"", "70", "63"}, {"", "63", "63"}, {"", "64", "63"}, {"", "7a", "7"},
        {"31", "x.-", "31"}, {"31", "\b\b5", "5"}, {"", "09", "09"},
    };
    for (const auto& c : cases) {
        speed.setText(c.start);
        for (const char* key = c.typed; *key; ++key) program.type(*key);
        EXPECT_EQ(speed.text(), c.text) << "typed \"" << c.typed << "\" after \"" << c.start << "\"";
    }
    EXPECT_EQ(speed.userKeyPress('5'), '5');
    EXPECT_EQ(speed.userKeyPress('e'), 0);
    EXPECT_EQ(speed.userKeyPress(ui::keys::Back), ui::keys::Back);
}

// A text pasted from the box's menu or dropped (no key of the box down, `leaves` the whole text the edit
// would leave): what the keys refuse is refused with a message naming the field, the box keeping its
// text; digits are taken, a speed above 63 limited at once, as a key's release limits it. Apply writes
// what the box holds.
TEST(FleetSettings, APastedSpeedIsKeptToWhatTheKeysTake) {
    Settings program;
    fmNavalProperties& editor = program.editor();
    ui::TextBox& speed = editor.txtSpeed;
    testing::EditingState(*program.window().routeMap).PlyrFleetSelected = true;
    const struct {
        const char *start, *leaves, *text;
        bool refused;
    } cases[] = {
        {"31", "4a", "31", true},   {"", "4a", "", true},        {"3", "3x", "3", true},
        {"31", "-5", "31", true},   {"31", "4.5", "31", true},   {"31", " 4", "31", true},
        {"31", "3 1", "31", true},  {"31", "\u0663", "31", true}, {"31", "31\r\n", "31", true},
        {"31", "45", "45", false},  {"", "99", "63", false},     {"6", "64", "63", false},
        {"31", "", "", false},      {"31", "3", "3", false},     {"4", "04", "04", false},
    };
    for (const auto& c : cases) {
        speed.setText(c.start);
        program.test.platform().clearMessages();
        speed.userEditText(c.leaves);
        EXPECT_EQ(speed.text(), c.text) << "pasted to \"" << c.leaves << "\" from \"" << c.start << "\"";
        ASSERT_EQ(program.test.platform().messages().size(), c.refused ? 1u : 0u) << c.leaves;
        if (c.refused) {
            const ui::MessageBoxRequest& refusal = program.test.platform().messages()[0].request;
            EXPECT_EQ(refusal.title, "Invalid Entry");
            EXPECT_EQ(refusal.text, "The field \"Speed\" takes digits only: \"" + std::string(c.leaves) +
                                        "\" has not been taken; the field keeps its text.");
        }
        editor.ApplyNavalProperties();
        EXPECT_EQ(mainSV().PlyrFleetSpeed, core::wholeNumberOf<std::int16_t>(core::valueOf(c.text)).value_or(0))
            << c.leaves;
    }

    // A paste by a key (Shift+Insert) whose release the box never sees, the refusal's message having taken
    // it: a paste from the menu after it is limited at once all the same, so that Apply takes no more than 63.
    speed.setText("31");
    speed.userKeyDown(ui::keys::Insert, ui::ShiftKey);
    speed.userEditText("9a");
    EXPECT_EQ(speed.text(), "31");
    speed.userEditText("99");
    EXPECT_EQ(speed.text(), "63");
    editor.ApplyNavalProperties();
    EXPECT_EQ(mainSV().PlyrFleetSpeed, 63);

    // In French, the message names the field as the window shows it.
    modVar().LanguageIndex = 1;
    modVar().LanguageOffset = 5000;
    TranslateForm(editor, 1);
    program.test.platform().clearMessages();
    speed.userEditText("4a");
    ASSERT_EQ(program.test.platform().messages().size(), 1u);
    EXPECT_EQ(program.test.platform().messages()[0].request.title, "Saisie Non Valide");
    EXPECT_EQ(program.test.platform().messages()[0].request.text,
              "Le champ \"Vitesse\" ne prend que des chiffres : \"4a\" n'a pas \u00E9t\u00E9 pris ; le champ garde "
              "son texte.");
    EXPECT_EQ(speed.text(), "63");
}

}  // namespace
}  // namespace sortiva
