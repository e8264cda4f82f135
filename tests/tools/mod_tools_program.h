#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/quick_mission_program.h"
#include "tools/fmAIFlyables.h"
#include "tools/fmModPropertySetup.h"

namespace sortiva::testing {

inline constexpr const char* kModContentSettings =
    "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\nAllowModContent|1\r\n";
inline constexpr const char* kNoModContentSettings =
    "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\nAllowModContent|0\r\n";

inline std::string FixtureBytes(const char* name) {
    std::ifstream in(std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/fixtures/mod_aircraft" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The program with mod content allowed (or not), over the sample simulator whose aircraft list and
// weapons text are those of tests/fixtures/mod_aircraft: mod aircraft, odd keys and end-of-file marks.
struct ModToolsProgram : QuickMissionProgram {
    explicit ModToolsProgram(bool allowModContent = true)
        : QuickMissionProgram(allowModContent ? kModContentSettings : kNoModContentSettings) {
        sim.write("Files/Com/Maddox/il2/Objects/air.ini", FixtureBytes("air.ini"));
        sim.write("Files/i18n/weapons_ru.properties", FixtureBytes("weapons_ru.properties"));
    }

    std::string modFile() { return test.programFolder().read("SVModFlyable.txt"); }
    bool modFileExists() { return std::filesystem::exists(test.programFolder().path() / "SVModFlyable.txt"); }
    void writeModFile(std::string_view bytes) { test.programFolder().write("SVModFlyable.txt", bytes); }
    std::string loadoutFile(const std::string& code) {
        return test.programFolder().read("User Defined Loadouts/" + code + "LOut.txt");
    }

    fmModPropertySetup& registration() { return test.app().form<fmModPropertySetup>(); }
    fmAIFlyables& aiFlyables() { return test.app().form<fmAIFlyables>(); }

    // Add New Mod Aircraft..., then the aircraft of `codes` selected and added to the grid.
    fmModPropertySetup& openRegistration() {
        window().mnuLookForMods.userClick();
        return registration();
    }
    void addToGrid(const std::vector<std::string>& codes) {
        ui::ListView& list = registration().lsvModPlanes;
        std::vector<int> rows;
        for (int i = 0; i < int(list.rows().size()); ++i)
            for (const std::string& code : codes)
                if (list.rows()[std::size_t(i)].text == code) rows.push_back(i);
        list.userSelectRows(rows);
        list.userClick();
        registration().imgAdd.userClick();
    }
    // The grid row of a code, or -1.
    int gridRow(const std::string& code) {
        const ui::Grid& grid = registration().grdSelectedPlanes;
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            if (grid.textMatrix(row, fmModPropertySetup::colCode) == code) return row;
        return -1;
    }
    // The user opens a drop-down cell and chooses `text`; false when the cell refused the edit.
    bool choose(int row, int col, const std::string& text) {
        ui::Grid& grid = registration().grdSelectedPlanes;
        if (!grid.userBeginEdit(row, col)) return false;
        grid.userChooseText(row, col, text);
        return true;
    }
    void registerAs(const std::string& code, const std::string& army, const std::string& nation) {
        const int row = gridRow(code);
        choose(row, fmModPropertySetup::colArmy, army);
        choose(row, fmModPropertySetup::colNation, nation);
    }
};

}  // namespace sortiva::testing
