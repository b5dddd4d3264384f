#include "app/shell/ListBarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ListBarIcons {

namespace {

void sheet(QPainter &p)
{
    QPainterPath outline;
    outline.moveTo(6, 2);
    outline.lineTo(21, 2);
    outline.lineTo(27, 8);
    outline.lineTo(27, 30);
    outline.lineTo(6, 30);
    outline.closeSubpath();
    p.setPen(QPen(QColor(70, 80, 95), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    p.drawLine(QPointF(21, 2), QPointF(21, 8));
    p.drawLine(QPointF(21, 8), QPointF(27, 8));
}

} // namespace

QIcon page(Page which)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    sheet(p);
    const QColor ink(40, 70, 120);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (which) {
    case Page::Composition:
        // A table of elements and their shares.
        for (int y = 12; y <= 26; y += 5) {
            p.drawLine(QPointF(10, y), QPointF(14, y));
            p.drawLine(QPointF(17, y), QPointF(23, y));
        }
        break;
    case Page::Suppliers:
        // A works with its chimney.
        p.setBrush(QColor(200, 225, 250));
        p.drawRect(QRectF(9, 18, 15, 8));
        p.drawRect(QRectF(19, 11, 3, 7));
        break;
    case Page::Mechanical:
        // A tensile bar between its grips.
        p.drawLine(QPointF(16.5, 11), QPointF(16.5, 27));
        p.drawLine(QPointF(12, 11), QPointF(21, 11));
        p.drawLine(QPointF(12, 27), QPointF(21, 27));
        break;
    case Page::Physical:
        // A thermometer.
        p.drawLine(QPointF(16.5, 10), QPointF(16.5, 21));
        p.setBrush(QColor(200, 60, 50));
        p.drawEllipse(QPointF(16.5, 24), 3, 3);
        break;
    case Page::HeatTreatment: {
        // A flame.
        QPainterPath flame;
        flame.moveTo(16.5, 10);
        flame.cubicTo(24, 17, 22, 27, 16.5, 27);
        flame.cubicTo(11, 27, 9, 19, 16.5, 10);
        p.setPen(QPen(QColor(190, 80, 20), 1.5));
        p.setBrush(QColor(245, 160, 40));
        p.drawPath(flame);
        break;
    }
    case Page::Info:
        p.drawLine(QPointF(16.5, 16), QPointF(16.5, 26));
        p.drawPoint(QPointF(16.5, 11.5));
        break;
    case Page::Comparison:
        // Two designations side by side.
        p.drawLine(QPointF(10, 14), QPointF(14, 14));
        p.drawLine(QPointF(19, 14), QPointF(23, 14));
        p.drawLine(QPointF(10, 20), QPointF(14, 20));
        p.drawLine(QPointF(19, 20), QPointF(23, 20));
        p.drawLine(QPointF(16.5, 11), QPointF(16.5, 26));
        break;
    }
    return QIcon(pm);
}

} // namespace ListBarIcons
