// The choice of the target columns in the additional options: the rows of the side under attack, the list
// of columns, a flip of the attacking side, the attack kinds, and the chief line of a picked tank column.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/language.h"
#include "support/map_choice_program.h"
#include "targets/column_choice.h"
#include "targets/fmAddOptions.h"
#include "targets/fmCarChoice.h"
#include "targets/target_chiefs.h"
#include "targets/target_columns.h"
#include "ui/keys.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

using Four = std::array<std::string, 4>;

struct ColumnChoice : ::testing::Test {
    testing::MapChoiceProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = program.test.app().form<fmAddOptions>();
    fmCarChoice& choice = program.test.app().form<fmCarChoice>();

    // Vehicles on the map, the USA player against the enemy AI, the side that attacks red or blue.
    void vehiclesOn(const std::string& map, bool alliedAttacks, const char* enemy = "Germany") {
        program.applyHidden(map);
        w.cboPlyrArmy.setText("USA");
        w.cboAIArmy.setText(enemy);
        w.optIndividual.setValue(true);
        w.optGroundAttack.setValue(true);
        if ((w.shpTeam.fillColor() == ui::colours::red) != alliedAttacks) w.lblAttackTeam.userClick();
    }
    Four captions() {
        Four shown;
        for (std::size_t k = 0; k < 4; ++k) shown[k] = options.columnLabels()[k]->caption();
        return shown;
    }
    // Clicks the name of column `column` (1 to 4) and, in the list that opens, does `inList`.
    void clickColumn(int column, std::function<void(ui::ListBox&)> inList) {
        bool opened = false;
        program.test.platform().onModal("fmCarChoice", [&](ui::Form&) {
            opened = true;
            inList(choice.lstVehicles);
        });
        options.columnLabels()[std::size_t(column - 1)]->userClick();
        ASSERT_TRUE(opened);
    }
    // The user releases the mouse over an entry.
    static void pick(ui::ListBox& list, const std::string& entry) {
        list.userSelect(list.findExact(entry));
        list.userMouseUp(ui::LeftButton, 0, 100, 100, true);
    }
};

TEST(ColumnChoiceList, HoldsItsEntriesInOrderInTheInterfaceLanguage) {
    for (const bool french : {false, true}) {
        testing::MapChoiceProgram fresh(french);
        fmCarChoice& list = fresh.test.app().form<fmCarChoice>();
        ASSERT_EQ(list.lstVehicles.listCount(), 28);
        EXPECT_EQ(list.lstVehicles.listIndex(), 0);
        EXPECT_EQ(list.lstVehicles.list(0), UIString(961));
        EXPECT_EQ(list.lstVehicles.list(3), "4-M4A2_76W_US");
        EXPECT_EQ(list.lstVehicles.list(6), std::string(42, '-'));
        EXPECT_EQ(list.lstVehicles.list(18), UIString(971)) << "Katyusha after the staff cars";
        EXPECT_EQ(list.lstVehicles.list(20), "4-T34");
        EXPECT_EQ(list.lstVehicles.list(27), "4-HaGoRadio");
        EXPECT_EQ(list.lblSelVehicle.caption(), UIString(182));
        EXPECT_EQ(UIString(182), french ? "Sélectionnez le Groupe de Véhicules Souhaité" : "Select Desired Vehicle Group");
    }
}

TEST_F(ColumnChoice, APickChangesTheColumnOfTheSideUnderAttack) {
    // The Allied side attacks: the rows are blue and show the Axis columns; a Blue attack the reverse.
    for (const bool alliedAttacks : {true, false}) {
        SCOPED_TRACE(alliedAttacks ? "Allied side attacks" : "Axis side attacks");
        vehiclesOn("Berlin", alliedAttacks);
        const TargetColumnsSV before = targetColumnsSV();
        const Four attacked = alliedAttacks ? before.AxisColumns : before.AlliedColumns;
        for (ui::Shape* shape : options.columnShapes())
            EXPECT_EQ(shape->fillColor(), alliedAttacks ? ui::colours::blue : ui::colours::red);
        ASSERT_EQ(captions(), attacked);

        clickColumn(3, [&](ui::ListBox& list) {
            EXPECT_EQ(list.text(), attacked[2]) << "the column's own entry is preselected";
            pick(list, "4-T34");
        });
        EXPECT_FALSE(choice.visible());
        EXPECT_EQ(options.lblCar3.caption(), "4-T34");
        Four expected = attacked;
        expected[2] = "4-T34";
        EXPECT_EQ(alliedAttacks ? targetColumnsSV().AxisColumns : targetColumnsSV().AlliedColumns, expected);
        EXPECT_EQ(alliedAttacks ? targetColumnsSV().AlliedColumns : targetColumnsSV().AxisColumns,
                  alliedAttacks ? before.AlliedColumns : before.AxisColumns);

        ui::TextList store("lstQuickMisFile");
        AddGroundAttackChiefs(store, CurrentTargetColumnChoices());
        const std::string line = alliedAttacks ? "  22_Chief Armor.4-T34 2" : "  32_Chief Armor.4-T34 1";
        EXPECT_GE(store.findExact(line), 0) << line;
    }
}

TEST_F(ColumnChoice, ASeparatorOrEscChangesNothing) {
    vehiclesOn("Berlin", true);
    const TargetColumnsSV before = targetColumnsSV();
    const Four shown = captions();
    clickColumn(2, [&](ui::ListBox& list) {
        list.userSelect(list.findExact("4-MatildaMkII_UK") + 1);
        list.userMouseUp(ui::LeftButton, 0, 10, 10, true);
        EXPECT_TRUE(choice.visible()) << "the list stays open";
        int key = ui::keys::Escape;
        list.userKeyDown(key, 0);
        EXPECT_FALSE(choice.visible());
    });
    EXPECT_EQ(captions(), shown);
    EXPECT_EQ(targetColumnsSV().AxisColumns, before.AxisColumns);
    EXPECT_EQ(targetColumnsSV().AlliedColumns, before.AlliedColumns);
}

TEST_F(ColumnChoice, ANameTheListLacksKeepsThePreviousSelection) {
    vehiclesOn("Berlin", true);
    clickColumn(1, [&](ui::ListBox& list) { pick(list, "4-PzVIE"); });
    options.lblCar2.setCaption("Colonne de Ravitaillement Allemande Type 1");
    clickColumn(2, [&](ui::ListBox& list) {
        EXPECT_EQ(list.text(), "4-PzVIE");
        int key = ui::keys::Escape;
        list.userKeyDown(key, 0);
    });
}

TEST_F(ColumnChoice, FlippingTheAttackingSideTwiceBringsBackTheSameNames) {
    vehiclesOn("Berlin", true);
    clickColumn(4, [&](ui::ListBox& list) { pick(list, "3-Jagdpanther"); });
    const Four axis = captions();
    w.lblAttackTeam.userClick();
    EXPECT_EQ(options.Shp4.fillColor(), ui::colours::red);
    EXPECT_EQ(captions(), targetColumnsSV().AlliedColumns);
    w.lblAttackTeam.userClick();
    EXPECT_EQ(options.Shp1.fillColor(), ui::colours::blue);
    EXPECT_EQ(captions(), axis);
    EXPECT_EQ(options.lblCar4.caption(), "3-Jagdpanther");
}

// Vehicles chosen on Darwin while the Allied side attacked: the Axis side attacks at once, the rows show
// and a pick changes the Allied columns, the only ones the mission writes; a click on "Attacking Army"
// leaves it so.
TEST_F(ColumnChoice, OnDarwinOnlyTheAlliedColumnsAreShownAndChosen) {
    for (const int flips : {0, 1}) {
        SCOPED_TRACE(std::to_string(flips) + " clicks on Attacking Army");
        vehiclesOn("Berlin", true);
        vehiclesOn("Darwin", false, "Japan");
        for (int flip = 0; flip < flips; ++flip) w.lblAttackTeam.userClick();
        ASSERT_EQ(w.shpTeam.fillColor(), ui::colours::blue) << "the Axis side always attacks on Darwin";
        for (ui::Shape* shape : options.columnShapes()) EXPECT_EQ(shape->fillColor(), ui::colours::red);
        EXPECT_EQ(options.ShipShape1.fillColor(), ui::colours::red);
        const TargetColumnsSV before = targetColumnsSV();
        EXPECT_EQ(captions(), before.AlliedColumns);
        clickColumn(1, [&](ui::ListBox& list) { pick(list, "4-M5A1Stuart"); });
        EXPECT_EQ(targetColumnsSV().AlliedColumns, (Four{"4-M5A1Stuart", before.AlliedColumns[1],
                                                         before.AlliedColumns[2], before.AlliedColumns[3]}));
        EXPECT_EQ(targetColumnsSV().AxisColumns, before.AxisColumns);
        ui::TextList store("lstQuickMisFile");
        AddGroundAttackChiefs(store, CurrentTargetColumnChoices());
        EXPECT_GE(store.findExact("  30_Chief Armor.4-M5A1Stuart 1"), 0);
    }
}

TEST_F(ColumnChoice, AirToAirAfterVehiclesShutsTheRowsButKeepsTheirNames) {
    vehiclesOn("Berlin", true);
    ASSERT_TRUE(options.fraGroundAttac.enabled());
    const Four shown = captions();
    w.optAirToAir.setValue(true);
    EXPECT_FALSE(options.fraGroundAttac.enabled());
    EXPECT_EQ(captions(), shown);
    bool opened = false;
    program.test.platform().onModal("fmCarChoice", [&](ui::Form&) { opened = true; });
    options.lblCar1.userClick();
    EXPECT_FALSE(opened) << "a label in a shut frame takes no click";
}

// A parameter file gives back the names of the rows; those of the column list, in either language, become
// the columns the mission is written from, in the interface language; any other name leaves its column.
TEST_F(ColumnChoice, NamesBroughtBackByAFileBecomeTheColumnsUnderAttack) {
    vehiclesOn("Berlin", true);
    const Four before = targetColumnsSV().AxisColumns;
    options.lblCar1.setCaption("4-T34");
    options.lblCar2.setCaption("Colonne de Motocyclettes Allemande");
    options.lblCar3.setCaption(std::string(42, '-'));
    options.lblCar4.setCaption("4-Unknown");
    TakeShownColumns();
    EXPECT_EQ(targetColumnsSV().AxisColumns, (Four{"4-T34", UIString(968), before[2], before[3]}));
    EXPECT_EQ(UIString(968), "German Motorcycle Column");
}

}  // namespace
}  // namespace sortiva
