#include "app/shell/ShowError.h"

#include "app/shell/frmError.h"
#include "objects/connection/Error.h"
#include "platform/widgets/UiServices.h"

#include "app/shell/ProgramLog.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>

namespace {
std::function<void(frmError &)> &presenter()
{
    static std::function<void(frmError &)> p;
    return p;
}

// The failures shown since the user last asked for something anew (a click, Return), each with
// whether its window is still open. A damaged file fails every part of a page and every key typed
// in the same way: the user hears of it once, not in a window for each call.
QHash<QString, bool> &shownFailures()
{
    static QHash<QString, bool> shown;
    return shown;
}

bool anyOpen()
{
    for (const bool open : std::as_const(shownFailures())) {
        if (open)
            return true;
    }
    return false;
}

// A click or Return outside the error windows is a new request: its failure is shown again.
class NewRequestWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool request = event->type() == QEvent::MouseButtonPress
            || (event->type() == QEvent::KeyPress
                && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return
                    || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter));
        if (request && !shownFailures().isEmpty() && !anyOpen()) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (!widget || !qobject_cast<frmError *>(widget->window()))
                shownFailures().clear();
        }
        return false;
    }
};

void watchNewRequests()
{
    static QPointer<NewRequestWatch> watch;
    if (!watch && qApp) {
        watch = new NewRequestWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

} // namespace

void setErrorWindowPresenter(std::function<void(frmError &)> p)
{
    presenter() = std::move(p);
    shownFailures().clear();
}

void ShowError(const QString &modul, const QString &procedure, qint32 number, const QString &description)
{
    UiServices::instance().SetBusy(false);
    watchNewRequests();
    const QString key = QString::number(number) + QLatin1Char('\n') + description;
    QHash<QString, bool> &shown = shownFailures();
    if (shown.contains(key)) {
        qCWarning(lcProgram).noquote() << "error shown before, not again:" << modul << procedure << number << description;
        return;
    }
    shown.insert(key, true);
    frmError window(QApplication::activeWindow());
    window.setModul(modul);
    window.setProdedure(procedure);
    window.setNumber(number);
    window.setDescription(description);
    if (presenter())
        presenter()(window);
    else
        window.exec();
    shown.insert(key, false);
}


void ShowError(const Error &error)
{
    ShowError(error.Modul(), error.Procedure(), error.Number(), error.Description());
}
