// The point settings dialog on a Multiple Waypoints route: Apply's checks and what it stores, and the
// route map keeping the dialog in step with the points (hover, follow, Delete Point).
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "generator/dialogs/fmMultiSettings.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/dialogs/point_settings.h"
#include "generator/route_map/point_records.h"
#include "generator/route_map/route_map.h"
#include "route_map_program.h"
#include "ui/types.h"

namespace sortiva {
namespace {

using testing::Point;
using Four = std::array<std::string, 4>;

// There are three points per side, so the middle point, index 1, has neighbours whose records must
// stay unchanged.
constexpr Point p0{700, 3001}, p1{2000, 6000}, p2{3500, 3500}, q0{1000, 1000}, q1{5000, 2000}, q2{6000, 5000};

// Chooses Berlin and enters one Multiple Waypoints route per side, the player's with the left
// button and the AI's with the right. The french flag selects the French texts in the base
// program.
struct DialogProgram : testing::RouteMapProgram {
    explicit DialogProgram(bool french = false) : RouteMapProgram(french) {
        chooseMap("Berlin");
        multipleRoute(ui::LeftButton, {p0, p1, p2});
        multipleRoute(ui::RightButton, {q0, q1, q2});
    }
    fmMultiSettings& dialog() { return test.app().form<fmMultiSettings>(); }
    // Moves the pointer over the map with no button held; the route map uses such moves to refill
    // an open dialog and, when following, to move it.
    void hover(Point p) { map().userMouseMove(ui::NoButton, 0, p.x, p.y); }
    // Edit... on a point, the boxes set to the texts, and a click on Apply.
    void apply(Point p, const PointSettingTexts& texts) {
        choose(p, "mnuEdit");
        dialog().showTexts(texts);
        // Apply is a label, so a click is a press followed by a release at 10,10 within it.
        dialog().lblApply.userMouseDown(ui::LeftButton, 0, 10, 10);
        dialog().lblApply.userMouseUp(ui::LeftButton, 0, 10, 10, true);
    }
    // Counts the message boxes shown so far, and each refused Apply adds one.
    std::size_t messageCount() { return test.platform().messages().size(); }
};

// All fields are in range: altitudes 500 to 800 and speeds 300 to 375. With changes one field of
// this set.
const PointSettingTexts good{{"500", "600", "700", "800"}, {"300", "325", "350", "375"}};

// The group is 1-based, so group 4 writes index 3.
PointSettingTexts With(PointSettingField field, const std::string& text) {
    PointSettingTexts texts = good;
    (field.kind == PointSettingField::Kind::Altitude ? texts.altitudes : texts.speeds)[field.group - 1] = text;
    return texts;
}

constexpr PointSettingField Altitude(int group) { return {PointSettingField::Kind::Altitude, group}; }
constexpr PointSettingField Speed(int group) { return {PointSettingField::Kind::Speed, group}; }

// Altitude columns are five characters wide and speed columns three, so "100" is stored as "100
// ", "1" as "1  ", and "350 km/h" is cut to "350".
TEST(PointSettingsApply, StoresTheEightTextsIntoThePointOnlyWhenEveryFieldIsANumberInRange) {
    const struct {
        PointSettingField field;
        const char* text;
        // The record column the field's text takes, or the warning that refuses it.
        const char* stored;
        const char* title;
        const char* warning;
    } cases[] = {
        {Altitude(4), "100", "100  ", nullptr, nullptr},
        {Altitude(4), "11000", "11000", nullptr, nullptr},
        {Altitude(4), "99", nullptr, "Invalid Altitude", "Group 4 altitude must be between 100 and 11000"},
        {Altitude(4), "11001", nullptr, "Invalid Altitude", "Group 4 altitude must be between 100 and 11000"},
        {Altitude(4), "", nullptr, "Invalid Altitude", "Group 4 altitude must be between 100 and 11000"},
        {Altitude(1), "1 500", "1 500", nullptr, nullptr},
        {Altitude(1), "99999", nullptr, "Invalid Altitude", "Group 1 altitude must be between 100 and 11000"},
        {Altitude(2), "50", nullptr, "Invalid Altitude", "Group 2 altitude must be between 100 and 11000"},
        {Altitude(3), "abc", nullptr, "Invalid Altitude", "Group 3 altitude must be between 100 and 11000"},
        // A pasted text whose column would be cut to another number.
        {Altitude(3), "  100 0", nullptr, "Invalid Altitude", "Group 3 altitude must be between 100 and 11000"},
        {Speed(1), "999", "999", nullptr, nullptr},
        {Speed(1), "1", "1  ", nullptr, nullptr},
        {Speed(1), "350 km/h", "350", nullptr, nullptr},
        {Speed(1), "1000", nullptr, "Invalid Speed", "Group 1 speed must be a whole number between 1 and 999"},
        {Speed(2), "0", nullptr, "Invalid Speed", "Group 2 speed must be a whole number between 1 and 999"},
        {Speed(2), " 400", nullptr, "Invalid Speed", "Group 2 speed must be a whole number between 1 and 999"},
        {Speed(3), "350.5", nullptr, "Invalid Speed", "Group 3 speed must be a whole number between 1 and 999"},
        {Speed(3), "", nullptr, "Invalid Speed", "Group 3 speed must be a whole number between 1 and 999"},
        {Speed(4), "  400 km/h", "400", nullptr, nullptr},
        {Speed(4), "fast", nullptr, "Invalid Speed", "Group 4 speed must be a whole number between 1 and 999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new program per case, so a stored case cannot change the records the next case starts
        // from.
        DialogProgram program;
        RouteMap& r = program.routes();
        // A snapshot of both routes' records, taken before Apply, to compare against afterwards.
        const std::vector<std::string> playerAlts = r.Alts(Side::Player), playerSpds = r.Spds(Side::Player);
        const std::vector<std::string> aiAlts = r.Alts(Side::AI), aiSpds = r.Spds(Side::AI);
        program.apply(p1, With(c.field, c.text));
        if (c.stored) {
            EXPECT_EQ(program.messageCount(), 0u);
            const PointSettingTexts expected = With(c.field, c.stored);
            // The expected records are built by the same helpers from the texts with the stored
            // column in place, so padding and cutting are checked through them.
            EXPECT_EQ(r.Alts(Side::Player)[1], AltitudeRecordOf(expected));
            EXPECT_EQ(r.Spds(Side::Player)[1], SpeedRecordOf(expected));
        } else {
            // A refusal shows exactly one Ok warning, changes no record, and leaves the dialog
            // open for correction.
            ASSERT_EQ(program.messageCount(), 1u);
            const ui::MessageBoxRequest& message = program.test.platform().messages()[0].request;
            EXPECT_EQ(message.title, c.title);
            EXPECT_EQ(message.text, c.warning);
            EXPECT_EQ(message.icon, ui::MessageIcon::Warning);
            EXPECT_EQ(message.buttons, ui::MessageButtons::Ok);
            EXPECT_EQ(r.Alts(Side::Player), playerAlts);
            EXPECT_EQ(r.Spds(Side::Player), playerSpds);
            EXPECT_TRUE(program.dialog().visible());
        }
        // The other points and the other route keep their records.
        for (std::size_t i : {0u, 2u}) {
            EXPECT_EQ(r.Alts(Side::Player)[i], playerAlts[i]);
            EXPECT_EQ(r.Spds(Side::Player)[i], playerSpds[i]);
        }
        EXPECT_EQ(r.Alts(Side::AI), aiAlts);
        EXPECT_EQ(r.Spds(Side::AI), aiSpds);
        // The Apply label keeps its position, 1740,1830, in every case.
        EXPECT_EQ(std::pair(program.dialog().lblApply.left(), program.dialog().lblApply.top()),
                  std::pair(1740, 1830));
    }
}

TEST(PointSettingsApply, WarnsOfTheFirstRefusedFieldAltitudesFirstAndInFrenchWithItsOwnTexts) {
  {
    // Speed 1 and altitude 3 are both refused, but the warning names the altitude: altitudes are
    // checked before speeds.
    DialogProgram program;
    PointSettingTexts texts = With(Speed(1), "0");
    texts.altitudes[2] = "20000";
    program.apply(p0, texts);
    ASSERT_EQ(program.messageCount(), 1u);
    EXPECT_EQ(program.test.platform().messages()[0].request.text, "Group 3 altitude must be between 100 and 11000");
  }
    // Three refused fields are applied one after another in the French program, and each adds one
    // message with its own wording.
    DialogProgram french(true);
    for (const PointSettingField field : {Altitude(4), Altitude(1), Speed(2)})
        french.apply(p0, With(field, "0"));
    const auto& messages = french.test.platform().messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].request.title, "Altitude Non Valide");
    EXPECT_EQ(messages[0].request.text, "L'altitude du groupe 4 doit être comprise entre 100 et 11000");
    EXPECT_EQ(messages[1].request.text, "Groupe 1 : l'altitude doit être comprise entre 100 et 11000");
    EXPECT_EQ(messages[2].request.title, "Vitesse Non Valide");
    EXPECT_EQ(messages[2].request.text, "Groupe 2 : la vitesse doit être un nombre entier entre 1 et 999");
}

TEST(PointSettingsApply, AnAIPointTakesTheTextsAndThePlayersRecordsStayAsTheyWere) {
    DialogProgram program;
    RouteMap& r = program.routes();
    const std::vector<std::string> playerAlts = r.Alts(Side::Player), playerSpds = r.Spds(Side::Player);
    // q2 is the AI's third point, so index 2 of the AI records takes the texts.
    program.apply(q2, good);
    // Records join the columns: four altitudes padded to five characters, then four speeds of
    // three.
    EXPECT_EQ(r.Alts(Side::AI)[2], "500  600  700  800  ");
    EXPECT_EQ(r.Spds(Side::AI)[2], "300325350375");
    EXPECT_EQ(r.Alts(Side::Player), playerAlts);
    EXPECT_EQ(r.Spds(Side::Player), playerSpds);
}

TEST(PointSettingsApply, AfterADroppedPointNoRouteIsNamedAndApplyStoresNothing) {
    DialogProgram program;
    RouteMap& r = program.routes();
    program.choose(p1, "mnuEdit");
    // Dragging a player point leaves no side selected: the AI's point of that index must not take the texts.
    program.drag(p2, {3600, 3600});
    const std::vector<std::string> aiAlts = r.Alts(Side::AI), playerAlts = r.Alts(Side::Player);
    program.dialog().showTexts(good);
    // With no point named, Apply stores nothing and warns "No Point Selected".
    program.dialog().lblApply.userClick();
    EXPECT_EQ(r.Alts(Side::AI), aiAlts);
    EXPECT_EQ(r.Alts(Side::Player), playerAlts);
    ASSERT_EQ(program.messageCount(), 1u);
    EXPECT_EQ(program.test.platform().messages()[0].request.title, "No Point Selected");
}

TEST(PointSettingsApply, DeletePointDisablesApplyUntilTheRouteMapFillsTheDialogAgain) {
    DialogProgram program;
    RouteMap& r = program.routes();
    fmMultiSettings& dialog = program.dialog();
    program.choose(p1, "mnuEdit");
    ASSERT_TRUE(dialog.lblApply.enabled());
    program.choose(p1, "mnuDelete");
    EXPECT_FALSE(dialog.lblApply.enabled());
    // A disabled Apply takes no click.
    const std::vector<std::string> alts = r.Alts(Side::Player);
    dialog.showTexts(good);
    dialog.lblApply.userMouseDown(ui::LeftButton, 0, 10, 10);
    dialog.lblApply.userMouseUp(ui::LeftButton, 0, 10, 10, true);
    EXPECT_EQ(r.Alts(Side::Player), alts);
    // Hovering over a point refills the dialog, which enables Apply again.
    program.hover(p2);
    EXPECT_TRUE(dialog.lblApply.enabled());
}

TEST(PointSettingsApply, HoveringAPointRefillsTheOpenDialogAndFollowPointsMovesItThere) {
    DialogProgram program;
    fmQuickMis& w = program.window();
    RouteMap& r = program.routes();
    fmMultiSettings& dialog = program.dialog();
    // Distinct records let the refilled texts show which point the dialog took.
    r.Alts(Side::Player)[2] = "1000 2000 3000 4000 ";
    r.Spds(Side::Player)[2] = "400425450475";
    r.Alts(Side::AI)[1] = "200  200  200  300  ";

    // Hidden, the dialog is left alone.
    program.hover(p2);
    EXPECT_FALSE(dialog.visible());

    program.choose(p0, "mnuEdit");
    const int left = dialog.left(), top = dialog.top();
    program.hover(p2);
    // The caption names the side and the point's 1-based number, so index 2 reads "Point 3".
    EXPECT_EQ(dialog.caption(), "Edit Point Settings - Player Point 3 Active");
    EXPECT_EQ(dialog.texts().altitudes, (Four{"1000", "2000", "3000", "4000"}));
    EXPECT_EQ(dialog.texts().speeds, (Four{"400", "425", "450", "475"}));
    EXPECT_EQ(std::pair(dialog.left(), dialog.top()), std::pair(left, top));  // not following

    // With Follow on, each hover also moves the dialog.
    dialog.chkFollow.setValue(1);
    // Anywhere inside the point's hover square: the dialog goes beside the point itself.
    program.hover({q1.x + 20, q1.y - 20});
    EXPECT_EQ(dialog.caption(), "Edit Point Settings - AI Point 2 Active");
    EXPECT_EQ(dialog.texts().altitudes, (Four{"200", "200", "200", "300"}));
    // The offsets are added to the point's own coordinates, not the pointer's: 300 to the right
    // and 350 up from q1, across the picture's and the window's positions.
    EXPECT_EQ(dialog.left(), w.picMap.left() + w.left() + int(q1.x) + 300);
    EXPECT_EQ(dialog.top(), w.picMap.top() + w.top() + int(q1.y) - 350);
    // Clicking into the dialog activates it: its own caption again, Apply still for the point hovered last.
    w.userActivated();
    dialog.userActivated();
    EXPECT_EQ(dialog.caption(), "Edit Point Settings");
    dialog.showTexts(good);
    dialog.lblApply.userClick();
    // Apply stores into the AI's point index 1, the one hovered last, even though the caption no
    // longer names it.
    EXPECT_EQ(r.Alts(Side::AI)[1], "500  600  700  800  ");
    // Following a point of a map scrolled far left, the dialog goes beside it even off the screen: only
    // Edit... keeps it on the screen.
    w.picMap.setLeft(-12000);
    program.hover(p2);
    EXPECT_EQ(dialog.left(), -12000 + w.left() + int(p2.x) + 300);
}

}  // namespace
}  // namespace sortiva
