#include "app/shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString qtTranslationLocale(qint32 language)
{
    switch (language) {
    case 0: return QStringLiteral("de");
    case 1: return QStringLiteral("fr");
    default: return QString();
    }
}

void installQtTranslations(qint32 language)
{
    std::unique_ptr<QTranslator> &current = installed();
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    const QString locale = qtTranslationLocale(language);
    if (locale.isEmpty())
        return;
    // qtbase holds the buttons and dialogs of the widgets the program uses.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator.get()))
        current = std::move(translator);
}
