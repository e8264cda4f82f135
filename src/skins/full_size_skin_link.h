#pragma once

namespace sortiva {

class fmQuickMisSkins;

// Opens the picture of the skins window's preview at full size, modally.
void ShowFullSizeSkin(fmQuickMisSkins& skins);

}  // namespace sortiva
