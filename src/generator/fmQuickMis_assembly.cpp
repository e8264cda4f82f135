// The assembly of the quick mission in the Mission Line Store, and the parameter files.
#include "generator/assembly_gathering.h"
#include "generator/fmQuickMis.h"
#include "generator/mission_sections.h"

namespace sortiva {

void fmQuickMis::CreateQuickMisFileList() {
    // Everything is gathered before the store is cleared.
    AssemblyValues values = GatherAssemblyValues(*this);

    lstQuickMisFile.clear();
    AppendMainSection(*this, values);
    AppendWingList(*this, values);
    if (optMultiple.value()) {
        SetMultiPlayer1(values);
        SetMultiPlayer2(values);
        SetMultiPlayer3(values);
        SetMultiPlayer4(values);
    } else {
        SetPlayer1(values);
        SetPlayer2(values);
        SetPlayer3(values);
        SetPlayer4(values);
    }
    AppendPlayerTurnBaseFlights(*this);
    if (optMultiple.value()) {
        SetMultiAI1(values);
        SetMultiAI2(values);
        SetMultiAI3(values);
        SetMultiAI4(values);
    } else {
        SetAI1(values);
        SetAI2(values);
        SetAI3(values);
        SetAI4(values);
    }
    AppendAITurnBaseFlights(*this);
    AppendChiefsSection(*this);
    AppendStationarySection(*this);
    // A template supplies the rest of the mission when the file is written.
    if (chkUseTemplate.ticked()) return;
    AppendClosingSections(*this);
}

// Stand-in: reading parameter files comes with the quick-mission window's file commands.
void fmQuickMis::OpenSortivaFromFile(const std::string&) {}

}  // namespace sortiva
