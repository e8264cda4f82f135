// The main window's commands and the writing of the settings file.
#include <cstdlib>

#include "generator/fmQuickMis.h"
#include "shell/app.h"
#include "shell/fmFBDirectory.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/program_paths.h"
#include "shell/settings_file.h"
#include "shell/shared_routines.h"
#include "tools/Form_Mother.h"

namespace sortiva {

void fmSortiva::Writeini() {
    // Every value is taken before the file is written: reading the close-viewer box can create the aircraft
    // selector, whose load may ask for this write itself.
    const int closeKestrix = app().form<Form_Mother>().chkCloseKestrix.value();
    const fmQuickMis& quickMission = app().form<fmQuickMis>();
    const MainSV& sv = mainSV();
    const SettingsValues values{quickMission.cboPlaneLists.text(),
                                quickMission.cboIconSize.text(),
                                modVar().LanguageIndex,
                                sv.KestrixLocation,
                                closeKestrix,
                                std::abs(sv.AllowModContent)};
    if (!WriteSettingsFile(values))
        Warn("Sortiva", "Sortiva could not save its settings in the file\r" + SettingsFilePath());
}

void fmSortiva::imgQuickMis_Click() {
    hide();
    app().form<fmQuickMis>().show();
}

void fmSortiva::imgRedirect_Click() {
    mainSV().RedirectMode = true;
    app().form<fmFBDirectory>().showModal(this);
}

void fmSortiva::imgStartFB_Click() {
    const std::string& folder = mainSV().FBPath;
    const std::string program =
        folder + (EndsWithFolder(folder, "Pacific Fighters") ? "pf.exe" : "il2fb.exe");
    if (!FileExists(program)) {
        Warn("Sortiva", "The simulator's program file could not be found:\r" + program);
        return;
    }
    if (!app().platform().startProgram(NativePath(program), {}, NativePath(folder)))
        Warn("Sortiva", "The simulator could not be started:\r" + program);
}

void fmSortiva::imgExit_Click() {
    Writeini();
    session().endProgram();
}

void fmSortiva::lblMax_Click() {
    session().endProgram();
}

void fmSortiva::lblMin_Click() {
    setWindowState(ui::WindowState::Minimized);
}

}  // namespace sortiva
