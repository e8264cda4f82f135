#include "skins/full_size_skin_link.h"

namespace sortiva {

// Stand-in: the full-size preview window comes with the skin previews; until then a double click on the
// preview opens nothing.
void ShowFullSizeSkin(fmQuickMisSkins&) {}

}  // namespace sortiva
