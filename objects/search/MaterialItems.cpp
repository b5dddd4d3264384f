#include "objects/search/MaterialItems.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// The whole number a text is written as, when the text is exactly how that number is written
// (no sign, blank or leading zero more), so that keeping the number keeps the text.
bool wholeNumber(std::string_view text, qint64 &number)
{
    if (text.empty() || text.size() > 20)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    char written[24];
    const auto printed = std::to_chars(written, written + sizeof written, number);
    return std::string_view(written, size_t(printed.ptr - written)) == text;
}

} // namespace

namespace {

constexpr quint64 TextBit = quint64(1) << 63;
constexpr int LengthBits = 24;
constexpr quint64 MaxLength = (quint64(1) << LengthBits) - 1;
constexpr quint64 MaxOffset = (quint64(1) << (63 - LengthBits)) - 1;
// Whole numbers kept in 63 bits.
constexpr qint64 LeastNumber = -(qint64(1) << 62);
constexpr qint64 MostNumber = (qint64(1) << 62) - 1;

} // namespace

bool MaterialItems::isNumber(Value v) { return !(v.bits & TextBit); }

qint64 MaterialItems::number(Value v) { return qint64(v.bits << 1) >> 1; }

bool MaterialItems::numberOf(const Field &field, qint64 &n)
{
    if (field.isNumber)
        n = field.number;
    else if (!wholeNumber(field.utf8, n))
        return false;
    return n >= LeastNumber && n <= MostNumber;
}

MaterialItems::Value MaterialItems::keep(const Field &field)
{
    Value v;
    qint64 n = 0;
    if (numberOf(field, n)) {
        v.bits = quint64(n) & ~TextBit;
        return v;
    }
    std::string written;
    std::string_view utf8 = field.utf8;
    if (field.isNumber) {
        written = std::to_string(field.number);
        utf8 = written;
    }
    if (utf8.size() > MaxLength || m_texts.size() > MaxOffset)
        throw std::length_error("MaterialItems: text too long");
    v.bits = TextBit | (quint64(m_texts.size()) << LengthBits) | quint64(utf8.size());
    m_texts.append(utf8);
    return v;
}

MaterialItems::Value MaterialItems::keep(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    Field f;
    f.utf8 = std::string_view(utf8.constData(), size_t(utf8.size()));
    return keep(f);
}

QString MaterialItems::text(const Value &value) const
{
    if (isNumber(value))
        return QString::number(number(value));
    const quint64 offset = (value.bits & ~TextBit) >> LengthBits;
    return QString::fromUtf8(m_texts.data() + offset, qsizetype(value.bits & MaxLength));
}

int MaterialItems::find(const Field &key) const
{
    qint64 n = 0;
    if (numberOf(key, n))
        return m_numberKeys.value(n, -1);
    if (key.isNumber)
        return m_textKeys.value(QString::number(key.number), -1);
    return m_textKeys.value(QString::fromUtf8(key.utf8.data(), qsizetype(key.utf8.size())), -1);
}

int MaterialItems::find(const QString &key) const
{
    const QByteArray utf8 = key.toUtf8();
    Field f;
    f.utf8 = std::string_view(utf8.constData(), size_t(utf8.size()));
    return find(f);
}

void MaterialItems::index(const Value &key, int position)
{
    if (isNumber(key))
        m_numberKeys.insert(number(key), position);
    else
        m_textKeys.insert(text(key), position);
}

void MaterialItems::append(const Entry &e)
{
    if (m_count == size_t(std::numeric_limits<int>::max()))
        throw std::length_error("MaterialItems: too many items");
    if ((m_count >> BlockBits) == m_blocks.size())
        m_blocks.push_back(std::make_unique_for_overwrite<Entry[]>(BlockSize));
    m_blocks.back()[m_count & (BlockSize - 1)] = e;
    index(e.key, int(m_count));
    ++m_count;
}

void MaterialItems::reserve(size_t count)
{
    m_numberKeys.reserve(qsizetype(m_count + count));
}

void MaterialItems::add(const Field &steel, const Field &label, const Field &designation, const Field &materialNo,
                        const Field &type, qint32 country, const Field &key, qint32 order)
{
    if (find(key) >= 0)
        return;
    Entry e;
    e.steel = keep(steel);
    e.label = keep(label);
    e.designation = keep(designation);
    e.materialNo = keep(materialNo);
    e.type = keep(type);
    e.key = keep(key);
    e.country = country;
    e.order = order;
    append(e);
}

void MaterialItems::Add(const MaterialItemPtr &item)
{
    if (!item || Exists(item->IdDesigCountry))
        return;
    Entry e;
    e.steel = keep(item->ID_Steel);
    e.label = keep(item->ID_Label);
    e.designation = keep(item->Designation);
    e.materialNo = keep(item->MaterialNo);
    e.type = keep(item->DesignationType);
    e.key = keep(item->IdDesigCountry);
    e.country = item->idCountry;
    e.order = item->Order;
    append(e);
    // The item added is the one handed out for its place.
    m_made.insert(int(m_count - 1), item);
}

MaterialItemPtr MaterialItems::at(size_t index) const
{
    const auto held = m_made.constFind(int(index));
    if (held != m_made.cend()) {
        if (MaterialItemPtr made = held->lock())
            return made;
    }
    const Entry &e = entry(index);
    // Not make_shared: a dropped item's memory goes back at once, not with the last weak reference.
    MaterialItemPtr item(new MaterialItem);
    item->ID_Steel = text(e.steel);
    item->ID_Label = text(e.label);
    item->idCountry = e.country;
    item->DesignationType = text(e.type);
    item->Order = e.order;
    item->IdDesigCountry = text(e.key);
    item->Designation = text(e.designation);
    item->MaterialNo = text(e.materialNo);
    // A walk over every item holds each for a moment only: the table keeps no more than about
    // twice the items still held.
    if (m_made.size() >= m_madeLimit) {
        m_made.removeIf([](const auto &made) { return made.value().expired(); });
        m_madeLimit = std::max<qsizetype>(1024, 2 * m_made.size());
    }
    m_made.insert(int(index), item);
    return item;
}

MaterialItemPtr MaterialItems::Item(const Variant &vIndex) const
{
    if (vIndex.isNumeric()) {
        const qint64 pos = vIndex.toLongLong();
        if (pos < 1 || pos > qint64(m_count))
            return nullptr;
        return at(size_t(pos - 1));
    }
    if (vIndex.isText()) {
        const int position = find(vIndex.toString());
        return position >= 0 ? at(size_t(position)) : nullptr;
    }
    return nullptr;
}
