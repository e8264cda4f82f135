#include "shell/window_pictures.h"

#include <map>
#include <string>

#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/program_paths.h"
#include "ui/label.h"

namespace sortiva {
namespace {

// The window pictures decoded so far, by file name: each is decoded once and shared by every image that
// shows it (a picture is immutable).
struct DecodedWindowPictures {
    std::map<std::string, ui::Picture, std::less<>> byName;
};

const ui::Picture& face(ButtonFace face, bool pressed) {
    const fmSortiva& main = app().form<fmSortiva>();
    if (face == ButtonFace::Red) return (pressed ? main.imgDownRed : main.imgUpRed).picture();
    return (pressed ? main.imgDown : main.imgUp).picture();
}

}  // namespace

ui::Picture DesignPicture(std::string_view fileName) {
    auto& decoded = app().state<DecodedWindowPictures>().byName;
    if (const auto found = decoded.find(fileName); found != decoded.end()) return found->second;
    ui::Picture picture = LoadPictureFile(ProgramPath("Pictures\\" + std::string(fileName)));
    // A missing picture is looked for again next time: it may have been put in place since.
    if (!picture) return picture;
    decoded.emplace(std::string(fileName), picture);
    return picture;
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
