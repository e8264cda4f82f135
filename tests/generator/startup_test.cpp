// The quick-mission window as start-up leaves it, the settings file it reads or writes, the translation of
// its lists and the first focus of the map.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogues/loadout_lists.h"
#include "catalogues/plane_lists.h"
#include "generator/route_map/route_map.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/nations.h"
#include "skins/fmQuickMisSkins.h"
#include "support/quick_mission_program.h"
#include "support/route_map_peer.h"

namespace sortiva {
namespace {

using testing::Catalogue;
using testing::EditingState;
using testing::Entries;
using testing::QuickMissionProgram;

std::vector<std::string> Loadouts(const std::string& classCode) {
    ui::TextList weapons{"weapons"};
    PopulateLoadoutList(weapons, classCode);
    return Entries(weapons);
}

TEST(QuickMissionStartUp, EveryChoiceHasItsDefault) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();

    const struct {
        const ui::ComboBox& combo;
        std::string text;
    } texts[] = {
        {w.cboHour, "12"},
        {w.cboMins, "00"},
        {w.cboWeather, "Clear"},
        {w.cboCloudHeight, "1000.0"},
        {w.cboPlaneLists, "All"},
        {w.cboIconSize, "Medium"},
        {w.cboPlyrFuel, " 80%"},
        {w.cboAIFuel, " 80%"},
        {w.cboPlyrAltitude, "1500"},
        {w.cboAIAltitude, "1500"},
        {w.cboPlyrAttackAlt, "Level"},
        {w.cboAIAttackAlt, "Level"},
        {w.cboGrouping, "Tight"},
        {w.cboAltAboveLead, "50"},
        {w.cboDrawStyle, "Coloured"},
        {w.cboAttackPos, "Head To Head"},
    };
    for (const auto& [combo, text] : texts)
        EXPECT_EQ(combo.text(), text) << combo.name();

    // Each group flies the first aircraft of the plane list "All" with its first loadout; group 1 of each
    // side has one plane, the others none; every group is of average skill.
    const std::string first = Catalogue([](ui::ItemList& l) { PopulateAllPlanesCombo(l); })[0];
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group) {
            const std::string id = (side == Side::Player ? "player " : "AI ") + std::to_string(group);
            EXPECT_EQ(w.planeCombo(side, group)->text(), first) << id;
            EXPECT_EQ(Entries(*w.weaponsCombo(side, group)), Loadouts(first)) << id;
            EXPECT_EQ(w.weaponsCombo(side, group)->listIndex(), 0) << id;
            EXPECT_EQ(w.planeNumCombo(side, group)->text(), group == 1 ? "1" : "0") << id;
            EXPECT_EQ(w.skillCombo(side, group)->text(), "Average") << id;
            EXPECT_EQ(w.groupLabel(side, group)->caption(), "Group " + std::to_string(group)) << id;
        }

    // The player flies for the country of group 1's aircraft; the AI for the other side.
    EXPECT_EQ(w.cboPlyrArmy.text(), NationToCountry(GetAircraftNation(first)));
    EXPECT_EQ(w.cboPlyrArmy.listCount(), 9);
    EXPECT_NE(w.IsAlliedNation(w.cboAIArmy.text()), w.IsAlliedNation(w.cboPlyrArmy.text()));
    EXPECT_EQ(Entries(w.cboAIArmy), (std::vector<std::string>{"Germany", "Italy", "Japan", "Romania"}));
    EXPECT_EQ(w.cboAIArmy.text(), "Germany");  // the AI's aircraft is of no Axis country

    EXPECT_TRUE(w.optUnion.value());
    EXPECT_TRUE(w.optAirToAir.value());
    EXPECT_TRUE(w.optPlyr1.value());
    EXPECT_TRUE(w.chkEditLink.ticked());
    EXPECT_FALSE(w.chkMatchLeadFlight.ticked());
    EXPECT_FALSE(w.cboCloudHeight.enabled());  // the weather is clear
    EXPECT_FALSE(w.cboPlyrAttackAlt.enabled());
    EXPECT_FALSE(w.cboAIAttackAlt.enabled());
    EXPECT_TRUE(w.mnuGB.checked());
    EXPECT_FALSE(w.mnuFR.checked());
    EXPECT_FALSE(w.mnuModTools.visible());
    EXPECT_TRUE(w.mnuTools.enabled());
    EXPECT_EQ(w.caption(), "Sortiva - Quick Mission");

    // The route map: medium icons, filled, no route, no attack point, the first click of a route next.
    EXPECT_EQ(EditingState(*w.routeMap).RoutePntRadius, 90);
    EXPECT_EQ(EditingState(*w.routeMap).AttackPntRadius, 122);
    EXPECT_TRUE(w.picMap.fillSolid());
    EXPECT_EQ(EditingState(*w.routeMap).MapClickCount, 1);
    EXPECT_EQ(w.routeMap->attackPoint(Side::Player).index, -1);
    EXPECT_EQ(w.routeMap->attackPoint(Side::AI).index, -1);
    EXPECT_EQ(w.fraMap.height(), 8295);
    EXPECT_EQ(w.lstQuickMisFile.listCount(), 0);
    EXPECT_EQ(Entries(app().form<fmQuickMisSkins>().lstSkinPlyr1),
              (std::vector<std::string>{"True", "True", "True", "True", "default", "default", "default",
                                        "default"}));
}

TEST(QuickMissionStartUp, TheMapNameStandsOverTheMiddleOfTheMap) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // The plane list "All" chooses its first map at start-up.
    EXPECT_EQ(w.lblMapName.caption(), "Ardennes Summer - (\"Scroll Mouse Wheel\" to move map)");
    const int middle = w.fraMap.width() / 2;
    EXPECT_LE(std::abs(w.lblMapName.left() + w.lblMapName.width() / 2 - middle), 1);
    EXPECT_EQ(w.linLeftMapName.x2(), w.lblMapName.left() - 100);
    EXPECT_LE(std::abs(w.linRightMapName.x1() - (w.lblMapName.width() / 2 + middle + 80)), 1);
    EXPECT_LT(w.linLeftMapName.x1(), w.linLeftMapName.x2());
    EXPECT_LT(w.linRightMapName.x1(), w.linRightMapName.x2());
}

const char* defaultSettings =
    "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|"
    "0\r\nAllowModContent|0\r\n";

TEST(QuickMissionSettings, AMissingEmptyOrUnreadableFileIsWrittenWithTheDefaults) {
    const struct {
        const char* situation;
        const char* file;  // null: no file
    } cases[] = {
        {"no file", nullptr},
        {"an empty file", ""},
        {"a file without settings", "nonsense\r\n"},
        {"a file of an unknown plane list and icon size",
         "IL2ListRange|Everything\r\nIconSize|Huge\r\nLanguage|0\r\n"
         "KestrixLocation|\r\nCloseKestrix|0\r\nAllowModContent|0\r\n"},
    };
    for (const auto& c : cases) {
        QuickMissionProgram program(c.file);
        EXPECT_EQ(program.test.programFolder().read("Sortiva.ini"), defaultSettings) << c.situation;
        EXPECT_EQ(program.window().cboPlaneLists.text(), "All") << c.situation;
        EXPECT_EQ(program.window().cboIconSize.text(), "Medium") << c.situation;
    }
    // The default file reads back as it is.
    QuickMissionProgram program(defaultSettings);
    EXPECT_EQ(program.test.programFolder().read("Sortiva.ini"), defaultSettings);
}

TEST(QuickMissionSettings, TheStoredPlaneListFillsTheAircraftAndTheArmy) {
    QuickMissionProgram program(
        "IL2ListRange|Ace Expansion\r\nIconSize|Large\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
        "AllowModContent|0\r\n");
    fmQuickMis& w = program.window();
    const auto aceExpansion =
        Catalogue([](ui::ItemList& l) { PopulateAceExpansionPlanesCombo(l); }, "cboAIPlane1");
    EXPECT_EQ(w.cboPlaneLists.text(), "Ace Expansion");
    EXPECT_EQ(Entries(w.cboAIPlane3), aceExpansion);
    EXPECT_EQ(w.cboPlyrPlane1.text(), aceExpansion[0]);
    EXPECT_EQ(w.cboPlyrArmy.text(), NationToCountry(GetAircraftNation(aceExpansion[0])));
    EXPECT_EQ(w.cboPlyrArmy.listCount(), 7);
    EXPECT_EQ(EditingState(*w.routeMap).RoutePntRadius, 120);  // large icons
    EXPECT_FALSE(w.mnuTools.enabled());
}

TEST(QuickMissionSettings, ModContentOffersTheModsListAndTheModTools) {
    for (const bool mods : {false, true}) {
        QuickMissionProgram program(
            mods ? "IL2ListRange|Mods\r\nIconSize|Small\r\nLanguage|0\r\nKestrixLocation|\r\n"
                   "CloseKestrix|0\r\nAllowModContent|1\r\n"
                 : nullptr);
        fmQuickMis& w = program.window();
        EXPECT_EQ(w.cboPlaneLists.findExact("Mods") >= 0, mods);
        EXPECT_EQ(w.mnuModTools.visible(), mods);
        EXPECT_EQ(w.cboPlaneLists.text(), mods ? "Mods" : "All");
    }
}

// The player's army list of the Ace Expansion plane list has seven of the nine armies of its string-table
// block. Each army is translated as the army it is, in whatever language it stands, never by position.
TEST(QuickMissionTranslation, TheShortArmyListIsTranslatedArmyByArmy) {
    const std::vector<int> aceExpansionArmies = {161, 156, 162, 160, 553, 157, 155};
    auto french = [&] {
        std::vector<std::string> names;
        for (int entry : aceExpansionArmies)
            names.push_back(app().strings().text(entry + 5000));
        return names;
    };
    {
        QuickMissionProgram program(
            "IL2ListRange|Ace "
            "Expansion\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
            "AllowModContent|0\r\n");
        fmQuickMis& w = program.window();
        ASSERT_EQ(Entries(w.cboPlyrArmy), (std::vector<std::string>{"Germany", "Great Britain", "Italy",
                                                                    "Japan", "Romania", "Russia", "USA"}));
        TranslateForm(w, 1);
        EXPECT_EQ(Entries(w.cboPlyrArmy), french());
    }
    QuickMissionProgram program(
        "IL2ListRange|Ace "
        "Expansion\r\nIconSize|Medium\r\nLanguage|1\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
        "AllowModContent|0\r\n");
    fmQuickMis& w = program.window();
    EXPECT_EQ(Entries(w.cboPlyrArmy), french());
    // The army of group 1's aircraft is one of them, and it is the player's.
    const std::string country = NationToCountry(GetAircraftNation(w.cboPlyrPlane1.text()));
    EXPECT_EQ(w.cboPlyrArmy.text(), country);
    EXPECT_EQ(w.lblPlyrArmy.caption(), app().strings().text(5540));
}

TEST(QuickMissionTranslation, TheFrenchLayoutIsWider) {
    int army, fuel, fuelLabel, meetLeft, meetWidth;
    {
        QuickMissionProgram english;
        const fmQuickMis& e = english.window();
        army = e.cboPlyrArmy.width(), fuel = e.cboAIFuel.left(), fuelLabel = e.lblPlyrFuel.left();
        meetLeft = e.chkPlyrMeetAltitude.left(), meetWidth = e.chkPlyrMeetAltitude.width();
    }
    QuickMissionProgram french("Language|1\r\n");
    const fmQuickMis& f = french.window();
    EXPECT_EQ(f.cboPlyrArmy.width(), army + 300);
    EXPECT_EQ(f.cboAIArmy.width(), army + 300);
    EXPECT_EQ(f.cboAIFuel.left(), fuel + 300);
    EXPECT_EQ(f.lblPlyrFuel.left(), fuelLabel + 300);
    EXPECT_EQ(f.chkPlyrMeetAltitude.left(), meetLeft + 300);
    EXPECT_EQ(f.chkPlyrMeetAltitude.width(), meetWidth - 300);
    EXPECT_TRUE(f.mnuFR.checked());
    EXPECT_FALSE(f.mnuGB.checked());
}

TEST(QuickMissionFocus, TheMapTakesTheKeysOnceWhenItCan) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // While the map cannot take the focus, activation leaves it; a later mouse movement gives it.
    w.picMap.setEnabled(false);
    w.show();
    EXPECT_FALSE(w.picMap.hasFocus());
    w.picMap.setEnabled(true);
    w.fraMap.userMouseMove(0, 0, 100, 100);
    EXPECT_TRUE(w.picMap.hasFocus());

    // After that the focus stays where the user puts it.
    w.cboHour.setFocus();
    w.userDeactivated();
    w.userActivated();
    w.userMouseMove(0, 0, 100, 100);
    w.fraPntOptions.userMouseMove(0, 0, 10, 10);
    EXPECT_TRUE(w.cboHour.hasFocus());
}

TEST(QuickMissionFocus, TheFirstActivationGivesTheMapTheKeys) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    EXPECT_FALSE(w.picMap.hasFocus());  // never shown yet
    w.show();
    EXPECT_TRUE(w.picMap.hasFocus());
}

}  // namespace
}  // namespace sortiva
