#pragma once

#include "app/shell/DialogLanguage.h"
#include "app/shell/PageTypes.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LanguageForms.h"

#include <QObject>
#include <QString>
#include <utility>

class QWidget;

// The language holder a detail page keeps: its texts by number, its translation of the page, and
// its AfterLanguageChange bound to the page's handler while the holder is set.
class PageLanguage
{
public:
    PageLanguage() = default;
    PageLanguage(const PageLanguage &) = delete;
    PageLanguage &operator=(const PageLanguage &) = delete;
    ~PageLanguage() { QObject::disconnect(m_connection); }

    template <typename Handler>
    void set(DialogLanguageRef language, QObject *page, Handler afterLanguageChange)
    {
        QObject::disconnect(m_connection);
        m_language = std::move(language);
        if (m_language)
            m_connection = QObject::connect(m_language.get(), &DialogLanguage::AfterLanguageChange, page,
                                            std::move(afterLanguageChange));
    }
    // "" without a language object.
    QString text(qint32 number) const
    {
        return m_language && m_language->LanguageClass() ? m_language->LanguageClass()->Text(number) : QString();
    }
    void translate(QWidget *page) const
    {
        if (m_language && m_language->LanguageClass())
            LanguageForms::TranslateForm(*m_language->LanguageClass(), page);
    }

private:
    DialogLanguageRef m_language;
    QMetaObject::Connection m_connection;
};
