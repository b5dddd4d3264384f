/*
 * Holds a query result as one typed column per field. Builder fills it row by row, and it is then
 * read and searched by row and column index. A column stores nothing while only nulls arrive,
 * takes its kind from its first value and keeps integers and text ids at the narrowest width seen
 * so far. Once a second kind of value arrives, it switches to a per-row type plus a 64-bit
 * payload. Texts are interned per column, so equal texts share one id. Builder::finish can put the
 * rows in a given order, trims reserved storage and hands the data over; the first search on a
 * column builds a cached hash index of equal cells.
 */
#include "platform/dao/RecordsetData.h"

#include <QHashFunctions>
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>

#include <sys/mman.h>

namespace {

// Hashes the raw bytes, so texts are matched by their exact UTF-8 form, case included.
std::size_t hashBytes(std::string_view s)
{
    return qHash(QByteArrayView(s.data(), qsizetype(s.size())), 0);
}

// Integer cells are hashed through this as doubles too. An Integer and a Double with the same
// value, which sameCells and cellMatches treat as equal, therefore land in the same bucket.
std::size_t hashNumber(double d)
{
    // The bit pattern is hashed, and -0.0 == 0.0 holds while their bits differ, so the sign has to
    // go first.
    if (d == 0.0)
        d = 0.0;   // -0 and +0 are the same value
    return qHash(std::bit_cast<quint64>(d), 0x51ed27u);
}

// Null and the two booleans hash to fixed constants. groupHead relies on Probe::hash giving
// exactly what hashOfCell gives for each class.
constexpr std::size_t NullHash = 0x2545f4914f6cdd1dull;
constexpr std::size_t TrueHash = 0x9e3779b97f4a7c15ull;
constexpr std::size_t FalseHash = 0x94d049bb133111ebull;

// A searched value in the form the cells are compared with.
struct Probe
{
    // None comes from an Empty variant and matches no cell, so a search for it finds nothing.
    enum Class { None, Null, Number, Text, Boolean } cls = None;
    double number = 0;
    QByteArray utf8;
    bool boolean = false;

    // Integers and doubles both become a double. Text becomes the UTF-8 of its invariant string,
    // the same form addVariant stores, so text comparison is byte for byte.
    explicit Probe(const Variant &v)
    {
        switch (v.type()) {
        case Variant::Type::Empty:
            cls = None;
            break;
        case Variant::Type::Null:
            cls = Null;
            break;
        case Variant::Type::Boolean:
            cls = Boolean;
            boolean = v.toBool();
            break;
        case Variant::Type::Integer:
        case Variant::Type::Double:
            cls = Number;
            number = v.toDouble();
            break;
        case Variant::Type::Text:
            cls = Text;
            utf8 = v.toInvariantString().toUtf8();
            break;
        }
    }
    // Must agree with hashOfCell for every matching cell; None returns 0 but groupHead never
    // hashes it.
    std::size_t hash() const
    {
        switch (cls) {
        case Null:
            return NullHash;
        case Number:
            return hashNumber(number);
        case Text:
            return hashBytes(std::string_view(utf8.constData(), size_t(utf8.size())));
        case Boolean:
            return boolean ? TrueHash : FalseHash;
        case None:
            break;
        }
        return 0;
    }
};

} // namespace

// ---- storage ----

namespace {
// Blocks of 1 MiB or more get their own anonymous mapping; smaller ones come from the ordinary
// heap.
constexpr std::size_t SystemBlock = std::size_t(1) << 20;
}

void *allocateColumn(std::size_t bytes)
{
    if (bytes < SystemBlock)
        return ::operator new(bytes);
    // A failed mapping throws std::bad_alloc, as operator new does on the small path.
    void *block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return block;
}

// The byte count alone decides whether the block goes back through operator delete or munmap, so
// it must be the count given to allocateColumn.
void freeColumn(void *block, std::size_t bytes) noexcept
{
    if (bytes < SystemBlock)
        ::operator delete(block);
    else
        munmap(block, bytes);
}

// ---- TextPool ----

std::uint32_t RecordsetData::TextPool::intern(const char *data, qsizetype size)
{
    // Returns a dense id for the text and adds the text to the arena only the first time it is
    // seen.
    const std::string_view text(data, size_t(size));
    // Results mostly come in the order of a text column, so a text often repeats the one before.
    if (m_last < m_offsets.size() - 1 && at(m_last) == text)
        return m_last;
    // m_offsets holds one entry more than there are texts, since each text's end offset is pushed
    // after it.
    const std::size_t count = m_offsets.size() - 1;
    // The table is kept at most half full to keep probes short. With 64 slots, adding a 33rd text
    // (count 32) gives 66 > 64 and doubles the table to 128 first. An empty table, including one
    // dropped by finish, is rebuilt here as well.
    if (m_slots.empty() || (count + 1) * 2 > m_slots.size())
        grow();
    // The slot count is a power of two, so masking the hash wraps it into range.
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hashBytes(text) & mask;
    // Slots hold id + 1 so that 0 marks an empty slot. Linear probing stops at the matching text
    // or the first empty slot.
    while (m_slots[i] != 0) {
        const std::uint32_t id = m_slots[i] - 1;
        if (at(id) == text)
            return m_last = id;
        i = (i + 1) & mask;
    }
    // New ids follow the count, so ids stay dense and line up with positions in m_offsets.
    const auto id = std::uint32_t(count);
    m_arena.append(text);
    m_offsets.push_back(std::uint32_t(m_arena.size()));
    m_slots[i] = id + 1;
    return m_last = id;
}

// Starts at 64 slots and doubles, staying a power of two. Every text is rehashed, because its slot
// depends on the mask.
void RecordsetData::TextPool::grow()
{
    const std::size_t newSize = m_slots.empty() ? 64 : m_slots.size() * 2;
    ColumnVector<std::uint32_t> table(newSize, 0);
    const std::size_t mask = newSize - 1;
    for (std::uint32_t id = 0; id + 1 < m_offsets.size(); ++id) {
        std::size_t i = hashBytes(at(id)) & mask;
        while (table[i] != 0)
            i = (i + 1) & mask;
        table[i] = id + 1;
    }
    m_slots.swap(table);
}

// Drops the hash table and trims the arena and offsets. Texts stay readable by id, and a later
// intern rebuilds the table through grow.
void RecordsetData::TextPool::finish()
{
    ColumnVector<std::uint32_t>().swap(m_slots);
    m_arena.shrink_to_fit();
    m_offsets.shrink_to_fit();
}

// Counts capacities, not sizes, so reserved but unused room is included.
qint64 RecordsetData::TextPool::memoryUsage() const
{
    return qint64(m_arena.capacity() + m_offsets.capacity() * sizeof(std::uint32_t)
                  + m_slots.capacity() * sizeof(std::uint32_t));
}

// ---- Column ----

bool RecordsetData::Column::isNull(qint32 row) const
{
    // An empty null bitmap means the column has no null cells. An AllNull column stores nothing,
    // and every row reads as null.
    switch (kind) {
    case Kind::AllNull:
        return true;
    case Kind::Mixed:
        return types[size_t(row)] == CellType::Null;
    default:
        return !nullBits.empty() && (nullBits[size_t(row) >> 6] >> (row & 63) & 1u);
    }
}

// Mixed columns keep a type per cell; other kinds derive it from the column kind after the null
// check.
RecordsetData::CellType RecordsetData::Column::typeAt(qint32 row) const
{
    if (kind == Kind::Mixed)
        return types[size_t(row)];
    if (isNull(row))
        return CellType::Null;
    switch (kind) {
    case Kind::Int32:
    case Kind::Int64:
        return CellType::Integer;
    case Kind::Double:
        return CellType::Double;
    case Kind::Text:
        return CellType::Text;
    case Kind::Boolean:
        return CellType::Boolean;
    default:
        return CellType::Null;
    }
}

// Boolean cells are kept as 0 or 1 in the same width-selected vectors as Int32. Mixed cells hold
// integers and booleans directly in the 64-bit payload. Other kinds give 0.
qint64 RecordsetData::Column::intAt(qint32 row) const
{
    switch (kind) {
    case Kind::Int32:
    case Kind::Boolean:
        switch (width) {
        case 1:
            return i8[size_t(row)];
        case 2:
            return i16[size_t(row)];
        case 3:
            return i24[size_t(row)].value();
        default:
            return i32[size_t(row)];
        }
    case Kind::Int64:
    case Kind::Mixed:
        return i64[size_t(row)];
    default:
        return 0;
    }
}

double RecordsetData::Column::doubleAt(qint32 row) const
{
    if (kind == Kind::Double)
        return dbl[size_t(row)];
    // Mixed columns keep a double as its bit pattern in the payload, so it is cast back rather
    // than converted.
    if (kind == Kind::Mixed)
        return std::bit_cast<double>(i64[size_t(row)]);
    return 0.0;
}

// The view points into the column's text pool instead of holding a copy. Mixed columns keep the
// pool id in the payload.
std::string_view RecordsetData::Column::textAt(qint32 row) const
{
    if (kind == Kind::Text)
        return pool.at(textId(row));
    if (kind == Kind::Mixed)
        return pool.at(std::uint32_t(i64[size_t(row)]));
    return {};
}

// Adds up every storage vector whatever the kind, plus the text pool with its hash table.
qint64 RecordsetData::Column::memoryUsage() const
{
    return qint64(nullBits.capacity() * sizeof(std::uint64_t) + i32.capacity() * sizeof(std::int32_t)
                  + i24.capacity() * sizeof(Packed24) + i16.capacity() * sizeof(std::int16_t) + i8.capacity()
                  + i64.capacity() * sizeof(std::int64_t)
                  + dbl.capacity() * sizeof(double) + textIds.capacity() * sizeof(std::uint32_t)
                  + id24.capacity() * sizeof(Packed24) + id16.capacity() * sizeof(std::uint16_t) + id8.capacity()
                  + types.capacity())
        + pool.memoryUsage();
}

namespace {

// Range of a signed 24-bit cell.
constexpr std::int32_t Min24 = -(1 << 23);
constexpr std::int32_t Max24 = (1 << 23) - 1;

// Lets widen read a Packed24 and a plain integer alike.
template <typename T>
std::int64_t cellValue(const T &v)
{
    if constexpr (std::is_same_v<T, Packed24>)
        return v.value();
    else
        return v;
}

// The cells copied to a wider vector sized for `capacity` rows; the narrow one is given up.
// `unsignedIds`: the cells are text ids, never negative.
template <typename Narrow, typename Wide>
void widen(Narrow &from, Wide &to, std::size_t capacity, bool unsignedIds)
{
    // Reserves at least one slot past the copied cells, so the push that follows the widening has
    // room.
    to.reserve(std::max(capacity, from.size() + 1));
    for (const auto &v : from) {
        using T = typename Wide::value_type;
        // A Packed24 target takes the value's low bits. A Packed24 source is read with bits() for
        // text ids, which carry no sign, and with value() for numbers.
        if constexpr (std::is_same_v<T, Packed24>)
            to.push_back(Packed24::of(std::uint32_t(cellValue(v))));
        else if constexpr (std::is_same_v<typename Narrow::value_type, Packed24>)
            to.push_back(T(unsignedIds ? std::int64_t(v.bits()) : std::int64_t(v.value())));
        else
            to.push_back(T(v));
    }
    // Swapping with an empty vector releases the narrow storage itself, not just its cells.
    Narrow().swap(from);
}

// The width a number needs.
int widthOf(std::int32_t v)
{
    if (v >= std::numeric_limits<std::int8_t>::min() && v <= std::numeric_limits<std::int8_t>::max())
        return 1;
    if (v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max())
        return 2;
    return v >= Min24 && v <= Max24 ? 3 : 4;
}

// Ids are unsigned, so 255 still fits a byte, 256 needs 2 and 70000 needs 3.
int widthOfId(std::uint32_t id)
{
    return id <= 0xffu ? 1 : id <= 0xffffu ? 2 : id <= 0xffffffu ? 3 : 4;
}

} // namespace

// A list of a million rows keeps codes of a few values (a country, a kind of designation, an
// order) in as many cells as it keeps ids, and its ids stay below 2^23: a byte a code and three
// an id instead of four each. A column is built at its final width, never as a wide copy
// narrowed afterwards.
void RecordsetData::Column::pushInt(std::int32_t v, std::size_t capacity)
{
    const int needed = widthOf(v);
    // The width only grows, and later small values are stored at the wider width. A byte column
    // receiving 300 copies its i8 cells into i16, sets width 2 and stores 300. A jump from 1
    // straight to 4 copies i8 directly into i32.
    if (needed > width) {
        // Generic, so one switch picks the source vector for whichever target is chosen below.
        // needed > width means the current width is below 4 here.
        auto to = [&](auto &target) {
            switch (width) {
            case 1:
                widen(i8, target, capacity, false);
                break;
            case 2:
                widen(i16, target, capacity, false);
                break;
            case 3:
                widen(i24, target, capacity, false);
                break;
            default:
                break;
            }
        };
        if (needed == 2)
            to(i16);
        else if (needed == 3)
            to(i24);
        else
            to(i32);
        width = std::uint8_t(needed);
    }
    switch (width) {
    case 1:
        i8.push_back(std::int8_t(v));
        break;
    case 2:
        i16.push_back(std::int16_t(v));
        break;
    case 3:
        // The value goes in as unsigned bits and is read back through value().
        i24.push_back(Packed24::of(std::uint32_t(v)));
        break;
    default:
        i32.push_back(v);
        break;
    }
}

// Same widening scheme as pushInt, for unsigned ids, with the full width kept in textIds.
void RecordsetData::Column::pushTextId(std::uint32_t id, std::size_t capacity)
{
    const int needed = widthOfId(id);
    // A null text cell pushes id 0, which fits a byte and so never widens the column.
    if (needed > width) {
        auto to = [&](auto &target) {
            switch (width) {
            case 1:
                widen(id8, target, capacity, true);
                break;
            case 2:
                widen(id16, target, capacity, true);
                break;
            case 3:
                widen(id24, target, capacity, true);
                break;
            default:
                break;
            }
        };
        if (needed == 2)
            to(id16);
        else if (needed == 3)
            to(id24);
        else
            to(textIds);
        width = std::uint8_t(needed);
    }
    switch (width) {
    case 1:
        id8.push_back(std::uint8_t(id));
        break;
    case 2:
        id16.push_back(std::uint16_t(id));
        break;
    case 3:
        id24.push_back(Packed24::of(id));
        break;
    default:
        textIds.push_back(id);
        break;
    }
}

// ---- RecordsetData ----

int RecordsetData::columnIndex(const QString &name) const
{
    // Called for every row read by name: a comparison that folds as it goes allocates nothing,
    // and the length check skips almost every other column at once.
    const qsizetype size = name.size();
    // Linear scan; with duplicate names the first one wins, and -1 means the name is absent.
    for (int i = 0; i < int(m_columns.size()); ++i) {
        const QString &column = m_columns.at(i);
        if (column.size() == size && QString::compare(column, name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Builds a fresh Variant on each call. Text is decoded from UTF-8 into a new QString every time,
// so textUtf8 is cheaper when bytes are enough.
Variant RecordsetData::value(qint32 row, int column) const
{
    const Column &c = m_data[size_t(column)];
    switch (c.typeAt(row)) {
    case CellType::Null:
        return Variant::null();
    case CellType::Integer:
        return Variant(c.intAt(row));
    case CellType::Double:
        return Variant(c.doubleAt(row));
    case CellType::Boolean:
        return Variant(c.intAt(row) != 0);
    case CellType::Text: {
        const std::string_view s = c.textAt(row);
        return Variant(QString::fromUtf8(s.data(), qsizetype(s.size())));
    }
    }
    return Variant::null();
}

// Returns false for any non-text cell, including null, and leaves utf8 untouched.
bool RecordsetData::textUtf8(qint32 row, int column, std::string_view &utf8) const
{
    const Column &c = m_data[size_t(column)];
    if (c.typeAt(row) != CellType::Text)
        return false;
    utf8 = c.textAt(row);
    return true;
}

// Integer cells hash through their double value, so they share a bucket with equal Double cells
// and with a Probe built from either numeric variant.
std::size_t RecordsetData::hashOfCell(const Column &c, qint32 row)
{
    switch (c.typeAt(row)) {
    case CellType::Null:
        return NullHash;
    case CellType::Integer:
        return hashNumber(double(c.intAt(row)));
    case CellType::Double:
        return hashNumber(c.doubleAt(row));
    case CellType::Text:
        return hashBytes(c.textAt(row));
    case CellType::Boolean:
        return c.intAt(row) ? TrueHash : FalseHash;
    }
    return 0;
}

static bool isNumber(RecordsetData::CellType t)
{
    return t == RecordsetData::CellType::Integer || t == RecordsetData::CellType::Double;
}

// Defines the groups of the find index. It must agree with cellMatches and with the hashes, or a
// probe could land in a bucket whose group it cannot recognise. For example, Integer 2 and Double
// 2.0 are the same cell, but Text "2" is not.
bool RecordsetData::sameCells(const Column &c, qint32 a, qint32 b)
{
    const CellType ta = c.typeAt(a);
    const CellType tb = c.typeAt(b);
    if (isNumber(ta) && isNumber(tb)) {
        // Two integers are compared exactly, because converting large 64-bit values to double can
        // make distinct values equal.
        if (ta == CellType::Integer && tb == CellType::Integer)
            return c.intAt(a) == c.intAt(b);
        const double da = ta == CellType::Integer ? double(c.intAt(a)) : c.doubleAt(a);
        const double db = tb == CellType::Integer ? double(c.intAt(b)) : c.doubleAt(b);
        return da == db;
    }
    if (ta != tb)
        return false;
    switch (ta) {
    case CellType::Null:
        return true;
    case CellType::Text:
        // Texts of one column share one pool, so equal texts have equal ids.
        return c.kind == Column::Kind::Text ? c.textId(a) == c.textId(b)
                                            : c.i64[size_t(a)] == c.i64[size_t(b)];
    case CellType::Boolean:
        return (c.intAt(a) != 0) == (c.intAt(b) != 0);
    default:
        return false;
    }
}

// Takes the cell type from the caller, so groupHead and cellEquals share one test. An Integer cell
// matches a number probe after conversion to double.
static bool cellMatches(const RecordsetData::CellType t, const auto &c, qint32 row, const Probe &p)
{
    using CT = RecordsetData::CellType;
    switch (p.cls) {
    case Probe::None:
        return false;
    case Probe::Null:
        return t == CT::Null;
    case Probe::Number:
        if (t == CT::Integer)
            return double(c.intAt(row)) == p.number;
        return t == CT::Double && c.doubleAt(row) == p.number;
    case Probe::Text: {
        if (t != CT::Text)
            return false;
        const std::string_view s = c.textAt(row);
        return s == std::string_view(p.utf8.constData(), size_t(p.utf8.size()));
    }
    case Probe::Boolean:
        return t == CT::Boolean && (c.intAt(row) != 0) == p.boolean;
    }
    return false;
}

// Builds a Probe on every call, which converts a text value to UTF-8 each time.
bool RecordsetData::cellEquals(qint32 row, int column, const Variant &value) const
{
    const Column &c = m_data[size_t(column)];
    return cellMatches(c.typeAt(row), c, row, Probe(value));
}

// Exposes the raw integer array only when no cell is null, setting the one pointer that matches
// the width. Boolean, double, text and mixed columns give false.
bool RecordsetData::wholeNumbers(int column, Numbers &out) const
{
    const Column &c = m_data[size_t(column)];
    out = {};
    if (!c.nullBits.empty())
        return false;
    if (c.kind == Column::Kind::Int32 && c.width == 1)
        out.i8 = c.i8.data();
    else if (c.kind == Column::Kind::Int32 && c.width == 2)
        out.i16 = c.i16.data();
    else if (c.kind == Column::Kind::Int32 && c.width == 3)
        out.i24 = c.i24.data();
    else if (c.kind == Column::Kind::Int32)
        out.i32 = c.i32.data();
    else if (c.kind == Column::Kind::Int64)
        out.i64 = c.i64.data();
    else
        return false;
    return true;
}

// Hands out the pool's arena and offsets with the id array of the current width, so a caller can
// turn ids into bytes without going through textAt.
bool RecordsetData::wholeTexts(int column, Texts &out) const
{
    const Column &c = m_data[size_t(column)];
    out = {};
    if (!c.nullBits.empty() || c.kind != Column::Kind::Text)
        return false;
    out.arena = c.pool.arena();
    out.offsets = c.pool.offsets();
    if (c.width == 1)
        out.id8 = c.id8.data();
    else if (c.width == 2)
        out.id16 = c.id16.data();
    else if (c.width == 3)
        out.id24 = c.id24.data();
    else
        out.id32 = c.textIds.data();
    return true;
}

// Built on first use for a column and cached, so later calls return the same index. buckets hold
// the first group head of each bucket. nextHead links the heads of different values that share a
// bucket, and nextSame links each row to the next row with an equal cell.
const RecordsetData::FindIndex &RecordsetData::index(int column) const
{
    auto &slot = m_indexes[size_t(column)];
    if (slot)
        return *slot;
    auto idx = std::make_unique<FindIndex>();
    const Column &c = m_data[size_t(column)];
    std::size_t cap = 16;
    // The bucket count is the smallest power of two, at least 16, that covers 1.5 times the rows.
    // 100 rows need 150 and get 256; 10 rows get 16.
    while (cap < std::size_t(m_rows) + std::size_t(m_rows) / 2)
        cap *= 2;
    idx->mask = cap - 1;
    idx->buckets.assign(cap, -1);
    idx->nextHead.assign(size_t(m_rows), -1);
    idx->nextSame.assign(size_t(m_rows), -1);
    // Walking from the last row and putting each row in front of its group leaves every
    // group's chain in ascending row order.
    for (qint32 r = m_rows - 1; r >= 0; --r) {
        // Walks the bucket's group heads until one holds an equal cell. If none does, link ends at
        // the empty tail, and the row starts a new group there.
        std::int32_t *link = &idx->buckets[hashOfCell(c, r) & idx->mask];
        while (*link != -1 && !sameCells(c, *link, r))
            link = &idx->nextHead[size_t(*link)];
        // The row takes the old head's place in the bucket chain and points its nextSame at that
        // head. For example, "x" in rows 0, 2 and 5 ends with head 0, whose chain runs 0, 2, 5.
        if (*link != -1) {
            const std::int32_t head = *link;
            idx->nextSame[size_t(r)] = head;
            idx->nextHead[size_t(r)] = idx->nextHead[size_t(head)];
        }
        *link = r;
    }
    slot = std::move(idx);
    return *slot;
}

// Returns the lowest row holding a value equal to the probe, or -1. An Empty value or a recordset
// with no rows returns before any index is built.
qint32 RecordsetData::groupHead(int column, const Variant &value) const
{
    const Probe probe(value);
    if (probe.cls == Probe::None || m_rows == 0)
        return -1;
    const FindIndex &idx = index(column);
    const Column &c = m_data[size_t(column)];
    // This lookup finds the group only because Probe::hash equals hashOfCell for equal values.
    std::int32_t r = idx.buckets[probe.hash() & idx.mask];
    while (r != -1 && !cellMatches(c.typeAt(r), c, r, probe))
        r = idx.nextHead[size_t(r)];
    return r;
}

// Returns the first row at or after start whose cell equals value, or -1. A hint below start that
// still matches lets the walk skip the bucket lookup. A hint that no longer matches falls back to
// groupHead, since it is checked with cellEquals.
qint32 RecordsetData::findFrom(int column, const Variant &value, qint32 start, qint32 hint) const
{
    if (start < 0)
        start = 0;
    if (start >= m_rows)
        return -1;
    qint32 r;
    if (hint >= 0 && hint < start && cellEquals(hint, column, value)) {
        r = hint;
    } else {
        r = groupHead(column, value);
    }
    if (r == -1)
        return -1;
    const FindIndex &idx = index(column);
    // The chain ascends, so the first row reached at or past start is the answer. With the value
    // in rows 3, 9 and 40 and start 10, the walk goes 3, 9, 40 and returns 40; hint 9 begins at 9.
    while (r != -1 && r < start)
        r = idx.nextSame[size_t(r)];
    return r;
}

// Keeps the last row of the group not past end, or -1 when none exists or the first match is
// already past end. The cost grows with the group's rows up to end.
qint32 RecordsetData::findLastAtOrBefore(int column, const Variant &value, qint32 end) const
{
    qint32 r = groupHead(column, value);
    if (r == -1)
        return -1;
    const FindIndex &idx = index(column);
    qint32 last = -1;
    while (r != -1 && r <= end) {
        last = r;
        r = idx.nextSame[size_t(r)];
    }
    return last;
}

qint64 RecordsetData::memoryUsage() const
{
    qint64 total = 0;
    for (const Column &c : m_data)
        total += c.memoryUsage();
    // Only built indexes count; columns never searched add nothing here.
    for (const auto &idx : m_indexes) {
        if (idx)
            total += qint64((idx->buckets.capacity() + idx->nextHead.capacity() + idx->nextSame.capacity())
                            * sizeof(std::int32_t));
    }
    return total;
}

// ---- Builder ----

RecordsetData::Builder::Builder(const QStringList &columns) : m_data(std::make_shared<RecordsetData>())
{
    m_data->m_columns = columns;
    // Each column starts without storage, and m_indexes gets one empty slot per column because
    // index() reads it by position.
    m_data->m_data.resize(size_t(columns.size()));
    m_data->m_indexes.resize(size_t(columns.size()));
}

size_t RecordsetData::Builder::capacity() const
{
    // At least one more than the rows so far, so every reservation covers the row being added even
    // when the expected count is low or zero.
    return size_t(std::max(m_expected, m_data->m_rows + 1));
}

// Runs when a column's first non-null value arrives, when every earlier row was null and nothing
// was stored. For example, a first value in row 3 gives three zero cells with bits 0 to 2 set.
void RecordsetData::Builder::begin(Column &c, Column::Kind kind)
{
    const auto row = size_t(m_data->m_rows);
    c.kind = kind;
    auto start = [&](auto &values) {
        values.reserve(capacity());
        values.resize(row);
    };
    switch (kind) {
    case Column::Kind::Int32:
    case Column::Kind::Boolean:
        // Integer, boolean and text columns start one byte wide and widen on demand.
        c.width = 1;
        start(c.i8);
        break;
    case Column::Kind::Int64:
        start(c.i64);
        break;
    case Column::Kind::Double:
        start(c.dbl);
        break;
    case Column::Kind::Text:
        c.width = 1;
        start(c.id8);
        break;
    default:
        break;
    }
    if (row > 0) {
        // The bitmap is sized for the expected rows, so setNull seldom has to grow it.
        c.nullBits.assign((capacity() + 63) / 64, 0);
        for (size_t r = 0; r < row; ++r)
            c.nullBits[r >> 6] |= std::uint64_t(1) << (r & 63);
    }
}

// Grows the bitmap the first time it must cover the current row, to at least the expected rows.
// The caller still has to store a placeholder cell.
void RecordsetData::Builder::setNull(Column &c)
{
    const auto row = size_t(m_data->m_rows);
    if (c.nullBits.size() <= row >> 6)
        c.nullBits.resize(std::max(row / 64 + 1, (capacity() + 63) / 64), 0);
    c.nullBits[row >> 6] |= std::uint64_t(1) << (row & 63);
}

// Rewrites every stored row as a type plus a 64-bit payload: doubles as their bits, texts as pool
// ids, nulls as 0, and integers and booleans as their value. The pool is kept because the payload
// ids still point into it.
void RecordsetData::Builder::toMixed(Column &c)
{
    const auto rows = size_t(m_data->m_rows);
    ColumnVector<CellType> types;
    ColumnVector<std::int64_t> payload;
    types.reserve(capacity());
    payload.reserve(capacity());
    for (size_t r = 0; r < rows; ++r) {
        const auto row = qint32(r);
        const CellType t = c.typeAt(row);
        types.push_back(t);
        switch (t) {
        case CellType::Double:
            payload.push_back(std::bit_cast<std::int64_t>(c.doubleAt(row)));
            break;
        case CellType::Text:
            payload.push_back(c.textId(row));
            break;
        case CellType::Null:
            payload.push_back(0);
            break;
        default:
            payload.push_back(c.intAt(row));
            break;
        }
    }
    // All typed vectors and the bitmap are released; a Mixed column marks nulls in types instead.
    ColumnVector<std::uint64_t>().swap(c.nullBits);
    ColumnVector<std::int32_t>().swap(c.i32);
    ColumnVector<Packed24>().swap(c.i24);
    ColumnVector<std::int16_t>().swap(c.i16);
    ColumnVector<std::int8_t>().swap(c.i8);
    ColumnVector<double>().swap(c.dbl);
    ColumnVector<std::uint32_t>().swap(c.textIds);
    ColumnVector<Packed24>().swap(c.id24);
    ColumnVector<std::uint16_t>().swap(c.id16);
    ColumnVector<std::uint8_t>().swap(c.id8);
    c.types = std::move(types);
    c.i64 = std::move(payload);
    c.kind = Column::Kind::Mixed;
}

void RecordsetData::Builder::addMixed(Column &c, CellType type, std::int64_t payload)
{
    // Only the first value of a second kind converts the column; later values are appended
    // directly.
    if (c.kind != Column::Kind::Mixed)
        toMixed(c);
    c.types.push_back(type);
    c.i64.push_back(payload);
}

// An AllNull column stores nothing, because its row count alone makes every cell null. Typed
// columns set the null bit and push a zero placeholder, so cell positions stay equal to row
// numbers.
void RecordsetData::Builder::addNull(int column)
{
    Column &c = this->column(column);
    switch (c.kind) {
    case Column::Kind::AllNull:
        break;
    case Column::Kind::Mixed:
        addMixed(c, CellType::Null, 0);
        break;
    case Column::Kind::Int32:
    case Column::Kind::Boolean:
        setNull(c);
        c.pushInt(0, capacity());
        break;
    case Column::Kind::Int64:
        setNull(c);
        c.i64.push_back(0);
        break;
    case Column::Kind::Double:
        setNull(c);
        c.dbl.push_back(0);
        break;
    case Column::Kind::Text:
        setNull(c);
        c.pushTextId(0, capacity());
        break;
    }
}

void RecordsetData::Builder::addInteger(int column, qint64 v)
{
    Column &c = this->column(column);
    // Values outside 32 bits need a 64-bit column; for example, 3000000000 exceeds 2147483647.
    const bool fits = v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
    if (c.kind == Column::Kind::AllNull)
        begin(c, fits ? Column::Kind::Int32 : Column::Kind::Int64);
    if (c.kind == Column::Kind::Int32 && !fits) {
        // The narrow cells are copied at full width, and all four narrow vectors are released.
        const auto rows = qint32(m_data->m_rows);
        ColumnVector<std::int64_t> wide;
        wide.reserve(capacity());
        for (qint32 r = 0; r < rows; ++r)
            wide.push_back(c.intAt(r));
        c.i64 = std::move(wide);
        ColumnVector<std::int32_t>().swap(c.i32);
        ColumnVector<Packed24>().swap(c.i24);
        ColumnVector<std::int16_t>().swap(c.i16);
        ColumnVector<std::int8_t>().swap(c.i8);
        c.kind = Column::Kind::Int64;
    }
    if (c.kind == Column::Kind::Int32)
        c.pushInt(std::int32_t(v), capacity());
    else if (c.kind == Column::Kind::Int64)
        c.i64.push_back(v);
    else
        addMixed(c, CellType::Integer, v);
}

void RecordsetData::Builder::addDouble(int column, double v)
{
    Column &c = this->column(column);
    if (c.kind == Column::Kind::AllNull)
        begin(c, Column::Kind::Double);
    // A double arriving in an integer column makes the column Mixed instead of converting its
    // integers.
    if (c.kind == Column::Kind::Double)
        c.dbl.push_back(v);
    else
        addMixed(c, CellType::Double, std::bit_cast<std::int64_t>(v));
}

void RecordsetData::Builder::addText(int column, const char *utf8, qsizetype size)
{
    Column &c = this->column(column);
    if (c.kind == Column::Kind::AllNull)
        begin(c, Column::Kind::Text);
    // Interned before the kind check, since both Text and Mixed columns keep the pool id.
    const std::uint32_t id = c.pool.intern(utf8, size);
    if (c.kind == Column::Kind::Text)
        c.pushTextId(id, capacity());
    else
        addMixed(c, CellType::Text, id);
}

void RecordsetData::Builder::addBoolean(int column, bool v)
{
    Column &c = this->column(column);
    if (c.kind == Column::Kind::AllNull)
        begin(c, Column::Kind::Boolean);
    if (c.kind == Column::Kind::Boolean)
        c.pushInt(v ? 1 : 0, capacity());
    else
        addMixed(c, CellType::Boolean, v ? 1 : 0);
}

void RecordsetData::Builder::addVariant(int column, const Variant &v)
{
    // Empty is stored as null. Text goes in as the UTF-8 of its invariant string, the form Probe
    // compares with.
    switch (v.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null:
        addNull(column);
        break;
    case Variant::Type::Boolean:
        addBoolean(column, v.toBool());
        break;
    case Variant::Type::Integer:
        addInteger(column, v.toLongLong());
        break;
    case Variant::Type::Double:
        addDouble(column, v.toDouble());
        break;
    case Variant::Type::Text: {
        const QByteArray u = v.toInvariantString().toUtf8();
        addText(column, u.constData(), u.size());
        break;
    }
    }
}

// Each column must take exactly one add call per row before this, because begin and setNull use
// the row count as the index of the cell being added.
void RecordsetData::Builder::endRow()
{
    ++m_data->m_rows;
}

// order[r] names the old row that moves to position r. Unless order is a permutation of all rows,
// std::invalid_argument is thrown before anything moves. For example, order {2, 0, 1} puts old row
// 2 first.
std::shared_ptr<RecordsetData> RecordsetData::Builder::finish(const std::vector<qint32> &order)
{
    const auto rows = size_t(m_data->m_rows);
    std::vector<bool> seen(rows, false);
    for (const qint32 row : order) {
        if (row < 0 || size_t(row) >= rows || seen[size_t(row)])
            throw std::invalid_argument("RecordsetData::Builder::finish: the order must hold every row once");
        seen[size_t(row)] = true;
    }
    // Checked after the loop: with no duplicates and every entry in range, an equal size means
    // every row appears.
    if (order.size() != rows)
        throw std::invalid_argument("RecordsetData::Builder::finish: the order must hold every row once");
    // One column's cells at a time are copied into their new places.
    auto reorder = [&order](auto &values) {
        // Vectors this column's kind does not use are empty and are skipped.
        if (values.empty())
            return;
        std::remove_reference_t<decltype(values)> out;
        out.reserve(order.size());
        for (const qint32 row : order)
            out.push_back(values.at(size_t(row)));
        values.swap(out);
    };
    // Text pools are left as they are; only ids move, and they keep pointing at the same texts.
    for (Column &c : m_data->m_data) {
        if (!c.nullBits.empty()) {
            // The new bitmap is built bit by bit in the new order, at exactly the word count the
            // rows need.
            ColumnVector<std::uint64_t> bits((rows + 63) / 64, 0);
            for (size_t r = 0; r < rows; ++r) {
                const auto from = size_t(order[r]);
                // The bitmap ends at the last Null's word when the builder was not sized ahead.
                if ((from >> 6) < c.nullBits.size() && (c.nullBits[from >> 6] >> (from & 63) & 1u))
                    bits[r >> 6] |= std::uint64_t(1) << (r & 63);
            }
            c.nullBits.swap(bits);
        }
        reorder(c.i32);
        reorder(c.i24);
        reorder(c.i16);
        reorder(c.i8);
        reorder(c.i64);
        reorder(c.dbl);
        reorder(c.textIds);
        reorder(c.id24);
        reorder(c.id16);
        reorder(c.id8);
        reorder(c.types);
    }
    // Reordering happens before the trimming, so the trim works on the final cell order.
    return finish();
}

// Trims storage, drops each pool's hash table and hands over the data, leaving the builder's
// m_data empty.
std::shared_ptr<RecordsetData> RecordsetData::Builder::finish()
{
    const auto rows = size_t(m_data->m_rows);
    // Storage sized ahead for more rows than came is given back; an exact fit is kept as it is.
    auto fit = [](auto &values) {
        // For example, 1000 cells in room for 1200 exceed 1000 + 125 + 64 = 1189 and are shrunk,
        // while room for 1100 is kept.
        if (values.capacity() > values.size() + values.size() / 8 + 64)
            values.shrink_to_fit();
    };
    for (Column &c : m_data->m_data) {
        if (!c.nullBits.empty()) {
            // The bitmap may have been sized for more rows than arrived, so it is cut to the exact
            // word count before fitting.
            c.nullBits.resize((rows + 63) / 64, 0);
            fit(c.nullBits);
        }
        fit(c.i32);
        fit(c.i24);
        fit(c.i16);
        fit(c.i8);
        fit(c.i64);
        fit(c.dbl);
        fit(c.textIds);
        fit(c.id24);
        fit(c.id16);
        fit(c.id8);
        fit(c.types);
        c.pool.finish();
    }
    return std::move(m_data);
}
