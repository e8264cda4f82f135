// The File menu's parameter-file commands.
#include "generator/fmQuickMis.h"
#include "generator/parameter_files.h"

namespace sortiva {

void fmQuickMis::mnuSave_Click() {
    SaveSortivaFile(*this);
}

void fmQuickMis::mnuOpen_Click() {
    SampleFileOpening = false;
    OpenSortivaFile(*this);
}

void fmQuickMis::mnuSampleFiles_Click() {
    // Set around the call and reset after it, so the flag is true only while a sample file opens.
    SampleFileOpening = true;
    OpenSortivaFile(*this);
    SampleFileOpening = false;
}

}  // namespace sortiva
