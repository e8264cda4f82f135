/*
 * Binds each member of GroupPlaces by reference to the main module's take-off and landing texts
 * and the quick-mission module's point and base variables, chosen by side.
 */
#include "generator/airbases/group_places.h"

#include "generator/quick_mis_sv.h"
#include "shell/main_sv.h"

namespace sortiva {

GroupPlaces PlacesOf(Side side) {
    MainSV& main = mainSV();
    const QuickMisSV& sv = quickMisSV();
    if (side == Side::Player)
        return {main.PlyrTakeOff,    main.PlyrLanding,       sv.MultiPlyrTOffPnt,       sv.MultiPlyrLandPnt,
                sv.QuickMisPlyrLandPnt, sv.MultiVarPlyrTOffBase, sv.MultiVarPlyrLandingBase};
    // Any side other than Player gets the AI variables.
    return {main.AITakeOff,       main.AILanding,        sv.MultiAITOffPnt,       sv.MultiAILandPnt,
            sv.QuickMisAILandPnt, sv.MultiVarAITOffBase, sv.MultiVarAILandingBase};
}

}  // namespace sortiva
