// Create Mission over every map of every plane list, in the Union and Individual modes, both sides in turn,
// with the option boxes (populated airbases with every defence, anchored shipping, the bomb points with
// their attacks on ships, airbases and the forced attack, the player's bomb point moved by the target
// tweak, Vehicles and Shipping with groups excluded, traffic flights and airbase columns, the options of
// both bases of a two-base map),
// groups 2 to 4 of both sides with every plane count from map to map, each side's landing choices and, on
// the maps with two variable bases, every owner and chosen base; then in French and with a template. Every
// mission is either refused by the choice whose part is not available yet, with that choice's message, or
// written so that it passes the mission-file checker and holds each group with its planes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <tuple>

#include "core/text_file.h"
#include "data/airbase_columns/base_columns.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/map_choice/map_list.h"
#include "generator/map_choice/variable_bases.h"
#include "generator/mission/mission_sections.h"
#include "generator/mission/unavailable_choices.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "skins/fmQuickMisSkins.h"
#include "data/pacific_airbase_sv.h"
#include "support/golden_missions.h"
#include "support/map_choice_program.h"
#include "support/mission_file_check.h"
#include "support/mission_program.h"
#include "support/route_map_peer.h"
#include "targets/fmAddOptions.h"
#include "targets/fmCarChoice.h"
#include "targets/target_column_dispatch.h"
#include "tools/fmAllPlanes.h"
#include "tools/fmModPropertySetup.h"
#include "tools/fmTemplateList.h"
#include "tools/mod_tools_program.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::MissionProgram;

// What one mission of the sweep chooses beyond the map, the mode and the option boxes.
struct Choice {
    const char* playerLanding = "Base";  // "Base" or "Carrier"
    const char* aiLanding = "Base";
    const char* base1Owner = "";  // two-base maps: the owners and the chosen landing bases
    const char* base2Owner = "";
    const char* playerBase = "";
    const char* aiBase = "";
};

void PrintTo(const Choice& c, std::ostream* out) {
    *out << "player " << c.playerLanding << ", AI " << c.aiLanding << " / bases " << c.base1Owner << " "
         << c.base2Owner << ", chosen " << c.playerBase << " " << c.aiBase;
}

// Both sides at their bases, both on their carriers; on a map with variable bases, the first time the
// sweep meets it, also every owner of the two bases with every chosen landing base (they do not depend on
// the plane list).
std::vector<Choice> LandingsFor(const std::string& map, std::set<std::string>& basesSwept) {
    std::vector<Choice> choices{{"Base", "Base"}, {"Carrier", "Carrier"}};
    if (!IsTwoBaseMap(map) || !basesSwept.insert(map).second) return choices;
    for (const char* owner1 : {"Allied", "Axis"})
        for (const char* owner2 : {"Allied", "Axis"})
            for (const char* playerBase : {"", "Base1", "Base2"})
                for (const char* aiBase : {"", "Base1", "Base2"})
                    choices.push_back({"Base", "Base", owner1, owner2, playerBase, aiBase});
    return choices;
}

void LayFleetRoute(fmQuickMis& w, Side side) {
    ui::TextList& x = side == Side::Player ? w.lstNavalX : w.lstNavalXAI;
    ui::TextList& y = side == Side::Player ? w.lstNavalY : w.lstNavalYAI;
    ui::TextList& metres = w.navalPoints(side);
    for (const char* twips : {"3000", "3600"}) {
        x.addItem(twips);
        y.addItem(twips);
    }
    metres.addItem(side == Side::Player ? "21000.5 32000" : "41000 52000.25");
    metres.addItem(side == Side::Player ? "22000 33000" : "42000 53000");
}

// A box ticked as a user can: only where it and the frames around it take clicks.
void TickIfOffered(ui::CheckBox& box) {
    for (const ui::Control* control = &box; control; control = control->container())
        if (!control->enabled()) return;
    box.setValue(1);
}

// "Populate Airbases" ticked, with every defence and camera of both airbases, and of both bases of a
// two-base map.
void PopulateAirbases(fmQuickMis& w) {
    TickIfOffered(w.chkAirbase);
    fmAddOptions& options = app().form<fmAddOptions>();
    for (Army army : {Army::Axis, Army::Allied}) {
        const fmAddOptions::AirbaseOptions side = options.airbaseOptions(army);
        for (ui::CheckBox* box : {&side.antiAircraft, &side.searchLights, &side.camera})
            TickIfOffered(*box);
        for (ui::CheckBox* gun : side.guns)
            TickIfOffered(*gun);
    }
    PacificAirbaseSV& bases = pacificAirbaseSV();
    bases.MVBBase1Props = bases.MVBBase2Props = "0|1|1|1|1|0|1|1|1|1|1|1|0|1|4|||0";
}

// The side whose groups bomb: one side at a time, as the bomb boxes allow; the sweep changes it from map
// to map.
Side bombingSide = Side::Player;

// The bombing side bombs at point 2 of its route, with the defences of both attack points.
void BombPoints(fmQuickMis& w) {
    TickIfOffered(w.bombBox(bombingSide));
    fmAddOptions& options = app().form<fmAddOptions>();
    for (ui::CheckBox* box : {&options.chkPlyrSearchLights, &options.chkPlyrAntiAircraft,
                              &options.chkAISearchLights, &options.chkAIAntiAircraft})
        TickIfOffered(*box);
}

void ExcludeGroups() {
    TickIfOffered(app().form<fmAddOptions>().chkExcludePlyrGrp2);
    TickIfOffered(app().form<fmAddOptions>().chkExcludeAIGrp3);
}

// The option boxes of one mission, laid out on the window after the landings.
struct Options {
    const char* name;
    std::function<void(fmQuickMis&)> layOut;
};

const Options optionSets[] = {
    {"no option", [](fmQuickMis&) {}},
    {"populated airbases", PopulateAirbases},
    {"anchored shipping", [](fmQuickMis& w) { TickIfOffered(w.chkShipping); }},
    {"anchored ships attacked",
     [](fmQuickMis& w) {
         TickIfOffered(w.chkShipping);
         BombPoints(w);
         TickIfOffered(w.chkAttackShips);
     }},
    {"airbases attacked",
     [](fmQuickMis& w) {
         PopulateAirbases(w);
         BombPoints(w);
         TickIfOffered(w.chkAttackAirBase);
     }},
    {"forced ground attack",
     [](fmQuickMis& w) {
         BombPoints(w);
         TickIfOffered(app().form<fmAddOptions>().chkForceGAttack);
     }},
    {"Vehicles",
     [](fmQuickMis& w) {
         if (w.optGroundAttack.enabled() && w.fraMisType.enabled()) w.optGroundAttack.setValue(true);
     }},
    // The exclusion boxes keep player group 2 and AI group 3 off the target columns, and off the target
    // ships of the Shipping attack, which the window never offers but a later one may.
    {"Vehicles, groups excluded",
     [](fmQuickMis& w) {
         if (w.optGroundAttack.enabled() && w.fraMisType.enabled()) w.optGroundAttack.setValue(true);
         ExcludeGroups();
     }},
    {"Shipping, groups excluded",
     [](fmQuickMis& w) {
         if (w.optAntiShip.enabled() && w.fraMisType.enabled()) w.optAntiShip.setValue(true);
         ExcludeGroups();
     }},
    {"traffic flights",
     [](fmQuickMis& w) {
         TickIfOffered(w.chkAirbase);
         TickIfOffered(app().form<fmAddOptions>().chkTakeOffBlue);
         TickIfOffered(app().form<fmAddOptions>().chkTakeOffRed);
     }},
    {"airbase columns",
     [](fmQuickMis& w) {
         TickIfOffered(w.chkAirbase);
         TickIfOffered(app().form<fmAddOptions>().chkVehiclesBlue);
         TickIfOffered(app().form<fmAddOptions>().chkVehiclesRed);
         // Both bases of a two-base map with their vehicles.
         PacificAirbaseSV& bases = pacificAirbaseSV();
         bases.MVBBase1Props = bases.MVBBase2Props = "1|1|1|1|1|0|1|1|1|1|1|1|0|1|4|||0";
     }},
};

// The boxes of every option set unticked again, and the attack back to Air To Air.
void ClearOptions(fmQuickMis& w) {
    fmAddOptions& options = app().form<fmAddOptions>();
    for (ui::CheckBox* box :
         {&w.chkAttackShips, &w.chkAttackAirBase, &w.chkPlyrBomb, &w.chkAIBomb, &w.chkShipping, &w.chkAirbase,
          &options.chkForceGAttack, &options.chkTakeOffBlue, &options.chkTakeOffRed, &options.chkVehiclesBlue,
          &options.chkVehiclesRed, &options.chkPlyrSearchLights, &options.chkPlyrAntiAircraft,
          &options.chkAISearchLights, &options.chkAIAntiAircraft, &options.chkExcludePlyrGrp2,
          &options.chkExcludeAIGrp3})
        box->setValue(0);
    if (w.optGroundAttack.value() || w.optAntiShip.value()) w.optAirToAir.setValue(true);
}

// What the sweep met: the entries that refused, the classes of the static objects and the kinds of the
// targets of the missions written.
struct Seen {
    std::set<std::string> refusals, classes, targets;
    int written = 0;
    // The airbase columns' chief lines (chiefs 0 to 15) of the last mission written, and the maps where
    // a mission held some.
    int baseColumnChiefs = 0;
    std::set<std::string> columnMaps;
    // The maps where a mission was written with "Anchored Shipping" ticked.
    std::set<std::string> anchoredShippingMaps;
    int skinLines = 0;
};

void NoteWritten(const std::vector<std::string>& lines, Seen& seen) {
    ++seen.written;
    seen.baseColumnChiefs = 0;
    for (const std::string& line : lines) {
        if (!line.starts_with("  ")) continue;
        if (const std::size_t mark = line.find("_Chief Vehicles."); mark != std::string::npos &&
            line.find_first_not_of("0123456789", 2) == mark && std::stoi(line.substr(2)) < 20) {
            ++seen.baseColumnChiefs;
            seen.columnMaps.insert(CurrentMap());
        }
        if (line.starts_with("  skin") || line.starts_with("  numberOn")) ++seen.skinLines;
        if (const std::size_t mark = line.find("_Static "); mark != std::string::npos && line[2] != ' ') {
            const std::size_t start = mark + 8;
            seen.classes.insert(line.substr(start, line.find(' ', start) - start));
        }
        for (const char* kind : {"_Static 0", "_Chief 0"})
            if (line.starts_with("  GATTACK") && line.ends_with(kind)) seen.targets.insert(kind);
    }
}

// Every group's planes 1 and 4 in skins of their own, plane 2's markings off. The lists are set anew before
// each mission: a group whose aircraft changes gets its initial list back.
void ChooseSkinsEverywhere() {
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group) {
            ui::TextList& list = *skins.groupSkinList(side, group);
            list.clear();
            for (const std::string& item :
                 {std::string("True"), std::string("False"), std::string("True"), std::string("True"),
                  "Sweep " + std::string(SideTag(side)) + std::to_string(group) + ".bmp", std::string("default"),
                  std::string("default"), std::string("Other.bmp")})
                list.addItem(item);
        }
}

// Lays out the landings on the chosen map and mode, then the options when given (otherwise the boxes stay
// as they are), and creates the mission: the faults of the written file, or none when the mission is
// refused by the first unavailable choice with its message.
std::vector<std::string> CreateAndCheck(MissionProgram& program, const Choice& choice, const Options* options,
                                        Seen& seen) {
    fmQuickMis& w = program.window();
    QuickMisSV& sv = quickMisSV();
    MainSV& main = mainSV();
    for (ui::TextList* fleet :
         {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts, &w.lstNavalPntsAI})
        fleet->clear();
    sv.QuickMisPlyrLandPnt = main.PlyrLanding = main.PlyrTakeOff = choice.playerLanding;
    sv.QuickMisAILandPnt = main.AILanding = main.AITakeOff = choice.aiLanding;
    if (std::string(choice.playerLanding) == "Carrier") LayFleetRoute(w, Side::Player);
    if (std::string(choice.aiLanding) == "Carrier") LayFleetRoute(w, Side::AI);
    if (*choice.base1Owner) {
        main.CurBase1 = choice.base1Owner;
        main.CurBase2 = choice.base2Owner;
        sv.MultiVarPlyrLandingBase = choice.playerBase;
        sv.MultiVarAILandingBase = choice.aiBase;
    }
    program.layRoute(Side::Player, {"10000 20000", "15000.5 25000.25", "20001 30000.5"});
    program.layRoute(Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
    if (options) {
        ClearOptions(w);
        options->layOut(w);
    }
    ChooseSkinsEverywhere();
    // The player's bomb point moved 135 m east and 165 m north by the target tweak.
    if (w.chkPlyrBomb.ticked()) testing::DragTweakDot(1800, 4000);

    std::filesystem::remove(program.missionFile());
    program.test.platform().clearMessages();
    w.imgCreate.userClick();
    const auto& messages = program.test.platform().messages();
    if (!messages.empty()) {
        const UnavailableChoice* unavailable = ChosenUnavailableChoice(w);
        if (!unavailable || messages.size() != 1) return {"refused: " + messages.front().request.text};
        const UnavailableChoiceMessage expected = MessageOf(*unavailable, CurrentMap());
        if (messages[0].request.title != expected.title || messages[0].request.text != expected.text)
            return {"refused with another message: " + messages.front().request.text};
        if (std::filesystem::exists(program.missionFile())) return {"refused, but a mission was written"};
        seen.refusals.insert(std::string(unavailable->name));
        return {};
    }
    const auto lines = core::readLines(program.missionFile().string());
    if (!lines) return {"no mission written"};
    std::vector<std::string> faults = testing::MissionFileFaults(*lines, testing::CatalogueLoadouts);
    for (const std::string& fault : testing::GroupPlaneFaults(w, *lines))
        faults.push_back(fault);
    NoteWritten(*lines, seen);
    if (w.chkShipping.ticked()) seen.anchoredShippingMaps.insert(CurrentMap());
    return faults;
}

// Plane counts of groups 2 to 4 that change from map to map, so that the sweep meets every count in every
// group of both sides, the two sides differently.
void ChoosePlaneCounts(fmQuickMis& w, int map) {
    for (Side side : BothSides)
        for (int group = 2; group <= 4; ++group)
            w.planeNumCombo(side, group)->setListIndex((map + group + (side == Side::AI ? 2 : 0)) % 5);
}

// The player on the Allied side or on the Axis side: the first army of the player's list on that side.
void ChoosePlayerSide(fmQuickMis& w, bool allied) {
    for (int i = 0; i < w.cboPlyrArmy.listCount(); ++i)
        if (w.IsAlliedNation(w.cboPlyrArmy.list(i)) == allied) {
            w.cboPlyrArmy.setListIndex(i);
            return;
        }
}

// Every map of the chosen plane list in both modes: each landing without options, then each option set
// with both sides at their bases. The player's side changes from map to map and from list to list.
void SweepMaps(MissionProgram& program, int planeList, bool unionMode, Seen& seen) {
    fmQuickMis& w = program.window();
    // Shown, as when a user chooses a map: the map's bases and their owners are set up.
    w.show();
    w.cboPlaneLists.setListIndex(planeList);
    ui::ListBox& maps = app().form<fmMapList>().lstMaps;
    ASSERT_GT(maps.listCount(), 0) << w.cboPlaneLists.text();
    std::set<std::string> basesSwept;
    for (int m = 0; m < maps.listCount(); ++m) {
        maps.setListIndex(m);
        const std::string map = CurrentMap();
        ChoosePlayerSide(w, (m + planeList) % 2 == 0);
        bombingSide = m / 2 % 2 == 0 ? Side::Player : Side::AI;
        ChoosePlaneCounts(w, m);
        for (ui::OptionButton* mode : {&w.optUnion, &w.optIndividual}) {
            if (mode == &w.optUnion && !unionMode) continue;
            mode->setValue(true);
            for (const Choice& c : LandingsFor(map, basesSwept))
                EXPECT_EQ(CreateAndCheck(program, c, &optionSets[0], seen), std::vector<std::string>{})
                    << w.cboPlaneLists.text() << " / " << map << " / " << mode->name() << " / "
                    << ::testing::PrintToString(c) << " / player " << w.cboPlyrArmy.text();
            for (const Options& options : std::span(optionSets).subspan(1)) {
                const int writtenBefore = seen.written;
                EXPECT_EQ(CreateAndCheck(program, {}, &options, seen), std::vector<std::string>{})
                    << w.cboPlaneLists.text() << " / " << map << " / " << mode->name() << " / "
                    << options.name << " / player " << w.cboPlyrArmy.text();
                // The airbase columns of a mission written are those whose roads are laid, each once.
                if (std::string(options.name) == "airbase columns" && seen.written > writtenBefore) {
                    int columns = 0;
                    for (const BaseColumnWriter& writer : BaseColumnWriters(w))
                        for (const BaseColumn& column : BaseColumns(writer.side, CurrentColumnChoice(writer.side, writer.army)))
                            columns += column.hasRoad;
                    EXPECT_EQ(seen.baseColumnChiefs, columns) << map << " / " << mode->name();
                }
                // The vehicle attack is written wherever the map's target column roads are laid.
                if (w.optGroundAttack.value()) {
                    EXPECT_EQ(seen.written > writtenBefore, TargetColumnRoadsLaid(map))
                        << w.cboPlaneLists.text() << " / " << map << " / " << mode->name() << " / "
                        << options.name;
                }
            }
        }
    }
}

// One plane list in English, or the first in French: each a test of its own, so that they run side by side.
// The French sweep, which checks that the maps' tables know the French names, takes the Individual mode only.
struct Sweep {
    const char* name;
    bool french;
    int planeList;
};

void PrintTo(const Sweep& sweep, std::ostream* out) {
    *out << sweep.name;
}

class MissionSweep : public ::testing::TestWithParam<Sweep> {};

TEST_P(MissionSweep, EveryMapWritesMissionsTheSimulatorReadsOrRefusesWhatIsNotAvailable) {
    const Sweep& sweep = GetParam();
    // One program per plane list: each mission replaces the whole line store and its file.
    MissionProgram program(testing::ModSettings(sweep.french));
    Seen seen;
    SweepMaps(program, sweep.planeList, !sweep.french, seen);
    // The sweep wrote missions with the populated airbases, the anchored ships and the strikes it asked
    // for, and met refusals where parts are still to come (every map of Ace Expansion is written whole).
    EXPECT_GT(seen.written, 0);
    EXPECT_GT(seen.skinLines, 0);
    if (sweep.planeList == 0) {
        for (const char* kind :
             {"ships.Ship$Tramp", "vehicles.artillery.Artillery$Flak30_20mm",
              "vehicles.artillery.Artillery$Zenit25mm_1940", "vehicles.lights.Searchlight$SL_ManualBlue"})
            EXPECT_TRUE(seen.classes.contains(kind)) << kind;
        EXPECT_TRUE(seen.targets.contains("_Static 0"));
        EXPECT_TRUE(seen.targets.contains("_Chief 0"));
        // A map without an anchorage writes its mission without ships.
        EXPECT_TRUE(seen.anchoredShippingMaps.contains("Kyushu"));
    }
    // Both sides' airbase columns drive on the maps of the earlier editions, the 1946 and add-on maps and
    // the two-base maps.
    if (!sweep.french) {
        const char* map = sweep.planeList == 2 ? "Wake Island" : "Crimea";
        if (sweep.planeList != 3) { EXPECT_TRUE(seen.columnMaps.contains(map)) << map; }
        if (sweep.planeList == 0) {
            for (const char* later : {"Burma", "M.T.O", "New Guinea", "Okinawa", "Kyushu"})
                EXPECT_TRUE(seen.columnMaps.contains(later)) << later;
        }
    }
    if (sweep.planeList != 1) { EXPECT_FALSE(seen.refusals.empty()); }
}

INSTANTIATE_TEST_SUITE_P(PlaneLists, MissionSweep,
                         ::testing::Values(Sweep{"All", false, 0}, Sweep{"AceExpansion", false, 1},
                                           Sweep{"PacificFighters", false, 2}, Sweep{"Mods", false, 3},
                                           Sweep{"AllInFrench", true, 0}),
                         [](const ::testing::TestParamInfo<Sweep>& info) {
                             return std::string(info.param.name);
                         });

// A template mission imported, its aircraft reassigned by each command of its dialog (Swap, Replace,
// Reverse Team Assignments), and used: its lines follow the mission's, which stop after the airbases.
TEST(MissionSweepWithTemplate, EveryOptionWritesMissionsTheSimulatorReadsOrRefusesWhatIsNotAvailable) {
    MissionProgram program(testing::ModSettings());
    fmQuickMis& w = program.window();
    ui::ScriptedPlatform& platform = program.test.platform();
    platform.answerOpenDialog(
        (std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/fixtures/templates/crimea_airfield.mis")
            .string());
    platform.onModal("fmAllPlanes", [](ui::Form& form) {
        auto& planes = static_cast<fmAllPlanes&>(form);
        planes.lstAllPlanes.setListIndex(planes.lstAllPlanes.listCount() - 1);
        planes.imgApply.userClick();
    });
    platform.onModal("fmTemplateList", [](ui::Form& form) {
        auto& dialog = static_cast<fmTemplateList&>(form);
        dialog.lstAllied.setListIndex(0);
        dialog.lstAxis.setListIndex(1);
        dialog.imgSwap.userClick();
        dialog.imgReplaceAxis.userClick();
        dialog.imgReverse.userClick();
        dialog.hide();
    });
    w.mnuImpTmplate.userClick();
    ASSERT_TRUE(platform.messages().empty());
    ASSERT_EQ(platform.modalForms(), (std::vector<std::string>{"fmTemplateList", "fmAllPlanes"}));
    ASSERT_EQ(CurrentMap(), "Crimea");
    Seen seen;
    for (ui::OptionButton* mode : {&w.optUnion, &w.optIndividual}) {
        mode->setValue(true);
        TickIfOffered(w.chkUseTemplate);
        ASSERT_TRUE(w.chkUseTemplate.ticked());
        for (const Options& options : optionSets)
            EXPECT_EQ(CreateAndCheck(program, {}, &options, seen), std::vector<std::string>{})
                << mode->name() << " / " << options.name;
    }
    EXPECT_GT(seen.written, 0);
}

// A mission of the landing and strike tests: the landings, with the boxes as the test left them.
std::vector<std::string> CreateAndCheck(MissionProgram& program, const Choice& choice) {
    Seen seen;
    return CreateAndCheck(program, choice, nullptr, seen);
}

// The vehicle attack in Individual Waypoints on every map that offers it, each map once, both attacking
// sides and, on the maps with two variable bases, every pair of owners: a map whose target columns have
// their roads writes a mission the checker passes, whose attack waypoints name its columns; any other map
// is refused with the message of the vehicle attack's entry.
TEST(MissionSweep, TheVehicleAttackOnEveryMapThatOffersIt) {
    std::set<std::string> swept, writtenMaps, familyMaps, refusedMaps;
    for (const char* planeList : {"All", "Ace Expansion", "Pacific Fighters", "Mods"}) {
        MissionProgram program(testing::ModSettings());
        fmQuickMis& w = program.window();
        w.cboPlaneLists.setText(planeList);
        ui::ListBox& maps = app().form<fmMapList>().lstMaps;
        for (int m = 0; m < maps.listCount(); ++m) {
            maps.setListIndex(m);
            const std::string map = CurrentMap();
            w.optIndividual.setValue(true);
            if (!w.optGroundAttack.enabled() || !swept.insert(map).second) continue;
            if (TargetColumnRoadsOf(map)) familyMaps.insert(map);
            w.optGroundAttack.setValue(true);
            std::vector<Choice> choices{{"Base", "Base"}};
            if (IsTwoBaseMap(map)) {
                choices.clear();
                for (const char* owner1 : {"Allied", "Axis"})
                    for (const char* owner2 : {"Allied", "Axis"}) choices.push_back({"Base", "Base", owner1, owner2});
            }
            for (const Choice& c : choices)
                for (const ui::Colour attacking : {ui::colours::red, ui::colours::blue}) {
                    if (map == "Darwin" && attacking == ui::colours::red) continue;  // the Axis always attacks there
                    w.shpTeam.setFillColor(attacking);
                    const std::string what = map + " / " + c.base1Owner + " " + c.base2Owner + " / " +
                                             (attacking == ui::colours::red ? "red" : "blue");
                    // No faults: the mission passes the checker, or is refused with its entry's message.
                    EXPECT_EQ(CreateAndCheck(program, c), std::vector<std::string>{}) << what;
                    if (!TargetColumnRoadsLaid(map)) {
                        refusedMaps.insert(map);
                        const UnavailableChoice* choice = ChosenUnavailableChoice(w);
                        ASSERT_NE(choice, nullptr) << what;
                        EXPECT_EQ(choice->name, "Vehicles target column roads") << what;
                        EXPECT_FALSE(std::filesystem::exists(program.missionFile())) << what;
                        continue;
                    }
                    writtenMaps.insert(map);
                    const auto lines = core::readLines(program.missionFile().string());
                    ASSERT_TRUE(lines) << what;
                    // Darwin has only the allied table: its axis columns are not written at all.
                    const bool axisRoads = map != "Darwin";
                    EXPECT_EQ(std::find(lines->begin(), lines->end(), "[20_Chief_Road]") != lines->end(), axisRoads) << what;
                    EXPECT_EQ(std::any_of(lines->begin(), lines->end(),
                                          [](const std::string& line) { return line.starts_with("  20_Chief "); }),
                              axisRoads)
                        << what;
                    EXPECT_NE(std::find(lines->begin(), lines->end(), "[30_Chief_Road]"), lines->end()) << what;
                    EXPECT_TRUE(std::any_of(lines->begin(), lines->end(), [](const std::string& line) {
                        return line.starts_with("  GATTACK") && line.find("_Chief ") != std::string::npos;
                    })) << what << ": no group attacks a column";
                }
        }
    }
    // Every map of the road tables' dispatch that the lists hold writes its missions (Darwin with the Axis
    // attacking); the maps that offer the attack but have no roads at all are refused.
    EXPECT_EQ(writtenMaps, familyMaps);
    EXPECT_GE(familyMaps.size(), 30u);
    for (const char* map : {"Singapore", "Slovakia Winter", "Slovakia", "Bessarabia", "Sardegna", "Darwin"})
        EXPECT_TRUE(writtenMaps.contains(map)) << map;
    EXPECT_EQ(refusedMaps, (std::set<std::string>{"Malta", "Malvinas/Falklands", "Sakishima", "The Slot 1944"}));
}

// Mod aircraft of the simulator's list registered through the registration dialog (an Allied one with
// the loadouts of the weapons text, an Axis one without any) fly the first group of each side over the
// plane lists that offer them, on a map of one base per side and on a two-base map: each group names a
// loadout of its aircraft's loadout file, and the mission passes the checker.
TEST(MissionSweep, RegisteredModAircraftFlyWithTheLoadoutsOfTheirLoadoutFiles) {
    MissionProgram program(testing::ModSettings());
    program.sim.write("Files/Com/Maddox/il2/Objects/air.ini", testing::FixtureBytes("air.ini"));
    program.sim.write("Files/i18n/weapons_ru.properties", testing::FixtureBytes("weapons_ru.properties"));
    fmQuickMis& w = program.window();
    w.mnuLookForMods.userClick();
    fmModPropertySetup& reg = app().form<fmModPropertySetup>();
    std::vector<int> chosen;
    for (int i = 0; i < int(reg.lsvModPlanes.rows().size()); ++i)
        if (reg.lsvModPlanes.rows()[std::size_t(i)].text == "P_NEW" ||
            reg.lsvModPlanes.rows()[std::size_t(i)].text == "ZEKE_MOD")
            chosen.push_back(i);
    reg.lsvModPlanes.userSelectRows(chosen);
    reg.imgAdd.setEnabled(true);
    reg.imgAdd.userClick();
    ui::Grid& grid = reg.grdSelectedPlanes;
    ASSERT_EQ(grid.rows(), 3);
    for (const auto& [row, army, nation] : {std::tuple{1, "Allied", "USA"}, std::tuple{2, "Axis", "Japan"}})
        for (const auto& [col, text] : {std::pair{fmModPropertySetup::colArmy, army},
                                        std::pair{fmModPropertySetup::colNation, nation}}) {
            ASSERT_TRUE(grid.userBeginEdit(row, col));
            grid.userChooseText(row, col, text);
        }
    reg.imgApply.userClick();

    for (const char* planeList : {"All", "Mods"})
        for (const char* map : {"Crimea", "Okinawa"}) {
            const std::string what = std::string(planeList) + " / " + map;
            w.cboPlaneLists.setText(planeList);
            program.chooseMap(map);
            w.cboPlyrPlane1.setText("P_NEW");
            ASSERT_EQ(w.cboPlyrPlane1.text(), "P_NEW") << what;
            EXPECT_EQ(testing::Entries(w.cboPlyrWeapons1), (std::vector<std::string>{"default", "2x250kg", "SC250"}));
            w.cboPlyrWeapons1.setText("SC250");
            w.cboAIPlane1.setText("ZEKE_MOD");
            ASSERT_EQ(w.cboAIPlane1.text(), "ZEKE_MOD") << what;
            EXPECT_EQ(testing::Entries(w.cboAIWeapons1), (std::vector<std::string>{"default", "none"}));
            EXPECT_EQ(CreateAndCheck(program, {"Base", "Base"}), std::vector<std::string>{}) << what;
            const auto lines = core::readLines(program.missionFile().string());
            ASSERT_TRUE(lines) << what;
            for (const char* expected : {"  Class air.P_NEW", "  Class air.ZEKE_MOD", "  weapons SC250"})
                EXPECT_NE(std::find(lines->begin(), lines->end(), expected), lines->end()) << what << ": " << expected;
        }
}

// A tank column picked through the column list for each attacked side, on a map with one base per side
// and on a two-base map: the mission names the tanks in the chosen column's chief, and passes the checker.
TEST(MissionSweep, TheVehicleAttackWithATankColumnPickedOnEachSide) {
    MissionProgram program(testing::ModSettings());
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    ui::ListBox& maps = app().form<fmMapList>().lstMaps;
    struct Case {
        const char* map;
        Choice choice;
        ui::Colour attacking;
        const char* line;  // the picked column 3 of the side under attack
    };
    const Case cases[] = {
        {"Berlin", {}, ui::colours::red, "  22_Chief Armor.4-T34 2"},
        {"Berlin", {}, ui::colours::blue, "  32_Chief Armor.4-T34 1"},
        // Chiefs 30 to 33 are base 1's owner's columns, 20 to 23 base 2's.
        {"Okinawa", {"Base", "Base", "Allied", "Axis"}, ui::colours::red, "  22_Chief Armor.4-T34 2"},
        {"Okinawa", {"Base", "Base", "Allied", "Axis"}, ui::colours::blue, "  32_Chief Armor.4-T34 1"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.map) + (c.attacking == ui::colours::red ? " / red" : " / blue");
        maps.setListIndex(maps.findExact(c.map));
        w.optIndividual.setValue(true);
        w.optGroundAttack.setValue(true);
        if (w.shpTeam.fillColor() != c.attacking) w.lblAttackTeam.userClick();
        ASSERT_EQ(w.shpTeam.fillColor(), c.attacking) << what;
        program.test.platform().onModal("fmCarChoice", [](ui::Form& form) {
            ui::ListBox& list = static_cast<fmCarChoice&>(form).lstVehicles;
            list.userSelect(list.findExact("4-T34"));
            list.userMouseUp(ui::LeftButton, 0, 10, 10, true);
        });
        options.lblCar3.userClick();
        ASSERT_EQ(options.lblCar3.caption(), "4-T34") << what;
        EXPECT_EQ(CreateAndCheck(program, c.choice), std::vector<std::string>{}) << what;
        const auto lines = core::readLines(program.missionFile().string());
        ASSERT_TRUE(lines) << what;
        EXPECT_NE(std::find(lines->begin(), lines->end(), c.line), lines->end()) << what;
    }
}

// The landing lines of the written mission, sorted.
std::vector<std::string> LandingLines(MissionProgram& program) {
    std::vector<std::string> landings;
    for (const std::string& line : core::readLines(program.missionFile().string()).value_or(std::vector<std::string>{}))
        if (line.starts_with("  LANDING")) landings.push_back(line);
    std::sort(landings.begin(), landings.end());
    return landings;
}

// Where a group whose side cannot land where it was sent lands: nowhere on a map without base lines, at a
// base its side holds on a map with variable bases.
TEST(MissionLandings, ASideLandsWhereItCanOrEndsWithoutALandingLine) {
    struct Case {
        const char* map;
        Choice choice;
        std::vector<std::string> landings;  // sorted
    };
    const std::string okinawa1 = "  LANDING 101965.91 26509.01 0 0", okinawa2 = "  LANDING 111514.67 80112.72 0 0";
    const Case cases[] = {
        {"Balaton", {"Base", "Base"}, {}},
        {"Kursk", {"Base", "Base"}, {}},
        {"Online Island 6", {"Base", "Base"}, {}},
        {"Online Mountains", {"Base", "Base"}, {}},
        // Each side holds one base: whatever base is chosen, each lands at its own.
        {"Okinawa", {"Base", "Base", "Allied", "Axis", "", ""}, {okinawa1, okinawa2}},
        {"Okinawa", {"Base", "Base", "Allied", "Axis", "Base2", "Base1"}, {okinawa1, okinawa2}},
        {"Okinawa", {"Base", "Base", "Axis", "Allied", "Base2", "Base1"}, {okinawa1, okinawa2}},
        // One side holds both bases: it lands at the chosen one, the other side nowhere.
        {"Okinawa", {"Base", "Base", "Axis", "Axis", "Base2", "Base2"}, {okinawa2}},
        {"Okinawa", {"Base", "Base", "Allied", "Allied", "Base1", "Base1"}, {okinawa1}},
    };
    MissionProgram program(testing::ModSettings());
    program.window().cboPlaneLists.setText("All");
    for (const Case& c : cases) {
        program.chooseMap(c.map);
        EXPECT_EQ(CreateAndCheck(program, c.choice), std::vector<std::string>{}) << c.map;
        EXPECT_EQ(LandingLines(program), c.landings)
            << c.map << " bases " << c.choice.base1Owner << " " << c.choice.base2Owner;
    }
}

// A side sent to land on its carrier needs its fleet in the mission: without a fleet route Create Mission
// refuses and writes nothing.
TEST(MissionLandings, ACarrierLandingWithoutAFleetRouteIsRefused) {
    MissionProgram program;
    program.chooseMap("Midway");
    fmQuickMis& w = program.window();
    program.layRoute(Side::Player, {"10000 20000", "15000.5 25000.25", "20001 30000.5"});
    program.layRoute(Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
    for (const Side side : BothSides) {
        for (ui::TextList* fleet :
             {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts, &w.lstNavalPntsAI})
            fleet->clear();
        quickMisSV().QuickMisPlyrLandPnt = side == Side::Player ? "Carrier" : "Base";
        quickMisSV().QuickMisAILandPnt = side == Side::AI ? "Carrier" : "Base";
        LayFleetRoute(w, OtherSide(side));
        std::filesystem::remove(program.missionFile());
        program.test.platform().clearMessages();
        w.imgCreate.userClick();
        ASSERT_EQ(program.test.platform().messages().size(), 1u);
        const ui::MessageBoxRequest& message = program.test.platform().messages().front().request;
        EXPECT_EQ(message.title, "Fleet Route Required");
        const bool allied = (side == Side::Player) == PlayerIsAllied();
        EXPECT_NE(message.text.find(allied ? "the allied fleet" : "the axis fleet"), std::string::npos)
            << message.text;
        EXPECT_FALSE(std::filesystem::exists(program.missionFile()));

        // With the fleet's route the landing is laid out and the fleet sails its road.
        LayFleetRoute(w, side);
        program.test.platform().clearMessages();
        w.imgCreate.userClick();
        EXPECT_TRUE(program.test.platform().messages().empty());
        EXPECT_TRUE(std::filesystem::exists(program.missionFile()));
    }
}

// An airbase strike on populated airbases: the AI's bombing group 1 names an object of the player's
// airbase as its target, and that object stands in the mission, on maps of the fixed tables (the Desert's
// with its fewer planes, and a Brit Base map whose Allied base has a table of its own); the mission passes
// the checker.
TEST(MissionAirbaseStrikes, GroupOneBombsAnObjectOfTheEnemysPopulatedAirbase) {
    const struct {
        const char *map, *playerPlane, *aiPlane;
        std::set<std::string> targets;  // the static objects the waypoints name
    } cases[] = {
        {"Crimea", "P_51D20NA", "BF_109G6", {"215"}},
        {"Desert", "BF_109G6", "P_51D20NA", {"15"}},
        {"Normandy March (Brit Base)", "P_51D20NA", "BF_109G6", {"215"}},
    };
    for (const auto& c : cases) {
        MissionProgram program;
        program.chooseMap(c.map);
        fmQuickMis& w = program.window();
        w.optIndividual.setValue(true);
        w.cboPlyrPlane1.setText(c.playerPlane);
        w.cboAIPlane1.setText(c.aiPlane);
        w.chkAirbase.setValue(1);
        w.chkPlyrBomb.setEnabled(true);
        w.chkAIBomb.setEnabled(true);
        w.chkPlyrBomb.setValue(1);
        w.chkAIBomb.setValue(1);
        w.chkAttackAirBase.setEnabled(true);
        w.chkAttackAirBase.setValue(1);
        EditingState(*w.routeMap).PlyrAttackIndex = EditingState(*w.routeMap).AIAttackIndex = 2;
        ASSERT_EQ(CreateAndCheck(program, {"Base", "Base"}), std::vector<std::string>{}) << c.map;

        const auto lines = core::readLines(program.missionFile().string()).value_or(std::vector<std::string>{});
        std::set<std::string> targets, placed;
        bool stationary = false;
        for (const std::string& line : lines) {
            if (line.starts_with("[")) stationary = line == "[NStationary]";
            const std::size_t mark = line.find("_Static");
            if (mark == std::string::npos) continue;
            if (stationary)
                placed.insert(line.substr(2, mark - 2));
            else
                targets.insert(line.substr(line.rfind(' ', mark) + 1, mark - line.rfind(' ', mark) - 1));
        }
        EXPECT_EQ(targets, c.targets) << c.map;
        for (const std::string& target : targets)
            EXPECT_TRUE(placed.contains(target)) << c.map << ": " << target << " is not in the mission";
    }
}

}  // namespace
}  // namespace sortiva
