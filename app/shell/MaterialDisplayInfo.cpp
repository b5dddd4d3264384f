#include "app/shell/MaterialDisplayInfo.h"

#include "app/shell/ShowError.h"
#include "objects/material/Material.h"
#include "platform/common/LanguageClass.h"
#include "platform/core/Failure.h"

#include <algorithm>

namespace {

QString joined(const std::shared_ptr<Designations> &list)
{
    QStringList names;
    if (list) {
        for (const auto &designation : *list)
            names << designation->Designation;
    }
    return names.join(QStringLiteral("; "));
}

} // namespace

QString MaterialDisplayInfo::standardsText(const QStringList &standards, const QString &noStandardText)
{
    // "-" is the document of guide values, not a standard: beside real standards it is left out,
    // and only a steel with no standard at all reads as not standardized.
    QStringList lines;
    for (const QString &standard : standards) {
        if (standard != QLatin1String("-"))
            lines << standard;
    }
    if (lines.isEmpty() && !standards.isEmpty())
        lines << noStandardText;
    return lines.join(QStringLiteral("\r\n"));
}

void MaterialDisplayInfo::clearTexts()
{
    m_materialNumber.clear();
    m_symbols.clear();
    m_tradenames.clear();
    m_steelgroup.clear();
    m_supplier.clear();
    m_standards.clear();
    m_country.clear();
}

void MaterialDisplayInfo::build()
{
    ::Material &material = *m_material;
    m_materialNumber = material.MaterialNo();
    m_steelgroup = material.Steelgroup();
    m_country = material.Country();

    if (const std::shared_ptr<::Standards> standards = material.Standards()) {
        QStringList names;
        bool noStandard = false;
        for (const auto &standard : *standards)
            names << standard->Standard;
        noStandard = !names.isEmpty() && std::all_of(names.cbegin(), names.cend(),
                                                     [](const QString &n) { return n == QLatin1String("-"); });
        if (noStandard && !m_language)
            throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
        m_standards = standardsText(names, noStandard ? m_language->Text(39) : QString());
    }

    m_symbols = joined(material.Symbols());
    // On the selection view a supplier filter narrows the trade names to that supplier's.
    m_tradenames = joined(material.Tradenames(m_page == 1 && m_companyId != 0 ? m_companyId : 0));

    if (material.SelectedDesignationType() == QLatin1String("F"))
        m_supplier = material.Supplier();
    else if (m_showSupplier)
        m_supplier = m_filterAddress;
}

void MaterialDisplayInfo::Show()
{
    clearTexts();
    if (!m_material)
        return;
    qint32 number = 0;
    QString description;
    try {
        build();
        emit InfoChanged();
        return;
    } catch (const Failure &failure) {
        number = failure.Number();
        description = failure.Description();
    } catch (const std::exception &e) {
        number = Failure::InvalidProcedureCall;
        description = QString::fromLocal8Bit(e.what());
    }
    clearTexts();
    emit InfoChanged();
    ShowError(QStringLiteral("MaterialDisplayInfo"), QStringLiteral("showData"), number, description);
}

void MaterialDisplayInfo::ChangeSupplierDisplay(const QString &newSupplier)
{
    emit SupplierChanged(newSupplier);
}

void MaterialDisplayInfo::ChangeTradeNamesDisplay(const QString &newTradeNames)
{
    emit TradeNamesChanged(newTradeNames);
}

void MaterialDisplayInfo::ResetToMaterial()
{
    ChangeSupplierDisplay(m_supplier);
    ChangeTradeNamesDisplay(m_tradenames);
}

void MaterialDisplayInfo::Clear()
{
    clearTexts();
    m_material.reset();
    emit InfoChanged();
}
