#pragma once

#include "platform/report/ReportContent.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// The pages of a report as positioned items, in twips (1/1440 inch) from the page's top-left
// corner. Laying out needs fonts but no paint device; painting (ReportPainter) only draws what
// is here, so what a test reads from the pages is what is printed.
struct ReportItem
{
    enum class Kind { Text, Rule, Fill };
    enum class Font { Body, Cell, Small, Bold, SmallBold, Caption, Section, Part, Title, Designation, Numbers };

    Kind kind = Kind::Text;
    QRectF rect;
    QString text;          // one line
    Font font = Font::Body;
    Qt::Alignment align = Qt::AlignLeft;
    int shade = 0;         // 0 black, 1 the accent colour, else a grey level up to 255 white
    // Where it comes from: the index of the content's block (-1: the page's header and footer)
    // and, in a table, the row (-1: the heading row, else the 0-based row of the block's rows).
    int block = -1;
    int row = -1;
};

struct ReportPage
{
    QList<ReportItem> items;
    // The texts of the page in reading order, one line each.
    QString text() const;
};

struct ReportPageSetup
{
    double width = 11906;    // A4
    double height = 16838;
    double left = 1134;      // 20 mm
    double right = 1134;
    double top = 851;        // 15 mm
    double bottom = 851;
};

class ReportLayout
{
public:
    static QList<ReportPage> layout(const ReportContent &content, const ReportPageSetup &setup = ReportPageSetup());

    // The font of a role, sized in twips (pixel size), so that measuring and painting agree on
    // any device.
    static QFont font(ReportItem::Font role);
    // The text of a table cell with its ranges, signs and units bound to their numbers by
    // blanks that do not break (U+00A0); the laid-out pages show ordinary blanks again.
    static QString keepValuesWhole(const QString &text);
    // Breaks a text into lines no wider than `width`; line breaks in the text are kept.
    static QStringList wrap(const QString &text, const QFont &font, double width);
};
