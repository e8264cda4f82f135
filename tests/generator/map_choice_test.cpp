// The choice of a map: the pictures' geometry, the captions over the map, what the previous map leaves
// behind and what the new map sets up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generator/dialogs/fmAdvanced.h"
#include "generator/map_choice/map_choice.h"
#include "generator/map_choice/map_picture_geometry.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/map_choice_program.h"
#include "support/route_map_peer.h"
#include "targets/fmAddOptions.h"
#include "ui/keys.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::Entries;
using testing::MapChoiceProgram;

struct Geometry {
    int left, top, width, height;
    int navWidth, navHeight;
    bool operator==(const Geometry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Geometry& g) {
    return out << "at " << g.left << "," << g.top << " " << g.width << " x " << g.height << ", naval "
               << g.navWidth << " x " << g.navHeight;
}

Geometry GeometryOf(const fmQuickMis& w) {
    return {w.picMap.left(),   w.picMap.top(),      w.picMap.width(),
            w.picMap.height(), w.picNavSup.width(), w.picNavSup.height()};
}

// The pictures after "The Slot 1944", the largest picture, and then the map. A map without a
// naval-support picture of its own keeps the one of "The Slot 1944" with its size.
const struct {
    const char* map;
    Geometry geometry;
} afterTheSlot[] = {
    {"Ardennes Summer", {0, 0, 12350, 8295, 24800, 18070}},
    {"Ardennes Winter", {0, 0, 12350, 8295, 24800, 18070}},
    {"Berlin", {0, 0, 19510, 8295, 24800, 18070}},
    {"Bessarabia", {0, 0, 9900, 8295, 9900, 8295}},
    {"Burma", {0, 0, 11300, 8295, 24800, 18070}},
    {"Channel - kt", {0, 0, 8200, 8295, 8200, 8295}},
    {"Crimea", {0, 0, 14730, 8295, 14730, 8295}},
    {"Darwin", {0, 0, 10820, 8295, 10820, 8295}},
    {"Desert", {0, 0, 7875, 8295, 7875, 8295}},
    {"Desert Online", {0, 0, 12350, 8295, 12350, 8295}},
    {"Guadalcanal", {0, 0, 10600, 8295, 10600, 8295}},
    {"Gulf of Finland", {0, 0, 7875, 8295, 7875, 8295}},
    {"Italy (Fiction)", {0, 0, 8300, 8295, 8300, 8295}},
    {"Kiev", {0, 0, 11900, 8295, 24800, 18070}},
    {"Kuban", {0, 0, 7875, 8295, 7875, 8295}},
    {"Kyushu", {0, 0, 7875, 8295, 7875, 8295}},
    {"M.T.O", {0, 0, 11600, 18070, 11600, 18070}},
    {"Malta", {0, -2000, 7875, 12950, 7875, 12950}},
    {"Malvinas/Falklands", {0, 0, 7875, 8760, 7875, 8760}},
    {"Manchuria", {0, -4250, 7875, 12550, 7875, 12550}},
    {"Midway", {-6000, 0, 20500, 8295, 20500, 8295}},
    {"Moscow Summer", {0, 0, 7875, 8295, 7875, 8295}},
    {"Moscow Winter", {0, 0, 7875, 8295, 7875, 8295}},
    {"Murmansk Summer", {-2000, 0, 10000, 8295, 10000, 8295}},
    {"Murmansk Winter", {-2000, 0, 10000, 8295, 10000, 8295}},
    {"New Guinea", {0, 0, 14920, 8295, 14920, 8295}},
    {"Normandy", {0, 0, 12500, 8295, 12500, 8295}},
    {"Normandy January (Brit Base)", {0, 0, 12500, 8295, 12500, 8295}},
    {"Normandy March (Brit Base)", {0, 0, 12500, 8295, 12500, 8295}},
    {"Norway", {0, 0, 8350, 8295, 8350, 8295}},
    {"Norway Winter", {0, 0, 8350, 8295, 8350, 8295}},
    {"Okinawa", {-4000, 0, 18020, 8295, 18020, 8295}},
    {"Online 3", {0, 0, 7875, 8295, 7875, 8295}},
    {"Online Concentric Islands", {0, 0, 7875, 8295, 7875, 8295}},
    {"Pacific", {0, 0, 7875, 8295, 7875, 8295}},
    {"Pacific (Reduced Palms)", {0, 0, 7875, 8295, 7875, 8295}},
    {"Palau", {-4600, 0, 18270, 8295, 18270, 8295}},
    {"Sakishima", {0, 0, 11450, 8295, 11450, 8295}},
    {"Sardegna", {0, 0, 8300, 8295, 8300, 8295}},
    {"Singapore", {-4430, 0, 12300, 8295, 12300, 8295}},
    {"Slovakia", {0, 0, 13700, 8295, 13700, 8295}},
    {"Slovakia Winter", {0, 0, 13700, 8295, 13700, 8295}},
    {"Smolensk", {0, 0, 7875, 8295, 7875, 8295}},
    {"Stalingrad Summer", {0, 0, 7875, 8295, 7875, 8295}},
    {"Stalingrad Winter", {0, 0, 7875, 8295, 7875, 8295}},
    {"Tarawa", {-2000, 0, 11660, 8295, 11660, 8295}},
    {"The Slot 1944", {-4000, -6000, 24800, 18070, 24800, 18070}},
    {"Wake Island", {-3000, 0, 14760, 8295, 14760, 8295}},
};

TEST(MapChoice, EveryMapSizesAndPlacesItsPicturesWhateverMapWasBefore) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    ASSERT_EQ(program.maps().lstMaps.listCount(), int(std::size(afterTheSlot)));
    for (const auto& c : afterTheSlot) {
        program.chooseInList("The Slot 1944");
        program.chooseInList(c.map);
        ASSERT_EQ(CurrentMap(), c.map);
        EXPECT_EQ(GeometryOf(w), c.geometry) << c.map;
    }
}

TEST(MapChoice, TheFrenchNamesOfTheMapsFindTheirGeometry) {
    MapChoiceProgram program(true);
    fmQuickMis& w = program.window();
    const struct {
        const char* map;
        Geometry geometry;
    } cases[] = {
        {"Crimée", {0, 0, 14730, 8295, 14730, 8295}},
        {"Ile de Wake", {-3000, 0, 14760, 8295, 14760, 8295}},
        {"Nouvelle Guinée", {0, 0, 14920, 8295, 14920, 8295}},
        {"Golfe de Finlande", {0, 0, 7875, 8295, 7875, 8295}},
        {"Okinawa", {-4000, 0, 18020, 8295, 18020, 8295}},
    };
    for (const auto& c : cases) {
        program.chooseInList("The Slot 1944");
        program.chooseInList(c.map);
        EXPECT_EQ(GeometryOf(w), c.geometry) << c.map;
    }
}

TEST(MapChoice, AMapNoRowNamesGetsTheFramesSize) {
    testing::TestApp test;
    const MapPictureGeometry geometry = MapPictureGeometryFor("Atlantis");
    EXPECT_EQ(geometry.left, 0);
    EXPECT_EQ(geometry.top, 0);
    EXPECT_EQ(geometry.map.width, 7875);
    EXPECT_EQ(geometry.map.height, 8295);
    ASSERT_TRUE(geometry.navSupport);
    EXPECT_EQ(geometry.navSupport->width, 7875);
    EXPECT_EQ(geometry.navSupport->height, 8295);
    // A name differs by letter case or a blank from the row's and is another map.
    EXPECT_EQ(MapPictureGeometryFor("the slot 1944").map.width, 7875);
    EXPECT_EQ(MapPictureGeometryFor("The Slot 1944 ").map.width, 7875);
}

TEST(MapChoice, TheMapsNameStandsOverTheMapWithTheWheelHintWhereThePictureScrolls) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    const struct {
        const char* map;
        bool hint;
    } cases[] = {
        {"Crimea", true}, {"Channel - kt", false}, {"Kyushu", false},         {"Gulf of Finland", false},
        {"Malta", true},  {"The Slot 1944", true}, {"Slovakia Winter", true},
    };
    for (const auto& c : cases) {
        program.chooseInList(c.map);
        const std::string map = c.map;
        EXPECT_EQ(w.lblMapName.caption(), c.hint ? map + " - (\"Scroll Mouse Wheel\" to move map)" : map);
        EXPECT_EQ(w.fraMap.caption(), "Chosen Map - " + map);
        const int middle = w.fraMap.width() / 2;
        EXPECT_LE(std::abs(w.lblMapName.left() + w.lblMapName.width() / 2 - middle), 1) << map;
        EXPECT_EQ(w.linLeftMapName.x2(), w.lblMapName.left() - 100) << map;
        EXPECT_LE(std::abs(w.linRightMapName.x1() - (w.lblMapName.width() / 2 + middle + 80)), 1) << map;
    }
}

// The user's choice in the open list starts the air routes (in picture units and in metres) and the
// take-off and landing places afresh; a map applied while the list is hidden keeps them. The fleet routes
// go in both cases.
TEST(MapChoice, ChoosingInTheOpenListClearsTheRoutesAndTheTakeOffAndLandingPlaces) {
    for (const bool inList : {true, false}) {
        MapChoiceProgram program;
        fmQuickMis& w = program.window();
        for (ui::TextList* list :
             {&w.lstX, &w.lstY, &w.lstXAI, &w.lstYAI, &w.lstFlyPnts, &w.lstFlyPntsAI, &w.lstNavalX, &w.lstNavalY,
              &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts, &w.lstNavalPntsAI})
            list->addItem("100");
        MainSV& main = mainSV();
        main.PlyrTakeOff = main.PlyrLanding = main.AITakeOff = main.AILanding = "Carrier";

        if (inList)
            program.chooseInList("Kuban");
        else
            program.applyHidden("Kuban");

        ASSERT_EQ(CurrentMap(), "Kuban");
        EXPECT_FALSE(program.maps().visible());
        for (ui::TextList* list : {&w.lstX, &w.lstY, &w.lstXAI, &w.lstYAI, &w.lstFlyPnts, &w.lstFlyPntsAI})
            EXPECT_EQ(list->listCount(), inList ? 0 : 1) << list->listName() << (inList ? " in list" : "");
        for (ui::TextList* list :
             {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts, &w.lstNavalPntsAI})
            EXPECT_EQ(list->listCount(), 0) << list->listName();
        for (const std::string* kind :
             {&main.PlyrTakeOff, &main.PlyrLanding, &main.AITakeOff, &main.AILanding})
            // Cleared by the choice; the base marks of the redraw that follows turn a cleared place into
            // the base.
            EXPECT_EQ(*kind, "Base");
        EXPECT_EQ(EditingState(*w.routeMap).MapClickCount, 1);
        EXPECT_FALSE(EditingState(*w.routeMap).AllowDrawIcon);
    }
}

TEST(MapChoice, ACarrierStartMapPutsThePlayerOnCarriersAndTheAIAtItsBase) {
    MapChoiceProgram program;
    program.chooseInList("Wake Island");
    const MainSV& main = mainSV();
    EXPECT_EQ(main.PlyrTakeOff, "Carrier");
    EXPECT_EQ(main.PlyrLanding, "Carrier");
    EXPECT_EQ(main.AITakeOff, "Base");
    EXPECT_EQ(main.AILanding, "Base");
    EXPECT_EQ(main.CurBase1, "Axis");
    // Outside the Multiple Waypoints mode both sides land on carriers there.
    EXPECT_EQ(quickMisSV().QuickMisPlyrLandPnt, "Carrier");
    EXPECT_EQ(quickMisSV().QuickMisAILandPnt, "Carrier");
}

// A carrier that the previous map gave cannot be flown from on the next: every fleet route went with the
// previous map. Whichever way the new map came, a "Carrier" kind goes back to the base (an empty kind is
// the base for the writers).
TEST(MapChoice, TheNextMapTakesBackEveryCarrierThePreviousMapGave) {
    const struct {
        const char* name;
        bool multiple;
        bool fileLoading;
    } cases[] = {{"Multiple Waypoints", true, false}, {"a parameter file being read", false, true}};
    for (const auto& c : cases) {
        MapChoiceProgram program;
        fmQuickMis& w = program.window();
        if (c.multiple) w.optMultiple.setValue(true);
        program.chooseInList("Midway");
        QuickMisSV& sv = quickMisSV();
        MainSV& main = mainSV();
        ASSERT_EQ(main.PlyrLanding, "Carrier") << c.name;
        // Every kind on the carrier, as the fleet properties dialog leaves them when it applies Carrier.
        const std::vector<std::string*> kinds{
            &main.PlyrTakeOff,       &main.PlyrLanding,     &main.AITakeOff,         &main.AILanding,
            &sv.QuickMisPlyrLandPnt, &sv.QuickMisAILandPnt, &sv.QuickMisPlyrTOffPnt, &sv.QuickMisAITOffPnt,
            &sv.MultiPlyrLandPnt,    &sv.MultiAILandPnt,    &sv.MultiPlyrTOffPnt,    &sv.MultiAITOffPnt};
        for (std::string* kind : kinds)
            *kind = "Carrier";

        sv.QuickMisFileLoading = c.fileLoading;
        w.cboPlaneLists.setText("Ace Expansion");  // the list is refilled while hidden: Ardennes Summer
        sv.QuickMisFileLoading = false;
        ASSERT_EQ(CurrentMap(), "Ardennes Summer");
        for (std::size_t k = 0; k < kinds.size(); ++k)
            EXPECT_NE(*kinds[k], "Carrier") << c.name << ", kind " << k;
    }
}

TEST(MapChoice, TheAIGroupOfTheNextMapLandsAtItsBaseNotOnAMissingCarrier) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    program.chooseInList("Midway");
    quickMisSV().QuickMisAILandPnt = "Carrier";  // as the landing toggle leaves it
    // A parameter file names the next map: its reading leaves the landing places to the file.
    quickMisSV().QuickMisFileLoading = true;
    program.applyHidden("Berlin");
    quickMisSV().QuickMisFileLoading = false;
    w.cboPlyrPlane1.setText("P_51D20NA");
    w.cboAIPlane1.setText("BF_109G6");
    for (const char* point : {"1000 2000", "1500 2500", "2000 3000"})
        w.lstFlyPnts.addItem(point);
    for (const char* point : {"9000 8000", "8500 7500", "8000 7000"})
        w.lstFlyPntsAI.addItem(point);
    w.CreateQuickMisFileList();
    const std::vector<std::string> lines = Entries(w.lstQuickMisFile);
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("_Chief"), std::string::npos) << line;
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.starts_with("  LANDING "); }),
              lines.end());
}

TEST(MapChoice, AnAttackKindWithoutTargetsOnTheNewMapFallsBackToAirToAir) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    w.optIndividual.setValue(true);
    program.chooseInList("Berlin");
    w.optGroundAttack.setValue(true);
    program.chooseInList("Gulf of Finland");
    EXPECT_TRUE(w.optAirToAir.value());
    EXPECT_FALSE(w.optGroundAttack.value());
    EXPECT_FALSE(w.optGroundAttack.enabled());

    // Vehicles stay on a map with target columns.
    program.chooseInList("Berlin");
    w.optGroundAttack.setValue(true);
    program.chooseInList("Moscow Winter");
    EXPECT_TRUE(w.optGroundAttack.value());

    // The carrier attack has no fallback: it stays chosen, greyed.
    w.optCarrier.setValue(true);
    program.chooseInList("Berlin");
    EXPECT_TRUE(w.optCarrier.value());
    EXPECT_FALSE(w.optCarrier.enabled());

    // The ship attack falls back where there are no ships.
    program.chooseInList("Crimea");
    w.optAntiShip.setValue(true);
    program.chooseInList("Kiev");
    EXPECT_TRUE(w.optAirToAir.value());
}

TEST(MapChoice, TheShownWindowSetsUpTheBasesOfTheNewMapAndDropsTheTemplate) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    QuickMisSV& sv = quickMisSV();
    w.chkUseTemplate.setEnabled(true);
    w.chkUseTemplate.setValue(1);
    w.mnuTemplateProps.setEnabled(true);
    w.picMap.move(1000, 1000);

    program.chooseInList("Okinawa");
    EXPECT_FALSE(w.chkUseTemplate.enabled());
    EXPECT_EQ(w.chkUseTemplate.value(), 0);
    EXPECT_FALSE(w.mnuTemplateProps.enabled());
    EXPECT_TRUE(sv.MultiVariableBaseMap);
    EXPECT_EQ(sv.MultiVarPlyrTOffBase, "Base1");
    EXPECT_EQ(sv.MultiVarPlyrLandingBase, "Base1");
    EXPECT_EQ(sv.MultiVarAITOffBase, "Base2");
    EXPECT_EQ(sv.MultiVarAILandingBase, "Base2");
    EXPECT_EQ(sv.MultiVarPlyrTargetBase, "Base2");
    EXPECT_EQ(sv.MultiVarAITargetBase, "Base1");
    EXPECT_EQ(mainSV().CurBase1, "Allied");
    EXPECT_EQ(mainSV().CurBase2, "Axis");

    program.chooseInList("Tarawa");
    EXPECT_FALSE(sv.MultiVariableBaseMap);
    for (const std::string* base : {&sv.MultiVarPlyrTOffBase, &sv.MultiVarPlyrLandingBase,
                                    &sv.MultiVarAITOffBase, &sv.MultiVarAILandingBase})
        EXPECT_EQ(*base, "");
    EXPECT_EQ(mainSV().CurBase1, "Axis");

    // "Kyushu" has two bases but the frame's picture and the plain name.
    program.chooseInList("Kyushu");
    EXPECT_TRUE(sv.MultiVariableBaseMap);
    EXPECT_EQ(w.lblMapName.caption(), "Kyushu");

    // A hidden window is left as it is.
    w.hide();
    sv.MultiVariableBaseMap = false;
    program.applyHidden("New Guinea");
    EXPECT_FALSE(sv.MultiVariableBaseMap);
}

TEST(MapChoice, TheAdvancedTargetsStartAfreshUnlessAParameterFileIsRead) {
    MapChoiceProgram program;
    ui::TextList& target = app().form<fmAdvanced>().lstPlyr1Target;
    for (const bool loading : {false, true}) {
        target.clear();
        target.addItem("AI3");
        quickMisSV().QuickMisFileLoading = loading;
        program.applyHidden(loading ? "Kuban" : "Crimea");
        EXPECT_EQ(Entries(target), std::vector<std::string>{loading ? "AI3" : "AI1"});
    }
    quickMisSV().QuickMisFileLoading = false;
}

// While start-up runs, the plane list fills the map list twice; only the second fill applies its map.
TEST(MapChoice, DuringStartUpOnlyTheSecondChoiceAppliesTheMap) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    EXPECT_EQ(program.maps().MapChoiceStartCalls, 2);
    EXPECT_EQ(w.picMap.width(), 12350) << "Ardennes Summer applied";

    mainSV().StartupComplete = false;
    w.setCaption("Something else");
    program.applyHidden("The Slot 1944");
    EXPECT_EQ(w.caption(), UIString(400));
    EXPECT_EQ(w.picMap.width(), 12350) << "a third call only names the window";
    EXPECT_EQ(program.maps().MapChoiceStartCalls, 3);
}

TEST(MapChoice, TheListOpensFromTheMapsNameAndClosesWithEsc) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    fmMapList& maps = program.maps();
    w.move(1500, 600);
    const int esc = ui::keys::Escape;
    program.test.platform().onModal("fmMapList", [&](ui::Form&) {
        EXPECT_EQ(maps.left(), 1720);
        EXPECT_EQ(maps.top(), 2600);
        EXPECT_EQ(maps.caption(), "\"Esc\" to close");
        maps.lstMaps.userKeyDown(esc, 0);
    });
    w.lblMapName.userClick();
    EXPECT_EQ(program.test.platform().modalForms(), std::vector<std::string>{"fmMapList"});
    EXPECT_FALSE(maps.visible());
    EXPECT_EQ(CurrentMap(), "Ardennes Summer") << "Esc chooses nothing";

    // Ctrl+M opens it from the keyboard, wherever the focus is.
    program.test.platform().onModal("fmMapList", [&](ui::Form&) { maps.lstMaps.userKeyDown(esc, 0); });
    EXPECT_EQ(w.cboPlyrFuel.userKeyDown('M', ui::CtrlKey), 0) << "the key is used up";
    EXPECT_EQ(program.test.platform().modalForms().size(), 2u);
    // M alone, or with another key, is the control's own.
    EXPECT_EQ(w.cboPlyrFuel.userKeyDown('M', 0), 'M');
    EXPECT_EQ(w.cboPlyrFuel.userKeyDown('M', ui::CtrlKey | ui::ShiftKey), 'M');
    EXPECT_EQ(program.test.platform().modalForms().size(), 2u);
}

TEST(MapChoice, TheListsTitleStandsOverItsMiddleInBothLanguages) {
    for (const bool french : {false, true}) {
        MapChoiceProgram program(french);
        const fmMapList& maps = program.maps();
        EXPECT_EQ(maps.lblSelMap.caption(),
                  french ? "Sélectionnez la Carte Souhaitée" : "Select Desired Map");
        EXPECT_EQ(maps.lblSelMap.width(),
                  program.test.platform().measureText(maps.lblSelMap.caption(), maps.lblSelMap.font()).width);
        EXPECT_LE(std::abs(2 * maps.lblSelMap.left() + maps.lblSelMap.width() - maps.width()), 1);
    }
}

// The middle button on the map opens the list beside the press, unless a route has been begun; where the
// list stands depends on the mode, the plane list and the map.
TEST(MapChoice, TheMiddleButtonOnTheMapOpensTheListBesideThePress) {
    enum Mode { Union, Individual };
    const struct {
        const char* name;
        Mode mode;
        const char* planeList;
        const char* map;
        bool naval;
        int left, top;  // for a press at (300, 400) of the picture in a window at (1000, 500)
    } cases[] = {
        {"Union", Union, "All", "Crimea", false, 1300, 900},
        {"Union, Pacific Fighters", Union, "Pacific Fighters", "Guadalcanal", false, 1300,
         500 + 2850 / 2 + 400},
        {"Union, Manchuria", Union, "All", "Manchuria", false, 1300, 500 - 4250 + 400},
        {"Union, The Slot", Union, "All", "The Slot 1944", false, 1000 - 4000 + 300, -6000 + 400},
        {"Individual, Pacific Fighters", Individual, "Pacific Fighters", "Guadalcanal", false, 1300, 2325},
        {"Individual, The Slot", Individual, "All", "The Slot 1944", false, -2700, -5600},
        {"Individual, Manchuria", Individual, "All", "Manchuria", false, 1300, 900},
        {"fleets, The Slot", Individual, "All", "The Slot 1944", true, -2700, 900},
    };
    for (const auto& c : cases) {
        MapChoiceProgram program;
        fmQuickMis& w = program.window();
        fmMapList& maps = program.maps();
        w.move(1000, 500);
        if (c.mode == Individual) w.optIndividual.setValue(true);
        w.cboPlaneLists.setText(c.planeList);
        program.chooseInList(c.map);
        w.chkNaval.setValue(c.naval ? 1 : 0);
        int left = 0, top = 0;
        program.test.platform().onModal("fmMapList", [&](ui::Form&) {
            left = maps.left();
            top = maps.top();
            maps.hide();
        });
        const std::size_t shown = program.test.platform().modalForms().size();
        w.picMap.userMouseDown(ui::MiddleButton, 0, 300, 400);
        ASSERT_EQ(program.test.platform().modalForms().size(), shown + 1) << c.name;
        EXPECT_EQ(left, c.left) << c.name;
        EXPECT_EQ(top, c.top) << c.name;

        // A route of one point is being entered: the press belongs to it. So does a press with Ctrl. (A
        // fleet route laid afresh replaces the map's default track.)
        if (c.naval)
            for (ui::TextList* track : {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI}) track->clear();
        (c.naval ? w.lstNavalXAI : w.lstXAI).addItem("100");
        // The Union mode has no AI route of its own.
        if (c.mode == Union) program.test.platform().onModal("fmMapList", [&](ui::Form&) { maps.hide(); });
        w.picMap.userMouseDown(ui::MiddleButton, 0, 300, 400);
        EXPECT_EQ(program.test.platform().modalForms().size(), shown + (c.mode == Union ? 2 : 1)) << c.name;
        (c.naval ? w.lstNavalX : w.lstX).addItem("100");
        const std::size_t before = program.test.platform().modalForms().size();
        w.picMap.userMouseDown(ui::MiddleButton, 0, 300, 400);
        w.picMap.userMouseDown(ui::MiddleButton, ui::CtrlKey, 300, 400);
        EXPECT_EQ(program.test.platform().modalForms().size(), before) << c.name;
    }
}

}  // namespace
}  // namespace sortiva
