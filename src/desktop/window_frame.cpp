/*
 * Decides from a form's border style, caption and control box whether the window system gives it a
 * title bar, and otherwise how wide a border the window paints itself.
 */
#include "desktop/window_frame.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace desktop {

bool HasTitleBar(const ui::Form& form) {
    return form.borderStyle() != ui::BorderStyle::None && (form.controlBox() || !form.caption().empty());
}

int DrawnBorderWidth(const ui::Form& form) {
    // With a title bar the window system draws the frame, so a Sizable form with a caption gives
    // 0.
    if (HasTitleBar(form)) return 0;
    switch (form.borderStyle()) {
        case ui::BorderStyle::None:
            return 0;
        case ui::BorderStyle::FixedDialog:
            return 3;
        case ui::BorderStyle::Sizable:
            return 4;
        case ui::BorderStyle::FixedSingle:
        case ui::BorderStyle::FixedToolWindow:
            return 1;
    }
    return 0;
}

void PaintDrawnBorder(QPainter& painter, const QRect& outer, const ui::Form& form, const QPalette& palette) {
    const int width = DrawnBorderWidth(form);
    if (width == 0) return;
    // Widths 3 and 4 both fall through to the same panel below.
    if (width == 1) {
        qDrawPlainRect(&painter, outer, palette.color(QPalette::Shadow), 1);
        return;
    }
    // A raised two-pixel edge, then the face of the frame up to the inner area.
    const QBrush face = palette.button();
    qDrawWinPanel(&painter, outer, palette, false, &face);
}

}  // namespace desktop
