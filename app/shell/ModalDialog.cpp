#include "app/shell/ModalDialog.h"

#include <QDialog>

namespace {
std::function<int(QDialog &)> &presenter()
{
    static std::function<int(QDialog &)> p;
    return p;
}
} // namespace

int execModal(QDialog &dialog)
{
    if (presenter())
        return presenter()(dialog);
    return dialog.exec();
}

void setModalPresenter(std::function<int(QDialog &)> p)
{
    presenter() = std::move(p);
}
