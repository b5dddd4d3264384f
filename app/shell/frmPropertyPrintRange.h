#pragma once

#include "app/shell/PageTypes.h"
#include "app/shell/PrintRangeModel.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

// The choice of the entries of one kind (property standards, or the properties of one group)
// that go onto the printed data sheet: all of them, or those the user moves into the right-hand
// list. The caller's selection changes only when a choice is confirmed.
class frmPropertyPrintRange : public QDialog
{
    Q_OBJECT
public:
    explicit frmPropertyPrintRange(QWidget *parent = nullptr);
    ~frmPropertyPrintRange() override;

    // 0 property standards, 1 heat treatment, 2 mechanical, 3 physical properties.
    qint32 DialogType() const { return m_dialogType; }
    void setDialogType(qint32 type) { m_dialogType = type; }
    void setDialogLanguage(const DialogLanguageRef &language) { m_dialogLanguage = language; }
    void setApplication(const ApplicationRef &application) { m_application = application; }
    // Its errors reach the user through the main window, which listens to the current material.
    void setMaterial(const MaterialRef &material) { m_material = material; }
    // The caller's dictionary: read to mark the entries chosen before, rewritten in place when a
    // choice is confirmed.
    std::shared_ptr<ListItemDictionary> PrintItems() const { return m_printItems; }
    void setPrintItems(const std::shared_ptr<ListItemDictionary> &items) { m_printItems = items; }
    bool PrintAll() const { return m_printAll; }
    void setPrintAll(bool all) { m_printAll = all; }
    // True until a choice is confirmed.
    bool Cancel() const { return m_cancel; }

    // Fills the lists from the material; call after setting the properties.
    void Load();
    // Shows the dialog modally. Tests replace the modal run; an empty function restores it.
    void showModal();
    static void setPresenter(std::function<void(frmPropertyPrintRange &)> presenter);

    void cmdMove_Click(int index);
    void cmdOk_Click();

    QLabel *lblHeadline() const { return m_lblHeadline; }
    QRadioButton *optRange(int index) const { return m_optRange[index]; }
    QListWidget *grdItems(int index) const { return m_grdItems[index]; }
    QPushButton *cmdMove(int index) const { return m_cmdMove[index]; }
    QPushButton *cmdOk() const { return m_cmdOk; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }
    const PrintRangeModel *model() const { return m_model ? &*m_model : nullptr; }

private:
    void AdjustControlsLanguage();
    void FillAvailableList();
    void showLists();
    void optRange_Click(int index);
    void refreshMoveButtons();
    void fitListsToNames();

    qint32 m_dialogType = 0;
    DialogLanguageRef m_dialogLanguage;
    ApplicationRef m_application;
    MaterialRef m_material;
    std::shared_ptr<ListItemDictionary> m_printItems = std::make_shared<ListItemDictionary>();
    bool m_printAll = true;
    bool m_cancel = true;
    std::optional<PrintRangeModel> m_model;

    QLabel *m_lblHeadline = nullptr;
    QRadioButton *m_optRange[2] = {};
    QGroupBox *m_fraSelection = nullptr;
    QLabel *m_label[2] = {};
    QListWidget *m_grdItems[2] = {};
    QPushButton *m_cmdMove[2] = {};
    QPushButton *m_cmdOk = nullptr;
    QPushButton *m_cmdCancel = nullptr;
};
