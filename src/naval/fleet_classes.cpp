#include "naval/fleet_classes.h"

#include "shell/app.h"

namespace sortiva {

FleetClasses& fleetClasses() {
    return app().state<FleetClasses>();
}

}  // namespace sortiva
