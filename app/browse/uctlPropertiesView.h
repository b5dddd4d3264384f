#pragma once

#include "app/shell/IPagePropertiesView.h"

#include <QSet>

class QComboBox;
class QLabel;
class uctlPropertyViewGrid;
struct PropertyBag;

// The mechanical, physical or heat-treatment properties of the current material: one page that
// the main window sets up for each of the three views. A combo chooses one standard or all of
// them; the grid shows the bags of the page's two property types for that choice, the first type
// before the second.
class uctlPropertiesView : public IPagePropertiesView
{
    Q_OBJECT
public:
    explicit uctlPropertiesView(QWidget *parent = nullptr);
    ~uctlPropertiesView() override;

    QString UserControlName() const { return objectName(); }
    void setFirstPropertyType(qint32 type) override { m_firstPropertyType = type; }
    void setSecondPropertyType(qint32 type) override { m_secondPropertyType = type; }
    void setTitle(qint32 title) override { m_title = title; }
    void setMaterial(MaterialRef material) override { m_material = std::move(material); }
    void setDialogLanguage(DialogLanguageRef language) override;
    void SetHelpContextId(int id) override;
    void Show() override;

    QComboBox *standardCombo() const { return cboStandard; }
    uctlPropertyViewGrid *propertyGrid() const { return grdProperties; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ResetStandardCombo();
    void AddStandardEntry(const PropertyBag &bag);
    void ShowSelectedStandard();
    void ShowNoDataText();
    QString noDataText() const;
    void m_objDialogLanguage_AfterLanguageChange();
    // The bags of one property type that hold values, in the material's order.
    template <typename F> void forEachBagOfType(qint32 type, F &&f) const;
    QString text(qint32 number) const;

    QLabel *lblStandard;
    QComboBox *cboStandard;
    uctlPropertyViewGrid *grdProperties;
    MaterialRef m_material;
    DialogLanguageRef m_objDialogLanguage;
    QMetaObject::Connection m_languageConnection;
    QSet<qint32> m_listedStandards;
    qint32 m_firstPropertyType = 0;
    qint32 m_secondPropertyType = 0;
    qint32 m_title = 0;
    double m_scale = 1.0;
};
