#pragma once

#include <string>

namespace sortiva {

// Module-level variables of the mission editor: the mission file and its text file open in the editor,
// and whether the editor refused the mission for a flight group it does not support.
struct EditorSV {
    std::string OpenMisPath;
    std::string OpenPropsPath;
    bool MisUnsupported = false;
};
EditorSV& editorSV();

}  // namespace sortiva
