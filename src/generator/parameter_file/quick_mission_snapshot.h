#pragma once

#include <string>
#include <utility>
#include <vector>

#include "generator/route_map/route_map_state.h"
#include "naval/fleet_editing_state.h"
#include "shell/app.h"
#include "ui/form_state.h"
#include "ui/text_list.h"

namespace sortiva {

// Everything the reading of a parameter file can change, kept before the reading: every window with
// every control (the quick-mission window, its option windows, the map list, the template dialog and any
// other window made by then), the hidden lists of those windows (routes, fleets, targets, Group Skin
// Lists, the template's lines), the variables of the windows that their controls do not show, the route
// map's editing state with its point records and attack points, and the module-level variables of every
// module. Putting it back leaves the program as it stood before the reading, running no handler: a file
// refused half-way changes nothing, whatever its lines did meanwhile.
class QuickMissionSnapshot {
public:
    // Makes the windows the reading changes when they do not exist yet, then keeps the state.
    QuickMissionSnapshot();

    void putBack() const;

private:
    struct KeptForm {
        ui::Form* form;  // compared only: it may be gone by the time the state is put back
        std::string name;
        ui::FormState state;
    };
    std::vector<KeptForm> forms_;
    std::vector<std::pair<ui::TextList*, ui::TextList>> lists_;
    std::string lastPlayerSide_;
    bool skinPreviewUnreadable_ = false;
    bool skinGroupShowingPutOff_ = false;
    FleetEditingState fleetEditing_;
    RouteMapState routeMap_;
    App::KeptStates modules_;
};

}  // namespace sortiva
