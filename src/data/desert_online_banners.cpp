#include "data/desert_online_banners.h"

namespace sortiva {

// This is the beginning of the banner houses: nothing is written yet. Their lines come with the airbase
// population of the 1946 and mod maps.
void AddDesertOnlineBanners() {}

}  // namespace sortiva
