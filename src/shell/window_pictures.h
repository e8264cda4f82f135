#pragma once

#include <string_view>

#include "ui/picture.h"

namespace ui {
class Image;
}

namespace sortiva {

// A picture of the program's windows, from the folder "Pictures" of the program folder; a null picture
// when the file is missing. Each picture is decoded once, at its first use, and then shared.
ui::Picture DesignPicture(std::string_view fileName);

// A picture from a file given by a path text; a null picture when it is missing or no picture.
ui::Picture LoadPictureFile(std::string_view path);

// The two kinds of picture button: the red ones close or cancel.
enum class ButtonFace { Normal, Red };

// Gives a picture button its normal face and makes it show the pressed face from mouse down to mouse up.
// The faces are those of the main window (imgUp, imgDown, imgUpRed, imgDownRed). The faces are connected
// handlers: the window's own MouseDown and MouseUp handlers run after them and leave them in place.
void SetUpPictureButton(ui::Image& button, ButtonFace face);

}  // namespace sortiva
