// The default aircraft of the airbase traffic flights: one case for every row of the two tables, by nation,
// map and plane list, and the callers that put them into the type lists.
#include <gtest/gtest.h>

#include <string>

#include "catalogues/airbase_type_lists.h"
#include "data/pacific_airbase_sv.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/map_choice_program.h"
#include "targets/base_flight_types.h"
#include "targets/fmAddOptions.h"
#include "targets/fmVarAirbaseOpts.h"
#include "targets/variable_airbase_options.h"

namespace sortiva {
namespace {

using testing::MapChoiceProgram;

struct DefaultCase {
    Army side;
    const char* nation;
    const char* map;  // English name
    const char* planeList;
    const char* type;  // empty: the list keeps its selection
};

void PrintTo(const DefaultCase& c, std::ostream* out) {
    *out << (c.side == Army::Axis ? "Axis " : "Allied ") << c.nation << " on " << c.map << " with "
         << c.planeList;
}

// The map selected in the map list; a map the plane list does not show is added to it, so that the rows
// of every plane list can be reached.
void ShowMap(MapChoiceProgram& program, const std::string& map) {
    ui::ListBox& list = program.maps().lstMaps;
    if (list.findExact(map) < 0) list.addItem(map);
    list.setListIndex(list.findExact(map));
    ASSERT_EQ(CurrentMap(), map);
}

// The default chosen for the case in the side's type list of the additional options, filled for the
// plane list; the list starts at its first entry, and "(unchanged)" tells that it stayed there.
std::string DefaultFor(MapChoiceProgram& program, const DefaultCase& c, const std::string& map) {
    fmQuickMis& w = program.window();
    w.cboPlaneLists.setText(c.planeList);
    EXPECT_EQ(w.cboPlaneLists.text(), c.planeList);
    ShowMap(program, map);
    fmAddOptions& options = app().form<fmAddOptions>();
    ui::ComboBox& types = c.side == Army::Axis ? options.cboBlueType : options.cboRedType;
    if (c.side == Army::Axis)
        PopulateBlueTypeList(types);
    else
        PopulateRedTypeList(types);
    types.setListIndex(0);
    std::string nation = c.nation;
    if (c.side == Army::Axis)
        SetDefaultBlueType(nation, types);
    else
        SetDefaultRedType(nation, types);
    EXPECT_EQ(nation, c.nation) << "the nation is left as it was";
    return types.listIndex() == 0 && !*c.type ? "(unchanged)" : types.text();
}

constexpr Army X = Army::Axis, L = Army::Allied;
constexpr const char* All = "All";
constexpr const char* Ace = "Ace Expansion";
constexpr const char* PF = "Pacific Fighters";
constexpr const char* Mods = "Mods";

// One case a row, in the rows' order; "any other map" rows on a map no earlier row of the nation names.
const DefaultCase defaultCases[] = {
    {X, "Japan", "Malvinas/Falklands", Mods, "P_47D27"},
    {X, "USA", "Malvinas/Falklands", Mods, "P_47D27"},
    {X, "Japan", "Pacific (Reduced Palms)", All, "A6M5A"},
    {X, "Japan", "Wake Island", All, "B5N2"},
    {X, "Japan", "Palau", All, "N1K1J"},
    {X, "Japan", "Midway", All, "KI_61_IOTSU"},
    {X, "Japan", "Guadalcanal", All, "KI_84_IB"},
    {X, "Japan", "Sardegna", Mods, "KI_84_IB"},
    {X, "Japan", "Kyushu", Ace, "A6M5A"},
    {X, "Japan", "Kyushu", All, "N1K2JA"},
    {X, "Japan", "Berlin", All, "G4M1_11"},
    {X, "Japan", "Berlin", PF, "G4M1_11"},
    {X, "Japan", "Berlin", Ace, "A6M5A"},
    {X, "Japan", "Berlin", Mods, "A6M5A"},
    {X, "Italy", "Berlin", PF, "A6M5A"},
    {X, "Italy", "Pacific", All, "JU_52_3MG4E"},
    {X, "Italy", "Sardegna", Mods, "MC_205_3"},
    {X, "Italy", "Normandy January (Brit Base)", All, "G50"},
    {X, "Italy", "Italy (Fiction)", All, "MC_202"},
    {X, "Italy", "Malta", Mods, "MC_202"},
    {X, "Italy", "Kiev", All, "JU_52_3MG4E"},
    {X, "Germany", "Berlin", PF, "A6M5A"},
    {X, "Germany", "Pacific", All, "FW_190A4"},
    {X, "Germany", "Sardegna", Mods, "BF_109G2"},
    {X, "Germany", "Berlin", Ace, "FW_190D9"},
    {X, "Germany", "Crimea", All, "FW_190A8"},
    {X, "Germany", "Gulf of Finland", All, "BF_110G2"},
    {X, "Germany", "Kuban", All, "BF_109G2"},
    {X, "Germany", "Moscow Winter", All, "HE_111H2"},
    {X, "Germany", "Ardennes Summer", All, "BF_109E4"},
    {X, "Germany", "Ardennes Winter", All, "BF_109E4"},
    {X, "Germany", "Normandy", All, "FW_190A8"},
    {X, "Germany", "Online Concentric Islands", All, "BF_110G2"},
    {X, "Germany", "Online 3", All, "FW_190A4"},
    {X, "Germany", "Stalingrad Summer", All, "FW_190A4"},
    {X, "Germany", "Smolensk", All, "BF_109F2"},
    {X, "Germany", "Desert", All, "BF_109G2"},
    {X, "Germany", "Darwin", Mods, "BF_109G2"},
    {X, "Germany", "Channel - kt", Mods, "BF_109E4"},
    {X, "Germany", "Malta", Mods, "BF_110G2"},
    {X, "Germany", "Kiev", All, "JU_52_3MG4E"},
    {X, "Romania", "Kiev", PF, "G4M1_11"},
    {X, "Romania", "Kiev", All, "IAR_81C"},
    // Nations of the other side leave the list alone.
    {X, "USA", "Berlin", All, ""},
    {X, "France", "Berlin", All, ""},

    {L, "Germany", "Malvinas/Falklands", Mods, "SPITFIRE9E"},
    {L, "USA", "Pacific", All, "P_40M"},
    {L, "USA", "Berlin", All, "P_51D5NT"},
    {L, "USA", "Crimea", All, "P_51D5NT"},
    {L, "USA", "Gulf of Finland", All, "P_47D10"},
    {L, "USA", "Kuban", All, "P_51D5NT"},
    {L, "USA", "Sardegna", Mods, "P_40M"},
    {L, "USA", "Moscow Summer", All, "B_17G"},
    {L, "USA", "Ardennes Summer", All, "P_40B"},
    {L, "USA", "Ardennes Winter", Mods, "P_40M"},
    {L, "USA", "Normandy", All, "P_51D20NA"},
    {L, "USA", "Online Concentric Islands", All, "F2A_B239"},
    {L, "USA", "Stalingrad Winter", All, "P_40M"},
    {L, "USA", "Smolensk", All, "P_40E"},
    {L, "USA", "Desert", All, "P_38J"},
    {L, "USA", "Online 3", All, "P_51C"},
    {L, "USA", "Wake Island", Ace, "P_40M"},
    {L, "USA", "Wake Island", All, "F4U1A"},
    {L, "USA", "Kyushu", Ace, "P_40M"},
    {L, "USA", "Kyushu", All, "P_51D20NA"},
    {L, "USA", "Palau", Ace, "P_40M"},
    {L, "USA", "Palau", PF, "F4UCORSAIR1"},
    {L, "USA", "Midway", Ace, "P_40M"},
    {L, "USA", "Midway", All, "B_25C25"},
    {L, "USA", "Tarawa", Ace, "P_40M"},
    {L, "USA", "Tarawa", All, "A_20G"},
    {L, "USA", "Guadalcanal", Ace, "P_40M"},
    {L, "USA", "Guadalcanal", All, "P_39D2"},
    {L, "USA", "New Guinea", Ace, "P_40M"},
    {L, "USA", "New Guinea", All, "P_38J"},
    {L, "USA", "The Slot 1944", Mods, "F4U1D"},
    {L, "USA", "Kiev", All, "P_40M"},
    {L, "RNZAF", "Tarawa", All, "F4UCORSAIR1"},
    {L, "RNZAF", "Kiev", All, "P_40M"},
    {L, "RAAF", "Darwin", Mods, "SPITFIRE5C2"},
    {L, "RAAF", "Kiev", All, "P_40M"},
    {L, "Great Britain", "Pacific", All, "HurricaneMkIIb"},
    {L, "Great Britain", "Sardegna", Mods, "SPITFIRE9C"},
    {L, "Great Britain", "Gulf of Finland", All, "HurricaneMkIIc"},
    {L, "Great Britain", "Kuban", All, "HurricaneMkIIb"},
    {L, "Great Britain", "Moscow Winter", All, "BLENHEIM4"},
    {L, "Great Britain", "Stalingrad Summer", All, "HurricaneMkIIc"},
    {L, "Great Britain", "Smolensk", All, "HurricaneMkIIb"},
    {L, "Great Britain", "Desert", All, "SPITFIRE9C"},
    {L, "Great Britain", "Channel - kt", Mods, "SPITFIRE5B"},
    {L, "Great Britain", "Online 3", All, "SPITFIRE9ECLP"},
    {L, "Great Britain", "Wake Island", Ace, "HurricaneMkIIc"},
    {L, "Great Britain", "Tarawa", All, "SEAFIRE3"},
    {L, "Great Britain", "Guadalcanal", All, "P_40M"},
    {L, "Great Britain", "Italy (Fiction)", All, "SPITFIRE5C4"},
    {L, "Great Britain", "The Slot 1944", Mods, "SEAFIRE3"},
    {L, "Great Britain", "Kiev", All, "HurricaneMkIIb"},
    {L, "France", "Moscow Summer", All, "BLENHEIM4"},
    {L, "France", "Malta", Mods, "SPITFIRE5B"},
    {L, "France", "Berlin", All, "MS410"},
    {L, "Russia", "Crimea", All, "IL_2T"},
    {L, "Russia", "Gulf of Finland", All, "LA_5FN"},
    {L, "Russia", "Kuban", All, "YAK_9"},
    {L, "Russia", "Moscow Winter", All, "SB_2M103"},
    {L, "Russia", "Online Concentric Islands", All, "LA_5"},
    {L, "Russia", "Smolensk", All, "I_16TYPE24"},
    {L, "Russia", "Desert", All, "LA_5FN"},
    {L, "Russia", "Online 3", All, "YAK_9"},
    {L, "Russia", "Wake Island", Ace, "LA_7"},
    {L, "Russia", "Wake Island", All, "SEAFIRE3"},
    {L, "Russia", "Kiev", All, "LA_7"},
    {L, "Germany", "Berlin", All, ""},
    // A default the "Pacific Fighters" list lacks leaves the selection as it was.
    {L, "Russia", "Kiev", PF, ""},
    {L, "France", "Berlin", PF, ""},
};

class DefaultTrafficType : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultTrafficType, IsTheRowsAircraft) {
    MapChoiceProgram program;
    const DefaultCase& c = GetParam();
    const std::string chosen = DefaultFor(program, c, c.map);
    EXPECT_EQ(chosen, *c.type ? c.type : "(unchanged)");
}

INSTANTIATE_TEST_SUITE_P(EveryRow, DefaultTrafficType, ::testing::ValuesIn(defaultCases));

// The French interface compares the string-table maps and nations by their French names; the summer
// Ardennes map is known by its list name in either language.
TEST(DefaultTrafficTypeInFrench, TheFrenchNamesFindTheirRows) {
    MapChoiceProgram program(true);
    const struct {
        DefaultCase c;
        int mapEntry;
    } cases[] = {
        {{X, "Allemagne", "", "Tous", "BF_109E4"}, 224},  // Ardennes en Eté
        {{X, "Allemagne", "", "Tous", "FW_190D9"}, 203},
        {{L, "Russie", "", "Tous", "SB_2M103"}, 210},
        {{L, "USA", "", "Tous", "P_40B"}, 224},
        {{L, "Russia", "", "Tous", ""}, 210},  // the English name is no nation in French
    };
    for (const auto& [c, entry] : cases) {
        const std::string chosen = DefaultFor(program, c, UIString(entry));
        EXPECT_EQ(chosen, *c.type ? c.type : "(unchanged)") << UIString(entry);
    }
}

// The empty list: nothing selected, nothing refilled.
TEST(DefaultTrafficType, AnEmptyListIsLeftAlone) {
    MapChoiceProgram program;
    ShowMap(program, "Berlin");
    fmAddOptions& options = app().form<fmAddOptions>();
    options.cboBlueType.clear();
    options.cboBlueWeapons.clear();
    options.cboBlueWeapons.addItem("kept");
    std::string nation = "Germany";
    SetDefaultBlueType(nation, options.cboBlueType);
    EXPECT_EQ(options.cboBlueType.listIndex(), -1);
    EXPECT_EQ(options.cboBlueWeapons.listCount(), 1);
}

// Both lists of the additional options, each with its side's army, and the type's loadouts with it.
TEST(DefaultTrafficType, BothSidesTakeTheirArmysDefault) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    ShowMap(program, "Berlin");
    w.cboPlyrPlane1.setText("BF_109G6");
    w.cboAIPlane1.setText("P_51D20NA");
    ASSERT_EQ(w.cboPlyrArmy.text(), "Germany");
    ASSERT_EQ(w.cboAIArmy.text(), "USA");
    fmAddOptions& options = app().form<fmAddOptions>();
    w.chkAirbase.setValue(0);
    w.chkAirbase.setValue(1);  // ticked: the defaults are set
    EXPECT_EQ(options.cboBlueType.text(), "FW_190D9");
    EXPECT_EQ(options.cboRedType.text(), "P_51D5NT");
    EXPECT_GT(options.cboBlueWeapons.listCount(), 0);
    EXPECT_EQ(options.cboBlueWeapons.listIndex(), 0);
}

// The options of a variable base open with the owner's default where nothing is stored, or where the
// type may be reset although one is stored; otherwise with the stored type.
TEST(DefaultTrafficType, TheVariableBaseDialogOpensWithTheOwnersDefaultWhenAResetIsAllowed) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    w.optIndividual.setValue(true);
    program.chooseInList("New Guinea");
    w.cboPlyrPlane1.setText("P_51D20NA");
    ASSERT_EQ(w.cboPlyrArmy.text(), "USA");
    w.chkAirbase.setValue(1);
    mainSV().CurBase1 = "Allied";
    fmVarAirbaseOpts& dialog = app().form<fmVarAirbaseOpts>();
    std::string shownType;
    const std::string stored = "1|1|1|1|1|0|1|1|1|1|1|1|1|1|4|P_40M|default|0";
    for (const bool reset : {false, true}) {
        pacificAirbaseSV().MVBBase1Props = stored;
        quickMisSV().AllowResetTOffPlaneType = reset;
        shownType.clear();
        program.test.platform().onModal("fmVarAirbaseOpts", [&](ui::Form& form) {
            shownType = dialog.cboType.text();
            form.hide();
        });
        quickMisSV().MVBEditBase = 1;
        OpenVarAirbaseOpts(w);
        EXPECT_EQ(shownType, reset ? "P_38J" : "P_40M") << "reset allowed: " << reset;
    }
}

}  // namespace
}  // namespace sortiva
