#pragma once

namespace sortiva {

// Loads the picture of the current map into the quick-mission window's map and its naval-support picture
// into the hidden naval-support picture, from the folder "Maps" of the program folder.
void LoadMapPictures();

}  // namespace sortiva
