/*
 * Hands out, by reference, the PacificAirbaseSV kept in the application's state.
 */
#include "data/pacific_airbase_sv.h"

#include "shell/app.h"

namespace sortiva {

PacificAirbaseSV& pacificAirbaseSV() {
    return app().state<PacificAirbaseSV>();
}

}  // namespace sortiva
