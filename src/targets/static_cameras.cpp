#include "targets/static_cameras.h"

namespace sortiva {

// Stand-in: the camera lines come with the stationary objects and airbase population; nothing is written
// yet.
void WriteStaticCameras() {}

}  // namespace sortiva
