#include "platform/dao/Recordset.h"

#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/dao/ReadAhead.h"
#include "platform/dao/RecordsetData.h"

#include <algorithm>
#include <utility>

namespace {

// Rows a lookup reads at a time (a few pages of a list), and how many such reads are kept: a walk
// over more rows waits for the rest instead.
constexpr qint32 LookupRows = 256;
constexpr size_t LookupReads = 8;

[[noreturn]] void failNoCurrentRecord()
{
    throw Failure(Failure::NoCurrentRecord, QStringLiteral("No current record."));
}

[[noreturn]] void failUnknownField(const QString &name)
{
    throw Failure(Failure::ItemNotFound, QStringLiteral("Item not found in this collection."),
                  QStringLiteral("Recordset"), name);
}

} // namespace

std::shared_ptr<Recordset> Recordset::fromRows(const QStringList &columns, const QList<QList<Variant>> &rows)
{
    RecordsetData::Builder builder(columns);
    for (const QList<Variant> &row : rows) {
        for (int c = 0; c < columns.size(); ++c)
            builder.addVariant(c, c < row.size() ? row.at(c) : Variant::null());
        builder.endRow();
    }
    return std::make_shared<Recordset>(builder.finish());
}

Recordset::Recordset(std::shared_ptr<RecordsetData> data) : m_data(std::move(data)), m_count(m_data->rowCount())
{
    m_pos = m_count > 0 ? 0 : -1;
}

Recordset::Recordset(std::shared_ptr<ReadAhead> ahead)
    : m_data(ahead->head()), m_ahead(std::move(ahead)), m_count(m_ahead->count())
{
    m_pos = m_count > 0 ? 0 : -1;
    if (m_data->rowCount() >= m_count)
        m_ahead.reset();
}

std::pair<const RecordsetData *, qint32> Recordset::rows(qint32 row) const
{
    if (row < m_data->rowCount())
        return {m_data.get(), row};
    if (m_lookup.rows && beingRead()) {
        for (const auto &[first, looked] : m_looked) {
            if (row >= first && row - first < looked->m_count)
                return {&looked->whole(), row - first};
        }
        // The rows from the middle of a long result that the window shows before the rest is in.
        const qint32 count = std::min(LookupRows, m_count - row);
        try {
            if (std::shared_ptr<Recordset> looked = m_looked.size() < LookupReads ? m_lookup.rows(row, count) : nullptr;
                looked && looked->m_count == count && looked->FieldCount() == FieldCount()) {
                m_looked.emplace_back(row, looked);
                return {&looked->whole(), 0};
            }
        } catch (const Failure &) {
            Log::ignored(lcPlatform());
        }
    }
    return {&whole(), row};
}

bool Recordset::beingRead() const
{
    return m_open && m_ahead && !m_ahead->done();
}

void Recordset::readOn()
{
    if (m_open && m_ahead)
        m_ahead->readOn();
}

std::optional<qint32> Recordset::firstMatchWhileRead(int column, const QString &pattern) const
{
    if (column != m_lookup.column || !m_lookup.firstMatch || !beingRead())
        return std::nullopt;
    try {
        const std::optional<qint32> row = m_lookup.firstMatch(pattern);
        if (row && *row < m_count)
            return row;
    } catch (const Failure &) {
        Log::ignored(lcPlatform());
    }
    return std::nullopt;
}

const RecordsetData &Recordset::whole() const
{
    if (m_ahead) {
        std::shared_ptr<RecordsetData> all = m_ahead->whole();
        if (all->rowCount() != m_count)
            throw Failure(Failure::SqlError, QStringLiteral("The result changed while it was read."),
                          QStringLiteral("Recordset"));
        // Texts handed out from the first rows stay valid while the recordset is open.
        m_head = std::exchange(m_data, std::move(all));
        m_ahead.reset();
    }
    return *m_data;
}

Recordset::~Recordset() = default;

static void checkOpen(bool open)
{
    if (!open)
        throw Failure(Failure::ObjectInvalid, QStringLiteral("Object invalid or no longer set."));
}

bool Recordset::Bof() const
{
    checkOpen(m_open);
    return m_pos < 0 || m_count == 0;
}

bool Recordset::Eof() const
{
    checkOpen(m_open);
    return m_pos >= m_count || m_count == 0;
}

qint32 Recordset::RecordCount() const
{
    checkOpen(m_open);
    return m_count;
}

void Recordset::MoveFirst()
{
    checkOpen(m_open);
    if (m_count == 0)
        failNoCurrentRecord();
    m_pos = 0;
}

void Recordset::MoveLast()
{
    checkOpen(m_open);
    if (m_count == 0)
        failNoCurrentRecord();
    m_pos = m_count - 1;
}

void Recordset::MoveNext()
{
    checkOpen(m_open);
    if (m_pos >= m_count || m_count == 0)
        failNoCurrentRecord();
    ++m_pos;
}

void Recordset::MovePrevious()
{
    checkOpen(m_open);
    if (m_pos < 0 || m_count == 0)
        failNoCurrentRecord();
    --m_pos;
}

void Recordset::Move(qint32 rows)
{
    checkOpen(m_open);
    const qint32 count = m_count;
    if (m_pos < 0 || m_pos >= count)
        failNoCurrentRecord();
    const qint64 target = qint64(m_pos) + rows;
    if (target < 0)
        m_pos = -1;
    else if (target >= count)
        m_pos = count;
    else
        m_pos = qint32(target);
}

qint32 Recordset::AbsolutePosition() const
{
    checkOpen(m_open);
    return m_pos >= 0 && m_pos < m_count ? m_pos : -1;
}

void Recordset::setAbsolutePosition(qint32 position)
{
    checkOpen(m_open);
    if (position < 0 || position >= m_count)
        throw Failure(Failure::InvalidArgument, QStringLiteral("Invalid argument."));
    m_pos = position;
}

int Recordset::FieldCount() const
{
    checkOpen(m_open);
    return m_data->columnCount();
}

QString Recordset::FieldName(int column) const
{
    checkOpen(m_open);
    if (column < 0 || column >= m_data->columnCount())
        failUnknownField(QString::number(column));
    return m_data->columns().at(column);
}

int Recordset::FieldIndex(const QString &name) const
{
    checkOpen(m_open);
    return m_data->columnIndex(name);
}

Variant Recordset::Field(const QString &name) const
{
    checkOpen(m_open);
    const int column = m_data->columnIndex(name);
    if (column < 0)
        failUnknownField(name);
    return Field(column);
}

Variant Recordset::Field(int column) const
{
    checkOpen(m_open);
    if (column < 0 || column >= m_data->columnCount())
        failUnknownField(QString::number(column));
    if (m_pos < 0 || m_pos >= m_count)
        failNoCurrentRecord();
    const auto [data, at] = rows(m_pos);
    return data->value(at, column);
}

Variant Recordset::value(qint32 row, int column) const
{
    checkOpen(m_open);
    if (column < 0 || column >= m_data->columnCount())
        failUnknownField(QString::number(column));
    if (row < 0 || row >= m_count)
        failNoCurrentRecord();
    const auto [data, at] = rows(row);
    return data->value(at, column);
}

bool Recordset::textUtf8(qint32 row, int column, std::string_view &utf8) const
{
    checkOpen(m_open);
    if (column < 0 || column >= m_data->columnCount())
        failUnknownField(QString::number(column));
    if (row < 0 || row >= m_count)
        failNoCurrentRecord();
    const auto [data, at] = rows(row);
    return data->textUtf8(at, column, utf8);
}

bool Recordset::wholeNumbers(int column, RecordsetData::Numbers &out) const
{
    checkOpen(m_open);
    if (column < 0 || column >= m_data->columnCount())
        failUnknownField(QString::number(column));
    return whole().wholeNumbers(column, out);
}

bool Recordset::wholeTexts(int column, RecordsetData::Texts &out) const
{
    checkOpen(m_open);
    if (column < 0 || column >= m_data->columnCount())
        failUnknownField(QString::number(column));
    return whole().wholeTexts(column, out);
}

static int findColumn(const RecordsetData &data, const QString &column)
{
    const int c = data.columnIndex(column);
    if (c < 0)
        failUnknownField(column);
    return c;
}

bool Recordset::FindFirst(const QString &column, const Variant &value)
{
    checkOpen(m_open);
    const int c = findColumn(whole(), column);
    const qint32 row = m_data->findFrom(c, value, 0, -1);
    m_noMatch = row < 0;
    if (!m_noMatch)
        m_pos = row;
    return !m_noMatch;
}

bool Recordset::FindFirst(int column, const Variant &value)
{
    checkOpen(m_open);
    if (column < 0 || column >= whole().columnCount())
        failUnknownField(QString::number(column));
    const qint32 row = m_data->findFrom(column, value, 0, -1);
    m_noMatch = row < 0;
    if (!m_noMatch)
        m_pos = row;
    return !m_noMatch;
}

bool Recordset::FindNext(const QString &column, const Variant &value)
{
    checkOpen(m_open);
    const int c = findColumn(whole(), column);
    const qint32 count = m_count;
    const qint32 start = m_pos < 0 ? 0 : m_pos + 1;
    const qint32 hint = m_pos >= 0 && m_pos < count ? m_pos : -1;
    const qint32 row = start >= count ? -1 : m_data->findFrom(c, value, start, hint);
    m_noMatch = row < 0;
    if (!m_noMatch)
        m_pos = row;
    return !m_noMatch;
}

bool Recordset::FindLast(const QString &column, const Variant &value)
{
    checkOpen(m_open);
    const int c = findColumn(whole(), column);
    const qint32 row = m_data->findLastAtOrBefore(c, value, m_count - 1);
    m_noMatch = row < 0;
    if (!m_noMatch)
        m_pos = row;
    return !m_noMatch;
}

// Closing twice is harmless: clean-up paths may close what an error path already closed.
void Recordset::Close()
{
    m_open = false;
    m_ahead.reset();
    m_head.reset();
    m_data.reset();
    m_looked.clear();
    m_lookup = {};
}

qint64 Recordset::memoryUsage() const
{
    return m_data ? whole().memoryUsage() : 0;
}
