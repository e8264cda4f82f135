/*
 * Clears all four lists of the application's fmTemplateList form; nothing else of the dialog
 * changes.
 */
#include "tools/template_lists.h"

#include "shell/app.h"
#include "tools/fmTemplateList.h"

namespace sortiva {

void ClearTemplateLists() {
    fmTemplateList& dialog = app().form<fmTemplateList>();
    dialog.lstAllied.clear();
    dialog.lstAxis.clear();
    dialog.lstTemplate.clear();
    dialog.lstTmpStore.clear();
}

}  // namespace sortiva
