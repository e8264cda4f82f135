/*
 * Opens the quick-mission full-size preview modally, owned by the given skins window.
 */
#include "skins/full_size_skin_link.h"

#include "shell/app.h"
#include "skins/fmQuickMisSkins.h"
#include "skins/full_size_previews.h"

namespace sortiva {

void ShowFullSizeSkin(fmQuickMisSkins& skins) {
    app().form<fmQMisLargeSkin>().showModal(&skins);
}

}  // namespace sortiva
