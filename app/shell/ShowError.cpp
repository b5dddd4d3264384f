#include "app/shell/ShowError.h"

#include "app/shell/frmError.h"
#include "objects/connection/Error.h"
#include "platform/widgets/UiServices.h"

#include <QApplication>

namespace {
std::function<void(frmError &)> &presenter()
{
    static std::function<void(frmError &)> p;
    return p;
}
} // namespace

void setErrorWindowPresenter(std::function<void(frmError &)> p)
{
    presenter() = std::move(p);
}

void ShowError(const QString &modul, const QString &procedure, qint32 number, const QString &description)
{
    UiServices::instance().SetBusy(false);
    frmError window(QApplication::activeWindow());
    window.setModul(modul);
    window.setProdedure(procedure);
    window.setNumber(number);
    window.setDescription(description);
    if (presenter())
        presenter()(window);
    else
        window.exec();
}

void ShowError(const Error &error)
{
    ShowError(error.Modul(), error.Procedure(), error.Number(), error.Description());
}
