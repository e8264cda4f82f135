#pragma once

#include <any>
#include <string>
#include <vector>

#include "ui/form.h"

namespace ui {

// What code can change in a window as it runs, kept at one moment: the window's caption, colours and
// font, and every control's geometry, look, captions, values, entries and choice, folder, pictures and
// drawings. Putting it back makes the window stand exactly as it stood then and runs no event, so that a
// command refused half-way can undo what its handlers did. Controls made or destroyed in between are left
// as they are; the keyboard focus and the mouse gesture in progress are not kept.
class FormState {
public:
    explicit FormState(const Form& form);

    // The form it was taken from, as it stood.
    void putBack(Form& form) const;

private:
    // The parts of a control, one per class of the kit it belongs to (its own members only).
    struct Parts;
    struct KeptControl {
        const Control* control;  // compared only: it may be gone by the time the state is put back
        std::string name;
        int index;
        std::vector<std::any> parts;
    };

    std::string caption_;
    Colour backColor_;
    Colour foreColor_;
    Font font_;
    std::vector<KeptControl> controls_;
};

}  // namespace ui
