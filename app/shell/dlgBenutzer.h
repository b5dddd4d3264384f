#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

// Who works with the data folder at this moment, as the library's roster tells it.
class dlgBenutzer : public QDialog
{
    Q_OBJECT
public:
    explicit dlgBenutzer(QWidget *parent = nullptr);

    // Before the dialog is shown; every name is listed once per entry, in the order given.
    void setUsers(const QStringList &users);

    QListWidget *lstUser() const { return m_lstUser; }
    QPushButton *cmdOk() const { return m_cmdOk; }

private:
    QLabel *m_label = nullptr;
    QListWidget *m_lstUser = nullptr;
    QPushButton *m_cmdOk = nullptr;
};
