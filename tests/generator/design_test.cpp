// The design of the quick-mission window: every control inside its region, none over another, every
// caption with its texts in both languages.
#include <gtest/gtest.h>

#include <map>

#include "support/quick_mission_program.h"
#include "shell/language.h"

namespace sortiva {
namespace {

using testing::QuickMissionProgram;

struct Box {
    int left, top, right, bottom;
};

// Right and bottom are one past the last unit (left plus width), so fraPntOptions at left 60 and
// 5655 wide ends at 5715, as TheRegionsStandWhereTheyBelong expects.
Box BoxOf(const ui::Control& control) {
    return {control.left(), control.top(), control.left() + control.width(),
            control.top() + control.height()};
}

// The comparisons are strict, so boxes that only touch do not overlap: a box ending at right 100
// and one starting at left 100 give 100 < 100, which is false.
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The controls a user sees: shown, with a place of their own (menus and lines aside).
bool Placed(const ui::Control& control) {
    // Timers are left out as well as menus and lines, and a control counts only while
    // effectivelyVisible holds.
    return control.effectivelyVisible() && control.kind() != ui::ControlKind::Menu &&
           control.kind() != ui::ControlKind::Line && control.kind() != ui::ControlKind::Timer;
}

// Each placed control must have a positive width and height and stay within its container, or
// within the window when it has none; then no two placed controls of the same container may
// overlap. The language only labels failure messages.
void ExpectLaidOut(const fmQuickMis& w, const char* language) {
    // Controls are grouped by container pointer, so all top-level controls share the null key and
    // are checked against one another.
    std::map<const ui::Control*, std::vector<const ui::Control*>> byContainer;
    for (const ui::Control* control : w.controls()) {
        if (!Placed(*control)) continue;
        // picMap is grouped before the skip, so it is still checked for overlap with its siblings;
        // only its size and bounds checks are skipped.
        byContainer[control->container()].push_back(control);
        // The map picture is as large as the map's picture and scrolls inside its frame.
        if (control == &w.picMap) continue;
        const Box box = BoxOf(*control);
        EXPECT_GT(box.right, box.left) << control->name() << " has no width (" << language << ")";
        EXPECT_GT(box.bottom, box.top) << control->name() << " has no height (" << language << ")";
        // The limits are the region's own width and height, because a control's left and top are
        // measured from its region's origin, so 0 is the region's edge.
        const int width = control->container() ? control->container()->width() : w.width();
        const int height = control->container() ? control->container()->height() : w.height();
        EXPECT_GE(box.left, 0) << control->name() << " (" << language << ")";
        EXPECT_GE(box.top, 0) << control->name() << " (" << language << ")";
        EXPECT_LE(box.right, width) << control->name() << " leaves its region (" << language << ")";
        EXPECT_LE(box.bottom, height) << control->name() << " leaves its region (" << language << ")";
    }
    // Each unordered pair is compared once, with j starting past i: four controls in a region give
    // six checks.
    for (const auto& [container, controls] : byContainer)
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(Overlap(BoxOf(*controls[i]), BoxOf(*controls[j])))
                    << controls[i]->name() << " and " << controls[j]->name() << " (" << language << ")";
}

// The inner braces destroy the English program before the French one is built, so the two programs
// never exist at once.
TEST(QuickMissionDesign, EveryControlHasItsOwnPlaceInItsRegion) {
    {
        QuickMissionProgram program;
        ExpectLaidOut(program.window(), "English");
    }
    // This setting is expected to select the French texts, as the label passed below says.
    QuickMissionProgram program("Language|1\r\n");
    ExpectLaidOut(program.window(), "French");
}

TEST(QuickMissionDesign, TheRegionsStandWhereTheyBelong) {
    QuickMissionProgram program;
    const fmQuickMis& w = program.window();
    EXPECT_EQ(w.width(), 14940);
    EXPECT_EQ(w.height(), 10395);
    // Places use the same coordinates as BoxOf, relative to each region's container, which is why
    // picMap stands at 0, 0 inside fraMap.
    const struct {
        const ui::Control& region;
        Box place;
    } regions[] = {
        {w.fraPntOptions, {60, 60, 5715, 1665}},
        {w.fraMisType, {5820, 60, 8055, 1665}},
        {w.fraMap, {120, 1920, 7995, 10215}},
        // The first map of the list, Ardennes Summer, is wider than the frame.
        {w.picMap, {0, 0, 12350, 8295}},
        {w.fraEnvironment, {8160, 90, 12945, 945}},
        {w.fraPlayerFlightGroup, {8160, 3180, 14895, 6735}},
        {w.fraAIFlightGroup, {8160, 6780, 14895, 10335}},
    };
    for (const auto& r : regions) {
        const Box box = BoxOf(r.region);
        EXPECT_EQ(box.left, r.place.left) << r.region.name();
        EXPECT_EQ(box.top, r.place.top) << r.region.name();
        EXPECT_EQ(box.right, r.place.right) << r.region.name();
        EXPECT_EQ(box.bottom, r.place.bottom) << r.region.name();
    }
    // The controls that belong to no frame stand in the area beside the environment and under it.
    for (const ui::Control* control : w.controls()) {
        // Controls inside a frame, hidden controls, frames themselves and lblMapName are exempt
        // from this area check.
        if (control->container() || !Placed(*control) || control->kind() == ui::ControlKind::Frame ||
            control->name() == "lblMapName")
            continue;
        const Box box = BoxOf(*control);
        // The left limit is the left edge of fraEnvironment, and the bottom limit lies above
        // fraPlayerFlightGroup, whose top is 3180.
        EXPECT_GE(box.left, 8160) << control->name();
        EXPECT_LE(box.bottom, 3150) << control->name();
        EXPECT_FALSE(Overlap(box, BoxOf(w.fraEnvironment))) << control->name();
    }
}

TEST(QuickMissionDesign, EveryCaptionHasItsTextInBothLanguages) {
    QuickMissionProgram program;
    const StringTable& strings = app().strings();
    const fmQuickMis& w = program.window();
    // The window's tag is counted without the '|' check that the controls' tags must pass.
    std::vector<int> numbers = {TagNumber(w.tag())};
    for (const ui::Control* control : w.controls()) {
        if (control->kind() == ui::ControlKind::Menu) {
            // find_first_not_of returns npos only when the caption has no character outside the
            // digits, so only such menu captions are read as numbers.
            if (control->caption().find_first_not_of("0123456789") == std::string::npos)
                numbers.push_back(std::stoi(control->caption()));
            continue;
        }
        if (control->tag().find('|') != std::string::npos) numbers.push_back(TagNumber(control->tag()));
    }
    for (int number : numbers) {
        // Each number needs a text in both languages, one at the number itself and one 5000 above
        // it: 12 checks 12 and 5012.
        EXPECT_FALSE(strings.text(number).empty()) << number;
        EXPECT_FALSE(strings.text(number + 5000).empty()) << number + 5000;
    }
}

TEST(QuickMissionDesign, TheCommandsStartAsDesigned) {
    QuickMissionProgram program;
    const fmQuickMis& w = program.window();
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{
             &w.imgCreate, &w.lblCreate, &w.imgExit, &w.lblClose, &w.imgSkins, &w.lblSkins, &w.chkAirbase,
             &w.chkPlyrMeetAltitude})
        EXPECT_TRUE(control->effectivelyEnabled()) << control->name();
    // These are tested through effectivelyEnabled, while the hidden controls below are tested
    // through their own visible flag.
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{
             &w.imgSaveAs, &w.lblSaveAs, &w.imgEditor, &w.lblEditor, &w.imgAdvanced, &w.lblAdvanced,
             &w.chkUseTemplate, &w.chkPlyrBomb, &w.chkAIBomb, &w.chkNaval, &w.chkAttackAirBase,
             &w.chkAttackShips, &w.chkPlyrTakeOff, &w.chkAITakeOff, &w.optGroundAttack, &w.imgAddOpts,
             // The first map of the list, Ardennes Summer, has no anchored ships.
             &w.chkShipping})
        EXPECT_FALSE(control->effectivelyEnabled()) << control->name();
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{
             &w.optAntiShip, &w.optCarrier, &w.lblAttackTeam, &w.shpTeam, &w.lblLoading, &w.fraNavSup})
        EXPECT_FALSE(control->visible()) << control->name();
    EXPECT_EQ(w.lblCreate.foreColor(), ui::rgb(0, 192, 0));
    EXPECT_TRUE(w.lblCreate.font().italic);
    EXPECT_EQ(w.shpTeam.fillColor(), ui::colours::red);
    // The map area is grey where no map picture covers it.
    EXPECT_EQ(w.picMap.backColor(), ui::rgb(192, 192, 192));
    EXPECT_EQ(w.backColor(), ui::colours::darkGrey);
    // Every combo box shares one style: white on black in bold Arial 8.25.
    for (const ui::Control* control : w.controls())
        if (control->kind() == ui::ControlKind::ComboBox) {
            EXPECT_EQ(control->backColor(), ui::colours::black) << control->name();
            EXPECT_EQ(control->foreColor(), ui::colours::white) << control->name();
            EXPECT_EQ(control->font(), (ui::Font{"Arial", 8.25, true})) << control->name();
        }
    EXPECT_EQ(w.fraNavSup.width(), 200);
    EXPECT_EQ(w.picNavSup.width(), 7875);
    EXPECT_EQ(w.picNavSup.height(), 8295);
}

}  // namespace
}  // namespace sortiva
