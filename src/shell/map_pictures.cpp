#include "shell/map_pictures.h"

#include "shell/maps.h"

namespace sortiva {

// This is the beginning of the map pictures: with no map chosen there is nothing to load. The table of
// the map pictures, the high-density variants and the missing-picture messages come with the map
// pictures themselves.
void LoadMapPictures() {
    if (CurrentMap().empty()) return;
}

}  // namespace sortiva
