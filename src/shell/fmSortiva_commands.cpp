// The main window's commands.
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/fmFBDirectory.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/program_paths.h"
#include "shell/settings_file.h"
#include "shell/shared_routines.h"

namespace sortiva {

void fmSortiva::Writeini() {
    WriteCurrentSettings();
}

// Hides this window first, so the quick-mission window takes its place rather than opening beside
// it.
void fmSortiva::imgQuickMis_Click() {
    hide();
    app().form<fmQuickMis>().show();
}

void fmSortiva::imgRedirect_Click() {
    // Set before the folder dialog opens modally; Form_Load sets it back to false at each load.
    mainSV().RedirectMode = true;
    app().form<fmFBDirectory>().showModal(this);
}

void fmSortiva::imgStartFB_Click() {
    const std::string& folder = mainSV().FBPath;
    // A simulator folder ending in "Pacific Fighters" runs pf.exe, and any other folder runs
    // il2fb.exe.
    const std::string program =
        folder + (EndsWithFolder(folder, "Pacific Fighters") ? "pf.exe" : "il2fb.exe");
    if (!FileExists(program)) {
        Warn("Sortiva", UIString(1760) + "\r" + program);
        return;
    }
    // Starts with no arguments, in the simulator folder; a failed start warns with text 1761, as a
    // missing file warns with 1760.
    if (!app().platform().startProgram(NativePath(program), {}, NativePath(folder)))
        Warn("Sortiva", UIString(1761) + "\r" + program);
}

void fmSortiva::imgExit_Click() {
    // Only this exit writes Sortiva.ini; the title-bar close below ends the program without
    // saving.
    Writeini();
    session().endProgram();
}

void fmSortiva::lblMax_Click() {
    session().endProgram();
}

// A close from the window manager (Alt+F4) is the title bar's close: the program ends.
void fmSortiva::Form_QueryUnload(int&, ui::UnloadMode mode) {
    if (mode == ui::UnloadMode::ControlMenu) lblMax_Click();
}

void fmSortiva::lblMin_Click() {
    setWindowState(ui::WindowState::Minimized);
}

}  // namespace sortiva
