#pragma once

#include "app/shell/PageTypes.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// Separator and header line of the supplier export into the file the user chose; OK has the
// current material write the file, Cancel writes nothing.
class dlgSteuerdatei : public QDialog
{
    Q_OBJECT
public:
    explicit dlgSteuerdatei(QWidget *parent = nullptr);

    void setApplicationObject(ApplicationRef application) { m_application = std::move(application); }
    void setWerkstoffObject(MaterialRef material) { m_material = std::move(material); }
    void setFilename(const QString &filename);

    // A reader could not split the lines at an empty separator, nor at a quote or a line break.
    static bool isUsableSeparator(const QString &splitter);

    QLineEdit *txtFile() const { return m_txtFile; }
    QLineEdit *txtSplitter() const { return m_txtSplitter; }
    QCheckBox *chkHeader() const { return m_chkHeader; }
    QPushButton *cmdOk() const { return m_cmdOk; }
    QPushButton *cmdAbbrechen() const { return m_cmdAbbrechen; }

private:
    void cmdOk_Click();

    ApplicationRef m_application;
    MaterialRef m_material;
    QLineEdit *m_txtFile = nullptr;
    QLineEdit *m_txtSplitter = nullptr;
    QCheckBox *m_chkHeader = nullptr;
    QPushButton *m_cmdOk = nullptr;
    QPushButton *m_cmdAbbrechen = nullptr;
};
