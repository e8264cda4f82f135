// Create Mission: the checks of a request, the assembly and the mission files.
#include <exception>
#include <string>
#include <vector>

#include "catalogues/plane_lists.h"
#include "generator/mission/editor_aircraft.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/mission/mission_output.h"
#include "generator/mission/mission_request.h"
#include "generator/mission/unavailable_choices.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/templates/template_armies.h"
#include "shell/main_sv.h"

namespace sortiva {
namespace {

// Clears the running flag on every way out of the command.
struct CreatingFlag {
    CreatingFlag() { quickMisSV().QuickMisCreating = true; }
    ~CreatingFlag() { quickMisSV().QuickMisCreating = false; }
    CreatingFlag(const CreatingFlag&) = delete;
    CreatingFlag& operator=(const CreatingFlag&) = delete;
};

// Rebuilds the Mission Line Store; a failure is reported, leaves the store as it was and writes nothing.
bool AssembleOrReport(fmQuickMis& window) {
    ui::LineStore earlier = window.lstQuickMisFile;
    try {
        window.CreateQuickMisFileList();
        return true;
    } catch (const std::exception& error) {
        window.lstQuickMisFile = std::move(earlier);
        WarnNotAssembled(error.what());
        return false;
    }
}

}  // namespace

void fmQuickMis::imgCreate_Click() {
    CreatingFlag creating;
    if (chkUseTemplate.ticked()) SetTemplateArmies(*this);
    // A choice the mission cannot hold whole is refused last, once the request is sound.
    if (!QuickMissionRequestAccepted(*this) || !PlayerAircraftEditable(*this) || !MapLoadPathKnown() ||
        !ChoicesAvailable(*this))
        return;

    if (!AssembleOrReport(*this)) return;
    if (!WriteQuickMisFileData(*this)) {
        WarnNotWritten(mainSV().SingleMisDir + "SortivaQuick.mis");
        return;
    }
    if (!WriteQuickMisProperties()) {
        WarnNotWritten(mainSV().SingleMisDir + "SortivaQuick.properties");
        return;
    }
    const bool composite = cboPlyrPlane1.text() == CompositeAircraft;
    if (chkEditLink.ticked() && !composite) OpenQuickMisEdit();
    if (!composite) {
        imgEditor.setEnabled(true);
        lblEditor.setEnabled(true);
    }
    imgSaveAs.setEnabled(true);
    lblSaveAs.setEnabled(true);
}

}  // namespace sortiva
