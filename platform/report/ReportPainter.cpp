#include "platform/report/ReportPainter.h"

#include <QPainter>

namespace {

QColor colourOf(int shade)
{
    if (shade == 1)
        return QColor(0x1f, 0x3a, 0x5f);
    return QColor(shade, shade, shade);
}

} // namespace

void ReportPainter::paint(QPainter &painter, const ReportPage &page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const ReportItem &item : page.items) {
        switch (item.kind) {
        case ReportItem::Kind::Fill:
        case ReportItem::Kind::Rule:
            painter.fillRect(item.rect, colourOf(item.shade));
            break;
        case ReportItem::Kind::Text:
            painter.setFont(ReportLayout::font(item.font));
            painter.setPen(colourOf(item.shade));
            painter.drawText(item.rect, int(item.align | Qt::AlignTop) | Qt::TextSingleLine | Qt::TextDontClip,
                             item.text);
            break;
        }
    }
    painter.restore();
}
