/*
 * Paints a control's caption as a plain Qt widget and keeps that widget in step with the label
 * model. LabelView::refresh reads the model for each group of changed properties and passes
 * caption, alignment, wrapping, fill and border to LabelWidget. Each setter stores the value and
 * schedules a repaint. paintEvent then fills, frames and draws the text, either as one block or
 * line by line through wrappedLines.
 */
#include "desktop/label_view.h"

#include <qdrawutil.h>
#include <QPainter>

#include "desktop/units.h"

namespace desktop {

// Left and any value the switch does not name fall through to Qt::AlignLeft after the switch.
Qt::Alignment toQtAlignment(ui::Alignment alignment) {
    switch (alignment) {
        case ui::Alignment::Right:
            return Qt::AlignRight;
        case ui::Alignment::Center:
            return Qt::AlignHCenter;
        case ui::Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

// Each paragraph split at '\n' yields at least one line, so an empty text gives one empty line and
// "a\n\nb" gives three. A word joins the current line while the joined text still fits; otherwise
// the line is emitted and the word starts the next one. For example, if "one two" fits but "one
// two three" does not, the result is "one two", "three". Widths are measured with
// TextShowMnemonic, as paintEvent draws, so a marking '&' takes no room.
QStringList wrappedLines(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        bool first = true;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = first ? word : line + QLatin1Char(' ') + word;
            // A word meeting an empty line is never moved to the next one, so an overlong word
            // stays alone on its line instead of leaving an empty line above it.
            if (!first && !line.isEmpty() && metrics.size(Qt::TextShowMnemonic, longer).width() > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
            first = false;
        }
        lines << line;
    }
    return lines;
}

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent) {}

void LabelWidget::setText(const QString& text) {
    // An unchanged caption schedules no repaint.
    if (text == text_) return;
    text_ = text;
    update();
}

void LabelWidget::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void LabelWidget::setWraps(bool wraps) {
    wraps_ = wraps;
    update();
}

void LabelWidget::setOpaque(bool opaque) {
    opaque_ = opaque;
    update();
}

void LabelWidget::setBorder(bool border) {
    border_ = border;
    update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The fill comes before the border so that the border's shading is drawn over it.
    if (opaque_) painter.fillRect(rect(), palette().color(QPalette::Window));
    QRect area = rect();
    if (border_) {
        qDrawShadePanel(&painter, area, palette(), true, 1);
        // The text keeps one pixel clear of the border on each side.
        area.adjust(1, 1, -1, -1);
    }
    // An empty caption draws nothing, and its font is not loaded for it.
    if (text_.isEmpty()) return;
    // Text is always anchored at the top; alignment_ supplies only the horizontal part.
    const int flags = int(alignment_) | Qt::AlignTop | Qt::TextShowMnemonic;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    if (!wraps_) {
        // Without wrapping, drawText breaks only at the text's own newlines.
        painter.drawText(area, flags, text_);
        return;
    }
    const QFontMetrics metrics(font());
    int top = area.top();
    for (const QString& line : wrappedLines(text_, metrics, area.width())) {
        painter.drawText(QRect(area.left(), top, area.width(), metrics.height()), flags, line);
        // Each line's rect is one font height tall, but lines advance by lineSpacing, which
        // includes the font's leading.
        top += metrics.lineSpacing();
    }
}

LabelView::LabelView(FormWindow& window, ui::Label& label, QWidget* parent)
    : ControlView(window, label), label_(new LabelWidget(parent)) {
    setWidget(label_);
    label_->setFocusPolicy(Qt::NoFocus);
}

// props is a bit set; only the groups named in it are read from the model and pushed to the
// widget.
void LabelView::refresh(unsigned props) {
    const auto& label = static_cast<const ui::Label&>(*control());
    if (props & ui::prop::Caption) label_->setText(displayText(label.caption()));
    if (props & ui::prop::Style) {
        label_->setAlignment(toQtAlignment(label.alignment()));
        // Without auto-size a caption wraps within the label; with it, only when word wrap is on.
        label_->setWraps(!label.autoSize() || label.wordWrap());
        label_->setOpaque(!label.transparent());
        label_->setBorder(label.border());
    }
    // A geometry change recomputes wrapping by the same rule as the style branch, so both paths
    // give the same result.
    if (props & ui::prop::Geometry) label_->setWraps(!label.autoSize() || label.wordWrap());
}

}  // namespace desktop
