#include "platform/common/LocalSettings.h"

#include "platform/core/Languages.h"
#include "platform/core/SafeFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString &overrideFolder()
{
    static QString folder;
    return folder;
}

std::unique_ptr<LocalSettings> &current()
{
    static std::unique_ptr<LocalSettings> settings;
    return settings;
}

QString withSlash(QString folder)
{
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString resolveDataFolder()
{
    QString folder = overrideFolder();
    if (folder.isEmpty())
        folder = qEnvironmentVariable("QUARVIK_DATA_FOLDER");
    if (folder.isEmpty()) {
        const QString programFolder =
            QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
        folder = programFolder + QStringLiteral("/data");
    }
    return withSlash(QDir(folder).absolutePath());
}

const QString Group = QStringLiteral("Settings/");
constexpr int LockWaitMs = 2000;

// The data folder's write lock for the settings file. The kernel lets it go when its holder
// ends in any way, so only a program that is alive but hangs can hold it for long.
class FolderLock
{
public:
    FolderLock(const QString &path, int waitMs)
    {
        // Never through a link planted in the folder: a lock file is opened, not written, but
        // making it through a dangling link would make a file elsewhere.
        m_fd = SafeFile::openNoFollow(path, O_RDWR | O_CREAT, 0666);
        if (m_fd < 0)
            return;
        const QDeadlineTimer deadline(waitMs);
        // Short, even steps: writers hold it for a few milliseconds only.
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            QThread::msleep(5);
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// The values of the section [Settings] of an INI text, read by QSettings from a copy in a private
// temporary folder: QSettings only reads files, and the data folder's own file may be a link.
QHash<QString, QVariant> valuesOf(const QByteArray &ini)
{
    QHash<QString, QVariant> values;
    if (ini.isEmpty())
        return values;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return values;
    const QString path = scratch.filePath(QStringLiteral("Quarv2010.ini"));
    if (!SafeFile::write(path, ini))
        return values;
    QSettings read(path, QSettings::IniFormat);
    read.beginGroup(Group.chopped(1));
    for (const QString &key : read.childKeys())
        values.insert(key, read.value(key));
    return values;
}

} // namespace

LocalSettings &LocalSettings::instance()
{
    auto &s = current();
    if (!s)
        s.reset(new LocalSettings(resolveDataFolder()));
    return *s;
}

void LocalSettings::setDataFolder(const QString &folder)
{
    overrideFolder() = folder;
    reset();
}

void LocalSettings::reset()
{
    current().reset();
}

LocalSettings::LocalSettings(const QString &dataFolder)
    : m_dataFolder(dataFolder)
{
    bool tooLarge = false;
    const QString path = fileName();
    m_values = valuesOf(SafeFile::read(path, MaximumSize, &tooLarge));
    if (tooLarge) {
        // Not read into memory: a settings file is a few hundred bytes. Set aside under a name of its
        // own, so that the defaults are written in its place and nothing is lost.
        const QString aside = path + QStringLiteral(".too-large");
        QFile::remove(aside);
        if (QFile::rename(path, aside))
            m_setAside = aside;
        else
            m_setAside = path;
    }
}

LocalSettings::~LocalSettings()
{
    if (!m_pending.isEmpty())
        writePending({});
}

QString LocalSettings::fileName() const
{
    return m_dataFolder + QStringLiteral("Quarv2010.ini");
}

bool LocalSettings::saved() const
{
    return m_saved;
}

QString LocalSettings::text(const char *key) const
{
    const auto pending = m_pending.constFind(QLatin1String(key));
    if (pending != m_pending.cend())
        return *pending;
    const QVariant v = m_values.value(QLatin1String(key));
    // An unquoted value with commas, as a hand-edited file may hold, reads as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

void LocalSettings::setText(const char *key, const QString &value)
{
    if (text(key) == value && m_values.contains(QLatin1String(key)))
        return;
    m_pending.insert(QLatin1String(key), value);
    writePending({});
}

bool LocalSettings::writePending(const std::function<void(QSettings &)> &change)
{
    // Once the lock was not had, it is only tried, not waited for, until a write succeeds again:
    // a start that changes several values waits once.
    const FolderLock lock(m_dataFolder + QStringLiteral("Quarv2010.lck"), m_lockMissed ? 0 : LockWaitMs);
    m_lockMissed = !lock.held();
    if (m_lockMissed)
        return false;
    // A settings object of an older program or of the data-folder builder takes a lock file of its
    // own while it writes; such a write is waited for later as well, never for long.
    QLockFile writing(fileName() + QStringLiteral(".lock"));
    m_lockMissed = !writing.tryLock(0);
    if (m_lockMissed)
        return false;
    writing.unlock();
    // The file as another program may have left it, read under the lock, changed in a copy in a
    // private folder of our own (QSettings only edits files, by name) and written beside the file
    // to replace it: a link planted in its place is replaced, its target never written.
    const QString path = fileName();
    const QByteArray current = SafeFile::read(path, MaximumSize);
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return m_saved = false;
    const QString edited = scratch.filePath(QStringLiteral("Quarv2010.ini"));
    if (!current.isEmpty()) {
        QFile copy(edited);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(current) != current.size() || !copy.flush())
            return m_saved = false;
    }
    QHash<QString, QVariant> values;
    {
        QSettings next(edited, QSettings::IniFormat);
        for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
            next.setValue(Group + it.key(), it.value());
        if (change)
            change(next);
        next.sync();
        if (next.status() != QSettings::NoError)
            return m_saved = false;
        next.beginGroup(Group.chopped(1));
        for (const QString &key : next.childKeys())
            values.insert(key, next.value(key));
    }
    const QByteArray bytes = SafeFile::read(edited, MaximumSize);
    if (bytes.isNull() || !SafeFile::write(path, bytes))
        return m_saved = false;
    m_saved = true;
    m_values = std::move(values);
    m_pending.clear();
    return true;
}

std::optional<qint32> LocalSettings::nextStartCounter()
{
    // Read and written under the folder's lock: programs starting together each count once.
    std::optional<qint32> counted;
    auto next = [&](const QString &stored) {
        bool ok = false;
        const qint32 was = stored.trimmed().toInt(&ok);
        if (!ok)
            counted = 1;
        else if (was < std::numeric_limits<qint32>::max())
            counted = was + 1;
    };
    const bool written = writePending([&](QSettings &ini) {
        const QString key = Group + QStringLiteral("StartCounter");
        next(ini.value(key).toString());
        if (counted)
            ini.setValue(key, QString::number(*counted));
    });
    if (written)
        return counted;
    next(text("StartCounter"));
    if (counted)
        m_pending.insert(QStringLiteral("StartCounter"), QString::number(*counted));
    return counted;
}

qint32 LocalSettings::number(const char *key, qint32 fallback) const
{
    bool ok = false;
    const qint32 v = text(key).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

void LocalSettings::setNumber(const char *key, qint64 value)
{
    setText(key, QString::number(value));
}

qint16 LocalSettings::checkBox(const char *key) const
{
    return number(key, 0) != 0 ? 1 : 0;
}

QString LocalSettings::folder(const char *key) const
{
    const QString stored = text(key).trimmed();
    if (stored.isEmpty())
        return m_dataFolder;
    QString path = stored;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isRelativePath(path))
        path = m_dataFolder + path;
    return withSlash(QDir::cleanPath(path));
}

qint32 LocalSettings::InstallMode() const { return number("InstallMode", 2); }
QString LocalSettings::DatabaseFolder() const { return folder("DatabaseFolder"); }
QString LocalSettings::StoredDatabaseFolder() const { return text("DatabaseFolder").trimmed(); }
void LocalSettings::setDatabaseFolder(const QString &f) { setText("DatabaseFolder", f); }
QString LocalSettings::SecondFolder() const { return folder("SecondFolder"); }
void LocalSettings::setSecondFolder(const QString &f) { setText("SecondFolder", f); }
QString LocalSettings::MarkerFolder() const { return folder("MarkerFolder"); }
// The program folder as written at start-up (with or without a final separator); file names
// such as the workgroup file are appended to it directly.
QString LocalSettings::ApplicationPath() const
{
    const QString stored = text("ApplicationPath").trimmed();
    return stored.isEmpty() ? stored : withSlash(stored);
}
void LocalSettings::setApplicationPath(const QString &p) { setText("ApplicationPath", p); }

qint32 LocalSettings::Language() const { return number("Language", German); }
void LocalSettings::setLanguage(qint32 language) { setNumber("Language", language); }
bool LocalSettings::OwnLanguage() const { return number("OwnLanguage", 0) != 0; }
void LocalSettings::setOwnLanguage(bool on) { setNumber("OwnLanguage", on ? 1 : 0); }
qint32 LocalSettings::StartCounter() const { return number("StartCounter", 0); }
void LocalSettings::setStartCounter(qint32 counter) { setNumber("StartCounter", counter); }
qint32 LocalSettings::LargeIcons() const { return number("LargeIcons", 0); }
void LocalSettings::setLargeIcons(qint32 index) { setNumber("LargeIcons", index); }

qint16 LocalSettings::FitFormsToScreen() const { return checkBox("FitFormsToScreen"); }
void LocalSettings::setFitFormsToScreen(qint16 v) { setNumber("FitFormsToScreen", v != 0); }
qint16 LocalSettings::ElementDirectInput() const { return checkBox("ElementDirectInput"); }
void LocalSettings::setElementDirectInput(qint16 v) { setNumber("ElementDirectInput", v != 0); }
qint16 LocalSettings::SuppressNationalEnDesignations() const { return checkBox("SuppressNationalEnDesignations"); }
void LocalSettings::setSuppressNationalEnDesignations(qint16 v) { setNumber("SuppressNationalEnDesignations", v != 0); }
qint16 LocalSettings::ActivateLastSteel() const { return checkBox("ActivateLastSteel"); }
void LocalSettings::setActivateLastSteel(qint16 v) { setNumber("ActivateLastSteel", v != 0); }
qint16 LocalSettings::DirectSearch() const { return checkBox("DirectSearch"); }
void LocalSettings::setDirectSearch(qint16 v) { setNumber("DirectSearch", v != 0); }
qint16 LocalSettings::ConfirmExit() const { return checkBox("ConfirmExit"); }
void LocalSettings::setConfirmExit(qint16 v) { setNumber("ConfirmExit", v != 0); }

QString LocalSettings::LastIdSteel() const { return text("LastIdSteel"); }
void LocalSettings::setLastIdSteel(const QString &v) { setText("LastIdSteel", v); }
QString LocalSettings::LastIdDesignation() const { return text("LastIdDesignation"); }
void LocalSettings::setLastIdDesignation(const QString &v) { setText("LastIdDesignation", v); }
QString LocalSettings::LastIdDesignationCountry() const { return text("LastIdDesignationCountry"); }
void LocalSettings::setLastIdDesignationCountry(const QString &v) { setText("LastIdDesignationCountry", v); }
QString LocalSettings::LastDesignation() const { return text("LastDesignation"); }
void LocalSettings::setLastDesignation(const QString &v) { setText("LastDesignation", v); }
QString LocalSettings::LastDesignationType() const { return text("LastDesignationType"); }
void LocalSettings::setLastDesignationType(const QString &v) { setText("LastDesignationType", v); }
