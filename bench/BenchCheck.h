#pragma once

#include "platform/core/Failure.h"
#include "platform/dao/FileLock.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <vector>

// A figure counts only beside a floor that found the same rows, and only on a catalogue the
// benchmark could open. The checks every benchmark makes: a difference is said on the output and
// makes the benchmark's exit status non-zero, and a catalogue another program holds is named
// before any work starts.
namespace BenchCheck {

// The checks of one run: each that failed is counted, and the exit status says whether any did.
class Tally
{
public:
    // Whether `same` holds; when not, "NOT THE SAME <what>" goes to `out` and the run fails.
    bool check(bool same, const QString &what, QTextStream &out)
    {
        if (!same) {
            ++m_failures;
            out << "NOT THE SAME " << what.toUpper() << Qt::endl;
        }
        return same;
    }
    int failures() const { return m_failures; }
    // The benchmark's exit status: 0 when every check held, 1 else.
    int exitCode() const { return m_failures == 0 ? 0 : 1; }

private:
    int m_failures = 0;
};

// Whether two lists of row keys hold the same keys, each as often, in whatever order.
inline bool sameSet(std::vector<qint64> a, std::vector<qint64> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// The tally of this benchmark process.
inline Tally &tally()
{
    static Tally t;
    return t;
}

// The database files of the data folder (ending in "/") that another program holds for itself (a
// program in install mode 1 opens the catalogue exclusively); empty when all can be shared.
inline QStringList heldFiles(const QString &folder)
{
    QStringList held;
    for (const char *file : {"Quarvik.MDB", "Filter.mdb"}) {
        const QString path = folder + QLatin1String(file);
        try {
            FileLock::release(FileLock::acquire(path, false));
        } catch (const Failure &f) {
            if (f.Number() == Failure::FileInUse)
                held << path;
        }
    }
    return held;
}

// Whether the catalogue in `folder` can be opened; when not, why goes to `out`.
inline bool catalogueFree(const QString &folder, QTextStream &out)
{
    const QStringList held = heldFiles(folder);
    if (held.isEmpty())
        return true;
    out << "the catalogue cannot be opened: " << held.join(QStringLiteral(", "))
        << (held.size() == 1 ? " is" : " are")
        << " held by another program (install mode 1 opens the catalogue for one program alone); "
           "close it and run the benchmark again"
        << Qt::endl;
    return false;
}

} // namespace BenchCheck
