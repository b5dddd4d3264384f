#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

// The notice that a newer edition of the reference work exists, with a link to read about it.
class frmNewVersion : public QDialog
{
    Q_OBJECT
public:
    explicit frmNewVersion(QWidget *parent = nullptr);

    QLabel *lblMeldung() const { return m_lblMeldung; }
    QLabel *lblLink() const { return m_lblLink; }
    QPushButton *cmdOk() const { return m_cmdOk; }

    static QString messageText(qint32 language);
    static QString linkText(qint32 language);

    // Shows a new notice modally. Tests replace the modal run; an empty function restores it.
    static void present(QWidget *parent = nullptr);
    static void setPresenter(std::function<void(frmNewVersion &)> presenter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_lblMeldung = nullptr;
    QLabel *m_lblLink = nullptr;
    QPushButton *m_cmdOk = nullptr;
};
