// Lines and shapes take no mouse input: what the user does over one reaches the container beneath it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/scripted_platform.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/session.h"

namespace ui::testing {
namespace {

// A window with a shape and a line on its background and a shape in a frame, each handler of the window
// and the frame noting what ran and where.
class ShapesForm : public Form {
public:
    // The window coordinates below are the sums in the expected logs. The line's points (500,700)
    // and (100,900) give it a top-left corner of (100,700). shpInFrame's (200,400) is measured
    // within fraHolder.
    explicit ShapesForm(Session& session) : Form(session, "ShapesForm") {
        shpOnWindow.move(1000, 2000, 300, 300);
        linOnWindow.setPoints(500, 700, 100, 900);
        fraHolder.move(3000, 100, 2000, 2000);
        shpInFrame.move(200, 400, 300, 300);
        // The shapes get logging handlers of their own, and no expected log contains their names.
        // Any shape entry would therefore show that a shape kept the input instead of passing it
        // on.
        for (Control* shape : std::vector<Control*>{&shpOnWindow, &linOnWindow, &shpInFrame})
            noteOwnEvents(*shape);
        // Click and DblClick take no arguments, so the window assigns them directly rather than
        // through noteEvents.
        noteEvents("form", MouseDown, MouseMove, MouseUp, MouseWheel);
        DblClick = [this] { log.push_back("form.DblClick"); };
        Click = [this] { log.push_back("form.Click"); };
        // The frame gets mouse handlers but no Click. A click passed on to the frame therefore
        // leaves no Click entry, as the frame case expects.
        noteEvents("frame", fraHolder.MouseDown, fraHolder.MouseMove, fraHolder.MouseUp,
                   fraHolder.MouseWheel);
    }

    Shape shpOnWindow{*this, "shpOnWindow"};
    Line linOnWindow{*this, "linOnWindow"};
    Frame fraHolder{*this, "fraHolder"};
    Shape shpInFrame{*this, "shpInFrame", &fraHolder};
    std::vector<std::string> log;

private:
    using MouseEvent = Event<int, int, double, double>;
    // Overwrites the four events passed by reference. Coordinates are cut to whole numbers, giving
    // entries such as "form.MouseDown 1 1 1010,2020".
    void noteEvents(const std::string& who, MouseEvent& down, MouseEvent& move, MouseEvent& up,
                    MouseEvent& wheel) {
        // Makes a fresh handler for each event name. `what` is only ever a string literal here, so
        // capturing its pointer is sound.
        const auto note = [this, who](const char* what) {
            return [this, who, what](int button, int shift, double x, double y) {
                log.push_back(who + "." + what + " " + std::to_string(button) + " " + std::to_string(shift) +
                              " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
            };
        };
        down = note("MouseDown");
        move = note("MouseMove");
        up = note("MouseUp");
        wheel = note("MouseWheel");
    }
    // The name is copied once, so the handlers do not read it from the shape again; they log only
    // the name and the event.
    void noteOwnEvents(Control& shape) {
        const std::string name = shape.name();
        shape.MouseDown = [this, name](int, int, double, double) { log.push_back(name + ".MouseDown"); };
        shape.MouseMove = [this, name](int, int, double, double) { log.push_back(name + ".MouseMove"); };
        shape.MouseUp = [this, name](int, int, double, double) { log.push_back(name + ".MouseUp"); };
        shape.Click = [this, name] { log.push_back(name + ".Click"); };
    }
};

// `name` also becomes the test's name through CaseName. `expected` is the whole log, in order.
struct PassCase {
    const char* name;
    std::function<void(ShapesForm&)> action;
    std::vector<std::string> expected;
};

const PassCase passCases[] = {
    {"a click on a shape is the window's, at the window's coordinates",
     [](ShapesForm& f) {
         // The shape-relative (10,20) plus the shape's corner (1000,2000) gives 1010,2020.
         // LeftButton and ShiftKey are logged as 1 and 1.
         f.shpOnWindow.userMouseDown(LeftButton, ShiftKey, 10, 20);
         f.shpOnWindow.userMouseUp(LeftButton, ShiftKey, 10, 20, true);
     },
     {"form.MouseDown 1 1 1010,2020", "form.MouseUp 1 1 1010,2020", "form.Click"}},
    {"a move and the wheel over a line, from the line's top-left corner",
     [](ShapesForm& f) {
         // RightButton is logged as 2. (50,60) from the line's corner (100,700) gives 150,760.
         f.linOnWindow.userMouseMove(RightButton, 0, 50, 60);
         // The wheel amount 120 takes the button's place in the log, and CtrlKey is logged as 2.
         f.linOnWindow.userMouseWheel(120, CtrlKey, 0, 0);
     },
     {"form.MouseMove 2 0 150,760", "form.MouseWheel 120 2 100,700"}},
    {"a double click over a shape",
     [](ShapesForm& f) {
         f.shpOnWindow.userMouseDown(LeftButton, 0, 0, 0);
         f.shpOnWindow.userMouseUp(LeftButton, 0, 0, 0, true);
         // The expected log has DblClick after the first Click and no second MouseDown.
         f.shpOnWindow.userDoubleClick(LeftButton, 0, 0, 0);
         f.shpOnWindow.userMouseUp(LeftButton, 0, 0, 0, true);
     },
     {"form.MouseDown 1 0 1000,2000", "form.MouseUp 1 0 1000,2000", "form.Click", "form.DblClick",
      "form.MouseUp 1 0 1000,2000"}},
    {"a shape in a frame passes the mouse to the frame, at the frame's coordinates",
     [](ShapesForm& f) {
         // MiddleButton is logged as 4. The frame sees frame coordinates, so (5,5) becomes
         // 205,405.
         f.shpInFrame.userMouseDown(MiddleButton, 0, 5, 5);
         f.shpInFrame.userMouseMove(MiddleButton, 0, 7, 9);
         f.shpInFrame.userMouseUp(MiddleButton, 0, 7, 9, true);
     },
     {"frame.MouseDown 4 0 205,405", "frame.MouseMove 4 0 207,409", "frame.MouseUp 4 0 207,409"}},
};

class ShapesPassTheMouse : public ::testing::TestWithParam<PassCase> {};

TEST_P(ShapesPassTheMouse, ToTheirContainer) {
    // Each case builds its own platform, session and form, so no log carries over from one case to
    // the next.
    ScriptedPlatform platform;
    Session session(platform);
    ShapesForm& form = session.form<ShapesForm>();
    GetParam().action(form);
    EXPECT_EQ(form.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Kit, ShapesPassTheMouse, ::testing::ValuesIn(passCases),
                         [](const auto& info) { return sortiva::testing::CaseName(info.param.name); });

}  // namespace
}  // namespace ui::testing
