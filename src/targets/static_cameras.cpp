#include "targets/static_cameras.h"

namespace sortiva {

// This is the beginning of the static cameras: nothing is written yet. The camera lines come with the
// stationary objects and airbase population.
void WriteStaticCameras() {}

}  // namespace sortiva
