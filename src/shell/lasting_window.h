#pragma once

#include "ui/form.h"

namespace sortiva {

// A window that lasts the whole run: a close by the user (the title bar's close, Alt+F4) hides it instead of
// unloading it, so that its controls keep their state for the next time it is shown.
class LastingWindow : public ui::Form {
public:
    using ui::Form::Form;

protected:
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override { hideOnUserClose(cancel, mode); }
};

}  // namespace sortiva
