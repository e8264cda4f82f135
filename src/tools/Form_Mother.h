#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The aircraft selector. For now only what the settings file needs of it: the close-viewer check box and
// the part of the load that sets it. Its grid, filter, sorting and commands come with the aircraft
// selector itself.
class Form_Mother : public ui::Form {
public:
    explicit Form_Mother(ui::Session& session);

    // "Close Kestrix's Aircraft Viewer On Exit": the setting CloseKestrix of Sortiva.ini.
    ui::CheckBox chkCloseKestrix{*this, "chkCloseKestrix"};

    // The viewer's program followed by a blank, once the viewer is known to exist.
    std::string ViewerCommandPrefix;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    void chkCloseKestrix_Click();
};

}  // namespace sortiva
