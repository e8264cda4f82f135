// What the chosen attack kind shows of its targets.
#include "targets/attack_type_frames.h"

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/maps.h"
#include "targets/attacking_army.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

// Shows the attacking side's label and colour shape and clears both Attack boxes, for each attack
// kind that has targets.
void ShowAttackingSide(fmQuickMis& window) {
    window.lblAttackTeam.setVisible(true);
    window.shpTeam.setVisible(true);
    window.chkAttackAirBase.setValue(0);
    window.chkAttackShips.setValue(0);
}

}  // namespace

void SetAttackTypeFrames() {
    fmQuickMis& window = app().form<fmQuickMis>();
    fmAddOptions& options = app().form<fmAddOptions>();
    // A ground attack enables the vehicle frame; on Darwin the attacking army is set before the
    // side is shown.
    if (window.optGroundAttack.value()) {
        options.fraGroundAttac.setEnabled(true);
        // On Darwin the Axis always attacks.
        if (CurrentMap() == "Darwin") SetAttackingArmy(Army::Axis);
        ShowAttackingSide(window);
    } else {
        options.fraGroundAttac.setEnabled(false);
    }
    // A carrier attack also shows the attacking side but leaves the ship frame disabled; only the
    // anti-ship option enables that frame.
    if (window.optAntiShip.value() || window.optCarrier.value()) {
        options.fraAntiShip.setEnabled(window.optAntiShip.value());
        ShowAttackingSide(window);
    } else {
        options.fraAntiShip.setEnabled(false);
    }
}

}  // namespace sortiva
