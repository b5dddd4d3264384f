#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The program's options. Every option is read from the settings when the dialog opens; OK writes
// them all, Cancel none. A settings file that cannot be written is reported, not passed over.
class dlgOptionen : public QDialog
{
    Q_OBJECT
public:
    explicit dlgOptionen(QWidget *parent = nullptr);

    // Whether the option that hides national EN designations differs from what it was at opening.
    bool HasEnSuppressChanged() const;

    QCheckBox *chkLetztenStahlAktivieren() const { return m_chkLetztenStahlAktivieren; }
    QCheckBox *chkMaskenAnpassen() const { return m_chkMaskenAnpassen; }
    QCheckBox *chkProgrammende() const { return m_chkProgrammende; }
    QCheckBox *chkSuppressNationalEnDesignations() const { return m_chkSuppress; }
    QCheckBox *chkDirektsuche() const { return m_chkDirektsuche; }
    QCheckBox *chkElementDirekt() const { return m_chkElementDirekt; }
    QLineEdit *txtPfade() const { return m_txtPfade; }
    QPushButton *cmdDBSuchen() const { return m_cmdDBSuchen; }
    QPushButton *cmdOk() const { return m_cmdOk; }
    QPushButton *cmdAbbrechen() const { return m_cmdAbbrechen; }

signals:
    void ElementInputVariantChanged();

private:
    void Form_Load();
    void cmdDBSuchen_Click();
    void cmdOk_Click();

    QTabWidget *m_tabs = nullptr;
    QCheckBox *m_chkLetztenStahlAktivieren = nullptr;
    QCheckBox *m_chkMaskenAnpassen = nullptr;
    QCheckBox *m_chkProgrammende = nullptr;
    QCheckBox *m_chkSuppress = nullptr;
    QCheckBox *m_chkDirektsuche = nullptr;
    QCheckBox *m_chkElementDirekt = nullptr;
    QLineEdit *m_txtPfade = nullptr;
    QPushButton *m_cmdDBSuchen = nullptr;
    QPushButton *m_cmdOk = nullptr;
    QPushButton *m_cmdAbbrechen = nullptr;
    qint16 m_suppressAtLoad = 0;
    // The database folder as stored when the dialog loaded; unchanged, it is not written again.
    QString m_folderAtLoad;
};
