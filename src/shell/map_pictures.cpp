#include "shell/map_pictures.h"

#include "shell/maps.h"

namespace sortiva {

// Stand-in: the table of the map pictures, the high-density variants and the missing-picture messages come
// with the map pictures themselves; with no map chosen there is nothing to load.
void LoadMapPictures() {
    if (CurrentMap().empty()) return;
}

}  // namespace sortiva
