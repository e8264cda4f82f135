// The assembly of the quick mission in the Mission Line Store, and the parameter files.
#include "generator/fmQuickMis.h"

namespace sortiva {

// This is the beginning of the mission assembly: the store is emptied and nothing is written into it
// yet. Gathering the choices and appending the mission's sections come with the mission assembly.
void fmQuickMis::CreateQuickMisFileList() {
    lstQuickMisFile.clear();
}

// Stand-in: reading parameter files comes with the quick-mission window's file commands.
void fmQuickMis::OpenSortivaFromFile(const std::string&) {}

}  // namespace sortiva
