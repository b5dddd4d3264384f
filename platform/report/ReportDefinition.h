#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The design of a report, read from a small text file of our own. A report names the tables of
// its data source, the table of its page captions, the table of its detail captions and the
// one-row table of switches, and then lists its sections in print order. A section is either
// part of the main report or a named subreport; each reads one table of the data source.
//
//   subreport "Analyse"
//     kind across
//     group Analysennummer
//     titles tabAnalysekopf Analysennummer Bezeichnung
//
//   # comment
//   report "Title"
//     database print.mdb
//     pageheader tabSeitenkopf
//     captions tabDetails
//     switches tabAuswahl
//     designation tabWerkstoff Kurznamen
//     numbers tabWerkstoff Werkstoffnummern
//   subreport "Normen"
//     kind table
//     table tabNorm
//     switch Normen
//     caption Normen
//     column Norm caption=Norm width=30
//
// Words are separated by blanks; a word may be quoted with double quotes. Attribute lines belong
// to the report or section above them. Names of tables and columns are plain identifiers.
struct ReportColumn
{
    QString name;      // column of the section's table (or detail table)
    QString caption;   // column of the caption table; literal text when the table lacks it
    QString switchName;
    QString mark;      // column whose text is set beside the value as a footnote mark
    QString also;      // column whose text follows the value on a line of its own
    // Caption of an empty cell in a column that prints: says that the row's value holds for no
    // particular entry of the column, so that the cell is not read as missing.
    QString blank;
    double width = 1;  // relative width
};

struct ReportPart
{
    QString caption;
    QString switchName;
    QString whereColumn;
    QStringList whereValues;
};

struct ReportSection
{
    enum class Kind { Fields, Table, Across, Groups, Text };

    QString name;
    bool subreport = false;
    Kind kind = Kind::Table;
    QString table;
    QString switchName;
    QString caption;
    QString order;             // column to sort rows by (insertion order when empty)
    QString group;             // across: column grouping the rows into one block each
    QString heading;           // groups: heading column of the group table
    QString subheading;        // groups: second heading column
    QString detailTable;       // groups: table of the rows of each group
    QString detailKey;         // groups: column linking a group row to its detail rows
    QString detailOrder;
    QString notesTable;        // table of footnote texts (across); empty: notes column of the group table
    QString notesKey;
    QString notesColumn;
    QString titlesTable;       // across: table of the title above each group
    QString titlesKey;
    QString titlesColumn;
    QList<ReportColumn> columns;   // fields: the fields; table/across/groups: the columns
    QList<ReportPart> parts;       // groups: the parts the group rows are divided into

    // Every table the section reads, each once.
    QStringList tables() const;
};

struct ReportDefinition
{
    QString title;
    QString database;          // default location of every table, beside the report file
    QString pageHeaderTable;
    QString captionsTable;
    QString switchesTable;
    QString designationTable;
    QString designationColumn;
    QString numbersTable;
    QString numbersColumn;
    QList<ReportSection> sections;

    // The tables the main report reads (its own sections and header), each once.
    QStringList mainTables() const;
    const ReportSection *section(const QString &name) const;

    // Throws Failure (a line number in the message) on a text that is not a report design.
    static ReportDefinition parse(const QString &text);
    // Throws Failure 53 when the file is missing or cannot be read.
    static ReportDefinition load(const QString &path);
};
