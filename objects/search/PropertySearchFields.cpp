#include "objects/search/PropertySearchFields.h"

#include "objects/LibraryLog.h"
#include "platform/common/SystemTools.h"
#include "platform/core/Failure.h"

namespace {

// One assignment; a failing one leaves the field's default.
template <typename F>
void assign(F &&f, const char *file = __builtin_FILE(), const char *function = __builtin_FUNCTION(),
            int line = __builtin_LINE()) noexcept
{
    Log::attempt(lcLibrary(), std::forward<F>(f), file, function, line);
}

bool flag(const Variant &v)
{
    if (v.isMissing())
        throw Failure(Failure::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return v.toBool();
}

} // namespace

PropertySearchFieldPtr PropertySearchFields::Item(const Variant &vSpalte) const
{
    QString key;
    if (vSpalte.isNumeric())
        key = QString::number(vSpalte.toLongLong());
    else if (vSpalte.isText())
        key = vSpalte.toString().trimmed();
    const PropertySearchFieldPtr field = key.isEmpty() ? nullptr : m_items.item(Variant(key));
    if (!field)
        throw Failure(Failure::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"),
                      QStringLiteral("PropertySearchFields"), QStringLiteral("Item"));
    return field;
}

PropertySearchFieldPtr PropertySearchFields::Add(const Recordset &rs)
{
    auto f = std::make_shared<PropertySearchField>();
    auto field = [&rs](const char *name) { return rs.Field(QLatin1String(name)); };
    assign([&] { f->Fieldname = SystemTools::FieldText(field("Feldname")); });
    assign([&] { f->Symbol = SystemTools::FieldText(field("Symbol")); });
    assign([&] { f->Column = field("Spalte").toLongChecked(); });
    assign([&] { f->Index = field("ControlIndex").toLongChecked(); });
    assign([&] { f->Width = field("Breite").toLongChecked(); });
    f->Visible = f->Width > 0;
    assign([&] { f->isCombo = flag(field("Combo")); });
    assign([&] { f->ComboContent = SystemTools::FieldText(field("Comboinhalt")); });
    assign([&] { f->Alignment = field("Ausrichtung").toLongChecked(); });
    assign([&] {
        const Variant v = field("Vergleich");
        f->Comparison = v.isMissing() ? QStringLiteral("=") : v.toString();
    });
    assign([&] { f->Negativing = flag(field("Negierbar")); });

    if (f->Visible && f->Column < m_firstVisible)
        m_firstVisible = f->Column;
    if (f->Visible && f->Column > m_lastVisible)
        m_lastVisible = f->Column;
    const QString key = QString::number(f->Column);
    if (!m_items.containsKey(key))
        m_items.addKeyed(key, f);
    return f;
}
