#pragma once

namespace ui {
class Form;
}

namespace sortiva {

// The Tools menu's aircraft selector: opened modally over `owner` when its catalogue file (English or
// French, after the interface language) is in the program folder, else a warning names the file.
void OpenAircraftSelector(ui::Form& owner);

}  // namespace sortiva
