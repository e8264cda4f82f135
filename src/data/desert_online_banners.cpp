#include "data/desert_online_banners.h"

namespace sortiva {

// Stand-in: the banner houses' lines come with the airbase population of the 1946 and mod maps; nothing is
// written yet.
void AddDesertOnlineBanners() {}

}  // namespace sortiva
