#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "core/text_file.h"
#include "editor/mission_opening.h"
#include "support/temp_folder.h"

namespace sortiva::testing {

// The hand-written missions of tests/fixtures/editor and the reviewed rewrites of tests/golden/editor.

inline std::filesystem::path EditorFixture(const std::string& name) {
    return std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/fixtures/editor" / name;
}

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string EditorGolden(const std::string& name) {
    return FileBytes(std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/golden/editor" / name);
}

// What the main window's lists offer in these tests: a few flyable aircraft of the plane list "All",
// the weapons list of the start, and the program's own loadout lists.
inline ReadingChoices TestChoices() {
    ReadingChoices choices;
    choices.aircraft = {"BF_109G6", "FW_190A8", "I_250 (MiG-13)", "P_40B", "P_51D20NA"};
    choices.weapons = {"default", "none"};
    return choices;
}

// A fixture mission and its properties file copied into a folder, where the editor may write.
inline std::string CopyFixture(const TempFolder& folder, const std::string& mission,
                               const std::string& relativeFolder = {}) {
    const std::string prefix = relativeFolder.empty() ? std::string() : relativeFolder + "/";
    const auto target = folder.write(prefix + mission, FileBytes(EditorFixture(mission)));
    const std::string props = mission.substr(0, mission.size() - 4) + ".properties";
    if (std::filesystem::exists(EditorFixture(props)))
        folder.write(prefix + props, FileBytes(EditorFixture(props)));
    return target.string();
}

// Opens a mission as Edit Mission... does, with nothing open before and the controls at their start.
inline MissionOpening OpenForTest(const std::string& path) {
    return OpenMission(ChosenMissionFiles(path), EditorStore{}, EditControlValues{}, TestChoices());
}

// The store of a mission opened as above; the opening must succeed. `shown` receives the values shown.
inline EditorStore OpenedStore(const std::string& path, EditControlValues* shown = nullptr) {
    MissionOpening opening = OpenForTest(path);
    EXPECT_TRUE(opening.store) << path;
    if (shown) *shown = opening.shown;
    return opening.store.value_or(EditorStore{});
}

// Compares a written file with a golden one line by line first, so that a difference shows where it is,
// then every byte.
inline void ExpectFileIsGolden(const std::filesystem::path& path, const std::string& golden) {
    const std::string written = FileBytes(path);
    const std::string expected = EditorGolden(golden);
    ASSERT_FALSE(expected.empty()) << golden;
    EXPECT_EQ(core::splitLines(written), core::splitLines(expected));
    EXPECT_EQ(written, expected);
}

}  // namespace sortiva::testing
