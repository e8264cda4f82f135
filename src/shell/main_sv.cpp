/*
 * Returns the MainSV held in the app's state.
 */
#include "shell/main_sv.h"

#include "shell/app.h"

namespace sortiva {

MainSV& mainSV() { return app().state<MainSV>(); }

}  // namespace sortiva
