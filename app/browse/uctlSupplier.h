#pragma once

#include "app/shell/IPageSupplier.h"
#include "app/browse/PageLanguage.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;

// The suppliers of the current steel, narrowed to one product shape when the user chooses one.
// A chosen supplier shows its address and the shapes it supplies, and the shared display record
// shows that supplier and its trade names until the main window resets it.
class uctlSupplier : public IPageSupplier
{
    Q_OBJECT
public:
    enum Caption { CapShapeChoice = 0, CapSupplierList, CapAddress, CapShapesOfSupplier, CapNote, CaptionCount };

    explicit uctlSupplier(QWidget *parent = nullptr);

    QString UserControlName() const { return objectName(); }
    void setMaterial(MaterialRef material) override;
    void setMaterialDisplayInfo(MaterialDisplayInfoRef info) override;
    void setDialogLanguage(DialogLanguageRef language) override;
    void Clear() override;
    void Show() override;
    // Sizes the open list of the shape combo.
    void Init();
    void ShowSupplierInfo() override;

    void m_objDialogLanguage_AfterLanguageChange();

    QComboBox *shapeCombo() const { return cboLieferform; }
    QListWidget *supplierList() const { return lstLieferfirma; }
    QPlainTextEdit *addressBox() const { return txtLieferfirma; }
    QPlainTextEdit *shapesBox() const { return txtLieferform; }
    QLabel *caption(int index) const { return lblLieferfirma[index]; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void FillSupplierListBox();
    void ShowSupplierDetails();

    QComboBox *cboLieferform;
    QListWidget *lstLieferfirma;
    QPlainTextEdit *txtLieferfirma;
    QPlainTextEdit *txtLieferform;
    QLabel *lblLieferfirma[CaptionCount];
    MaterialRef m_material;
    MaterialDisplayInfoRef m_objMaterialDisplayInfo;
    PageLanguage m_objDialogLanguage;
    double m_scale = 1.0;
};
