#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/RecordsetData.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class ReadAhead;

// A snapshot of a query result with an exact RecordCount that keeps working after its database
// closes. Its rows are all read when it is made, or, for a result read ahead, the count and the
// first rows are, and a call that needs a later row waits until the rest is in. Rows are stored compactly,
// column by column. Field names are matched without regard to case. A Null stays distinct
// from an empty text.
class Recordset
{
public:
    // An in-memory recordset from column names and rows (managers that compute their result,
    // and test fixtures). An Empty cell is stored as Null; a short row is padded with Nulls.
    static std::shared_ptr<Recordset> fromRows(const QStringList &columns, const QList<QList<Variant>> &rows);

    explicit Recordset(std::shared_ptr<RecordsetData> data);
    // A result that a worker reads: its count and first rows must be in.
    explicit Recordset(std::shared_ptr<ReadAhead> ahead);
    ~Recordset();

    bool Bof() const;
    bool Eof() const;
    // True when the recordset has no rows (Bof and Eof both true on open).
    bool IsEmpty() const { return RecordCount() == 0; }
    qint32 RecordCount() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();      // fails with 3021 when already at Eof
    void MovePrevious();  // fails with 3021 when already at Bof
    void Move(qint32 rows);
    // 0-based position of the current row; -1 at Bof/Eof. Setting it moves there.
    qint32 AbsolutePosition() const;
    void setAbsolutePosition(qint32 position);

    int FieldCount() const;
    QString FieldName(int column) const;
    // Index of a column by name (case-insensitive), -1 when there is none.
    int FieldIndex(const QString &name) const;
    // Value of a column of the current row. Fails with 3265 for an unknown column and with
    // 3021 when there is no current row.
    Variant Field(const QString &name) const;
    Variant Field(int column) const;
    // Value of any row without moving (0-based row), for grids that page through a result.
    Variant value(qint32 row, int column) const;
    // The UTF-8 bytes of a text cell of any row, valid while the recordset is open, without
    // making a Variant (searches that compare many rows); false when the cell holds no text.
    bool textUtf8(qint32 row, int column, std::string_view &utf8) const;
    // Every cell of a column as a number, read in place while the recordset is open, when each
    // holds a whole number (joins over many rows without a Variant a cell); false when any is
    // Null or not a whole number.
    bool wholeNumbers(int column, RecordsetData::Numbers &out) const;
    // Every cell of a column as text, read in place while the recordset is open; false when any is
    // Null or not a text.
    bool wholeTexts(int column, RecordsetData::Texts &out) const;

    // Typed look-up by one column's value: the first (next) row at or after the start whose
    // value equals `value` (numbers by value, texts exactly). A hash index of the column is
    // built on the first find. On no match NoMatch() is true and the current row is unchanged.
    bool FindFirst(const QString &column, const Variant &value);
    // The same by column index (FieldIndex), for loops that look up many values in one column.
    bool FindFirst(int column, const Variant &value);
    bool FindNext(const QString &column, const Variant &value);
    bool FindLast(const QString &column, const Variant &value);
    bool NoMatch() const { return m_noMatch; }

    void Close();
    bool IsOpen() const { return m_open; }

    // A result read ahead: true until the rest of its rows is in.
    bool beingRead() const;
    // The first rows of a result read ahead are shown: the rest is read now, behind the window.
    void readOn();

    // What the maker of a result read ahead can answer from its database while the rest is read,
    // for a result whose rows the database numbers in order (row r is the database's r + 1).
    struct Lookup
    {
        // The first row whose `column` matches a wildcard pattern; -1 when none does; nothing
        // when the database cannot tell (the rows are then waited for).
        int column = -1;
        std::function<std::optional<qint32>(const QString &pattern)> firstMatch;
        // The rows first .. first + count - 1, the result's columns in its order; null when they
        // cannot be read.
        std::function<std::shared_ptr<Recordset>(qint32 first, qint32 count)> rows;
    };
    void setLookup(Lookup lookup) { m_lookup = std::move(lookup); }
    // The first row matching the pattern in `column` by the maker's lookup while the rest is read;
    // nothing when there is no such lookup or it cannot tell.
    std::optional<qint32> firstMatchWhileRead(int column, const QString &pattern) const;

    // Approximate heap bytes held by the rows (benchmarks).
    qint64 memoryUsage() const;

private:
    // The rows that hold `row` and its place in them: the first rows, rows the lookup read while
    // the rest is read, or every row, waited for.
    std::pair<const RecordsetData *, qint32> rows(qint32 row) const;
    const RecordsetData &whole() const;

    // The first rows until the rest of a result read ahead is in, then every row.
    mutable std::shared_ptr<RecordsetData> m_data;
    mutable std::shared_ptr<ReadAhead> m_ahead;
    mutable std::shared_ptr<RecordsetData> m_head;
    Lookup m_lookup;
    // Rows read by the lookup (their first row, the rows), kept while the recordset is open: texts
    // handed out from them stay valid.
    mutable std::vector<std::pair<qint32, std::shared_ptr<Recordset>>> m_looked;
    qint32 m_count = 0;
    qint32 m_pos = -1;   // -1: Bof; RecordCount(): Eof
    bool m_noMatch = false;
    bool m_open = true;
};

using RecordsetPtr = std::shared_ptr<Recordset>;
