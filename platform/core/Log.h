#pragma once

#include <QLoggingCategory>
#include <QString>

#include <utility>

// A failure that is passed over on purpose (the user sees nothing and the work goes on) leaves a
// warning in its layer's category: this one for the platform, objects/LibraryLog.h for the
// library, app/shell/ProgramLog.h for the program. QT_LOGGING_RULES switches them, e.g.
// "quarvik.*.warning=false".
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

namespace Log {

// The failure being handled, as one line: number and description (and where it arose, when known)
// for a Failure, what() for another standard exception. Only inside a catch block.
QString currentFailure();

// Writes that the failure being handled was passed over, with the place of the call. Only inside
// a catch block.
void ignored(const QLoggingCategory &category, const char *file = __builtin_FILE(),
             const char *function = __builtin_FUNCTION(), int line = __builtin_LINE()) noexcept;

// Runs f; a failure is written to the category and dropped. Whether f ran through.
template <typename F>
bool attempt(const QLoggingCategory &category, F &&f, const char *file = __builtin_FILE(),
             const char *function = __builtin_FUNCTION(), int line = __builtin_LINE()) noexcept
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        ignored(category, file, function, line);
        return false;
    }
}

} // namespace Log
