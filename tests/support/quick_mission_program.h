#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/startup.h"
#include "support/list_entries.h"
#include "support/sample_simulator.h"
#include "support/test_app.h"
#include "ui/list_controls.h"
#include "ui/text_list.h"

namespace sortiva::testing {

// The program started against a copy of the sample simulator, as a user starts it: the main window is
// up and the quick-mission window has come up with it. `settings` is written as Sortiva.ini first when it
// is given.
struct QuickMissionProgram {
    explicit QuickMissionProgram(const char* settings = nullptr,
                                 std::string_view simulatorFolder = "Sturmovik")
        : sim(simulatorFolder) {
        test.programFolder().write("FBPath.txt", sim.fbPathFile());
        if (settings) test.programFolder().write("Sortiva.ini", settings);
        Main();
    }

    fmQuickMis& window() { return test.app().form<fmQuickMis>(); }

    SampleSimulator sim;
    TestApp test;
};

// What a catalogue operation puts into a list of the given name (the name decides the composite aircraft).
template <class Fill>
std::vector<std::string> Catalogue(Fill fill, const char* listName = "catalogue") {
    ui::TextList list{listName};
    fill(list);
    return Entries(list);
}

}  // namespace sortiva::testing
