/*
 * Returns the NavalSV object kept in the application's state.
 */
#include "naval/naval_sv.h"

#include "shell/app.h"

namespace sortiva {

NavalSV& navalSV() {
    return app().state<NavalSV>();
}

}  // namespace sortiva
