// The map list that the plane list offers.
#include "generator/fmMapList.h"
#include "generator/fmQuickMis.h"
#include "shell/app.h"

namespace sortiva {

// This is the beginning of the map list: it empties the list and gives the window and the list their
// heights for the plane list, so no map is chosen. The maps of each plane list come with the map list
// itself.
void fmQuickMis::SetMapList(int FmHt, int LstHt) {
    fmMapList& maps = app().form<fmMapList>();
    maps.lstMaps.clear();
    maps.setHeight(FmHt);
    maps.lstMaps.setHeight(LstHt);
}

}  // namespace sortiva
