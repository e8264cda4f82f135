// The map list that the plane list offers.
#include "generator/map_list.h"

#include "generator/fmMapList.h"
#include "shell/app.h"

namespace sortiva {

// Stand-in: the maps of each plane list come with the map list itself; the list is emptied and the window
// and the list get their heights for the plane list, so no map is chosen.
void SetMapList(int FmHt, int LstHt) {
    fmMapList& maps = app().form<fmMapList>();
    maps.lstMaps.clear();
    maps.setHeight(FmHt);
    maps.lstMaps.setHeight(LstHt);
}

}  // namespace sortiva
