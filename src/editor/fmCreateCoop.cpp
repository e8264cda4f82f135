/*
 * Builds the co-op save dialog on MissionTitleDialog, with the co-op save kind, its text box name
 * and string-table tag "|64".
 */
#include "editor/fmCreateCoop.h"

namespace sortiva {

fmCreateCoop::fmCreateCoop(ui::Session& session)
    : MissionTitleDialog(session, "fmCreateCoop", "txtCoopName", SaveKind::Coop, "|64",
                         "Create Co-op Mission") {}

}  // namespace sortiva
