/*
 * Opens the aircraft selector only when the catalogue file for the current interface language is
 * in the program folder; otherwise a warning names the file's full path.
 */
#include "tools/aircraft_selector_link.h"

#include <string>

#include "shell/app.h"
#include "shell/language.h"
#include "shell/message_boxes.h"
#include "shell/shared_routines.h"
#include "tools/Form_Mother.h"
#include "tools/aircraft_catalogue.h"

namespace sortiva {

void OpenAircraftSelector(ui::Form& owner) {
    const std::string catalogue = CatalogueFilePath(IsFrench());
    if (FileExists(catalogue)) {
        // Shown modally over the form that asked for it.
        app().form<Form_Mother>().showModal(&owner);
        return;
    }
    // English in both languages.
    Warn("File Missing", "The file " + catalogue +
                             " could not be found.\rThe aircraft selector tool can't operate without this file!");
}

}  // namespace sortiva
