#pragma once

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include "desktop/control_view.h"
#include "ui/label.h"

namespace desktop {

// A caption painted on its container: opaque or transparent, with an optional sunken border. An '&'
// marks the next letter as the mnemonic ("&&" is an ampersand).
class LabelWidget : public QWidget {
public:
    explicit LabelWidget(QWidget* parent);
    QString text() const { return text_; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    bool wraps() const { return wraps_; }
    void setWraps(bool wraps);
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque);
    bool border() const { return border_; }
    void setBorder(bool border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool wraps_ = true;
    bool opaque_ = true;
    bool border_ = false;
};

// The lines a wrapping caption is painted on: broken at blanks only, as the windows' captions always were
// (never inside a word such as "Km/h"), each line as long as the width allows; a word longer than the
// width stands alone on its line. The text's own line breaks stay.
QStringList wrappedLines(const QString& text, const QFontMetrics& metrics, int width);

class LabelView : public ControlView {
public:
    LabelView(FormWindow& window, ui::Label& label, QWidget* parent);

protected:
    void refresh(unsigned props) override;
    bool fillsBackground() const override { return false; }

private:
    LabelWidget* label_;
};

Qt::Alignment toQtAlignment(ui::Alignment alignment);

}  // namespace desktop
