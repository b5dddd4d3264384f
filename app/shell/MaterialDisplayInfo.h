#pragma once

#include <QObject>
#include <QString>
#include <memory>

class LanguageClass;
class Material;

// The display texts of the material now shown, shared by the description panel, the selection
// page and the suppliers page so that all show the same. The main window fills it on each
// activation (Show) and empties it without a connection (Clear); the selection page states its
// supplier filter; the suppliers page shows another supplier for a while and returns to the
// material's own (ResetToMaterial).
class MaterialDisplayInfo : public QObject
{
    Q_OBJECT
public:
    explicit MaterialDisplayInfo(QObject *parent = nullptr) : QObject(parent) {}

    void setShowSupplier(bool show) { m_showSupplier = show; }
    void setFilterAddress(const QString &address) { m_filterAddress = address; }
    // Supplier id of the selection page's supplier filter; 0: none.
    void setCompanyId(qint32 id) { m_companyId = id; }
    // The main window's view when the material was activated (1: the selection view).
    void setPage(qint32 page) { m_page = page; }
    void setLanguageClass(std::shared_ptr<::LanguageClass> language) { m_language = std::move(language); }
    void setMaterial(std::shared_ptr<::Material> material) { m_material = std::move(material); }

    bool ShowSupplier() const { return m_showSupplier; }
    QString FilterAddress() const { return m_filterAddress; }
    qint32 CompanyId() const { return m_companyId; }
    qint32 Page() const { return m_page; }
    std::shared_ptr<::Material> Material() const { return m_material; }

    QString MaterialNumber() const { return m_materialNumber; }
    QString Symbols() const { return m_symbols; }            // joined with "; "
    QString Tradenames() const { return m_tradenames; }      // joined with "; "
    QString Steelgroup() const { return m_steelgroup; }
    QString Supplier() const { return m_supplier; }
    QString Standards() const { return m_standards; }        // one per line (CR LF between)
    QString Country() const { return m_country; }

    // Builds the seven texts from the material and raises InfoChanged; without a material the
    // texts are emptied and nothing is raised. A failure is shown (MaterialDisplayInfo,
    // showData), and the texts are emptied and InfoChanged raised, so that no page keeps the
    // previous material's texts.
    void Show();
    // Announces another supplier (or trade names) to the holders; the stored texts stay.
    void ChangeSupplierDisplay(const QString &newSupplier);
    void ChangeTradeNamesDisplay(const QString &newTradeNames);
    // Announces the material's own supplier and trade names again.
    void ResetToMaterial();
    // Empties the texts, lets go of the material and raises InfoChanged.
    void Clear();

    // The standards text: "-" stands for "no standard" (text 39 of the language); CR LF between.
    static QString standardsText(const QStringList &standards, const QString &noStandardText);

signals:
    void InfoChanged();
    void SupplierChanged(const QString &newSupplier);
    void TradeNamesChanged(const QString &newTradeNames);

private:
    void clearTexts();
    void build();

    qint32 m_companyId = 0;
    qint32 m_page = 0;
    std::shared_ptr<::LanguageClass> m_language;
    std::shared_ptr<::Material> m_material;
    QString m_materialNumber;
    QString m_symbols;
    QString m_tradenames;
    QString m_steelgroup;
    QString m_supplier;
    QString m_standards;
    QString m_country;
    bool m_showSupplier = false;
    QString m_filterAddress;
};
