// An event's handlers: the control's own one, set with `=`, and the connected ones of shared set-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/types.h"

namespace ui::testing {
namespace {

using Log = std::vector<std::string>;

TEST(EventHandlers, ConnectedHandlersRunInOrderBeforeTheOwnOneWhichAnAssignmentReplaces) {
    struct Case {
        const char* name;
        void (*setUp)(Event<int>&, Log&);
        Log expected;
    };
    // Each case sets up a fresh event and log, fires the event with 7 and compares what ran.
    const Case cases[] = {
        {"nothing set", [](Event<int>&, Log&) {}, {}},
        {"only an empty assignment", [](Event<int>& e, Log&) { e = nullptr; }, {}},
        {"an own handler cleared again",
         [](Event<int>& e, Log& log) {
             e = [&log](int) { log.push_back("own"); };
             // Clearing right after assigning leaves nothing to run, the same as never setting a
             // handler.
             e = nullptr;
         },
         {}},
        {"own handler only",
         [](Event<int>& e, Log& log) { e = [&log](int v) { log.push_back("own " + std::to_string(v)); }; },
         {"own 7"}},
        {"own handler set before the connections",
         [](Event<int>& e, Log& log) {
             // Connected handlers run in the order they were connected, and the own handler runs
             // after them even though it was assigned first.
             e = [&log](int) { log.push_back("own"); };
             e.connect([&log](int) { log.push_back("first"); });
             e.connect([&log](int) { log.push_back("second"); });
         },
         {"first", "second", "own"}},
        {"a second assignment replaces the own handler and keeps the connections",
         [](Event<int>& e, Log& log) {
             e.connect([&log](int) { log.push_back("face"); });
             e = [&log](int) { log.push_back("old"); };
             // The second assignment replaces "old"; the connection made before either assignment
             // stays.
             e = [&log](int) { log.push_back("new"); };
         },
         {"face", "new"}},
        {"an empty assignment clears only the own handler",
         [](Event<int>& e, Log& log) {
             e.connect([&log](int) { log.push_back("face"); });
             e = [&log](int) { log.push_back("own"); };
             e = nullptr;
         },
         {"face"}},
    };
    for (const Case& c : cases) {
        Event<int> event;
        Log log;
        c.setUp(event, log);
        // An event converts to true only when some handler would run, so this must agree with
        // whether the case expects any log at all.
        EXPECT_EQ(bool(event), !c.expected.empty()) << c.name;
        event(7);
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST(EventHandlers, AKeyCodeChangedByOneHandlerReachesTheNextAndTheCaller) {
    Event<int&> keyDown;
    std::vector<int> seen;
    keyDown.connect([&seen](int& code) {
        seen.push_back(code);
        // Handlers take the code by reference, so the own handler, and after it the caller, see
        // the 0 written here.
        code = 0;
    });
    keyDown = [&seen](int& code) { seen.push_back(code); };
    int code = 65;
    keyDown(code);
    EXPECT_EQ(seen, (std::vector<int>{65, 0}));
    EXPECT_EQ(code, 0);
}

TEST(EventHandlers, AHandlerMayReplaceItselfOrConnectAnotherWhileItRuns) {
    Event<> click;
    Log log;
    click = [&] {
        log.push_back("first own");
        // The new own handler and the new connection do not run during the call that adds them; on
        // the second click the connected one runs before the new own one.
        click = [&log] { log.push_back("second own"); };
        click.connect([&log] { log.push_back("added"); });
    };
    click();
    click();
    EXPECT_EQ(log, (Log{"first own", "added", "second own"}));
}

}  // namespace
}  // namespace ui::testing
