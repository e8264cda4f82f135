// The options of the bases of the two-base maps: the dialog opened by the route map's middle button over a
// base, its Airbase Options String stored by Apply and put back at the next opening.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogues/airbase_type_lists.h"
#include "catalogues/loadout_lists.h"
#include "data/pacific_airbase_sv.h"
#include "generator/airbases/airbase_icon_table.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map_program.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/list_entries.h"
#include "targets/fmAddOptions.h"
#include "targets/fmVarAirbaseOpts.h"
#include "targets/variable_airbase_options.h"

namespace sortiva {
namespace {

using testing::Entries;
using Texts = std::vector<std::string>;

// The route map on Okinawa in Individual Waypoints with populated airbases: base 1 Allied, base 2 Axis.
struct VariableBases : ::testing::Test {
    VariableBases() { openMap("Okinawa"); }

    void openMap(const std::string& map) {
        program.chooseMap(map);
        w.optIndividual.setValue(true);
        w.chkAirbase.setValue(1);
        // The sides stand as they were when the strings were stored.
        quickMisSV().AllowResetTOffPlaneType = false;
    }

    // The middle button pressed with the pointer over the middle of base 1 or 2 of the map; `inDialog`
    // runs on the dialog if it opens, and must close it. Whether it opened.
    bool middleClickOnBase(int base, std::function<void(fmVarAirbaseOpts&)> inDialog) {
        const AirbaseIconRow* row = AirbaseIconsFor(CurrentMap());
        const IconCorner corner = base == 1 ? row->first : row->second;
        return middleClickAt({corner.x + BaseIconSize / 2.0, corner.y + BaseIconSize / 2.0},
                             std::move(inDialog));
    }
    bool middleClickAt(testing::Point at, std::function<void(fmVarAirbaseOpts&)> inDialog) {
        bool opened = false;
        program.test.platform().onModal("fmVarAirbaseOpts", [&](ui::Form&) {
            opened = true;
            inDialog(dialog);
            EXPECT_FALSE(dialog.visible()) << "the action closes the dialog";
        });
        program.press(ui::MiddleButton, at);
        return opened;
    }
    // The dialog's 16 boxes and quantities, in the order of the string's fields 1 to 15 and 18.
    Texts shown() const {
        Texts values;
        for (const ui::CheckBox* box :
             {&dialog.chkVehicles, &dialog.chkCamera, &dialog.chkSearchLight, &dialog.chkAA,
              &dialog.chkAALight, &dialog.chkAAHeavy, &dialog.chkGun1, &dialog.chkGun2, &dialog.chkGun3,
              &dialog.chkGun4, &dialog.chkGun5, &dialog.chkGun6, &dialog.chkTakeOff})
            values.push_back(std::to_string(box->value()));
        values.push_back(dialog.cboGrpQty.text());
        values.push_back(dialog.cboPlaneQty.text());
        values.push_back(std::to_string(dialog.chkRetainPlane.value()));
        return values;
    }
    static Texts resetValues() {
        return {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "4", "0"};
    }

    testing::RouteMapProgram program;
    fmQuickMis& w = program.window();
    fmVarAirbaseOpts& dialog = app().form<fmVarAirbaseOpts>();
    PacificAirbaseSV& bases = pacificAirbaseSV();
};

TEST_F(VariableBases, ApplyStoresTheOptionsOfTheBaseAsEighteenFields) {
    std::string type, weapons;
    ASSERT_TRUE(middleClickOnBase(1, [&](fmVarAirbaseOpts& d) {
        EXPECT_EQ(d.lblAirbase.caption(), "Kakibana");
        EXPECT_EQ(d.lblAirbase.foreColor(), ui::Colour(255)) << "an Allied base";
        EXPECT_EQ(shown(), resetValues()) << "a base never applied";
        d.chkVehicles.userClick();
        d.chkAA.userClick();
        d.chkGun1.userClick();
        d.chkGun2.userClick();
        d.chkTakeOff.userClick();
        d.cboGrpQty.userSelect(1);
        ASSERT_GT(d.cboType.listCount(), 3);
        d.cboType.userSelect(3);
        type = d.cboType.text();
        ASSERT_GT(d.cboWeapons.listCount(), 1);
        d.cboWeapons.userSelect(1);
        weapons = d.cboWeapons.text();
        d.imgOk.userClick();
    }));
    EXPECT_EQ(bases.MVBBase1Props, "1|0|0|1|1|0|1|1|0|0|0|0|1|2|4|" + type + "|" + weapons + "|0");
    EXPECT_EQ(bases.MVBBase2Props, "") << "base 1 only";

    // Base 2 opens with its own options; Close keeps the string as it was.
    ASSERT_TRUE(middleClickOnBase(2, [&](fmVarAirbaseOpts& d) {
        EXPECT_EQ(d.lblAirbase.caption(), "le Shima");
        EXPECT_EQ(d.lblAirbase.foreColor(), ui::Colour(16711680)) << "an Axis base";
        EXPECT_EQ(shown(), resetValues());
        d.chkCamera.userClick();
        d.imgClose.userClick();
    }));
    EXPECT_EQ(bases.MVBBase2Props, "");

    // Base 1 again: the stored options, aircraft and weapons; a close by the window manager is Close.
    ASSERT_TRUE(middleClickOnBase(1, [&](fmVarAirbaseOpts& d) {
        EXPECT_EQ(shown(),
                  (Texts{"1", "0", "0", "1", "1", "0", "1", "1", "0", "0", "0", "0", "1", "2", "4", "0"}));
        EXPECT_EQ(d.cboType.text(), type);
        EXPECT_EQ(d.cboWeapons.text(), weapons);
        EXPECT_TRUE(d.cboWeapons.enabled()) << "aircraft taking off offers its lists";
        d.chkVehicles.userClick();
        d.userClose();
    }));
    EXPECT_EQ(bases.MVBBase1Props, "1|0|0|1|1|0|1|1|0|0|0|0|1|2|4|" + type + "|" + weapons + "|0");
    EXPECT_EQ(&app().form<fmVarAirbaseOpts>(), &dialog);

    // The strings belong to the bases, not to the map.
    const std::string base1 = bases.MVBBase1Props;
    const std::string base2 = "0|1|0|0|0|0|0|0|0|0|0|0|0|1|4|||0";
    bases.MVBBase2Props = base2;
    openMap("Kyushu");
    EXPECT_EQ(bases.MVBBase1Props, base1);
    EXPECT_EQ(bases.MVBBase2Props, base2);
    ASSERT_TRUE(middleClickOnBase(1, [&](fmVarAirbaseOpts& d) {
        EXPECT_EQ(d.lblAirbase.caption(), "Bansei");
        EXPECT_TRUE(d.chkVehicles.ticked());
        d.imgClose.userClick();
    }));
}

// The boxes are set in field order, each running its rule: Anti Aircraft Fire ticks Light before fields 5
// and 6 set Light and Heavy as stored.
TEST_F(VariableBases, StoredStringsComeBackInFieldOrder) {
    const struct {
        const char* stored;
        Texts shown;
    } cases[] = {
        {"0|1|1|1|0|0|0|0|0|0|0|1|0|1|3|x|y|1",
         {"0", "1", "1", "1", "0", "0", "0", "0", "0", "0", "0", "1", "0", "1", "3", "1"}},
        {"0|0|0|1|0|1|1|0|0|0|0|0|0|1|4|x|y|0",
         {"0", "0", "0", "1", "0", "1", "1", "0", "0", "0", "0", "0", "0", "1", "4", "0"}},
        // Fewer than 18 fields, and values the controls do not take: those controls keep their reset values.
        {"1|1", {"1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "4", "0"}},
        {"1|7|-1|0|0|0|0|0|0|0|0|0|0|3|five|x|y|0",
         {"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "4", "0"}},
        // A box may be grey.
        {"2|0|0|0|0|0|0|0|0|0|0|0|0|2|1|x|y|0",
         {"2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2", "1", "0"}},
        {"   ", resetValues()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        bases.MVBBase2Props = c.stored;
        ASSERT_TRUE(middleClickOnBase(2, [&](fmVarAirbaseOpts& d) {
            EXPECT_EQ(shown(), c.shown);
            EXPECT_EQ(d.chkGun1.enabled(), d.chkAA.ticked());
            d.imgClose.userClick();
        }));
        EXPECT_EQ(bases.MVBBase2Props, c.stored);
    }
}

// Aircraft and weapons the lists lack, or a change of sides since they were stored, give way to the owner's
// default aircraft and the first loadout.
TEST_F(VariableBases, StoredAircraftAndWeaponsComeBackWhileTheListsHoldThem) {
    // Base 2 is the Axis base.
    PopulateBlueTypeList(dialog.cboType);
    ASSERT_GT(dialog.cboType.listCount(), 5);
    const std::string type = dialog.cboType.list(4);
    ui::TextList loadouts{"loadouts"};
    PopulateLoadoutList(loadouts, type);
    ASSERT_GT(loadouts.listCount(), 1);
    const std::string second = loadouts.list(1);
    const std::string fields = "0|0|0|0|0|0|0|0|0|0|0|0|1|1|4|";
    const struct {
        const char* name;
        std::string stored;
        bool sidesChanged;
        bool storedTypeShown;
        std::string weapons;
    } cases[] = {
        {"both in the lists", fields + type + "|" + second + "|0", false, true, second},
        {"weapons the aircraft lacks", fields + type + "|no such loadout|0", false, true, loadouts.list(0)},
        {"an aircraft the list lacks", fields + "no such aircraft|" + second + "|0", false, false, ""},
        {"the sides changed since", fields + type + "|" + second + "|0", true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bases.MVBBase2Props = c.stored;
        quickMisSV().AllowResetTOffPlaneType = c.sidesChanged;
        ASSERT_TRUE(middleClickOnBase(2, [&](fmVarAirbaseOpts& d) {
            EXPECT_EQ(d.cboType.text() == type, c.storedTypeShown) << d.cboType.text();
            // The weapons of the aircraft shown; none while no aircraft is.
            ui::TextList expected{"expected"};
            if (d.cboType.listIndex() >= 0) PopulateLoadoutList(expected, d.cboType.text());
            EXPECT_EQ(Entries(d.cboWeapons), Entries(expected));
            EXPECT_EQ(d.cboWeapons.text(), c.weapons.empty() ? expected.list(0) : c.weapons);
            d.imgClose.userClick();
        }));
    }
}

// The middle button opens a base's options only over a base of a two-base map, while the airbases are
// populated and the routes have their own points; elsewhere it opens the map list, and over a base of a
// two-base map otherwise nothing.
TEST_F(VariableBases, TheMiddleButtonOverABaseOpensItsOptionsOnlyOnATwoBaseMap) {
    enum Opens { Options, MapList, Nothing };
    const struct {
        const char* name;
        const char* map;
        std::function<void(fmQuickMis&)> setUp;
        bool overBase;
        Opens opens;
    } cases[] = {
        {"a base of a two-base map", "Okinawa", [](fmQuickMis&) {}, true, Options},
        {"Multiple Waypoints", "Kyushu", [](fmQuickMis& w) { w.optMultiple.setValue(true); }, true, Options},
        {"beside the bases", "Okinawa", [](fmQuickMis&) {}, false, MapList},
        {"the one base of Midway", "Midway", [](fmQuickMis&) {}, true, MapList},
        {"Union Waypoints", "Okinawa", [](fmQuickMis& w) { w.optUnion.setValue(true); }, true, Nothing},
        {"airbases not populated", "Okinawa", [](fmQuickMis& w) { w.chkAirbase.setValue(0); }, true, Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openMap(c.map);
        c.setUp(w);
        bool listOpened = false;
        program.test.platform().onModal("fmMapList", [&](ui::Form& list) {
            listOpened = true;
            list.hide();
        });
        const AirbaseIconRow* row = AirbaseIconsFor(c.map);
        ASSERT_NE(row, nullptr);
        const testing::Point at = c.overBase ? testing::Point{row->first.x + 290.0, row->first.y + 290.0}
                                             : testing::Point{row->first.x - 200.0, row->first.y - 200.0};
        const bool optionsOpened = middleClickAt(at, [](fmVarAirbaseOpts& d) { d.imgClose.userClick(); });
        EXPECT_EQ(optionsOpened, c.opens == Options);
        EXPECT_EQ(listOpened, c.opens == MapList);
    }
}

// The pointer rested on New Guinea's base 2 (Buna Mission) before Okinawa was chosen in the list over the
// map: a middle press on the map's left side before any move opens the map list, not the options of a base
// named after the map before; once the pointer has moved onto base 1 the press opens base 1's options.
TEST_F(VariableBases, NoBaseOfTheMapBeforeTakesTheMiddleButton) {
    openMap("New Guinea");
    program.map().userMouseMove(ui::NoButton, 0, 5380, 410);
    ASSERT_EQ(quickMisSV().MVBEditBase, 2);
    program.chooseInList("Okinawa");
    ASSERT_EQ(CurrentMap(), "Okinawa");
    w.optIndividual.setValue(true);
    w.chkAirbase.setValue(1);
    // Only the list has a script: the options dialog opened instead would be a test error.
    program.test.platform().onModal("fmMapList", [](ui::Form& list) { list.hide(); });
    const std::size_t shownBefore = program.test.platform().modalForms().size();
    program.map().userMouseDown(ui::MiddleButton, 0, 600, 5000);
    program.map().userMouseUp(ui::MiddleButton, 0, 600, 5000, true);
    const std::vector<std::string>& shown = program.test.platform().modalForms();
    EXPECT_EQ(Texts(shown.begin() + std::ptrdiff_t(shownBefore), shown.end()), Texts{"fmMapList"});

    EXPECT_TRUE(middleClickOnBase(1, [](fmVarAirbaseOpts& d) {
        EXPECT_EQ(d.lblAirbase.caption(), "Kakibana");
        d.imgClose.userClick();
    }));
}

}  // namespace
}  // namespace sortiva
