// The quick-mission window's Save Mission command and its mod tools.
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/dialogs/fmSaveAs.h"
#include "shell/app.h"
#include "shell/folder_upkeep.h"
#include "tools/fmAIFlyables.h"
#include "tools/fmModPropertySetup.h"
#include "tools/mod_aircraft_lookup.h"

namespace sortiva {

void fmQuickMis::imgSaveAs_Click() {
    app().form<fmSaveAs>().showModal(this);
}

// The dialog comes up only when there is an aircraft to register; otherwise nothing is said.
void fmQuickMis::mnuLookForMods_Click() {
    BackupGameFiles();
    PopulateUnlistedModPlanes();
    fmModPropertySetup& setup = app().form<fmModPropertySetup>();
    if (!setup.lsvModPlanes.rows().empty()) setup.show(*this);
}

void fmQuickMis::mnuAIFlyable_Click() {
    app().form<fmAIFlyables>().showModal(this);
}

}  // namespace sortiva
