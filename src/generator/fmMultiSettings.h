#pragma once

#include "ui/form.h"

namespace sortiva {

// The point settings dialog of the Multiple Waypoints mode. This is its beginning: the window alone, which
// the quick-mission window's Close command hides. Its altitude and speed boxes, its chains, its commands
// and its filling by the route map come with the point settings.
class fmMultiSettings : public ui::Form {
public:
    explicit fmMultiSettings(ui::Session& session);
};

}  // namespace sortiva
