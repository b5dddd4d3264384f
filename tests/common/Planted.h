#pragma once

#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QString>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

// What a test puts in the place of a name that the code under test opens or replaces, as anyone who
// can write the folder could.
enum class Planted {
    Nothing,        // the name stays missing
    HardLink,       // a second name of the file `target`
    SymbolicLink,   // a link to `target`
    Fifo,           // a named pipe: a read waits for a writer that never comes
    Device,         // a link to the device `target`, /dev/zero unless given: a read never ends
    Folder,
};
Q_DECLARE_METATYPE(Planted)

// Plants `what` at `path`. Empty when done, else the system's reason: QCOMPARE(plant(...), QString()).
inline QString plant(Planted what, const QString &path, const QString &target = QString())
{
    const QByteArray name = QFile::encodeName(path);
    int rc = 0;
    switch (what) {
    case Planted::Nothing:
        return QString();
    case Planted::HardLink:
        rc = ::link(QFile::encodeName(target).constData(), name.constData());
        break;
    case Planted::SymbolicLink:
        rc = ::symlink(QFile::encodeName(target).constData(), name.constData());
        break;
    case Planted::Fifo:
        rc = ::mkfifo(name.constData(), 0666);
        break;
    case Planted::Device:
        rc = ::symlink(target.isEmpty() ? "/dev/zero" : QFile::encodeName(target).constData(), name.constData());
        break;
    case Planted::Folder:
        rc = ::mkdir(name.constData(), 0777);
        break;
    }
    return rc == 0 ? QString() : QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}
