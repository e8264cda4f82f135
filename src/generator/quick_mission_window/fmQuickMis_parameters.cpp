// The File menu's parameter-file commands.
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/parameter_files.h"
#include "generator/quick_mission_window/quick_mis_sv.h"

namespace sortiva {

void fmQuickMis::mnuSave_Click() {
    SaveSortivaFile(*this);
}

// Clears the flag so the shared open routine shows the saved-files dialog and folder.
void fmQuickMis::mnuOpen_Click() {
    quickMisSV().SampleFileOpening = false;
    OpenSortivaFile(*this);
}

void fmQuickMis::mnuSampleFiles_Click() {
    // Set only for this open: it picks the sample dialog and folder, and lets the AI bomb box stay
    // ticked without AI planes.
    quickMisSV().SampleFileOpening = true;
    OpenSortivaFile(*this);
    quickMisSV().SampleFileOpening = false;
}

}  // namespace sortiva
