#include "shell/startup.h"

#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/settings_file.h"

namespace sortiva {

void Main() {
    SetLanguageIndex(ReadLanguageSetting() == 1 ? 1 : 0);
    // Creating the main window brings the program up; showing it activates it.
    app().form<fmSortiva>().show();
}

}  // namespace sortiva
