#include "tools/Form_Mother.h"

#include "core/numbers.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/program_paths.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"

namespace sortiva {

Form_Mother::Form_Mother(ui::Session& session) : ui::Form(session, "Form_Mother") {
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::white);
    move(0, 0, 9000, 6000);

    chkCloseKestrix.move(120, 5400, 4200, 255);
    chkCloseKestrix.setTag("|1140");
    chkCloseKestrix.setCaption("Close Kestrix's Aircraft Viewer On Exit");
    chkCloseKestrix.setBackColor(ui::colours::darkGrey);
    chkCloseKestrix.setForeColor(ui::colours::white);
    chkCloseKestrix.setEnabled(false);

    chkCloseKestrix.Click = [this] { chkCloseKestrix_Click(); };
}

void Form_Mother::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    hideOnUserClose(cancel, mode);
}

void Form_Mother::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
    const bool french = IsFrench();
    if (!FileExists(ProgramPath(french ? "SVAircraftStructure_Fr.txt" : "SVAircraftStructure.txt"))) return;

    MainSV& sv = mainSV();
    if (FileExists(sv.KestrixLocation)) {
        ViewerCommandPrefix = sv.KestrixLocation + " ";
        if (TrimBlanks(sv.CloseKestrixLine).empty()) sv.CloseKestrixLine = "CloseKestrix|0";
        const double value = core::roundToWhole(core::valueOf(GetField(sv.CloseKestrixLine, "|", 2)));
        // A value the box cannot show leaves it as it is.
        if (value >= 0 && value <= 2) chkCloseKestrix.setValue(int(value));
    }
}

void Form_Mother::chkCloseKestrix_Click() {
    app().form<fmSortiva>().Writeini();
}

}  // namespace sortiva
