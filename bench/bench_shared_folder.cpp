// bench_shared_folder [programs [data-folder]] [--hanging]: starts that many programs (60 when not
// given) at once on one data folder in the shared install mode (the sample data folder, built
// afresh into a temporary folder when none is given); with --hanging while another program hangs
// holding the settings file's locks. Each does what the program does on the shared folder at
// start (the settings it writes, the workgroup file, the connection) and then waits idle. Prints
// when the last of them was connected, how many users each of them lists, and the processor time
// all of them use while idle; beside it the floor: as many processes that only open the three
// database files with SQLite.
#include "objects/connection/Application.h"
#include "platform/common/LocalSettings.h"
#include "platform/dao/Workspace.h"
#include "tools/DataFolderBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

QTextStream out(stdout);

void say(const QString &line)
{
    QTextStream(stdout) << line << Qt::endl;
}

// A child: starts, reports "connected <ok>", answers "users" with "users <count>", ends when its
// input closes.
// A program that hangs while it holds both locks of the settings file, until its input closes.
int runHanging(const QString &folder)
{
    QLockFile settingsObjectLock(folder + QStringLiteral("Quarv2010.ini.lock"));
    const int fd = ::open(QFile::encodeName(folder + QStringLiteral("Quarv2010.lck")).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    const bool held = settingsObjectLock.tryLock(0) && fd >= 0 && ::flock(fd, LOCK_EX) == 0;
    say(QStringLiteral("held %1").arg(held ? 1 : 0));
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
}

int runChild(const QString &mode, const QString &folder)
{
    std::unique_ptr<Application> application;
    std::vector<sqlite3 *> handles;
    if (mode == QLatin1String("--program")) {
        LocalSettings::setDataFolder(folder);
        LocalSettings &settings = LocalSettings::instance();
        settings.setApplicationPath(QCoreApplication::applicationDirPath());
        settings.setStartCounter(settings.StartCounter() + 1);
        Engine::setSystemDB(settings.DataFolder() + QStringLiteral("QV2010.LG"));
        application = std::make_unique<Application>();
        application->OpenConnection();
        say(QStringLiteral("connected %1").arg(application->LoggedIn() ? 1 : 0));
    } else {
        bool ok = true;
        for (const char *name : {"000.dat", "Quarvik.MDB", "Filter.mdb"}) {
            sqlite3 *db = nullptr;
            const QByteArray path = QFile::encodeName(folder + QLatin1String(name));
            ok = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK && ok;
            ok = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
            handles.push_back(db);
        }
        say(QStringLiteral("connected %1").arg(ok ? 1 : 0));
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        const int users = application ? int(application->Users().size()) : 0;
        say(QStringLiteral("users %1").arg(users));
    });
    const int rc = QCoreApplication::exec();
    for (sqlite3 *db : handles)
        sqlite3_close_v2(db);
    return rc;
}

// User plus system processor time of a process so far, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = f.readAll();
    // The fields after the command name, which may itself hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : 0;
}

struct Figures
{
    double lastConnectedMs = 0;
    int connected = 0;
    int usersMin = 0;
    int usersMax = 0;
    double idleCpuPercent = 0;   // of one processor, all programs together
};

Figures runAll(const QString &mode, const QString &folder, int count)
{
    Figures figures;
    std::vector<std::unique_ptr<QProcess>> children;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {mode, folder});
        children.push_back(std::move(p));
    }
    // Reads one line from each child; returns them in child order.
    auto lines = [&](const char *prefix) {
        std::vector<QByteArray> result(static_cast<size_t>(count));
        int left = count;
        while (left > 0) {
            for (int i = 0; i < count; ++i) {
                QProcess &p = *children[size_t(i)];
                if (!result[size_t(i)].isEmpty())
                    continue;
                if (!p.canReadLine())
                    p.waitForReadyRead(1);
                if (p.canReadLine()) {
                    const QByteArray line = p.readLine().trimmed();
                    if (line.startsWith(prefix)) {
                        result[size_t(i)] = line;
                        --left;
                        if (qstrcmp(prefix, "connected") == 0)
                            figures.lastConnectedMs = double(clock.nsecsElapsed()) / 1e6;
                    }
                } else if (p.state() == QProcess::NotRunning) {
                    result[size_t(i)] = "gone";
                    --left;
                }
            }
        }
        return result;
    };
    for (const QByteArray &line : lines("connected"))
        figures.connected += line.endsWith(" 1") ? 1 : 0;
    for (auto &p : children)
        p->write("users\n");
    figures.usersMin = count;
    figures.usersMax = 0;
    for (const QByteArray &line : lines("users")) {
        const int users = line.mid(6).toInt();
        figures.usersMin = std::min(figures.usersMin, users);
        figures.usersMax = std::max(figures.usersMax, users);
    }
    QThread::msleep(1000);
    qint64 before = 0;
    for (auto &p : children)
        before += cpuTicks(p->processId());
    const int idleMs = 5000;
    QThread::msleep(idleMs);
    qint64 after = 0;
    for (auto &p : children)
        after += cpuTicks(p->processId());
    figures.idleCpuPercent = double(after - before) * 1000.0 / double(sysconf(_SC_CLK_TCK)) / idleMs * 100.0;
    for (auto &p : children)
        p->closeWriteChannel();
    for (auto &p : children) {
        if (!p->waitForFinished(10000))
            p->kill();
    }
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--hang"))
        return runHanging(args.at(2));
    if (args.size() == 3 && args.at(1).startsWith(QLatin1String("--")))
        return runChild(args.at(1), args.at(2));
    const bool hanging = args.removeAll(QStringLiteral("--hanging")) > 0;

    const int count = args.size() > 1 ? args.at(1).toInt() : 60;
    QTemporaryDir temp;
    QString folder = args.value(2);
    if (folder.isEmpty()) {
        folder = temp.path();
        DataFolderBuilder::Options options;
        options.installMode = 2;
        QString error;
        if (!DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), folder, options, &error)) {
            out << "building the sample data folder failed: " << error << Qt::endl;
            return 1;
        }
    }
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    out << count << " programs on " << folder << (hanging ? " while another hangs holding the settings locks" : "")
        << Qt::endl;
    QProcess hangingProgram;
    if (hanging) {
        hangingProgram.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hang"), folder});
        if (!hangingProgram.waitForReadyRead(10000) || !hangingProgram.readLine().startsWith("held 1")) {
            out << "the hanging program could not take the locks" << Qt::endl;
            return 1;
        }
    }
    const Figures program = runAll(QStringLiteral("--program"), folder, count);
    const Figures floor = runAll(QStringLiteral("--floor"), folder, count);
    hangingProgram.closeWriteChannel();
    hangingProgram.waitForFinished(5000);
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral(""), -10)
               .arg(QStringLiteral("connected"), 10)
               .arg(QStringLiteral("last ms"), 10)
               .arg(QStringLiteral("users"), 10)
               .arg(QStringLiteral("idle CPU %"), 12);
    for (const auto &[name, f] : {std::pair{QStringLiteral("programs"), program}, std::pair{QStringLiteral("floor"), floor}}) {
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(name, -10)
                   .arg(f.connected, 10)
                   .arg(f.lastConnectedMs, 10, 'f', 0)
                   .arg(QStringLiteral("%1-%2").arg(f.usersMin).arg(f.usersMax), 10)
                   .arg(f.idleCpuPercent, 12, 'f', 2);
    }
    out << "(users: the fewest and the most any program lists; the floor lists no users)" << Qt::endl;
    // A floor whose processes could not open the files stands beside nothing.
    if (floor.connected != count)
        out << "FLOOR FAILED: " << count - floor.connected << " of its processes could not open the files" << Qt::endl;
    return program.connected == count && program.usersMin == count && floor.connected == count ? 0 : 1;
}
