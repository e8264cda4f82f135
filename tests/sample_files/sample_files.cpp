#include "sample_files/sample_files.h"

#include <functional>
#include <stdexcept>

#include "generator/dialogs/fmMapList.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "support/quick_mission_program.h"
#include "ui/types.h"

namespace sortiva::testing {
namespace {

std::string settings(int language) {
    return "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|" + std::to_string(language) +
           "\r\nKestrixLocation|\r\nCloseKestrix|0\r\nAllowModContent|0\r\n";
}

// The program with its quick-mission window up, as a user has it before the choices of a sample.
struct SampleProgram : QuickMissionProgram {
    explicit SampleProgram(int language) : QuickMissionProgram(settings(language).c_str()) { window().show(); }

    // A click on the map's name over the map, then on the map in the list that opens.
    void chooseMap(const std::string& map) {
        test.platform().onModal("fmMapList", [this, map](ui::Form&) {
            ui::ListBox& list = test.app().form<fmMapList>().lstMaps;
            list.userSelect(list.findExact(map));
        });
        window().lblMapName.userClick();
        if (CurrentMapName() != map) throw std::runtime_error("the map list has no " + map);
    }
    static std::string CurrentMapName() {
        const ui::ListBox& list = app().form<fmMapList>().lstMaps;
        return list.text();
    }
    // A press and release of the button at a point of the map picture (twips), the pointer moved there.
    void click(int button, int x, int y) {
        ui::PictureBox& map = window().picMap;
        map.userMouseMove(ui::NoButton, 0, x, y);
        map.userMouseDown(button, 0, x, y);
        map.userMouseUp(button, 0, x, y, true);
    }
    void choose(ui::ComboBox& list, const std::string& text) {
        const int index = list.findExact(text);
        if (index < 0) throw std::runtime_error(list.name() + " has no " + text);
        list.userSelect(index);
    }
    void save(const std::filesystem::path& path) {
        test.platform().answerSaveDialog(path.string());
        window().mnuSave.userClick();
        if (!test.platform().messages().empty())
            throw std::runtime_error(path.filename().string() + ": " + test.platform().messages()[0].request.text);
    }
};

struct Sample {
    const char* name;
    int language;
    std::function<void(SampleProgram&)> layOut;
};

// Union Waypoints over Crimea in the morning: two Yaks of the player meet two Messerschmitts head to head.
void crimeaUnion(SampleProgram& p) {
    fmQuickMis& w = p.window();
    p.chooseMap("Crimea");
    p.choose(w.cboPlyrArmy, "Russia");
    p.choose(w.cboAIArmy, "Germany");
    p.choose(w.cboHour, "07");
    p.choose(w.cboMins, "30");
    p.choose(w.cboPlyrPlane1, "YAK_3");
    p.choose(w.cboPlyrPlaneNum1, "2");
    p.choose(w.cboAIPlane1, "BF_109G6");
    p.choose(w.cboAIPlaneNum1, "2");
    p.click(ui::LeftButton, 3000, 5500);
    p.click(ui::LeftButton, 9500, 3000);
}

// Individual Waypoints over Normandy in the afternoon, in French: four Spitfires of the player and two
// Focke-Wulfs of the AI fly routes of their own.
void normandyIndividual(SampleProgram& p) {
    fmQuickMis& w = p.window();
    p.chooseMap("Normandie");
    w.optIndividual.userClick();
    p.choose(w.cboPlyrArmy, "Grande Bretagne");
    p.choose(w.cboAIArmy, "Allemagne");
    p.choose(w.cboHour, "16");
    p.choose(w.cboWeather, w.cboWeather.list(1));
    p.choose(w.cboPlyrPlane1, "SPITFIRE9C");
    p.choose(w.cboPlyrPlaneNum1, "4");
    p.choose(w.cboAIPlane1, "FW_190A8");
    p.choose(w.cboAIPlaneNum1, "2");
    p.click(ui::LeftButton, 2500, 6500);
    p.click(ui::LeftButton, 8000, 3500);
    p.click(ui::RightButton, 10500, 1500);
    p.click(ui::RightButton, 5000, 4500);
}

const Sample samples[] = {
    {"Crimea - Union Waypoints.svt", 0, crimeaUnion},
    {"Normandie - Points Individuels.svt", 1, normandyIndividual},
};

}  // namespace

std::filesystem::path CommittedSampleFolder() {
    return std::filesystem::path(SORTIVA_SOURCE_DIR) / "resources/sample_files";
}

std::vector<std::string> WriteSampleFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const Sample& sample : samples) {
        SampleProgram program(sample.language);
        sample.layOut(program);
        program.save(folder / sample.name);
        names.emplace_back(sample.name);
    }
    return names;
}

}  // namespace sortiva::testing
