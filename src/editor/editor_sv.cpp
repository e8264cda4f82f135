#include "editor/editor_sv.h"

#include "shell/app.h"

namespace sortiva {

// Returns, by reference, the EditorSV kept in the application's state.
EditorSV& editorSV() {
    return app().state<EditorSV>();
}

}  // namespace sortiva
