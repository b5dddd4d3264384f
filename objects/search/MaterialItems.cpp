#include "objects/search/MaterialItems.h"

#include <charconv>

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

MaterialItems::Value MaterialItems::keep(const Field &field)
{
    Value v;
    if (field.isNumber || wholeNumber(field.utf8, v.number)) {
        if (field.isNumber)
            v.number = field.number;
        v.isNumber = true;
        return v;
    }
    v.number = qint64(m_texts.size());
    v.length = quint32(field.utf8.size());
    m_texts.append(field.utf8);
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
    if (value.isNumber)
        return QString::number(value.number);
    return QString::fromUtf8(m_texts.data() + value.number, qsizetype(value.length));
}

int MaterialItems::find(const Field &key) const
{
    qint64 number = key.number;
    if (key.isNumber || wholeNumber(key.utf8, number))
        return m_numberKeys.value(number, -1);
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
    if (key.isNumber)
        m_numberKeys.insert(key.number, position);
    else
        m_textKeys.insert(text(key), position);
}

void MaterialItems::reserve(size_t count)
{
    m_entries.reserve(m_entries.size() + count);
    m_numberKeys.reserve(qsizetype(m_entries.size() + count));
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
    index(e.key, int(m_entries.size()));
    m_entries.push_back(e);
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
    index(e.key, int(m_entries.size()));
    m_entries.push_back(e);
    // The item added is the one handed out for its place.
    m_made.resize(m_entries.size());
    m_made.back() = item;
}

MaterialItemPtr MaterialItems::at(size_t index) const
{
    if (m_made.size() < m_entries.size())
        m_made.resize(m_entries.size());
    if (MaterialItemPtr made = m_made[index].lock())
        return made;
    const Entry &e = m_entries[index];
    auto item = std::make_shared<MaterialItem>();
    item->ID_Steel = text(e.steel);
    item->ID_Label = text(e.label);
    item->idCountry = e.country;
    item->DesignationType = text(e.type);
    item->Order = e.order;
    item->IdDesigCountry = text(e.key);
    item->Designation = text(e.designation);
    item->MaterialNo = text(e.materialNo);
    m_made[index] = item;
    return item;
}

MaterialItemPtr MaterialItems::Item(const Variant &vIndex) const
{
    if (vIndex.isNumeric()) {
        const qint64 pos = vIndex.toLongLong();
        if (pos < 1 || pos > qint64(m_entries.size()))
            return nullptr;
        return at(size_t(pos - 1));
    }
    if (vIndex.isText()) {
        const int position = find(vIndex.toString());
        return position >= 0 ? at(size_t(position)) : nullptr;
    }
    return nullptr;
}
