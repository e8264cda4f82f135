#pragma once

#include "desktop/control_view.h"
#include "ui/text_box.h"

class QLineEdit;
class QPlainTextEdit;

namespace desktop {

// A text box: a line edit, or a plain text edit when the model is multi-line (decided when the window is
// built, as the old toolkit fixes it at design time). Qt does the editing; every edit of the user's goes
// to the model, which may take it, change it or refuse it.
class TextBoxView : public EntryFieldView {
public:
    TextBoxView(FormWindow& window, ui::TextBox& box, QWidget* parent);
    bool swallowsMouse() const override { return false; }

protected:
    void refresh(unsigned props) override;

private:
    void userEdited(const std::string& text);

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
};

}  // namespace desktop
