// The aircraft type lists of the airbase traffic flights follow the quick mission's plane list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogues/airbase_type_lists.h"
#include "catalogues/plane_lists.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "plane_list_test_support.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "support/test_app.h"
#include "targets/fmAddOptions.h"
#include "targets/fmVarAirbaseOpts.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::IndexOf;

struct TypeListCase {
    const char* situation;
    // Fills the quick mission's plane-list choice; the window was filled in English.
    std::function<void(fmQuickMis&)> choosePlaneList;
    // The entries of the type lists; -1: they keep what they held.
    int count;
};

void choose(fmQuickMis& window, const std::string& planeList) {
    window.cboPlaneLists.setText(planeList);
}

TEST(AirbaseTypeLists, FollowTheQuickMissionsPlaneList) {
    const TypeListCase cases[] = {
        {"All", [](fmQuickMis& w) { choose(w, "All"); }, 351},
        {"Mods: the same as All", [](fmQuickMis& w) { choose(w, "Mods"); }, 351},
        {"Ace Expansion", [](fmQuickMis& w) { choose(w, "Ace Expansion"); }, 215},
        {"Pacific Fighters", [](fmQuickMis& w) { choose(w, "Pacific Fighters"); }, 103},
        // "All" in either language is the same plane list, whichever language the lookups are in.
        {"filled in English, now French",
         [](fmQuickMis& w) {
             choose(w, "All");
             modVar().LanguageOffset = 5000;
         },
         351},
        {"filled in French, looked up in English",
         [](fmQuickMis& w) {
             modVar().LanguageIndex = 1;
             w.PopulatePlaneListCombo();
             ASSERT_EQ(w.cboPlaneLists.text(), "Tous");
         },
         351},
        {"none chosen", [](fmQuickMis& w) { w.cboPlaneLists.setListIndex(-1); }, -1},
    };
    for (const TypeListCase& c : cases) {
        testing::TestApp test;
        mainSV().AllowModContent = 1;
        fmQuickMis& window = test.app().form<fmQuickMis>();
        c.choosePlaneList(window);
        fmAddOptions& options = test.app().form<fmAddOptions>();
        ui::ComboBox& baseType = test.app().form<fmVarAirbaseOpts>().cboType;
        for (ui::ComboBox* combo : {&options.cboBlueType, &options.cboRedType, &baseType}) {
            combo->clear();  // the quick mission's army choices have filled them on the way
            combo->addItem("STALE");
            combo->setListIndex(0);
        }

        PopulateBlueTypeList(options.cboBlueType);
        PopulateRedTypeList(options.cboRedType);
        PopulateRedTypeList(baseType);
        const std::vector<std::string> blue = Entries(options.cboBlueType);
        if (c.count < 0) {
            for (ui::ComboBox* combo : {&options.cboBlueType, &options.cboRedType, &baseType}) {
                EXPECT_EQ(Entries(*combo), std::vector<std::string>{"STALE"}) << c.situation;
                EXPECT_EQ(combo->listIndex(), 0) << c.situation;
            }
            continue;
        }
        EXPECT_EQ(int(blue.size()), c.count) << c.situation;
        EXPECT_EQ(Entries(options.cboRedType), blue) << c.situation;
        EXPECT_EQ(Entries(baseType), blue) << c.situation;
        EXPECT_EQ(IndexOf(blue, std::string(CompositeAircraft)), -1) << c.situation;
        EXPECT_EQ(IndexOf(blue, "STALE"), -1) << c.situation;
        for (ui::ComboBox* combo : {&options.cboBlueType, &options.cboRedType, &baseType})
            EXPECT_EQ(combo->listIndex(), -1) << c.situation;
    }
}

}  // namespace
}  // namespace sortiva
