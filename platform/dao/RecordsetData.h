#pragma once

#include "platform/core/Variant.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Storage of columns: blocks of a megabyte and more come straight from the system and go back
// to it when freed, so that a long list given up (a new one read meanwhile, on another thread)
// returns its memory at once instead of leaving it to the allocator's pools.
void *allocateColumn(std::size_t bytes);
void freeColumn(void *block, std::size_t bytes) noexcept;

template <typename T>
struct ColumnAllocator
{
    using value_type = T;
    ColumnAllocator() = default;
    template <typename U>
    ColumnAllocator(const ColumnAllocator<U> &) noexcept
    {
    }
    T *allocate(std::size_t n) { return static_cast<T *>(allocateColumn(n * sizeof(T))); }
    void deallocate(T *block, std::size_t n) noexcept { freeColumn(block, n * sizeof(T)); }
    template <typename U>
    bool operator==(const ColumnAllocator<U> &) const noexcept
    {
        return true;
    }
};

template <typename T>
using ColumnVector = std::vector<T, ColumnAllocator<T>>;

// A whole number of 24 bits kept in three bytes (least significant first), so that a column of
// ids below 2^23 (a steel, a designation, a text of a list of a million rows) takes 3 bytes a cell.
struct Packed24
{
    std::uint8_t b[3];
    static Packed24 of(std::uint32_t v) { return {{std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16)}}; }
    std::uint32_t bits() const { return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16; }
    std::int32_t value() const { return std::int32_t(bits() << 8) >> 8; }
};
static_assert(sizeof(Packed24) == 3);

// Column-wise storage of a materialised query result. Each column keeps the narrowest
// representation its values allow: 8-, 16-, 24-, 32- or 64-bit integers, doubles, or texts
// interned into one UTF-8 arena per column, their ids 8 to 32 bits wide by the number of
// different texts; Nulls are a bitmap. A column whose cells have different types
// (SQLite allows that) keeps a type byte and a 64-bit payload per cell. Values are turned into
// Variants only when read.
class RecordsetData
{
public:
    enum class CellType : std::uint8_t { Null, Integer, Double, Text, Boolean };

    class Builder;

    const QStringList &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    qint32 rowCount() const { return m_rows; }
    int columnIndex(const QString &name) const;

    Variant value(qint32 row, int column) const;
    // The bytes of a text cell; false (and `utf8` untouched) when the cell holds no text.
    bool textUtf8(qint32 row, int column, std::string_view &utf8) const;

    // Rows with a value equal to `value` in `column`, through a hash index built on first use.
    // firstAtOrAfter: the first such row >= start (-1 when none); `hint` is a row already known
    // to hold the value (or -1) so that stepping through the matches costs constant time.
    qint32 findFrom(int column, const Variant &value, qint32 start, qint32 hint) const;
    qint32 findLastAtOrBefore(int column, const Variant &value, qint32 end) const;
    bool cellEquals(qint32 row, int column, const Variant &value) const;
    // The cells of a column of whole numbers without a Null, read in place; valid while the data
    // lives.
    struct Numbers
    {
        const std::int32_t *i32 = nullptr;
        const std::int64_t *i64 = nullptr;
        const Packed24 *i24 = nullptr;
        const std::int16_t *i16 = nullptr;
        const std::int8_t *i8 = nullptr;
        qint64 operator[](qint32 row) const
        {
            return i32 ? i32[row]
                 : i24 ? qint64(i24[row].value())
                 : i64 ? i64[row]
                 : i16 ? qint64(i16[row])
                       : qint64(i8[row]);
        }
    };
    // False for a column with a Null or a cell that is not a whole number.
    bool wholeNumbers(int column, Numbers &out) const;
    // The cells of a column of texts without a Null, read in place; valid while the data lives.
    struct Texts
    {
        const char *arena = nullptr;
        const std::uint32_t *offsets = nullptr;
        const std::uint32_t *id32 = nullptr;
        const Packed24 *id24 = nullptr;
        const std::uint16_t *id16 = nullptr;
        const std::uint8_t *id8 = nullptr;
        std::string_view operator[](qint32 row) const
        {
            const std::uint32_t id = id32 ? id32[row] : id24 ? id24[row].bits() : id16 ? id16[row] : id8[row];
            return std::string_view(arena + offsets[id], offsets[id + 1] - offsets[id]);
        }
    };
    // False for a column with a Null or a cell that is not a text.
    bool wholeTexts(int column, Texts &out) const;

    qint64 memoryUsage() const;

private:
    class TextPool
    {
    public:
        std::uint32_t intern(const char *data, qsizetype size);
        std::string_view at(std::uint32_t id) const
        {
            return std::string_view(m_arena.data() + m_offsets[id], m_offsets[id + 1] - m_offsets[id]);
        }
        // The number of different texts; their ids are 0 .. size() - 1.
        std::size_t size() const { return m_offsets.size() - 1; }
        const char *arena() const { return m_arena.data(); }
        const std::uint32_t *offsets() const { return m_offsets.data(); }
        void finish();
        qint64 memoryUsage() const;

    private:
        void grow();
        std::string m_arena;
        ColumnVector<std::uint32_t> m_offsets{0};
        ColumnVector<std::uint32_t> m_slots;   // build-time intern table: id + 1, 0 = free
        std::uint32_t m_last = 0;              // the id interned last (none while the pool is empty)
    };

    struct Column
    {
        enum class Kind : std::uint8_t { AllNull, Int32, Int64, Double, Text, Boolean, Mixed };
        Kind kind = Kind::AllNull;
        // Bytes a cell of an Int32, Boolean or Text column: 1 in i8 / id8, 2 in i16 / id16, 3 in
        // i24 / id24, 4 in i32 / textIds. A column begins at 1 and widens when a value needs it.
        std::uint8_t width = 1;
        ColumnVector<std::uint64_t> nullBits;   // empty when the column has no Null
        ColumnVector<std::int32_t> i32;         // Int32, Boolean
        ColumnVector<Packed24> i24;
        ColumnVector<std::int16_t> i16;
        ColumnVector<std::int8_t> i8;
        ColumnVector<std::int64_t> i64;         // Int64; Mixed payload (integer, double bits, text id, bool)
        ColumnVector<double> dbl;
        ColumnVector<std::uint32_t> textIds;
        ColumnVector<Packed24> id24;
        ColumnVector<std::uint16_t> id16;
        ColumnVector<std::uint8_t> id8;
        ColumnVector<CellType> types;           // Mixed only
        TextPool pool;

        bool isNull(qint32 row) const;
        CellType typeAt(qint32 row) const;
        qint64 intAt(qint32 row) const;
        double doubleAt(qint32 row) const;
        std::string_view textAt(qint32 row) const;
        std::uint32_t textId(qint32 row) const
        {
            switch (width) {
            case 1:
                return id8[size_t(row)];
            case 2:
                return id16[size_t(row)];
            case 3:
                return id24[size_t(row)].bits();
            default:
                return textIds[size_t(row)];
            }
        }
        // Adds a cell to an Int32, Boolean or Text column, widening it when the value needs it;
        // `capacity` is the number of rows it is sized for.
        void pushInt(std::int32_t v, std::size_t capacity);
        void pushTextId(std::uint32_t id, std::size_t capacity);
        qint64 memoryUsage() const;
    };

    struct FindIndex
    {
        ColumnVector<std::int32_t> buckets;     // first group head of the bucket, -1 = empty
        ColumnVector<std::int32_t> nextHead;    // for a group head: the next head in its bucket
        ColumnVector<std::int32_t> nextSame;    // for every row: the next row with an equal value
        std::uint64_t mask = 0;
    };

    static std::size_t hashOfCell(const Column &c, qint32 row);
    static bool sameCells(const Column &c, qint32 a, qint32 b);
    const FindIndex &index(int column) const;
    qint32 groupHead(int column, const Variant &value) const;

    QStringList m_columns;
    qint32 m_rows = 0;
    std::vector<Column> m_data;
    mutable std::vector<std::unique_ptr<FindIndex>> m_indexes;
};

// Collects a result row by row straight into the column storage, so a read holds little more
// than the finished result; call finish() once, then the builder is spent.
class RecordsetData::Builder
{
public:
    explicit Builder(const QStringList &columns);

    // The number of rows to come, when known: each column is sized once.
    void reserve(qint32 rows) { m_expected = rows; }
    void addNull(int column);
    void addInteger(int column, qint64 v);
    void addDouble(int column, double v);
    void addText(int column, const char *utf8, qsizetype size);
    void addBoolean(int column, bool v);
    void addVariant(int column, const Variant &v);
    // Every column must have received one cell since the previous endRow().
    void endRow();
    qint32 rowCount() const { return m_data->m_rows; }

    std::shared_ptr<RecordsetData> finish();
    // The same with the rows put in another order: `order` holds every row added once, the row to
    // come first first. A result sorted after it is read needs no second copy of its cells.
    std::shared_ptr<RecordsetData> finish(const std::vector<qint32> &order);

private:
    Column &column(int c) { return m_data->m_data[size_t(c)]; }
    // Makes an all-Null column one of `kind`, its earlier rows Null.
    void begin(Column &c, Column::Kind kind);
    void setNull(Column &c);
    void toMixed(Column &c);
    void addMixed(Column &c, CellType type, std::int64_t payload);
    size_t capacity() const;

    std::shared_ptr<RecordsetData> m_data;
    qint32 m_expected = 0;
};
