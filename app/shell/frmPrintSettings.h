#pragma once

#include "app/shell/PageTypes.h"
#include "app/shell/PrintOptions.h"
#include "objects/connection/Error.h"
#include "objects/material/PrintSteel.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

// What the data sheet of the current material contains, and the way out to the preview or the
// printer. The choices stay while the dialog is open, so that several previews in a row show the
// same sheet; each preview or print writes the sheet afresh.
class frmPrintSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrintSettings(QWidget *parent = nullptr);
    ~frmPrintSettings() override;

    void setMaterialClass(const MaterialRef &material) { m_material = material; }
    void setApplication(const ApplicationRef &application) { m_application = application; }
    void setDialogLanguage(const DialogLanguageRef &language) { m_dialogLanguage = language; }
    // The designation the sheet is printed for; proposed as the PDF file's name.
    void setDesignation(const QString &designation) { m_designation = designation; }

    // Translates the window and lists the product shapes; call after setting the properties.
    void Load();
    // Shows the dialog modally. Tests replace the modal run; an empty function restores it.
    void showModal();
    static void setPresenter(std::function<void(frmPrintSettings &)> presenter);

    // 0 preview, 1 print.
    void cmdPrint_Click(int index);
    void cmdPropertyPrintRange_Click(int index);

    QCheckBox *chkPrintoptions(int index) const { return m_chk[size_t(index)]; }
    QPushButton *cmdPropertyPrintRange(int index) const { return m_cmdRange[size_t(index)]; }
    QComboBox *cboProductShape() const { return m_cboProductShape; }
    QPushButton *cmdPrint(int index) const { return m_cmdPrint[index]; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }
    const PrintOptions::State &state() const { return m_state; }
    const PrintOptions::RangeChoice &range(int index) const { return m_ranges[size_t(index)]; }
    // The writer of the last print or preview.
    PrintSteelPtr currentPrint() const { return m_Print; }

private:
    void chkPrintoptions_Click(int index, bool ticked);
    void showState();
    void LoadProductShapes();
    void applyPlan(PrintSteel &print);
    void m_Print_Error(const ErrorPtr &err);
    void CloseDialog();

    MaterialRef m_material;
    ApplicationRef m_application;
    DialogLanguageRef m_dialogLanguage;
    QString m_designation;
    PrintSteelPtr m_Print;
    PrintOptions::State m_state = PrintOptions::State::initial();
    std::array<PrintOptions::RangeChoice, PrintOptions::RangeCount> m_ranges;
    bool m_hasShapes = false;

    QGroupBox *m_fraAusdruck = nullptr;
    std::array<QCheckBox *, PrintOptions::BoxCount> m_chk{};
    std::array<QPushButton *, PrintOptions::RangeCount> m_cmdRange{};
    QComboBox *m_cboProductShape = nullptr;
    QPushButton *m_cmdPrint[2] = {};
    QPushButton *m_cmdCancel = nullptr;
};
