#include "platform/common/LanguageClass.h"

#include "platform/core/Languages.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>

QString LanguageClass::tableFileName(qint32 language)
{
    switch (language) {
    case German:
        return QStringLiteral("german.txt");
    case French:
        return QStringLiteral("french.txt");
    default:
        return QStringLiteral("english.txt");
    }
}

QString LanguageClass::tablePath() const
{
    return m_dataPath + tableFileName(m_language);
}

QString LanguageClass::ownLanguagePath() const
{
    return m_dataPath + QStringLiteral("ownlanguage.txt");
}

void LanguageClass::setLanguage(qint32 language)
{
    const qint32 previous = m_language;
    m_language = language;
    if (m_loaded && tableFileName(previous) != tableFileName(language)) {
        try {
            Load();
        } catch (...) {
            m_language = previous;
            throw;
        }
    }
}

QList<LanguageEntry> LanguageClass::ownLanguageEntries() const
{
    if (!QFileInfo::exists(ownLanguagePath()))
        return {};
    return LanguageFile::read(ownLanguagePath());
}

void LanguageClass::Load()
{
    QList<LanguageEntry> base = LanguageFile::read(tablePath());
    QList<LanguageEntry> own = m_ownLanguage ? ownLanguageEntries() : QList<LanguageEntry>();
    m_base = std::move(base);
    m_own = std::move(own);
    m_loaded = true;
    rebuild();
}

void LanguageClass::setOwnLanguage(bool on)
{
    m_ownLanguage = on;
    if (!m_loaded)
        return;
    m_own = on ? ownLanguageEntries() : QList<LanguageEntry>();
    rebuild();
}

void LanguageClass::SaveOwnLanguage(const QList<LanguageEntry> &entries)
{
    LanguageFile::write(ownLanguagePath(), entries);
    if (m_loaded && m_ownLanguage) {
        m_own = entries;
        rebuild();
    }
}

void LanguageClass::rebuild()
{
    m_byKey.clear();
    m_effective = m_base;
    QHash<QString, qsizetype> position;
    for (qsizetype i = 0; i < m_effective.size(); ++i)
        position.insert(m_effective[i].key, i);
    for (const LanguageEntry &e : m_own) {
        const auto it = position.constFind(e.key);
        if (it != position.constEnd()) {
            m_effective[*it].text = e.text;
        } else {
            position.insert(e.key, m_effective.size());
            m_effective.append(e);
        }
    }
    for (const LanguageEntry &e : m_effective) {
        // "012" and "12" name the same numbered text.
        bool isNumber = false;
        const qint32 n = e.key.toInt(&isNumber);
        m_byKey.insert(isNumber ? QString::number(n) : e.key, e.text);
    }
}

namespace {

// The language tables the program was built with, for a numbered text a table of the data
// folder lacks or leaves empty: a message box is never blank.
const QHash<QString, QString> &builtInTexts(const QString &tableFile)
{
    static QMutex lock;
    static QHash<QString, QHash<QString, QString>> tables;
    const QMutexLocker locked(&lock);
    auto it = tables.find(tableFile);
    if (it == tables.end()) {
        QHash<QString, QString> texts;
        QFile f(QStringLiteral(":/languages/") + tableFile);
        if (f.open(QIODevice::ReadOnly)) {
            for (const LanguageEntry &e : LanguageFile::parse(f.readAll())) {
                bool isNumber = false;
                const qint32 n = e.key.toInt(&isNumber);
                if (isNumber)
                    texts.insert(QString::number(n), e.text);
            }
        }
        it = tables.insert(tableFile, texts);
    }
    return *it;
}

} // namespace

QString LanguageClass::Text(qint32 number) const
{
    const QString key = QString::number(number);
    const auto it = m_byKey.constFind(key);
    if (it != m_byKey.constEnd() && !it->trimmed().isEmpty())
        return *it;
    if (!m_loaded)
        return QString();
    return builtInTexts(tableFileName(m_language)).value(key);
}

QString LanguageClass::Caption(const QString &key) const
{
    return m_byKey.value(key);
}

bool LanguageClass::hasCaption(const QString &key) const
{
    return m_byKey.contains(key);
}

QList<LanguageEntry> LanguageClass::entries() const
{
    return m_effective;
}
