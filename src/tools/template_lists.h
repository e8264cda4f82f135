#pragma once

namespace sortiva {

// Empties the lists of the template dialog: the imported template's static aircraft of each side, its
// lines and the dialog's scratch list.
void ClearTemplateLists();

}  // namespace sortiva
