#include "shell/window_pictures.h"

#include <string>

#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/program_paths.h"
#include "ui/label.h"

namespace sortiva {
namespace {

const ui::Picture& face(ButtonFace face, bool pressed) {
    const fmSortiva& main = app().form<fmSortiva>();
    if (face == ButtonFace::Red) return (pressed ? main.imgDownRed : main.imgUpRed).picture();
    return (pressed ? main.imgDown : main.imgUp).picture();
}

}  // namespace

ui::Picture DesignPicture(std::string_view fileName) {
    return LoadPictureFile(ProgramPath("Pictures\\" + std::string(fileName)));
}

ui::Picture LoadPictureFile(std::string_view path) {
    return app().platform().loadPicture(NativePath(path));
}

void SetUpPictureButton(ui::Image& button, ButtonFace kind) {
    button.setPicture(DesignPicture(kind == ButtonFace::Red ? "ButtonUpRed.png" : "ButtonUp.png"));
    button.MouseDown.connect(
        [&button, kind](int, int, double, double) { button.setPicture(face(kind, true)); });
    button.MouseUp.connect(
        [&button, kind](int, int, double, double) { button.setPicture(face(kind, false)); });
}

}  // namespace sortiva
