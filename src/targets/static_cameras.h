#pragma once

namespace sortiva {

// One static camera line per chosen airbase of the current map, in the static-camera section of the
// Mission Line Store.
void WriteStaticCameras();

}  // namespace sortiva
