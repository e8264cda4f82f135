// The fleet editor's lists and editing state: ship types chosen for a new ship or a ship in place, the
// lead ship that must stay a carrier, ships deleted, and the flight groups' icons and ship assignments.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fleet_gestures.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/shared_routines.h"
#include "support/list_entries.h"
#include "support/mission_program.h"

namespace sortiva {
namespace {

using testing::Entries;
using Texts = std::vector<std::string>;

// The starting entry of the Allied fleet and, in every case, its ship 0 (the lead ship): the type
// name, then x and y on the water, then a last field. The class-list checks at the end of the big
// test take the type from the first space-separated field.
constexpr const char* alliedLead = "USSCVGeneric 8570 4880 1";
constexpr const char* axisLead = "IJNCVGeneric 8570 4880 1";

// A fresh program, with no call to setUp, already holds one lead carrier in each fleet. The class
// arrays mirror that: the type sits at index 0, and the Axis array's index 1 is empty because
// there is no second ship.
TEST(FleetEditor, StartsWithAGenericCarrierInEachFleet) {
    testing::QuickMissionProgram program;
    fmNavalProperties& editor = program.test.app().form<fmNavalProperties>();
    EXPECT_EQ(Entries(editor.lstAlliedNavalProp), Texts{alliedLead});
    EXPECT_EQ(Entries(editor.lstAxisNavalProp), Texts{axisLead});
    EXPECT_EQ(fleetClasses().AlliedFleetClasses[0], "USSCVGeneric");
    EXPECT_EQ(fleetClasses().AxisFleetClasses[0], "IJNCVGeneric");
    EXPECT_EQ(fleetClasses().AxisFleetClasses[1], "");
}

// What a case starts from: the fleet shown (its army, and whether it is the player's), the map (Wake
// Island, a carrier-start map, or Crimea) with the owner of its land base, the interface language, the
// plane counts of groups 1 to 4 of each side, the two fleets, the four icon lists and the Carrier option.
struct Start {
    // Reaches the editor only through the team label's colour (see setUp). playerFleet reaches it
    // only through the label's caption.
    Army shown = Army::Allied;
    bool playerFleet = true;
    bool carrierStartMap = false;
    // Copied into mainSV().CurBase1. The cases set "Axis" to leave the Allied fleet without a land
    // base, which is where its lead ship must stay a carrier.
    const char* curBase1 = "Allied";
    // Passed to UseLanguage. In the cases, 1 gives the French captions and refusal text, and 0
    // gives English.
    std::int16_t language = 0;
    // List indices for the plane-number combos of groups 1 to 4, applied with setListIndex. With
    // the defaults, group 1 of each side is at index 1 and the rest at 0.
    std::array<int, 4> playerPlanes{1, 0, 0, 0}, aiPlanes{1, 0, 0, 0};
    // Each starts as the lead ship alone, so a case that lists its own fleet must repeat
    // alliedLead or axisLead as entry 0.
    Texts allied{alliedLead}, axis{axisLead};
    // Icon entries are "x y ship group", where ship is a ship index in the fleet or "None" for the
    // airbase. The deletion case shows this: the entry "30 30 4 G3" becomes "30 30 3 G3" once ship
    // 2 is gone.
    Texts plyr{}, ai{}, aiAINavy{}, plyrAINavy{};
    bool carrierOption = false;
};

// What a case expects: the lists that change (every other list stays as it was), the flags that arm a
// placement and select a ship, the refusal shown (title and text), and the answers of the assignment
// tests: IsPlyrCarrierAssoc, IsPlyrAirBaseAssoc, IsAICarrierAssoc, IsAIAirBaseAssoc, IsTeamCarrierAssoc,
// IsTeamAssocWithoutCarrier.
struct Expect {
    // An empty optional means the list must end as it began. The loop compares each list with
    // value_or of its snapshot from before the action.
    std::optional<Texts> allied{}, axis{}, plyr{}, ai{}, aiAINavy{}, plyrAINavy{};
    // Compared with the editor's FleetEditingState after the action. Leaving a flag out means it
    // must end false.
    bool newShipArmed = false, shipMenuPicked = false, shipSelected = false;
    // The title and text of the single warning message. When this is absent, the test demands that
    // no message was shown at all.
    std::optional<std::array<std::string, 2>> refusal{};
    // Checked only when present, in the order given in the struct's comment.
    std::optional<std::array<bool, 6>> answers{};
};

// Sets the language index and modVar's LanguageOffset together, so the two stay in step. The
// French-then-English case changes language between choosing a type and placing the ship.
void UseLanguage(std::int16_t language) {
    SetLanguageIndex(language);
    modVar().LanguageOffset = std::int16_t(GetLanguageOffset(language));
}

// The program with its fleet editor.
struct FleetEditor : testing::MissionProgram {
    // There is one form of this type per program, so every call reaches the same editor.
    fmNavalProperties& editor() { return test.app().form<fmNavalProperties>(); }
    // Reset to its defaults by setUp before each case.
    FleetEditingState& state() { return editor().editing; }

    // The fixed order is 0 Allied fleet, 1 Axis fleet, 2 plyr, 3 ai, 4 aiAINavy, 5 plyrAINavy. The
    // Start texts in setUp and the expected lists in the test use the same order. There is no
    // bounds check, so i must be between 0 and 5.
    ui::TextList* lists(int i) {
        fmNavalProperties& e = editor();
        ui::TextList* all[] = {&e.lstAlliedNavalProp, &e.lstAxisNavalProp,  &e.lstPlyrPlanes,
                               &e.lstAIPlanes,        &e.lstAIPlanesAINavy, &e.lstPlyrPlanesAINavy};
        return all[i];
    }

    // The language goes first because the map is picked by its caption through UIString. The plane
    // combos are set before the lists are refilled, because a combo change can itself rewrite the
    // icon lists (see the PlaneCount cases). Clearing the lists afterwards overwrites any such
    // change.
    void setUp(const Start& start) {
        UseLanguage(start.language);
        chooseMap(UIString(start.carrierStartMap ? 223 : 204));
        mainSV().CurBase1 = start.curBase1;
        for (int group = 1; group <= 4; ++group) {
            window().planeNumCombo(Side::Player, group)->setListIndex(start.playerPlanes[group - 1]);
            window().planeNumCombo(Side::AI, group)->setListIndex(start.aiPlanes[group - 1]);
        }
        fmNavalProperties& e = editor();
        // The shown army and whether it is the player's fleet reach the editor only through this
        // label's colour and caption.
        e.lblTeam.setForeColor(start.shown == Army::Allied ? alliedFleetColour : axisFleetColour);
        e.lblTeam.setCaption(UIString(start.playerFleet ? 420 : 419));
        (start.carrierOption ? e.optCarrierLand : e.optAirbaseLand).setValue(true);
        const Texts* texts[] = {&start.allied, &start.axis,     &start.plyr,
                                &start.ai,     &start.aiAINavy, &start.plyrAINavy};
        // Each list is emptied and refilled, so nothing carries over from the previous case, which
        // used the same FleetEditor.
        for (int i = 0; i < 6; ++i) {
            lists(i)->clear();
            for (const std::string& entry : *texts[i])
                lists(i)->addItem(entry);
        }
        // Rebuilds the class arrays from the refilled fleet lists. Without this call, the class
        // checks at the end of the loop could fail before any action has run.
        RefillFleetClasses();
        // Clears NewShipArmed, ShipMenuPicked and ShipSelected left over from the previous case.
        e.editing = {};
        // Drops the messages of earlier cases, so the refusal check counts only those the action
        // caused.
        test.platform().clearMessages();
    }
};

using Action = std::function<void(FleetEditor&)>;

// A right press on open water followed by a caption from the type menu. On its own this only arms
// a placement, which waits for the left press.
Action ChooseOnWater(std::string caption) {
    return [caption](FleetEditor& f) {
        testing::RightPressOnWater(f.editor());
        testing::ChooseShipType(f.editor(), caption);
    };
}
// The whole gesture, placement included. In the first such case, 9000.125 is stored as 9000.12 and
// 4100.5 as 4100.5, both rounded to two decimals.
Action AddShip(std::string caption, float x, float y) {
    return [caption, x, y](FleetEditor& f) { testing::AddShip(f.editor(), caption, x, y); };
}
// A right press on ship index `ship`, then a type caption. The ship is retyped where it lies.
Action Retype(int ship, std::string caption) {
    return [ship, caption](FleetEditor& f) {
        testing::RightPressOnShip(f.editor(), ship);
        testing::ChooseShipType(f.editor(), caption);
    };
}
// Deletes the ship at that index. The ships after it move down one place, and their groups' ship
// numbers move with them.
Action Delete(int ship) {
    return [ship](FleetEditor& f) { testing::DeleteShip(f.editor(), ship); };
}
Action SortIcons() {
    return [](FleetEditor& f) { f.editor().SortPlaneIconGroups(); };
}
// Changes one group's combo index. The editor is expected to react on its own, with no explicit
// call to SortPlaneIconGroups.
Action PlaneCount(Side side, int group, int planes) {
    return [=](FleetEditor& f) { f.window().planeNumCombo(side, group)->setListIndex(planes); };
}
// Used by the cases that check only the six assignment answers against the state setUp built.
Action Nothing() {
    return [](FleetEditor&) {};
}

// A table of cases: each builds a start, runs one action, and then checks all six lists, the three
// flags, the messages and, optionally, the assignment answers.
TEST(FleetEditor, ShipTypesDeletionsAndGroupAssignments) {
    const struct {
        const char* what;
        Start start;
        Action action;
        Expect expect;
    } cases[] = {
        // ---- A new ship ----
        {"a type chosen on open water waits for the left press",
         {},
         ChooseOnWater("Battleship Generic"),
         {.newShipArmed = true, .shipMenuPicked = true}},
        {"the left press places it, its place rounded to two decimals",
         {},
         AddShip("Battleship Generic", 9000.125f, 4100.5f),
         {.allied = Texts{alliedLead, "USSBBGeneric 9000.12 4100.5 1"}}},
        {"the Axis fleet's type, in French, joins the Axis fleet",
         {.shown = Army::Axis, .playerFleet = false, .language = 1},
         AddShip("Cargo", 7000, 3000),
         {.axis = Texts{axisLead, "Tramp 7000 3000 1"}}},
        {"a caption of the other language names no type: nothing waits",
         {},
         ChooseOnWater("Cargo"),
         {.newShipArmed = true}},
        {"a type chosen in French and placed after a change to English: no ship",
         {.language = 1},
         [](FleetEditor& f) {
             // The caption is chosen while French is in use, then English is switched in and the
             // placement is called directly. The expectation {} means that no list changes and
             // that both flags end false.
             ChooseOnWater("Cargo")(f);
             UseLanguage(0);
             f.editor().PlaceChosenShip(7000, 3000);
         },
         {}},

        // ---- A ship retyped in its place ----
        {"a carrier retyped to a destroyer: the own groups on it go to their airbase",
         {.allied = {alliedLead, "USSBBGeneric 9000 4000 1", "Tral 9500 4100 1",
                     "USSEssexCV9 9100.456 5200.2 1"},
          .plyr = {"100 250 3 G1", "200 250 1 G2", "300 250 3 G3"},
          .ai = {"400 250 3 G1"}},
         Retype(3, "Kidd DD661"),
         {.allied = Texts{alliedLead, "USSBBGeneric 9000 4000 1", "Tral 9500 4100 1",
                          "USSKiddDD661 9100.46 5200.2 1"},
          .plyr = Texts{"100 250 None G1", "200 250 1 G2", "300 250 None G3"},
          .shipMenuPicked = true}},
        {"... on a carrier-start map whose land base is the Axis': to the lead ship",
         {.carrierStartMap = true,
          .curBase1 = "Axis",
          .allied = {alliedLead, "Tral 9000 4000 1", "Tral 9500 4100 1", "USSEssexCV9 9100 5200 1"},
          .plyr = {"100 250 3 G1", "200 250 1 G2"},
          .ai = {"400 250 3 G1"}},
         Retype(3, "Aurora"),
         {.allied = Texts{alliedLead, "Tral 9000 4000 1", "Tral 9500 4100 1", "Aurora 9100 5200 1"},
          .plyr = Texts{"100 250 0 G1", "200 250 1 G2"},
          .shipMenuPicked = true}},
        {"... the AI's Axis fleet where the land base is Allied: to its lead ship",
         {.shown = Army::Axis,
          .playerFleet = false,
          .carrierStartMap = true,
          .axis = {axisLead, "Tral 9000 4000 1", "Tral 9500 4100 1", "IJNAkagiCV 9100 5200 1"},
          .aiAINavy = {"100 250 3 G1"},
          .plyrAINavy = {"400 250 3 G1"}},
         Retype(3, "Battleship Generic"),
         {.axis = Texts{axisLead, "Tral 9000 4000 1", "Tral 9500 4100 1", "IJNBBGeneric 9100 5200 1"},
          .aiAINavy = Texts{"100 250 0 G1"},
          .shipMenuPicked = true}},
        {"... the player's Axis fleet elsewhere: to the airbase",
         {.shown = Army::Axis,
          .curBase1 = "Axis",
          .axis = {axisLead, "Tral 9000 4000 1", "Tral 9500 4100 1", "IJNAkagiCV 9100 5200 1"},
          .plyr = {"100 250 3 G1"}},
         Retype(3, "Trawl"),
         {.axis = Texts{axisLead, "Tral 9000 4000 1", "Tral 9500 4100 1", "Tral 9100 5200 1"},
          .plyr = Texts{"100 250 None G1"},
          .shipMenuPicked = true}},
        {"a carrier retyped to another carrier keeps its groups",
         {.allied = {alliedLead, "USSEssexCV9 9100 5200 1"}, .plyr = {"100 250 1 G1"}},
         Retype(1, "Intrepid CV11"),
         {.allied = Texts{alliedLead, "USSIntrepidCV11 9100 5200 1"}, .shipMenuPicked = true}},

        // ---- The lead ship of a fleet without a land base ----
        {"another type than a carrier for it is refused",
         {.carrierStartMap = true, .curBase1 = "Axis", .plyr = {"100 250 0 G1"}},
         Retype(0, "Battleship Generic"),
         {.shipMenuPicked = true,
          .refusal =
              std::array<std::string, 2>{
                  "Menu Option Not Allowed.",
                  "A carrier must remain in this position with the current land base occupation status."}}},
        {"... in French too",
         {.carrierStartMap = true, .curBase1 = "Axis", .language = 1},
         Retype(0, "Cargo"),
         {.shipMenuPicked = true,
          .refusal = std::array<std::string, 2>{"Option de Menu Non Autorisée",
                                                "Un porte-avions doit rester à cette position avec "
                                                "l'occupation actuelle des bases terrestres."}}},
        {"a carrier for it is taken, with its groups",
         {.carrierStartMap = true, .curBase1 = "Axis", .plyr = {"100 250 0 G1"}},
         Retype(0, "Lexington"),
         {.allied = Texts{"USSLexingtonCV2 8570 4880 1"}, .shipMenuPicked = true}},
        {"ship 2 of that fleet may be of any type",
         {.carrierStartMap = true,
          .curBase1 = "Axis",
          .allied = {alliedLead, "Tral 9000 4000 1", "USSEssexCV9 9000 5000 1"}},
         Retype(2, "Battleship Generic"),
         {.allied = Texts{alliedLead, "Tral 9000 4000 1", "USSBBGeneric 9000 5000 1"},
          .shipMenuPicked = true}},
        {"the lead ship of the fleet that holds the land base may be of any type",
         {.shown = Army::Axis,
          .playerFleet = false,
          .carrierStartMap = true,
          .curBase1 = "Axis",
          .aiAINavy = {"100 250 0 G1"}},
         Retype(0, "Battleship Generic"),
         {.axis = Texts{"IJNBBGeneric 8570 4880 1"},
          .aiAINavy = Texts{"100 250 None G1"},
          .shipMenuPicked = true}},

        // ---- A ship deleted ----
        {"deleting ship 2: groups on ship 1 stay, on ship 2 leave it, on ship 4 follow it to number 3",
         {.allied = {alliedLead, "Tral 1 1 1", "Aurora 2 2 1", "Tashkent 3 3 1", "Kirov 4 4 1"},
          .plyr = {"10 10 1 G1", "20 20 2 G2", "30 30 4 G3", "40 40 None G4"},
          .ai = {"50 50 2 G1", "60 60 4 G2"},
          .plyrAINavy = {"70 70 2 G1"}},
         Delete(2),
         {.allied = Texts{alliedLead, "Tral 1 1 1", "Tashkent 3 3 1", "Kirov 4 4 1"},
          .plyr = Texts{"10 10 1 G1", "20 20 None G2", "30 30 3 G3", "40 40 None G4"},
          .ai = Texts{"50 50 None G1", "60 60 3 G2"}}},
        {"... of a fleet without a land base: its own groups go to the lead ship, its attackers to none",
         {.carrierStartMap = true,
          .curBase1 = "Axis",
          .allied = {alliedLead, "Tral 1 1 1", "Aurora 2 2 1"},
          .plyr = {"20 20 2 G2"},
          .ai = {"50 50 2 G1"}},
         Delete(2),
         {.allied = Texts{alliedLead, "Tral 1 1 1"},
          .plyr = Texts{"20 20 0 G2"},
          .ai = Texts{"50 50 None G1"}}},

        // ---- The icons in step with the plane counts ----
        {"groups with planes get their default icons in group order",
         {.playerPlanes = {2, 2, 0, 0}},
         SortIcons(),
         {.plyr = Texts{"10600 250 None G1", "12100 250 None G2"},
          .ai = Texts{"5800 250 None G1"},
          .aiAINavy = Texts{"10600 250 None G1"},
          .plyrAINavy = Texts{"5800 250 None G1", "4300 250 None G2"}}},
        {"a group set to no planes loses its icons",
         {.playerPlanes = {2, 2, 0, 0},
          .plyr = {"12100 250 3 G2", "10600 250 None G1"},
          .ai = {"5800 250 None G1"},
          .aiAINavy = {"10600 250 None G1"},
          .plyrAINavy = {"4300 250 None G2", "5800 250 None G1"}},
         PlaneCount(Side::Player, 2, 0),
         {.plyr = Texts{"10600 250 None G1"}, .plyrAINavy = Texts{"5800 250 None G1"}}},
        {"a group from none to 3 planes gets its icons at the end; a listed group keeps its own",
         {.playerPlanes = {2, 0, 0, 0},
          .plyr = {"9000.5 700 2 G1"},
          .ai = {"5800 250 None G1"},
          .aiAINavy = {"10600 250 None G1"},
          .plyrAINavy = {"100 200 1 G1"}},
         [](FleetEditor& f) {
             // Group 3 goes from none to index 3 and gains its icons at the end of its lists.
             // Group 1 changes count afterwards but keeps its already-listed entries untouched.
             PlaneCount(Side::Player, 3, 3)(f);
             PlaneCount(Side::Player, 1, 4)(f);
         },
         {.plyr = Texts{"9000.5 700 2 G1", "13600 250 None G3"},
          .plyrAINavy = Texts{"100 200 1 G1", "2800 250 None G3"}}},
        {"nothing while a parameter file is read",
         {.playerPlanes = {2, 2, 0, 0}},
         [](FleetEditor& f) {
             // The flag is global and the program is reused by later cases, so it is set back
             // right after the call. With planes {2, 2} the first icon case would add four
             // entries; here no list changes.
             quickMisSV().QuickMisFileLoading = true;
             f.editor().SortPlaneIconGroups();
             quickMisSV().QuickMisFileLoading = false;
         },
         {}},

        // ---- Assignments released ----
        {"on a carrier-start map, the own groups of the player's Axis fleet without a land base go to the "
         "lead ship",
         {.shown = Army::Axis, .carrierStartMap = true, .plyr = {"1 2 3 G1"}, .ai = {"3 4 3 G1"}},
         [](FleetEditor& f) {
             // The same release has two outcomes: the player's own Axis group goes to ship 0,
             // while the attacker in lstAIPlanes goes to "None".
             f.editor().ClearPlaneAssignment(f.editor().lstPlyrPlanes, 0);
             f.editor().ClearPlaneAssignment(f.editor().lstAIPlanes, 0);
         },
         {.plyr = Texts{"1 2 0 G1"}, .ai = Texts{"3 4 None G1"}}},
        {"... and those of the AI's Axis fleet",
         {.shown = Army::Axis,
          .playerFleet = false,
          .carrierStartMap = true,
          .aiAINavy = {"1 2 3 G1"},
          .plyrAINavy = {"3 4 3 G1"}},
         [](FleetEditor& f) {
             f.editor().ClearPlaneAssignment(f.editor().lstAIPlanesAINavy, 0);
             f.editor().ClearPlaneAssignment(f.editor().lstPlyrPlanesAINavy, 0);
         },
         {.aiAINavy = Texts{"1 2 0 G1"}, .plyrAINavy = Texts{"3 4 None G1"}}},
        {"elsewhere a released group goes to its airbase, whoever holds the base",
         {.shown = Army::Axis, .plyr = {"1 2 3 G1"}},
         [](FleetEditor& f) { f.editor().ClearPlaneAssignment(f.editor().lstPlyrPlanes, 0); },
         {.plyr = Texts{"1 2 None G1"}}},
        {"Remove Assignment releases one entry",
         {.plyr = {"1 1 0 G1", "2 2 3 G2"}},
         [](FleetEditor& f) { f.editor().RemoveAssignment(1, f.editor().lstPlyrPlanes); },
         {.plyr = Texts{"1 1 0 G1", "2 2 None G2"}}},
        {"the attacks are released, the carrier groups stay",
         {.plyr = {"1 1 0 G1"},
          .ai = {"2 2 1 G1"},
          .aiAINavy = {"3 3 2 G1"},
          .plyrAINavy = {"4 4 0 G1", "5 5 1 G2"}},
         [](FleetEditor& f) { f.editor().RemoveAllPlaneAssoc(); },
         {.ai = Texts{"2 2 None G1"}, .plyrAINavy = Texts{"4 4 None G1", "5 5 None G2"}}},
        {"the AI fleet's own groups released from their ships",
         {.shown = Army::Axis,
          .playerFleet = false,
          .plyr = {"1 1 0 G1"},
          .aiAINavy = {"3 3 2 G1", "4 4 None G2"},
          .plyrAINavy = {"5 5 1 G1"}},
         [](FleetEditor& f) { f.editor().RemoveAllAssoc(); },
         {.aiAINavy = Texts{"3 3 None G1", "4 4 None G2"}}},

        // ---- The assignment tests ----
        {"empty lists",
         {},
         Nothing(),
         {.answers = std::array<bool, 6>{false, false, false, false, false, false}}},
        {"a group on the lead ship and one at its airbase",
         {.plyr = {"1 1 0 G1", "2 2 None G2"}, .aiAINavy = {"3 3 None G1"}},
         Nothing(),
         {.answers = std::array<bool, 6>{true, true, false, true, true, true}}},
        {"... with a Carrier option chosen",
         {.plyr = {"1 1 0 G1", "2 2 None G2"}, .aiAINavy = {"3 3 None G1"}, .carrierOption = true},
         Nothing(),
         {.answers = std::array<bool, 6>{true, true, false, true, true, false}}},
        {"... the AI's fleet shown",
         {.shown = Army::Axis,
          .playerFleet = false,
          .plyr = {"1 1 0 G1", "2 2 None G2"},
          .aiAINavy = {"3 3 None G1"}},
         Nothing(),
         {.answers = std::array<bool, 6>{true, true, false, true, false, false}}},
    };

    // One program serves every case, and setUp resets what each case depends on.
    FleetEditor f;
    for (const auto& c : cases) {
        // Tags each failure with the case's description.
        SCOPED_TRACE(c.what);
        f.setUp(c.start);
        // These entries are in the same order as lists(i).
        const std::optional<Texts>* expected[] = {&c.expect.allied, &c.expect.axis,     &c.expect.plyr,
                                                  &c.expect.ai,     &c.expect.aiAINavy, &c.expect.plyrAINavy};
        // A snapshot taken before the action, used as the expectation for lists the case does not
        // name.
        std::vector<Texts> before;
        for (int i = 0; i < 6; ++i)
            before.push_back(Entries(*f.lists(i)));

        c.action(f);

        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Entries(*f.lists(i)), expected[i]->value_or(before[i])) << f.lists(i)->listName();
        const FleetEditingState& s = f.state();
        EXPECT_EQ(s.NewShipArmed, c.expect.newShipArmed);
        EXPECT_EQ(s.ShipMenuPicked, c.expect.shipMenuPicked);
        EXPECT_EQ(s.ShipSelected, c.expect.shipSelected);
        const auto& messages = f.test.platform().messages();
        // A refusal must be the only message, with the warning icon.
        if (c.expect.refusal) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].request.title, (*c.expect.refusal)[0]);
            EXPECT_EQ(messages[0].request.text, (*c.expect.refusal)[1]);
            EXPECT_EQ(messages[0].request.icon, ui::MessageIcon::Warning);
        } else {
            EXPECT_TRUE(messages.empty());
        }
        if (c.expect.answers) {
            fmNavalProperties& e = f.editor();
            // The order matches the Expect comment: player carrier, player airbase, AI carrier, AI
            // airbase, team carrier, team without carrier.
            const std::array<bool, 6> answers{e.IsPlyrCarrierAssoc(), e.IsPlyrAirBaseAssoc(),
                                              e.IsAICarrierAssoc(),   e.IsAIAirBaseAssoc(),
                                              e.IsTeamCarrierAssoc(), e.IsTeamAssocWithoutCarrier()};
            EXPECT_EQ(answers, *c.expect.answers);
        }
        // The mission names the fleets' ships from the class lists: they always follow the fleets.
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(fleetClasses().AlliedFleetClasses[i],
                      GetField(f.editor().lstAlliedNavalProp.list(i), " ", 1));
            EXPECT_EQ(fleetClasses().AxisFleetClasses[i],
                      GetField(f.editor().lstAxisNavalProp.list(i), " ", 1));
        }
    }
}

}  // namespace
}  // namespace sortiva
