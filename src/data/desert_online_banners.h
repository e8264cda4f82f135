#pragma once

namespace sortiva {

// The banner houses beside the Allied airbase of the map "Desert Online", in the buildings section of the
// Mission Line Store.
void AddDesertOnlineBanners();

}  // namespace sortiva
