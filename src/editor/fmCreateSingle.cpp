/*
 * Builds the single-player save dialog on MissionTitleDialog, with the single-player save kind,
 * its text box and tag "|65".
 */
#include "editor/fmCreateSingle.h"

namespace sortiva {

fmCreateSingle::fmCreateSingle(ui::Session& session)
    : MissionTitleDialog(session, "fmCreateSingle", "txtSingleName", SaveKind::SinglePlayer, "|65",
                         "Create Single Player Mission") {}

}  // namespace sortiva
