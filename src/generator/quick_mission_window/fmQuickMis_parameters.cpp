// The File menu's parameter-file commands.
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/parameter_files.h"

namespace sortiva {

void fmQuickMis::mnuSave_Click() {
    SaveSortivaFile(*this);
}

void fmQuickMis::mnuOpen_Click() {
    SampleFileOpening = false;
    OpenSortivaFile(*this);
}

void fmQuickMis::mnuSampleFiles_Click() {
    SampleFileOpening = true;
    OpenSortivaFile(*this);
    SampleFileOpening = false;
}

}  // namespace sortiva
