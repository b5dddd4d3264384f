#include "app/shell/PrintDatabase.h"

#include "platform/common/LocalSettings.h"
#include "platform/common/SystemTools.h"
#include "platform/core/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(int number, const QString &description)
{
    throw Failure(number, description, QStringLiteral("Quarvik"), QStringLiteral("RestorePrintDatabase"));
}

} // namespace

QString PrintDatabase::templatePath()
{
    return LocalSettings::instance().DataFolder() + QStringLiteral("Daten/print_org.mdb");
}

PrintDatabase::PrintDatabase() : m_place(QDir::tempPath() + QStringLiteral("/print.mdb"))
{
    const QString templ = templatePath();
    if (!SystemTools::FileExists(templ))
        fail(Failure::FileNotFound, QStringLiteral("File not found: %1").arg(templ));
    if (!m_place.isValid())
        fail(Failure::FileInUse, QStringLiteral("The print database cannot be made: %1").arg(m_place.errorString()));
    // The template lies in a folder others may write to: read as a plain file of bounded size.
    const QByteArray bytes = SafeFile::read(templ, TemplateLimit);
    if (bytes.isNull())
        fail(Failure::FileInUse, QStringLiteral("The template of the print database %1 cannot be read.").arg(templ));
    const int fd = m_place.openScratch(O_WRONLY | O_CREAT | O_EXCL, 0600);
    QFile copy;
    if (fd < 0 || !copy.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) || copy.write(bytes) != bytes.size()
        || !copy.flush()) {
        const QString why = fd < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : copy.errorString();
        if (fd >= 0 && !copy.isOpen())
            ::close(fd);
        fail(Failure::FileInUse, QStringLiteral("The print database %1 cannot be written: %2").arg(path(), why));
    }
    copy.close();
    m_folder = QFileInfo(m_place.scratchPath()).absolutePath() + QLatin1Char('/');
}
