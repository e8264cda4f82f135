/*
 * Shows a text box model in a Qt line edit or plain text edit and keeps the two in step. Each user
 * edit goes through userEdited to the model, after which the view reads the model's text back.
 * refresh copies the model's text and style into the widget, setting the text only when it
 * differs.
 */
#include "desktop/text_box_view.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextOption>

#include "desktop/label_view.h"
#include "desktop/units.h"

namespace desktop {
namespace {

// The model keeps CR LF line ends; Qt's editor knows LF only.
QString editorText(const std::string& text) {
    QString shown = toQString(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

std::string modelText(QString text) {
    // Turns the editor's LF line ends into CR LF, so "a\nb" from the editor is stored as "a\r\nb".
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return toUtf8(text);
}

}  // namespace

TextBoxView::TextBoxView(FormWindow& window, ui::TextBox& box, QWidget* parent)
    : EntryFieldView(window, box) {
    if (box.multiLine()) {
        lines_ = new QPlainTextEdit(parent);
        // Tab moves focus to the next control instead of being typed into the text.
        lines_->setTabChangesFocus(true);
        setWidget(lines_);
        QObject::connect(lines_, &QPlainTextEdit::textChanged, lines_, [this] {
            QString text = lines_->toPlainText();
            const int limit = static_cast<const ui::TextBox*>(control())->maxLength();
            // The plain text edit has no length limit of its own, so text beyond a positive
            // maxLength is cut here before it reaches the model.
            if (limit > 0 && text.size() > limit) text.truncate(limit);
            userEdited(modelText(text));
        });
    } else {
        line_ = new QLineEdit(parent);
        setWidget(line_);
        // textEdited comes only from the user's typing, not from setText in refresh.
        QObject::connect(line_, &QLineEdit::textEdited, line_,
                         [this](const QString& text) { userEdited(toUtf8(text)); });
    }
}

void TextBoxView::userEdited(const std::string& text) {
    dispatch([&text](ui::Control& control) { static_cast<ui::TextBox&>(control).userEditText(text); });
    // The model may have refused the edit (locked) or changed the text in its Change handler.
    modelChanged(ui::prop::Caption);
}

void TextBoxView::refresh(unsigned props) {
    const auto& box = static_cast<const ui::TextBox&>(*control());
    if (line_) {
        if (props & ui::prop::Style) {
            // A maxLength of 0 or less means no limit, passed to Qt as 32767.
            line_->setMaxLength(box.maxLength() > 0 ? box.maxLength() : 32767);
            line_->setReadOnly(box.locked());
            line_->setAlignment(toQtAlignment(box.alignment()) | Qt::AlignVCenter);
            line_->setFrame(box.border());
        }
        if (props & (ui::prop::Caption | ui::prop::Style)) {
            const QString text = toQString(box.text());
            // An equal text is not set again, since setText would move the cursor.
            if (line_->text() != text) line_->setText(text);
        }
    } else {
        if (props & ui::prop::Style) {
            lines_->setReadOnly(box.locked());
            lines_->setFrameShape(box.border() ? QFrame::StyledPanel : QFrame::NoFrame);
            QTextOption option = lines_->document()->defaultTextOption();
            option.setAlignment(toQtAlignment(box.alignment()));
            lines_->document()->setDefaultTextOption(option);
        }
        if (props & (ui::prop::Caption | ui::prop::Style)) {
            const QString text = editorText(box.text());
            if (lines_->toPlainText() != text) {
                lines_->setPlainText(text);
                lines_->moveCursor(QTextCursor::End);
            }
        }
    }
}

}  // namespace desktop
