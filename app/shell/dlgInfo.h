#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;

// The about box: title, version, the platform it runs on and the publisher's address; its
// system-information button opens frmSystemInfo. Its few words follow the interface language.
class dlgInfo : public QDialog
{
    Q_OBJECT
public:
    explicit dlgInfo(QWidget *parent = nullptr);

    // "Version 6.02.0015": major without leading zero, minor two digits, revision four.
    static QString versionText(int major, int minor, int revision);
    static QString currentVersionText();
    static QString webAddress();
    // The texts of lblAnzeige(0) to (13) in a language: titles, platform, publisher.
    static QStringList lines(qint32 language);

    QLabel *lblVersion() const { return m_lblVersion; }
    QLabel *lblAnzeige(int index) const { return m_lblAnzeige.value(index); }
    QPushButton *cmdSysinfo() const { return m_cmdSysinfo; }
    QPushButton *cmdOk() const { return m_cmdOk; }

private:
    void cmdSysinfo_Click();

    QLabel *m_lblVersion = nullptr;
    QList<QLabel *> m_lblAnzeige;
    QPushButton *m_cmdSysinfo = nullptr;
    QPushButton *m_cmdOk = nullptr;
};

// What a support request needs to know about this installation: program, library and operating
// system versions and the folders in use. Its captions follow the interface language.
class frmSystemInfo : public QDialog
{
    Q_OBJECT
public:
    explicit frmSystemInfo(QWidget *parent = nullptr);

    // Caption and value per line, in the order shown.
    static QList<QPair<QString, QString>> lines(qint32 language);
    QString text() const;

private:
    QString m_text;
};
