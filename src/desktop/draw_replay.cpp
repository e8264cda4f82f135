#include "desktop/draw_replay.h"

#include <QFontMetricsF>
#include <cmath>

#include "desktop/colours.h"
#include "desktop/fonts.h"
#include "desktop/qt_picture.h"
#include "desktop/units.h"

namespace desktop {
namespace {

QPainter::CompositionMode compositionOf(ui::DrawMode mode) {
    switch (mode) {
        case ui::DrawMode::XorPen:
            return QPainter::RasterOp_SourceXorDestination;
        case ui::DrawMode::NotXorPen:
            return QPainter::RasterOp_NotSourceXorDestination;
        case ui::DrawMode::Invert:
            return QPainter::RasterOp_NotDestination;
        case ui::DrawMode::CopyPen:
            break;
    }
    return QPainter::CompositionMode_SourceOver;
}

// A point in the box's scale units, in pixels of its inner area.
QPointF pixelPoint(const ui::PictureBox& box, double x, double y) {
    return QPointF(box.toTwipsX(x) / ui::twipsPerPixel, box.toTwipsY(y) / ui::twipsPerPixel);
}

QPen penOf(const ui::DrawOp& op) {
    QPen pen(toQColor(op.colour));
    // Width 0 is Qt's cosmetic one-pixel pen, which touches every pixel of the line once.
    pen.setWidth(op.width > 1 ? op.width : 0);
    pen.setStyle(toPenStyle(op.style));
    return pen;
}

}  // namespace

void drawOperation(QPainter& painter, const ui::DrawOp& op, const ui::PictureBox& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(compositionOf(op.mode));
    const QPointF p1 = pixelPoint(box, op.x1, op.y1);
    const QPointF p2 = pixelPoint(box, op.x2, op.y2);
    switch (op.kind) {
        case ui::DrawOp::Kind::Line:
            painter.setPen(penOf(op));
            painter.drawLine(p1, p2);
            break;
        case ui::DrawOp::Kind::Box: {
            const QRectF rect = QRectF(p1, p2).normalized();
            if (op.filled) painter.fillRect(rect.toRect().adjusted(0, 0, 1, 1), toQColor(op.fillColour));
            if (op.outlined) {
                painter.setPen(penOf(op));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect);
            }
            break;
        }
        case ui::DrawOp::Kind::Circle: {
            // The radius is measured along the horizontal scale; a circle stays round on screen. An
            // ellipse's longer half-axis is the radius, its other one the radius times the aspect (or
            // divided by it, when the aspect makes it taller than wide).
            const double radius = std::abs(box.toTwipsX(op.radius) - box.toTwipsX(0)) / ui::twipsPerPixel;
            const double aspect = op.aspect > 0 ? op.aspect : 1;
            const double rx = aspect > 1 ? radius / aspect : radius;
            const double ry = aspect > 1 ? radius : radius * aspect;
            painter.setPen(penOf(op));
            painter.setBrush(op.filled ? QBrush(toQColor(op.fillColour)) : QBrush(Qt::NoBrush));
            painter.drawEllipse(p1, rx, ry);
            break;
        }
        case ui::DrawOp::Kind::Text: {
            QFont font = toQFont(op.font);
            if (op.mode != ui::DrawMode::CopyPen) font.setStyleStrategy(QFont::NoAntialias);
            painter.setFont(font);
            painter.setPen(toQColor(op.colour));
            painter.translate(p1);
            painter.rotate(-op.angle);
            painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), toQString(op.text));
            break;
        }
        case ui::DrawOp::Kind::Picture: {
            const QImage image = imageOf(op.picture);
            if (!image.isNull()) painter.drawImage(QRectF(p1, p2).normalized(), image);
            break;
        }
    }
    painter.restore();
}

}  // namespace desktop
