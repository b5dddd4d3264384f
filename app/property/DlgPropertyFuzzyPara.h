#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class LanguageClass;
class NumEntry;
class QLabel;
class QPushButton;

// The tolerance in percent of the fuzzy property search. OK with an empty entry keeps the dialog
// open with a message; Ok() tells whether the user confirmed a tolerance.
class DlgPropertyFuzzyPara : public QDialog
{
    Q_OBJECT
public:
    // Translated in the language given (none: the design texts stay).
    explicit DlgPropertyFuzzyPara(std::shared_ptr<LanguageClass> language, QWidget *parent = nullptr);

    bool Ok() const { return m_ok; }
    double Tolerance() const { return m_tolerance; }
    void setToleranceText(const QString &text);

    NumEntry *txtMaxTol() const { return m_txtMaxTol; }
    QPushButton *cmdOk() const { return m_cmdOk; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }

    // Shows the dialog modally, or hands it to the presenter a test installed.
    void run();
    // Tests answer the dialog here instead of a modal run; an empty function restores the run.
    static void setPresenter(std::function<void(DlgPropertyFuzzyPara &)> presenter);

private:
    void cmdOk_Click();
    void cmdCancel_Click();

    std::shared_ptr<LanguageClass> m_language;
    QLabel *m_lblMaxTol;
    NumEntry *m_txtMaxTol;
    QPushButton *m_cmdOk;
    QPushButton *m_cmdCancel;
    bool m_ok = false;
    double m_tolerance = 0;
};
