#pragma once

namespace sortiva {

// The program's entry: chooses the interface language and shows the main window.
void Main();

}  // namespace sortiva
