#pragma once

#include <QObject>
#include <memory>

class LanguageClass;

// The program's holder of the language object and of the interface language chosen in the
// language menu (0 German, 1 French, 2 English, 3 the user-defined file). The main window makes
// one and hands it to every page; around a language switch it announces the change, so that the
// pages keep their selections (before) and translate and refill themselves (after).
class DialogLanguage : public QObject
{
    Q_OBJECT
public:
    explicit DialogLanguage(QObject *parent = nullptr) : QObject(parent) {}

    // The very object that was set: a change made through it is seen by every holder.
    std::shared_ptr<::LanguageClass> LanguageClass() const { return m_languageClass; }
    void setLanguageClass(std::shared_ptr<::LanguageClass> language) { m_languageClass = std::move(language); }
    // Stored as given, without a range check.
    qint32 Language() const { return m_language; }
    void setLanguage(qint32 language) { m_language = language; }

    // Each returns after every listener has handled the event.
    void ExecBeforeLanguageChange() { emit BeforeLanguageChange(); }
    void ExecAfterLanguageChange() { emit AfterLanguageChange(); }

signals:
    void BeforeLanguageChange();
    void AfterLanguageChange();

private:
    std::shared_ptr<::LanguageClass> m_languageClass;
    qint32 m_language = 0;
};
