#pragma once

#include "editor/mission_title_dialog.h"

namespace sortiva {

// Save As Co-op...: a co-op copy of the open mission, without its player lines, in the co-op mission
// folder.
class fmCreateCoop : public MissionTitleDialog {
public:
    explicit fmCreateCoop(ui::Session& session);
    ui::TextBox& txtCoopName = titleBox;
};

}  // namespace sortiva
