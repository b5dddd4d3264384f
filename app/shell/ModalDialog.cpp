#include "app/shell/ModalDialog.h"

#include "platform/common/SystemToolsGui.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace {
std::function<int(QDialog &)> &presenter()
{
    static std::function<int(QDialog &)> p;
    return p;
}
} // namespace

int execModal(QDialog &dialog)
{
    // Placed when it opens, in the size its texts of the moment give it.
    SystemToolsGui::PrepareForm(&dialog);
    if (presenter())
        return presenter()(dialog);
    return dialog.exec();
}

void setModalPresenter(std::function<int(QDialog &)> p)
{
    presenter() = std::move(p);
}

QPushButton *dialogButton(QDialog *dialog, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, dialog);
    button->setObjectName(QLatin1String(name));
    return button;
}

QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    bool first = true;
    for (QPushButton *button : buttons) {
        button->setDefault(first);
        first = false;
        row->addWidget(button);
    }
    return row;
}
