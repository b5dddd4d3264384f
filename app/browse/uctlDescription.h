#pragma once

#include "app/shell/IPageDescription.h"

#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The short description of the current steel: material number, symbols, trade names, steel
// group, supplier, standards and country, each in a field of its own. Every text comes from the
// shared display record, which announces its changes.
class uctlDescription : public IPageDescription
{
    Q_OBJECT
public:
    enum Field { MaterialNumber = 0, Symbols, Tradenames, Steelgroup, Supplier, Standards, Country, FieldCount };

    explicit uctlDescription(QWidget *parent = nullptr);
    ~uctlDescription() override;

    void setDialogLanguage(DialogLanguageRef language) override;
    QString UserControlName() const { return objectName(); }
    void setMaterialDisplayInfo(MaterialDisplayInfoRef info) override;

    void m_objDialogLanguage_AfterLanguageChange();
    void m_objMaterialDisplayInfo_InfoChanged();
    void m_objMaterialDisplayInfo_SupplierChanged(const QString &newSupplier);
    void m_objMaterialDisplayInfo_TradeNamesChanged(const QString &newTradeNames);

    // The text of one field, whole (a one-line field too narrow for it shows it shortened with
    // "…" and whole as its tip).
    QString fieldText(int index) const;
    QWidget *field(int index) const { return txtStahlinfo[index]; }
    QLabel *label(int index) const { return lblBeschreibung[index]; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ClearDescription();
    void ShowDescription();
    void setField(int index, const QString &text);
    // The field shows its text again for its width: shortened where one line cannot hold it; a
    // field whose text scrolls is reached by Tab.
    void fitField(int index);
    void layoutPage();

    QGroupBox *fraBeschreibung;
    QWidget *txtStahlinfo[FieldCount];
    QLabel *lblBeschreibung[FieldCount];
    DialogLanguageRef m_objDialogLanguage;
    MaterialDisplayInfoRef m_objMaterialDisplayInfo;
    QList<QMetaObject::Connection> m_languageConnections;
    QList<QMetaObject::Connection> m_infoConnections;
    double m_scale = 1.0;
};
