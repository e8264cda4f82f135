/*
 * ModelComboBox tells its view before its list opens, and holds back font changes until the list
 * first opens. ComboBoxView copies the model's editability, items, selection and text into the
 * combo box. Choices and edits made by the user go to the model through dispatch, and modelChanged
 * then copies the model's answer back.
 */
#include "desktop/combo_box_view.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "desktop/form_window.h"
#include "desktop/units.h"

namespace desktop {

ModelComboBox::ModelComboBox(QWidget* parent, ComboBoxView& view) : QComboBox(parent), view_(view) {}

void ModelComboBox::showPopup() {
    // The model hears the drop-down before QComboBox opens the popup.
    view_.droppingDown();
    opened_ = true;
    // The font held back by changeEvent reaches QComboBox once, just before the popup is first
    // shown.
    if (fontPending_) {
        fontPending_ = false;
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
    QComboBox::showPopup();
}

void ModelComboBox::changeEvent(QEvent* event) {
    // Deferral happens only for a choose-only box that has never opened. QWidget::changeEvent
    // still updates the widget, but QComboBox's popup handling is skipped.
    if (event->type() == QEvent::FontChange && !opened_ && !lineEdit()) {
        fontPending_ = true;
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

ComboBoxView::ComboBoxView(FormWindow& window, ui::ComboBox& box, QWidget* parent)
    : EntryFieldView(window, box), combo_(new ModelComboBox(parent, *this)) {
    setWidget(combo_);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMaxVisibleItems(16);
    // Activated also fires when the already selected entry is chosen again. After the model hears
    // it, selection and caption are refreshed from the model.
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) {
        dispatch([index](ui::Control& control) { static_cast<ui::ComboBox&>(control).userSelect(index); });
        modelChanged(ui::prop::Selection | ui::prop::Caption);
    });
}

void ComboBoxView::droppingDown() {
    dispatch([](ui::Control& control) { static_cast<ui::ComboBox&>(control).userDropDown(); });
}

void ComboBoxView::applyEditable() {
    const auto& box = static_cast<const ui::ComboBox&>(*control());
    const bool editable = !box.chooseOnly();
    // Returning early when nothing changes keeps a line edit from being connected twice.
    if (combo_->isEditable() == editable) return;
    combo_->setEditable(editable);
    if (QLineEdit* edit = combo_->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, combo_, [this](const QString& text) {
            dispatch([&text](ui::Control& control) {
                static_cast<ui::ComboBox&>(control).userEditText(toUtf8(text));
            });
            modelChanged(ui::prop::Caption);
        });
    }
    window().watchWidgets(*this);
}

void ComboBoxView::refresh(unsigned props) {
    const auto& box = static_cast<const ui::ComboBox&>(*control());
    if (props & ui::prop::Style) applyEditable();
    if (props & ui::prop::Items) {
        const int count = box.listCount();
        // Surplus items are removed from the end, texts that differ are rewritten, and missing
        // items are appended. For example, 5 widget items against 3 model items removes items 4
        // and 3.
        while (combo_->count() > count)
            combo_->removeItem(combo_->count() - 1);
        for (int i = 0; i < count; ++i) {
            const QString text = toQString(box.list(i));
            if (i < combo_->count()) {
                if (combo_->itemText(i) != text) combo_->setItemText(i, text);
            } else {
                combo_->addItem(text);
            }
        }
    }
    if (props & (ui::prop::Items | ui::prop::Selection | ui::prop::Caption | ui::prop::Style)) {
        // A model index at or past the widget's item count shows no selection.
        combo_->setCurrentIndex(box.listIndex() < combo_->count() ? box.listIndex() : -1);
        if (QLineEdit* edit = combo_->lineEdit()) {
            // Signals are blocked so that setting the model's text is not reported back as a user
            // edit.
            const QSignalBlocker blocker(edit);
            const QString text = toQString(box.text());
            if (edit->text() != text) edit->setText(text);
        }
    }
}

}  // namespace desktop
