#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "editor/editor_fixtures.h"
#include "shell/fmSortiva.h"
#include "shell/main_sv.h"
#include "shell/startup.h"
#include "support/sample_simulator.h"
#include "support/test_app.h"

namespace sortiva::testing {

// The program started against the sample simulator, with the editor's fixture missions to open from the
// simulator's single-mission folder through the main window, as a user does it.
struct EditorProgram {
    SampleSimulator sim;
    TestApp test;

    EditorProgram() {
        test.programFolder().write("FBPath.txt", sim.fbPathFile());
        Main();
        test.platform().clearMessages();
    }

    fmSortiva& main() { return test.app().form<fmSortiva>(); }
    ui::ScriptedPlatform& platform() { return test.platform(); }

    // A fixture mission and its properties file copied into a folder of the simulator.
    std::filesystem::path place(const std::string& mission, const std::string& into = "Missions/Single/DE") {
        const std::filesystem::path folder = sim.path() / into;
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(EditorFixture(mission), folder / mission,
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string props = mission.substr(0, mission.size() - 4) + ".properties";
        if (std::filesystem::exists(EditorFixture(props)))
            std::filesystem::copy_file(EditorFixture(props), folder / props,
                                       std::filesystem::copy_options::overwrite_existing);
        return folder / mission;
    }

    // Edit Mission... with the file chosen in its open dialog (nothing: the dialog is cancelled).
    void openMission(const std::optional<std::filesystem::path>& path) {
        platform().answerOpenDialog(path ? std::optional(path->string()) : std::nullopt);
        main().imgOpen.userClick();
    }

    // Places a fixture mission and opens it; the opening must show no message.
    std::filesystem::path open(const std::string& mission, const std::string& into = "Missions/Single/DE") {
        const std::filesystem::path path = place(mission, into);
        openMission(path);
        EXPECT_TRUE(platform().messages().empty())
            << mission << ": " << platform().messages().at(0).request.text;
        return path;
    }

    // A user's choice in one of the seven lists behind a label: the mouse moves over the label, which
    // shows the list; the entry is chosen and the list, hidden by its choice, loses the focus.
    void choose(ui::Label& label, ui::ComboBox& list, const std::string& text) {
        label.userMouseMove(0, 0, 10, 10);
        ASSERT_TRUE(list.visible()) << list.name();
        const int index = list.findExact(text);
        ASSERT_GE(index, 0) << text << " in " << list.name();
        list.userGotFocus();
        list.userSelect(index);
        EXPECT_FALSE(list.visible()) << list.name();
        list.userLostFocus();
    }

    // A choice in one of the environment lists, which are always shown.
    static void choose(ui::ComboBox& list, const std::string& text) {
        const int index = list.findExact(text);
        ASSERT_GE(index, 0) << text << " in " << list.name();
        list.userSelect(index);
    }
};

// What the main window shows of the editor and what it holds, as text, so that two states compare with
// their differences shown: the open mission, the editing lists, the captions and the commands' states.
inline std::string EditorWindowState(const fmSortiva& w) {
    std::string state;
    const EditorStore& store = w.editorStore;
    state += "mission " + store.misPath + " | " + store.propsPath + " | " + store.title + " | player " +
             store.playerGroup + (store.playerPlaneUnsupported ? " unsupported" : "") + "\n";
    for (const std::string_view line : store.misLines)
        state += "  " + std::string(line) + "\n";
    for (const std::string& line : store.propsLines)
        state += "  props " + line + "\n";
    for (const std::string& flight : store.allFlights)
        state += "  flight " + flight + "\n";
    for (const FlightItem& item : store.flights.flyableGroups)
        state += "  flyable " + item.text + " " + std::to_string(item.itemData) + "\n";
    for (const ui::ComboBox* list :
         {&w.cboHour, &w.cboMins, &w.cboWeather, &w.cboCloudHeight, &w.cboPlaneLists, &w.cboFlightPos,
          &w.cboWeapons, &w.cboAircraft, &w.cboPlanes, &w.cboSkill, &w.cboFuel})
        state += list->name() + " " + std::to_string(list->listIndex()) + "/" +
                 std::to_string(list->listCount()) + " " + list->text() + (list->visible() ? " shown" : "") +
                 (list->enabled() ? "" : " disabled") + "\n";
    for (const ui::Label* label :
         {&w.lblPlaneLists, &w.lblFlightPos, &w.lblWeapons, &w.lblAircraft, &w.lblPlanes, &w.lblSkill,
          &w.lblFuel, &w.lblMisName, &w.lblMap, &w.lblMisRewrite})
        state +=
            label->name() + " \"" + label->caption() + "\"" + (label->enabled() ? "" : " disabled") + "\n";
    for (const ui::Control* command : std::initializer_list<const ui::Control*>{
             &w.imgApply, &w.lblApply, &w.imgEdSettings, &w.lblOtherFlights, &w.imgSaveSingle,
             &w.lblSaveSingle, &w.imgSaveAsCoop, &w.lblSaveAsCoop, &w.Timer1})
        state += command->name() + (command->visible() ? " shown" : " hidden") +
                 (command->enabled() ? " enabled" : " disabled") + "\n";
    return state;
}

}  // namespace sortiva::testing
