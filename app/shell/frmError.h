#pragma once

#include "app/shell/ErrorReport.h"

#include <QDialog>
#include <QPair>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The error window: module, procedure, number and description of one error, with a button that
// saves them as a text report together with the versions of the program, the library and the
// data service. ShowError opens it modally; tests create it and drive it without a modal loop.
class frmError : public QDialog
{
    Q_OBJECT
public:
    // Objects version and service version for the report.
    using VersionSource = std::function<QPair<QString, QString>()>;

    explicit frmError(QWidget *parent = nullptr);

    void setModul(const QString &modul);
    void setProdedure(const QString &procedure);
    void setNumber(qint32 number);
    void setDescription(const QString &description);

    QLineEdit *txtError(int index) const { return m_txtError[index]; }
    QPushButton *cmdOk() const { return m_cmdOk; }
    QPushButton *cmdSpeichern() const { return m_cmdSpeichern; }
    // The report of what the window now shows.
    ErrorReport::Content reportContent() const;

    // The save button's caption for an interface language.
    static QString saveCaption(qint32 language);
    // Where the report takes the library's versions from; empty function: a fresh Application.
    static void setVersionSource(VersionSource source);

public slots:
    // Asks for a file and writes the report; false when cancelled or not written (with a message).
    bool saveReport();

private:
    QLineEdit *m_txtError[4] = {};
    QLabel *m_label1[4] = {};
    QPushButton *m_cmdOk = nullptr;
    QPushButton *m_cmdSpeichern = nullptr;
};
