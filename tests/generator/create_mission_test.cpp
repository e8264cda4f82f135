// Create Mission: the checks of a request, the refusal of a map without a load file, the two mission
// files, a failed write, the template's lines and the link to the mission editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "catalogues/plane_lists.h"
#include "generator/dialogs/fmFlyableList.h"
#include "generator/dialogs/fmWarn.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "generator/flight_groups/takeoff_landing_lines.h"
#include "shell/aircraft_tests.h"
#include "shell/countries.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "support/mission_file_check.h"
#include "support/mission_program.h"
#include "support/quick_mission_program.h"
#include "support/route_map_peer.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::Entries;
using testing::MissionProgram;
using Lines = std::vector<std::string>;

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A request that passes every check: Union Waypoints on Crimea, an American player group and a German AI
// group, the player's route of two clicks.
struct Request : MissionProgram {
    explicit Request(const char* settings = nullptr) : MissionProgram(settings) {
        chooseMap("Crimea");
        window().cboPlyrPlane1.setText("P_51D20NA");
        window().cboAIPlane1.setText("BF_109G6");
        layPlayersRoute();
        window().lstQuickMisFile.addItem("stale");
    }
    void layPlayersRoute() { layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"}); }
    // Another waypoint mode, which starts the routes afresh, and the player's route again.
    void chooseMode(ui::OptionButton& mode) {
        mode.setValue(true);
        layPlayersRoute();
    }

    // Create Mission, as the user clicks it; the titles of the messages it showed.
    std::vector<std::string> create() {
        test.platform().clearMessages();
        window().imgCreate.userClick();
        std::vector<std::string> titles;
        for (const auto& message : test.platform().messages())
            titles.push_back(message.request.title);
        return titles;
    }
    // Multiple Waypoints: each route point with its records, as the route map makes them, and planes in
    // groups 1 and 4 only.
    void completeMultipleRoutes() {
        for (Side side : BothSides) {
            const std::size_t points = std::size_t(window().flyPoints(side).listCount());
            window().routeMap->Alts(side).assign(points, "1000 1000 1000 1100 ");
            window().routeMap->Spds(side).assign(points, "350350350350");
            for (int group : {2, 3})
                window().planeNumCombo(side, group)->setListIndex(0);
        }
        // (With both routes complete, a plane count chosen rebuilt the store.)
        window().lstQuickMisFile.clear();
        window().lstQuickMisFile.addItem("stale");
    }
    // Multiple Waypoints with a route for each side and two planes in groups 1 and 4 of each, every route
    // point with its records.
    void completeMultipleWaypointsOfGroups1And4() {
        chooseMode(window().optMultiple);
        layRoute(Side::AI, {"1 1", "2 2", "3 3"});
        for (Side side : BothSides)
            for (int group : {1, 4})
                window().planeNumCombo(side, group)->setListIndex(2);
        completeMultipleRoutes();
    }
    bool written() const { return std::filesystem::exists(missionFile()); }
    // The request was refused: nothing written, the store as it was, the running flag cleared.
    void expectRefused(const std::string& title) {
        EXPECT_EQ(create(), std::vector<std::string>{title});
        EXPECT_FALSE(written()) << title;
        EXPECT_EQ(Entries(window().lstQuickMisFile), Lines{"stale"}) << title;
        EXPECT_FALSE(quickMisSV().QuickMisCreating) << title;
        EXPECT_FALSE(window().imgSaveAs.enabled()) << title;
    }
};

TEST(CreateMission, UnionWaypointsNeedARouteOfTwoClicks) {
    for (int clicks : {1, 3}) {
        Request request;
        fmQuickMis& w = request.window();
        w.lstX.clear();
        for (int click = 0; click < clicks; ++click)
            w.lstX.addItem("100");
        request.expectRefused("No Points Selected");
        EXPECT_EQ(request.test.platform().messages().at(0).request.text,
                  "There is a player plane quantity but no player points selected on the map!\r\r"
                  "Please place player waypoints on the map.");
    }
    Request request;
    EXPECT_TRUE(request.create().empty());
    EXPECT_TRUE(request.written());
}

// An aircraft the AI flies only, put into player group `group`.
constexpr const char* NotFlyable = "B_29";
void GiveNonFlyable(fmQuickMis& w, int group) {
    ui::ComboBox& plane = *w.planeCombo(Side::Player, group);
    plane.addItem(NotFlyable);
    plane.setText(NotFlyable);
}

TEST(CreateMission, ThePlayersOwnGroupMustFlyAFlyableAircraft) {
    // Union Waypoints: the warning, then the pick list; no notice, no beep.
    Request request;
    ASSERT_FALSE(IsFlyable(NotFlyable));
    fmQuickMis& w = request.window();
    GiveNonFlyable(w, 1);
    ui::ScriptedPlatform& platform = request.test.platform();
    platform.onModal("fmFlyableList", [](ui::Form& list) { static_cast<fmFlyableList&>(list).imgClose.userClick(); });
    request.expectRefused("Invalid Plane Selection");
    EXPECT_EQ(platform.messages().at(0).request.text,
              "The player aircraft selected is non flyable.\rPlease select one from the following list.");
    EXPECT_EQ(platform.modalForms(), Lines{"fmFlyableList"});
    EXPECT_EQ(platform.beeps(), 0);

    // The other modes: the beep, the notice, then the pick list; no message box.
    request.chooseMode(w.optIndividual);
    request.layRoute(Side::AI, {"1 1", "2 2", "3 3"});
    int beepsAtNotice = -1;
    platform.onModal("fmWarn", [&](ui::Form& notice) {
        beepsAtNotice = platform.beeps();
        EXPECT_EQ(notice.caption(), "Non Flyable Plane Selected");
        static_cast<fmWarn&>(notice).imgOk.userClick();
        EXPECT_TRUE(notice.isUnloaded()) << "OK unloads the notice";
    });
    platform.onModal("fmFlyableList", [](ui::Form& list) { list.hide(); });
    EXPECT_TRUE(request.create().empty());
    EXPECT_EQ(beepsAtNotice, 1);
    EXPECT_EQ(platform.modalForms(), (Lines{"fmFlyableList", "fmWarn", "fmFlyableList"}));
    EXPECT_FALSE(request.written());
    EXPECT_FALSE(quickMisSV().QuickMisCreating);

    // A group in which the player does not fly may have it.
    GiveNonFlyable(w, 2);
    w.cboPlyrPlane1.setText("P_51D20NA");
    EXPECT_TRUE(request.create().empty());
    EXPECT_TRUE(request.written());
}

TEST(CreateMission, ThePickListPutsTheChosenAircraftIntoThePlayersGroupOnly) {
    Request request;
    fmQuickMis& w = request.window();
    request.chooseMode(w.optIndividual);
    request.layRoute(Side::AI, {"1 1", "2 2", "3 3"});
    w.optPlyr3.setValue(true);
    GiveNonFlyable(w, 3);
    ui::ScriptedPlatform& platform = request.test.platform();
    const Lines before{w.cboPlyrPlane1.text(), w.cboPlyrPlane2.text(), w.cboPlyrPlane4.text()};
    std::string offered;
    platform.onModal("fmWarn", [](ui::Form& notice) { static_cast<fmWarn&>(notice).imgOk.userClick(); });
    platform.onModal("fmFlyableList", [&](ui::Form& form) {
        fmFlyableList& list = static_cast<fmFlyableList&>(form);
        list.lstFly.userSelect(list.lstFly.findExact("BF_109G6"));
        offered = list.lstFly.text();
        list.imgApply.userClick();
    });
    request.create();
    EXPECT_EQ(offered, "BF_109G6");
    EXPECT_EQ(w.cboPlyrPlane3.text(), "BF_109G6");
    EXPECT_EQ((Lines{w.cboPlyrPlane1.text(), w.cboPlyrPlane2.text(), w.cboPlyrPlane4.text()}), before);
    EXPECT_FALSE(request.written()) << "the mission waits for the next click";

    // The list keeps its choice; Close leaves every group as it was.
    GiveNonFlyable(w, 3);
    platform.onModal("fmWarn", [](ui::Form& notice) { static_cast<fmWarn&>(notice).imgOk.userClick(); });
    platform.onModal("fmFlyableList", [&](ui::Form& form) {
        fmFlyableList& list = static_cast<fmFlyableList&>(form);
        EXPECT_EQ(list.lstFly.text(), "BF_109G6");
        list.imgClose.userClick();
    });
    request.create();
    EXPECT_EQ(w.cboPlyrPlane3.text(), NotFlyable);
}

TEST(CreateMission, ThePickListOffersTheFlyableAircraftOfTheCurrentPlaneList) {
    Request request;
    fmQuickMis& w = request.window();
    GiveNonFlyable(w, 1);
    Lines offered;
    request.test.platform().onModal("fmFlyableList", [&](ui::Form& form) {
        offered = Entries(static_cast<fmFlyableList&>(form).lstFly);
        form.hide();
    });
    request.create();
    EXPECT_EQ(offered, testing::Catalogue([](ui::ItemList& list) { PopulateAllFlyablesCombo(list); }));

    w.cboPlaneLists.setListIndex(1);  // Ace Expansion
    request.chooseMap("Crimea");
    request.layPlayersRoute();
    GiveNonFlyable(w, 1);
    request.test.platform().onModal("fmFlyableList", [&](ui::Form& form) {
        offered = Entries(static_cast<fmFlyableList&>(form).lstFly);
        form.hide();
    });
    request.create();
    const Lines ace = testing::Catalogue([](ui::ItemList& list) { PopulateAceExpansionFlyablesCombo(list); });
    ASSERT_NE(ace, testing::Catalogue([](ui::ItemList& list) { PopulateAllFlyablesCombo(list); }));
    EXPECT_EQ(offered, ace);
}

TEST(CreateMission, TheNoticeAndThePickListSpeakTheInterfaceLanguage) {
    Request request("Language|1\r\n");
    fmQuickMis& w = request.window();
    request.chooseMode(w.optIndividual);
    request.layRoute(Side::AI, {"1 1", "2 2", "3 3"});
    GiveNonFlyable(w, 1);
    std::string noticeCaption, noticeText, listCaption;
    request.test.platform().onModal("fmWarn", [&](ui::Form& form) {
        fmWarn& notice = static_cast<fmWarn&>(form);
        noticeCaption = notice.caption();
        noticeText = notice.lblMessage.caption();
        notice.imgOk.userClick();
    });
    request.test.platform().onModal("fmFlyableList", [&](ui::Form& form) {
        listCaption = form.caption();
        form.hide();
    });
    request.create();
    EXPECT_EQ(noticeCaption, "Avion Non Pilotable Sélectionné");
    EXPECT_EQ(noticeText, UIString(671));
    EXPECT_EQ(listCaption, "Choisir un Avion Pilotable");
}

TEST(CreateMission, IndividualWaypointsNeedThePlayersRouteAndAnAIRouteForAIPlanes) {
    Request request;
    fmQuickMis& w = request.window();
    request.chooseMode(w.optIndividual);
    w.lstX.removeItem(1);
    request.expectRefused("Waypoints Error");  // the player's route

    request.layRoute(Side::Player, {"1 1", "2 2", "3 3"});
    request.expectRefused("Waypoints Error");  // AI planes without a route
    EXPECT_EQ(request.test.platform().messages().at(0).request.text,
              "There is a AI plane quantity but no AI points selected on the map!\r"
              "Please place AI waypoints or set AI aircraft quantity to zero.");

    w.lstXAI.addItem("100");  // one point will do
    EXPECT_TRUE(request.create().empty());
    EXPECT_TRUE(request.written());
}

TEST(CreateMission, MultipleWaypointsNeedAttackPointsAndLandingPlaces) {
    {
        Request request;
        request.chooseMode(request.window().optMultiple);
        request.window().cboPlyrPlane1.setText("FW_190A8MSTL");
        request.expectRefused("Unsupported Aircraft Type.");
    }
    {
        Request request;
        fmQuickMis& w = request.window();
        request.chooseMode(w.optMultiple);
        request.layRoute(Side::AI, {"1 1", "2 2", "3 3"});
        w.chkPlyrBomb.setValue(1);
        request.expectRefused("Player Attack Point Not Set");
        EXPECT_EQ(
            request.test.platform().messages().at(0).request.text,
            "There is no player team attack point set!\rPlease right click over a player waypoint and select "
            "\"Set Attack Point\" or uncheck the \"" +
                w.chkPlyrBomb.caption() + "\" check box.");
        w.chkPlyrBomb.setValue(0);

        // A vehicle attack by the red side: the American player's attack point is needed, not the AI's.
        w.optGroundAttack.setValue(true);
        w.shpTeam.setFillColor(ui::colours::red);
        EditingState(*w.routeMap).AIAttackIndex = -1;
        request.expectRefused("Player Attack Point Not Set");
        EditingState(*w.routeMap).PlyrAttackIndex = 1;
        // Past its checks, the mission is written with Crimea's target columns.
        request.completeMultipleRoutes();
        EXPECT_EQ(request.create(), std::vector<std::string>{});
        EXPECT_TRUE(request.written());
    }
    {
        // Both variable bases are Axis: the Allied groups must land on their fleet.
        Request request;
        fmQuickMis& w = request.window();
        request.chooseMap("Okinawa");
        request.chooseMode(w.optMultiple);
        request.layRoute(Side::AI, {"1 1", "2 2", "3 3"});
        quickMisSV().MultiVariableBaseMap = true;
        mainSV().CurBase1 = mainSV().CurBase2 = "Axis";
        request.expectRefused("Allied Landing Point Required.");
        w.lstNavalX.addItem("1");
        w.lstNavalX.addItem("2");
        // Past its checks, the fleet sails, its two points converted from the picture.
        request.completeMultipleRoutes();
        EXPECT_EQ(request.create(), std::vector<std::string>{});
        EXPECT_TRUE(request.written());
    }
    {
        // Wake Island's only land base is Axis.
        Request request;
        request.chooseMap("Wake Island");
        request.chooseMode(request.window().optMultiple);
        request.layRoute(Side::AI, {"1 1", "2 2", "3 3"});
        mainSV().CurBase1 = "Axis";
        request.expectRefused("Carrier Landing Point Required.");
    }
}

// Group `tag` of a side on ship 0 of its own fleet, as the fleet editor leaves it.
void PutOnShip(Side side, const char* tag) {
    SideFleetGroups(side).addItem(std::string("8280 4590 0 ") + tag);
}

// Multiple Waypoints writes every group from each route point's records, and puts a group on its ship only
// when the side's fleet sails: anything else is refused before a line is written.
TEST(CreateMission, MultipleWaypointsRefuseWhatTheyCannotWriteWhole) {
    struct Case {
        const char* name;
        std::function<void(fmQuickMis&)> set;
        std::string title;  // empty: accepted
        std::string text = {};
        bool aiCarrierLanding = false;  // AI group 1 lands on the Axis fleet's lead ship, where it starts
    };
    const Case cases[] = {
        {"groups 1 and 4", [](fmQuickMis&) {}, ""},
        {"groups 2 and 3",
         [](fmQuickMis& w) {
             for (Side side : BothSides)
                 for (int group : {2, 3})
                     w.planeNumCombo(side, group)->setListIndex(1);
         },
         ""},
        // Groups 2 and 3 fly beside every leg: each needs a direction, and the AI's route a leg.
        {"a repeated AI point with AI group 3",
         [](fmQuickMis& w) {
             w.cboAIPlaneNum3.setListIndex(2);
             w.lstFlyPntsAI.setList(2, "2 2");
         },
         "Route Point Repeated",
         "The AI's route has the same point twice in a row, at its point 3.\rFlight groups 2 and 3 cannot fly "
         "beside a leg without a direction: please move that point, or set their plane quantity to zero."},
        {"a repeated player start with player group 2",
         [](fmQuickMis& w) {
             w.cboPlyrPlaneNum2.setListIndex(1);
             w.lstFlyPnts.setList(1, w.lstFlyPnts.list(0));
         },
         "Route Point Repeated",
         "The player's route has the same point twice in a row, at its point 2.\rFlight groups 2 and 3 cannot "
         "fly beside a leg without a direction: please move that point, or set their plane quantity to zero."},
        {"a repeated point flown by groups 1 and 4 only", [](fmQuickMis& w) { w.lstFlyPntsAI.setList(2, "2 2"); },
         ""},
        {"an AI route of one point with AI group 2",
         [](fmQuickMis& w) {
             w.cboAIPlaneNum2.setListIndex(1);
             for (ui::TextList* list : {&w.lstFlyPntsAI, &w.lstXAI, &w.lstYAI})
                 while (list->listCount() > 1) list->removeItem(1);
             w.routeMap->Alts(Side::AI).resize(1);
             w.routeMap->Spds(Side::AI).resize(1);
         },
         "AI Route Too Short",
         "The AI's route has a single point: AI flight groups 2 and 3 fly beside its legs.\rPlease add a point "
         "to the AI's route, or set the plane quantity of AI groups 2 and 3 to zero."},
        {"a player point without records",
         [](fmQuickMis& w) { w.routeMap->Spds(Side::Player).pop_back(); }, "Route Points Without Settings",
         "The altitudes and speeds of the player's route do not match its points.\rPlease draw the route "
         "again; nothing has been written."},
        {"an AI record beyond the route",
         [](fmQuickMis& w) { w.routeMap->Alts(Side::AI).push_back("1000 1000 1000 1100 "); },
         "Route Points Without Settings",
         "The altitudes and speeds of the AI's route do not match its points.\rPlease draw the route again; "
         "nothing has been written."},
        {"the AI's records without AI planes",
         [](fmQuickMis& w) {
             w.routeMap->Alts(Side::AI).clear();
             for (int group : {1, 4})
                 w.planeNumCombo(Side::AI, group)->setListIndex(0);
         },
         ""},
        // A group flies from a ship only when its entry beside its fleet names one; the mission holds the
        // ship only when the fleet's route has two points.
        {"a carrier take-off of a group on a ship without the fleet",
         [](fmQuickMis& w) {
             PutOnShip(Side::Player, "G4");
             mainSV().PlyrTakeOff = "Carrier";
             w.chkPlyrTakeOff.setValue(1);
         },
         "Fleet Route Required",
         "Player flight group 4 takes off from or lands on a ship of the allied fleet, but that fleet has no "
         "route.\rPlease place naval waypoints for the allied carrier fleet; its Properties... can then send "
         "the group back to its airbase."},
        {"a carrier take-off of a group on a ship without the take-off",
         [](fmQuickMis& w) {
             PutOnShip(Side::Player, "G4");
             mainSV().PlyrTakeOff = "Carrier";
             w.chkPlyrTakeOff.setValue(0);
         },
         ""},
        {"a carrier landing of a group on a ship without the fleet",
         [](fmQuickMis&) {
             PutOnShip(Side::AI, "G1");
             mainSV().AILanding = "Carrier";
         },
         "Fleet Route Required",
         "AI flight group 1 takes off from or lands on a ship of the axis fleet, but that fleet has no route."
         "\rPlease place naval waypoints for the axis carrier fleet; its Properties... can then send the group "
         "back to its airbase."},
        {"a carrier landing of a fleet of one point", [](fmQuickMis& w) {
             PutOnShip(Side::AI, "G1");
             mainSV().AILanding = "Carrier";
             w.lstNavalXAI.addItem("1");
             w.lstNavalPntsAI.addItem("30000 30000");
         },
         "Fleet Route Required"},
        // The groups on no ship land at their base, whatever the side's kinds say.
        {"carrier kinds with every group at its base",
         [](fmQuickMis& w) {
             mainSV().PlyrTakeOff = mainSV().PlyrLanding = mainSV().AITakeOff = mainSV().AILanding = "Carrier";
             w.chkPlyrTakeOff.setValue(1);
             w.chkAITakeOff.setValue(1);
         },
         ""},
        // A fleet whose metres lag behind its picture points is converted afresh.
        {"a carrier landing with the fleet",
         [](fmQuickMis& w) {
             PutOnShip(Side::AI, "G1");
             mainSV().AILanding = "Carrier";
             for (const char* point : {"1", "2"}) w.lstNavalXAI.addItem(point);
             w.lstNavalPntsAI.addItem("30000 30000");
         },
         "", "", true},
        {"a carrier landing with a fleet whose metres are not made yet",
         [](fmQuickMis& w) {
             PutOnShip(Side::AI, "G1");
             mainSV().AILanding = "Carrier";
             for (ui::TextList* list : {&w.lstNavalXAI, &w.lstNavalYAI})
                 for (const char* point : {"1000", "2000"}) list->addItem(point);
         },
         "", "", true},
    };
    for (const Case& c : cases) {
        Request request;
        fmQuickMis& w = request.window();
        request.completeMultipleWaypointsOfGroups1And4();
        mainSV().PlyrTakeOff = mainSV().PlyrLanding = mainSV().AITakeOff = mainSV().AILanding = "Base";
        c.set(w);
        // (With both routes complete, a plane count chosen rebuilt the store.)
        w.lstQuickMisFile.clear();
        w.lstQuickMisFile.addItem("stale");
        if (c.title.empty()) {
            EXPECT_EQ(request.create(), std::vector<std::string>{}) << c.name;
            const Lines mission = Entries(w.lstQuickMisFile);
            EXPECT_EQ(testing::MissionFileFaults(mission, testing::CatalogueLoadouts), Lines{}) << c.name;
            if (c.aiCarrierLanding) {
                ASSERT_EQ(w.lstNavalPntsAI.listCount(), 2) << c.name;
                const std::string landing = "  LANDING " + w.lstNavalPntsAI.list(0) + " 0 0 110_Chief 0";
                EXPECT_NE(std::find(mission.begin(), mission.end(), landing), mission.end()) << c.name;
            }
            continue;
        }
        request.expectRefused(c.title);
        if (!c.text.empty()) { EXPECT_EQ(request.test.platform().messages().at(0).request.text, c.text) << c.name; }
    }
}

// A plane count that rebuilds the store of complete Multiple Waypoints routes leaves it as it was while
// groups 2 or 3 would fly beside a leg without a direction.
TEST(CreateMission, APlaneCountRebuildsOnlyRoutesThatGroups2And3CanFlyBeside) {
    Request request;
    fmQuickMis& w = request.window();
    request.chooseMode(w.optMultiple);
    request.layRoute(Side::AI, {"1 1", "2 2", "3 3"});
    request.completeMultipleRoutes();
    w.lstFlyPntsAI.setList(2, "2 2");
    w.cboAIPlaneNum2.setListIndex(1);
    EXPECT_EQ(Entries(w.lstQuickMisFile), Lines{"stale"});
    EXPECT_TRUE(request.test.platform().messages().empty());

    w.lstFlyPntsAI.setList(2, "3 3");
    w.cboAIPlaneNum3.setListIndex(1);
    const Lines rebuilt = Entries(w.lstQuickMisFile);
    EXPECT_EQ(std::count(rebuilt.begin(), rebuilt.end(), "stale"), 0);
    EXPECT_GT(std::count_if(rebuilt.begin(), rebuilt.end(), [](const std::string& line) { return line.ends_with("02_Way]"); }), 0);
}

// The maps with one land base, on which the side without it starts from its carrier.
constexpr const char* OneBaseMaps[] = {"Wake Island", "Palau", "Midway", "Tarawa", "Guadalcanal"};

// A side's fleet route of two points, in picture units and in metres, as laying it by mouse leaves it.
void LayFleet(fmQuickMis& w, Side side) {
    const bool player = side == Side::Player;
    for (ui::TextList* list : {&w.navalX(side), &w.navalY(side)})
        for (const char* twips : {"3000", "3600"}) list->addItem(twips);
    w.navalPoints(side).addItem(player ? "21000.5 32000" : "41000 52000.25");
    w.navalPoints(side).addItem(player ? "22000 33000" : "42000 53000");
}

// The take-off or landing lines of a mission, in the order of its groups.
Lines LinesOfKind(const Lines& mission, const std::string& kind) {
    Lines found;
    std::copy_if(mission.begin(), mission.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.starts_with(kind); });
    return found;
}

// Multiple Waypoints on the maps with one land base, the player American and the AI German, each side
// with planes in groups 1 and 4 and its take-off box ticked, the base held by either side, and no fleet, the
// player's, the AI's or both laid. Only the side whose enemy holds the base needs its fleet: without it the
// request is refused for that side; with it the mission is written, that side's groups taking off from and
// landing on its lead ship where its route starts, the base holder's groups at the base, whether or not
// its own fleet sails too.
TEST(CreateMission, MultipleWaypointsOnTheOneBaseMapsNeedOnlyTheFleetOfTheSideWithoutTheBase) {
    for (const char* map : OneBaseMaps)
        for (const Side holder : BothSides)
            for (const bool playerFleet : {false, true})
                for (const bool aiFleet : {false, true}) {
                    Request request;
                    fmQuickMis& w = request.window();
                    request.chooseMap(map);
                    request.completeMultipleWaypointsOfGroups1And4();
                    w.chkPlyrTakeOff.setValue(1);
                    w.chkAITakeOff.setValue(1);
                    const Army holderArmy = ArmyOf(holder);
                    mainSV().CurBase1 = holderArmy == Army::Allied ? "Allied" : "Axis";
                    if (playerFleet) LayFleet(w, Side::Player);
                    if (aiFleet) LayFleet(w, Side::AI);
                    // The fleets drawn, as after the release that laid them.
                    w.routeMap->SortIconDisplay();
                    const std::string name = std::string(map) + (holder == Side::Player ? ", player" : ", AI") +
                                             "'s base, fleets " + std::to_string(playerFleet) +
                                             std::to_string(aiFleet);

                    const Side stranded = OtherSide(holder);
                    if (!(stranded == Side::Player ? playerFleet : aiFleet)) {
                        request.expectRefused("Carrier Landing Point Required.");
                        const std::string team = ArmyOf(stranded) == Army::Allied ? "allied" : "axis";
                        EXPECT_EQ(request.test.platform().messages().at(0).request.text,
                                  "There must be a carrier landing position for the " + team +
                                      " team.\rPlease place naval waypoints for the " + team +
                                      " carrier fleet to define a landing point.")
                            << name;
                        continue;
                    }
                    EXPECT_EQ(request.create(), Lines{}) << name;
                    const Lines mission = Entries(w.lstQuickMisFile);
                    EXPECT_EQ(testing::MissionFileFaults(mission, testing::CatalogueLoadouts), Lines{}) << name;
                    const auto expected = [&](const std::string& kind) {
                        Lines lines;
                        for (Side side : BothSides) {
                            const std::string chief = ArmyOf(side) == Army::Allied ? "100_Chief" : "110_Chief";
                            const std::string line =
                                side == holder ? std::string(kind == "  LANDING "
                                                                 ? BaseLandingLine(holderArmy, "")
                                                                 : BaseTakeOffLine(holderArmy, ""))
                                               : kind + w.navalPoints(side).list(0) + " 0 0 " + chief + " 0";
                            lines.insert(lines.end(), 2, line);
                        }
                        return lines;
                    };
                    ASSERT_FALSE(BaseLandingLine(holderArmy, "").empty()) << name;
                    EXPECT_EQ(LinesOfKind(mission, "  LANDING "), expected("  LANDING ")) << name;
                    EXPECT_EQ(LinesOfKind(mission, "  TAKEOFF "), expected("  TAKEOFF ")) << name;
                }
}

// Union and Individual Waypoints on a map with one land base: every side lands on its lead ship. A side
// whose fleet has no route is refused while it has planes, except a seaplane, which ends at its water point;
// a fleet whose metres are not made yet sails.
TEST(CreateMission, TheTwoClickModesNeedTheFleetOfASideThatLandsOnItsCarrier) {
    struct Case {
        const char* name;
        std::function<void(fmQuickMis&)> set;
        const char* title;  // empty: written
        std::size_t landings = 0;  // on the lead ships, when written
    };
    const Case cases[] = {
        {"the default fleets", [](fmQuickMis&) {}, "", 2},
        {"the AI's fleet without a route",
         [](fmQuickMis& w) {
             w.lstNavalXAI.clear();
             w.lstNavalYAI.clear();
         },
         "Fleet Route Required"},
        {"the AI's fleet without a route and no AI planes",
         [](fmQuickMis& w) {
             w.lstNavalXAI.clear();
             w.lstNavalYAI.clear();
             for (int group = 1; group <= 4; ++group) w.planeNumCombo(Side::AI, group)->setListIndex(0);
         },
         "", 1},
        {"the AI's fleet without a route and a seaplane",
         [](fmQuickMis& w) {
             w.lstNavalXAI.clear();
             w.lstNavalYAI.clear();
             w.cboAIPlane1.setText("AR_196A3");
         },
         "", 1},
        {"the player's fleet whose metres are not made yet",
         [](fmQuickMis& w) { w.lstNavalPnts.clear(); }, "", 2},
    };
    for (const bool individual : {false, true})
        for (const Case& c : cases) {
            Request request;
            fmQuickMis& w = request.window();
            request.chooseMap("Midway");
            request.chooseMode(individual ? w.optIndividual : w.optUnion);
            if (individual) request.layRoute(Side::AI, {"30000 40000", "35000 45000", "40000 50000"});
            ASSERT_EQ(quickMisSV().QuickMisPlyrLandPnt, "Carrier");
            ASSERT_EQ(quickMisSV().QuickMisAILandPnt, "Carrier");
            c.set(w);
            const std::string name = std::string(c.name) + (individual ? ", individual" : ", union");
            if (*c.title) {
                request.expectRefused(c.title);
                continue;
            }
            EXPECT_EQ(request.create(), Lines{}) << name;
            const Lines mission = Entries(w.lstQuickMisFile);
            EXPECT_EQ(testing::MissionFileFaults(mission, testing::CatalogueLoadouts), Lines{}) << name;
            // Each group with planes of a side with a fleet lands on the side's lead ship where its route
            // starts.
            const Lines landings = LinesOfKind(mission, "  LANDING ");
            EXPECT_EQ(landings.size(), c.landings) << name;
            for (const std::string& landing : landings) {
                const bool allied = landing.ends_with(" 100_Chief 0");
                ASSERT_TRUE(allied || landing.ends_with(" 110_Chief 0")) << name << ": " << landing;
                const Side side = (ArmyOf(Side::Player) == Army::Allied) == allied ? Side::Player : Side::AI;
                ASSERT_EQ(w.navalPoints(side).listCount(), 2) << name;
                EXPECT_EQ(landing, "  LANDING " + w.navalPoints(side).list(0) + " 0 0 " + (allied ? "100" : "110") +
                                       "_Chief 0")
                    << name;
            }
        }
}

TEST(CreateMission, TheAIAndAxisFormsOfTheWarningsNameTheirSide) {
    struct Case {
        const char* name;
        const char* map;
        std::function<void(fmQuickMis&)> set;
        const char* title;
        std::string text;
    };
    const Case cases[] = {
        {"AI bomb point", "Crimea", [](fmQuickMis& w) { w.chkAIBomb.setValue(1); },
         "AI Attack Point Not Set",
         "There is no AI team attack point set!\rPlease right click over a AI waypoint and select \"Set Attack "
         "Point\" or uncheck the \"AI Bomb\" check box."},
        {"AI vehicle attack", "Crimea",
         [](fmQuickMis& w) {
             w.optGroundAttack.setValue(true);
             w.shpTeam.setFillColor(ui::colours::blue);  // the Axis attacks: the American player's enemy
             EditingState(*w.routeMap).AIAttackIndex = -1;
         },
         "AI Attack Point Not Set",
         "There is no AI team attack point set!\rPlease right click over a AI waypoint and select \"Set Attack "
         "Point.\""},
        {"Axis without a base", "Okinawa",
         [](fmQuickMis&) {
             quickMisSV().MultiVariableBaseMap = true;
             mainSV().CurBase1 = mainSV().CurBase2 = "Allied";
         },
         "Axis Landing Point Required.",
         "There must be a landing position for the axis team!\r\rPlease place naval waypoints for the axis carrier "
         "fleet to define a landing point\ror set one of the land bases to axis."},
        {"Axis without a carrier", "Wake Island", [](fmQuickMis&) { mainSV().CurBase1 = "Allied"; },
         "Carrier Landing Point Required.",
         "There must be a carrier landing position for the axis team.\rPlease place naval waypoints for the axis "
         "carrier fleet to define a landing point."},
    };
    for (const Case& c : cases) {
        Request request;
        fmQuickMis& w = request.window();
        request.chooseMap(c.map);
        request.chooseMode(w.optMultiple);
        request.layRoute(Side::AI, {"1 1", "2 2", "3 3"});
        c.set(w);
        request.expectRefused(c.title);
        EXPECT_EQ(request.test.platform().messages().at(0).request.text, c.text) << c.name;
    }
}

TEST(CreateMission, TheBombPointWarningCarriesTheFrenchCaptionOfItsBox) {
    Request request("Language|1\r\n");
    fmQuickMis& w = request.window();
    request.chooseMode(w.optMultiple);
    request.layRoute(Side::AI, {"1 1", "2 2", "3 3"});
    w.chkPlyrBomb.setValue(1);
    ASSERT_NE(w.chkPlyrBomb.caption(), "Player Bomb Point 2");
    request.expectRefused(UIString(1042));
    EXPECT_EQ(request.test.platform().messages().at(0).request.text,
              UIString(1037) + "\r" + UIString(1038) + "\"" + UIString(1039) + "\"\r" + UIString(1040) + "\"" +
                  w.chkPlyrBomb.caption() + "\"" + UIString(1041));
}

TEST(CreateMission, TheWarningsSpeakTheInterfaceLanguage) {
    Request request("Language|1\r\n");
    request.window().lstX.removeItem(1);
    request.expectRefused("Aucun Point Placé.");
    EXPECT_EQ(
        request.test.platform().messages().at(0).request.text,
        "Il y a une quantité d'avions du joueur mais aucun point du joueur n'est placé sur la carte !\r\r"
        "Veuillez placer les points de passage du joueur sur la carte.");
}

TEST(CreateMission, AMapWithoutALoadFileIsRefusedWithoutWritingAnything) {
    Request request;
    request.chooseMap("Atlantis");
    request.expectRefused("Map Not Supported");
    EXPECT_NE(request.test.platform().messages().at(0).request.text.find("\"Atlantis\""), std::string::npos);
    request.chooseMap("");
    request.expectRefused("No Map Selected");
}

TEST(CreateMission, TheRefusalOfAMapSpeaksTheInterfaceLanguage) {
    Request request("Language|1\r\n");
    request.chooseMap("Atlantis");
    request.expectRefused("Carte Non Prise en Charge");
    EXPECT_EQ(request.test.platform().messages().at(0).request.text,
              "Sortiva ne connaît pas le fichier de chargement de la carte \"Atlantis\".\r"
              "Veuillez choisir une autre carte.");
}

TEST(CreateMission, AFailedWriteIsReportedAndLeavesTheEarlierMissionWhole) {
    Request request;
    const std::string earlier = "[MAIN]\r\n  MAP Kiev/load.ini\r\n";
    std::ofstream(request.missionFile(), std::ios::binary) << earlier;
    std::filesystem::permissions(request.missionFile(), std::filesystem::perms::owner_read);

    EXPECT_EQ(request.create(), std::vector<std::string>{"Unable To Write Mission"});
    EXPECT_EQ(
        request.test.platform().messages().at(0).request.text,
        "The file \"" + mainSV().SingleMisDir +
            "SortivaQuick.mis\" could not be written.\rPlease check that the folder exists and that the file "
            "is not read-only.");
    EXPECT_EQ(FileBytes(request.missionFile()), earlier);
    EXPECT_FALSE(std::filesystem::exists(request.missionFolder() / "SortivaQuick.properties"));
    EXPECT_FALSE(request.window().imgSaveAs.enabled());
    EXPECT_FALSE(request.window().imgEditor.enabled());
    EXPECT_FALSE(quickMisSV().QuickMisCreating);
    std::filesystem::permissions(request.missionFile(), std::filesystem::perms::owner_all);

    // A single-mission folder that is not there, or none at all.
    std::filesystem::remove_all(request.missionFolder());
    EXPECT_EQ(request.create(), std::vector<std::string>{"Unable To Write Mission"});
    mainSV().SingleMisDir.clear();
    EXPECT_EQ(request.create(), std::vector<std::string>{"Unable To Write Mission"});
    EXPECT_FALSE(std::filesystem::exists("SortivaQuick.mis"));
    EXPECT_FALSE(request.window().imgSaveAs.enabled());
}

TEST(CreateMission, WritesTheMissionAndItsTextFileAndOpensThemInTheEditor) {
    Request request;
    fmQuickMis& w = request.window();
    EXPECT_TRUE(request.create().empty());
    const Lines store = Entries(w.lstQuickMisFile);
    ASSERT_EQ(store.at(0), "[MAIN]");
    std::string expected;
    for (const std::string& line : store)
        expected += line + "\r\n";
    EXPECT_EQ(FileBytes(request.missionFile()), expected);
    EXPECT_EQ(FileBytes(request.missionFolder() / "SortivaQuick.properties"),
              " Name Sortiva Quick Mission\r\n Short Sortiva Quick Mission\r\n"
              " Description Sortiva Quick Mission\r\n");
    EXPECT_TRUE(w.imgSaveAs.enabled() && w.lblSaveAs.enabled());
    EXPECT_TRUE(w.imgEditor.enabled() && w.lblEditor.enabled());

    // The editor holds the files just written.
    fmSortiva& main = app().form<fmSortiva>();
    EXPECT_EQ(main.editorStore.misLines, store);
    EXPECT_EQ(main.editorStore.propsLines.size(), 3u);
    EXPECT_EQ(main.editorStore.misPath, mainSV().SingleMisDir + "SortivaQuick.mis");
    EXPECT_EQ(main.lblMisName.caption(), "Mission - Sortiva Quick Mission!");
    EXPECT_TRUE(main.imgApply.enabled() && main.lblApply.enabled() && main.imgEdSettings.enabled());
    EXPECT_EQ(main.lblWeapons.caption(), "Weapons: " + main.cboWeapons.text());
    EXPECT_FALSE(mainSV().MisFileOpening);

    // The next mission replaces it.
    w.cboHour.setText("18");
    EXPECT_TRUE(request.create().empty());
    EXPECT_NE(FileBytes(request.missionFile()), expected);
    EXPECT_NE(FileBytes(request.missionFile()).find("  TIME 18.0\r\n"), std::string::npos);
}

TEST(CreateMission, TheEditorIsLeftAloneWithoutTheLinkOrWithTheCompositeAircraft) {
    {
        Request request;
        request.window().chkEditLink.setValue(0);
        EXPECT_TRUE(request.create().empty());
        EXPECT_TRUE(app().form<fmSortiva>().editorStore.misLines.empty());
        EXPECT_TRUE(request.window().imgEditor.enabled());
    }
    Request request;
    fmQuickMis& w = request.window();
    w.cboPlyrPlane1.setText("FW_190A8MSTL");
    EXPECT_TRUE(request.create().empty());
    EXPECT_TRUE(request.written());
    EXPECT_TRUE(app().form<fmSortiva>().editorStore.misLines.empty());
    EXPECT_TRUE(w.imgSaveAs.enabled());
    EXPECT_FALSE(w.imgEditor.enabled());
}

// A mission the program has just written opens in its editor. The aircraft a player may fly that the
// editor's aircraft list does not offer (I_16TYPE24DRONE, in no side's flyable list) are refused for the
// player's group with a message naming them, and nothing is written; every other flyable aircraft of the
// list writes a mission that the editor link opens without a reading error.
TEST(CreateMission, ThePlayersAircraftIsOneTheEditorOpensOrTheMissionIsRefused) {
    std::vector<std::string> outsideTheEditor;
    std::string insideTheEditor;
    {
        Request probe;
        const ui::ComboBox& editorList = app().form<fmSortiva>().cboAircraft;
        for (const std::string& aircraft : Entries(probe.window().cboPlyrPlane1)) {
            if (!IsFlyable(aircraft) || aircraft == CompositeAircraft) continue;
            if (editorList.findExact(aircraft) < 0)
                outsideTheEditor.push_back(aircraft);
            else if (insideTheEditor.empty() && aircraft != "P_51D20NA")
                insideTheEditor = aircraft;
        }
    }
    ASSERT_NE(std::find(outsideTheEditor.begin(), outsideTheEditor.end(), "I_16TYPE24DRONE"), outsideTheEditor.end());
    for (const std::string& aircraft : outsideTheEditor) {
        Request request;
        request.window().cboPlyrPlane1.setText(aircraft);
        request.expectRefused("Aircraft Not In The Editor");
        EXPECT_NE(request.test.platform().messages().at(0).request.text.find("\"" + aircraft + "\""), std::string::npos);
        EXPECT_TRUE(app().form<fmSortiva>().editorStore.misLines.empty()) << aircraft;
    }
    // In another group of the player's side, the aircraft is no hindrance.
    {
        Request request;
        request.window().cboPlyrPlane2.setText("I_16TYPE24DRONE");
        request.window().cboPlyrPlaneNum2.setText("1");
        EXPECT_TRUE(request.create().empty());
    }
    Request request;
    request.window().cboPlyrPlane1.setText(insideTheEditor);
    EXPECT_TRUE(request.create().empty()) << insideTheEditor;
    EXPECT_FALSE(app().form<fmSortiva>().editorStore.misLines.empty()) << insideTheEditor;
}

TEST(CreateMission, ATemplateContinuesTheStationaryObjectsSection) {
    Request request;
    fmQuickMis& w = request.window();
    quickMisSV().TemplateLines = {"[NStationary]",
                                  "  [NStationary] ",
                                  "[nstationary]",
                                  "",
                                  "   ",
                                  "\t",
                                  "  1_Static vehicles.planes.Plane$BF_109G6 2 100 200 360.00 0 de",
                                  "[Buildings]",
                                  "[Bridge]",
                                  "[House]"};
    w.chkUseTemplate.setEnabled(true);
    w.chkUseTemplate.setValue(1);
    EXPECT_TRUE(request.create().empty());
    const Lines store = Entries(w.lstQuickMisFile);
    ASSERT_EQ(store.back(), "[NStationary]");
    std::string expected;
    for (const std::string& line : store)
        expected += line + "\r\n";
    expected +=
        "[nstationary]\r\n\t\r\n  1_Static vehicles.planes.Plane$BF_109G6 2 100 200 360.00 0 de\r\n"
        "[Buildings]\r\n[Bridge]\r\n[House]\r\n";
    EXPECT_EQ(FileBytes(request.missionFile()), expected);

    // An imported template that is not used is not written.
    w.chkUseTemplate.setValue(0);
    EXPECT_TRUE(request.create().empty());
    EXPECT_EQ(FileBytes(request.missionFile()).find("1_Static"), std::string::npos);
    EXPECT_NE(FileBytes(request.missionFile()).find("[House]\r\n"), std::string::npos);
}

// A route whose point 2 lies on its start has no direction for the groups beside it: the player's in either
// mode, the AI's where it flies its own (Individual Waypoints), is refused with the side's message.
TEST(CreateMission, ARouteWhosePoint2LiesOnItsStartIsRefused) {
    struct Case {
        const char* name;
        bool individual;
        Side side;
        const char* text;
    };
    const Case cases[] = {
        {"union, player", false, Side::Player,
         "The player's route ends where it starts.\rThe flight groups cannot fly beside a route without a "
         "direction: please move point 2 of the route."},
        {"individual, player", true, Side::Player,
         "The player's route ends where it starts.\rThe flight groups cannot fly beside a route without a "
         "direction: please move point 2 of the route."},
        {"individual, AI", true, Side::AI,
         "The AI's route ends where it starts.\rThe flight groups cannot fly beside a route without a "
         "direction: please move point 2 of the route."},
    };
    for (const Case& c : cases) {
        Request request;
        if (c.individual) {
            request.chooseMode(request.window().optIndividual);
            request.layRoute(Side::AI, {"30000 40000", "35000 45000", "40000 50000"});
        }
        // The same point written two ways is still the same point.
        request.layRoute(c.side, {"12000 30000", "12000 30000", "12000.00 3E4"});
        request.expectRefused("Route Without Direction");
        EXPECT_EQ(request.test.platform().messages().at(0).request.text, c.text) << c.name;
    }
    // In the Union mode the AI flies the player's route: its own is not asked for.
    Request request;
    request.layRoute(Side::AI, {"12000 30000", "12000 30000", "12000 30000"});
    EXPECT_TRUE(request.create().empty());
    EXPECT_TRUE(request.written());
}

}  // namespace
}  // namespace sortiva
