#pragma once

#include "editor/mission_title_dialog.h"

namespace sortiva {

// Save As...: the open mission as a new single-player mission in the single-mission folder.
class fmCreateSingle : public MissionTitleDialog {
public:
    explicit fmCreateSingle(ui::Session& session);
    ui::TextBox& txtSingleName = titleBox;
};

}  // namespace sortiva
