/*
 * Looks up the quick mission's shared variables in the application's state.
 */
#include "generator/quick_mission_window/quick_mis_sv.h"

#include "shell/app.h"

namespace sortiva {

QuickMisSV& quickMisSV() {
    return app().state<QuickMisSV>();
}

}  // namespace sortiva
