#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/language.h"
#include "support/quick_mission_program.h"
#include "tools/Form_Mother.h"
#include "tools/aircraft_catalogue.h"
#include "tools/aircraft_selector_link.h"
#include "ui/grid.h"

namespace sortiva::testing {

// A small English catalogue, in file order, for the filters, the sort and Apply: years around 1941,
// property words in several cases, a nation in small letters and an AI-only bomber.
inline constexpr std::string_view SmallCatalogue =
    "P_51D20NA,Yes,1944,Allied,USA,Yes,No,No,No,No,No,No\r\n"
    "BF_109G6,Yes,1943,Axis,Germany,Yes,No,No,No,No,No,No\r\n"
    "ME_262A1A,Yes,1944,Axis,Germany,yES,No,No,No,No,No,YES\r\n"
    "HE_111H2,Yes,1941,Axis,germany,No,Yes,No,No,No,No,No\r\n"
    "YAK_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,Y\r\n"
    "B_17D,No,1941,Allied,USA,No,Yes,No,No,No,No,No\r\n"
    "A6M2,Yes,1940,Axis,Japan,Yes,No,Yes,No,No,No,No\r\n";

// The program started with a catalogue file in its program folder, English unless `french`. Without
// `settings` the start is a first run, which writes the settings file and so loads the selector before
// the catalogue is there; with a whole settings file the selector loads when it is first used.
struct SelectorProgram : QuickMissionProgram {
    explicit SelectorProgram(std::string_view catalogue = SmallCatalogue, bool french = false,
                             const char* settings = nullptr)
        : QuickMissionProgram(settings) {
        if (french) SetLanguageIndex(1);
        writeCatalogue(catalogue, french);
    }

    void writeCatalogue(std::string_view bytes, bool french = false) {
        test.programFolder().write(CatalogueFileName(french), bytes);
    }
    std::string catalogueFile(bool french = false) const { return test.programFolder().read(CatalogueFileName(french)); }

    Form_Mother& selector() { return test.app().form<Form_Mother>(); }
    ui::ScriptedPlatform& platform() { return test.platform(); }

    // Opens the selector from the quick-mission window's menu, runs `inside` while it is shown, and
    // leaves it with Done.
    void withSelector(const std::function<void(Form_Mother&)>& inside) {
        platform().onModal("Form_Mother", [&](ui::Form& form) {
            auto& shown = static_cast<Form_Mother&>(form);
            inside(shown);
            if (shown.visible()) shown.imgExit.userClick();
        });
        window().mnuSelector.userClick();
    }

    // The Aircraft IDs the grid shows, row by row under the header.
    std::vector<std::string> shownIDs() {
        const ui::Grid& grid = selector().Grid_SelectPlanes;
        std::vector<std::string> ids;
        for (int row = 1; row < grid.rows(); ++row)
            ids.push_back(grid.textMatrix(row, 0));
        return ids;
    }

    // The active aircraft's caption.
    std::string active() { return selector().lblActivePlaneID.caption(); }

    // A user's click on a row of the grid: the press, the move of the current cell, the release.
    void clickRow(int row) {
        ui::Grid& grid = selector().Grid_SelectPlanes;
        grid.userMouseDown(ui::LeftButton, 0, 100, 100);
        grid.userSelectCell(row, 0);
        grid.userMouseUp(ui::LeftButton, 0, 100, 100, true);
    }
};

}  // namespace sortiva::testing
