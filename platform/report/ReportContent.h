#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What a report prints, bound to its data and not yet laid out on pages: a header and a flow
// of blocks in print order.
struct ReportBlock
{
    enum class Kind {
        SectionTitle,   // text: the caption of a section
        PartTitle,      // text: the caption of a part of a section
        GroupTitle,     // text (may hold line breaks) and subtext
        Fields,         // fields: caption and value pairs
        Table,          // headers, widths, rows
        Across,         // headers are the columns (first: the label column), rows begin with their label
        Paragraph,      // text
        Notes           // text: footnotes, one per line
    };

    Kind kind = Kind::Paragraph;
    QString section;    // name of the section the block belongs to
    QString text;
    QString subtext;
    QList<QPair<QString, QString>> fields;
    QStringList headers;
    QList<double> widths;
    QList<QStringList> rows;
};

struct ReportContent
{
    QString title;          // "Material data sheet"
    QString materialLabel;  // "Material"
    QString designation;
    QString numbers;
    QString pageLabel;      // "Page"
    QString ofLabel;        // "of"
    QString dateLabel;
    QString date;
    QString note;           // the disclaimer at the foot of every page
    QList<ReportBlock> blocks;

    // Names of the sections that print, in order.
    QStringList sections() const
    {
        QStringList out;
        for (const ReportBlock &b : blocks) {
            if (out.isEmpty() || out.last() != b.section)
                out << b.section;
        }
        return out;
    }
};
