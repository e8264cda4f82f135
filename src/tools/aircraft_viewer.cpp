#include "tools/aircraft_viewer.h"

#include "shell/aircraft_names.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/program_paths.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"
#include "tools/Form_Mother.h"
#include "tools/fmKestrix.h"
#include "tools/viewer_process.h"

namespace sortiva {
namespace {

// The string table holds the message in both languages, the English as the program shows it.
void AskForViewerLocation(Form_Mother& selector) {
    ShowMessage(UIString(1172), UIString(1170) + "\r" + UIString(1171), ui::MessageIcon::Information);
    app().form<fmKestrix>().showModal(&selector);
}

}  // namespace

void ShowActiveAircraftInViewer(Form_Mother& selector) {
    // The location is taken as it stands now: the locator may have changed it since the selector loaded.
    const std::string location = mainSV().KestrixLocation;
    if (IsBlank(location) || !FileExists(location)) {
        AskForViewerLocation(selector);
        return;
    }
    selector.CloseViewerRequest = true;
    ViewerProcess& viewer = selector.viewerProcess;
    if (viewer.process) StopProcess(viewer, true);
    viewer.program = NativePath(location);
    viewer.arguments = {AceToBaseClass(selector.ActiveAircraft().value_or(""))};
    StartProcess(viewer);
}

void EndViewerOnLeavingSelector(Form_Mother& selector) {
    selector.CloseViewerRequest = false;
    if (selector.viewerProcess.process) StopProcess(selector.viewerProcess, selector.chkCloseKestrix.ticked());
}

}  // namespace sortiva
