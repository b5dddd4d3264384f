#include "app/shell/frmNewVersion.h"

#include "platform/common/LocalSettings.h"
#include "platform/common/Publisher.h"
#include "platform/common/SystemToolsGui.h"
#include "platform/widgets/UiServices.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
std::function<void(frmNewVersion &)> g_presenter;
}

QString frmNewVersion::messageText(qint32 language)
{
    switch (language) {
    case 0:
        return QStringLiteral("Sie arbeiten nicht mit der aktuellsten Version des Quarviks. Informationen zur "
                              "aktuellen Auflage erhalten Sie unter:");
    case 1:
        return QStringLiteral("Vous ne travaillez pas avec l'édition du Quarvik la plus récente. Informations de "
                              "l'édition actuelle vous recevez à:");
    default:
        return QStringLiteral("You are not working with the latest edition of Quarvik. Information on the actual "
                              "edition you receive at:");
    }
}

QString frmNewVersion::linkText(qint32 language)
{
    const QString site = QStringLiteral("https://") + QString::fromUtf8(Publisher::WebAddress);
    return language == 0 ? site + QStringLiteral("/de/aktuelle-auflage") : site + QStringLiteral("/en/current-edition");
}

frmNewVersion::frmNewVersion(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(UiServices::applicationTitle());
    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    m_lblMeldung = new QLabel(this);
    m_lblMeldung->setObjectName(QStringLiteral("lblMeldung"));
    m_lblMeldung->setWordWrap(true);
    m_lblLink = new QLabel(this);
    m_lblLink->setObjectName(QStringLiteral("lblLink"));
    // The link is in the Tab order after OK; Enter or Space opens it, as a click does.
    m_lblLink->setStyleSheet(QStringLiteral("QLabel { color: #1a4fa0; text-decoration: underline; "
                                            "border: 1px solid transparent; }"
                                            "QLabel:focus { border: 1px dotted #1a4fa0; }"));
    m_lblLink->setCursor(Qt::PointingHandCursor);
    m_lblLink->setFocusPolicy(Qt::StrongFocus);
    m_lblLink->installEventFilter(this);
    m_cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    m_cmdOk->setObjectName(QStringLiteral("cmdOk"));
    m_cmdOk->setDefault(true);
    connect(m_cmdOk, &QPushButton::clicked, this, &QDialog::close);
    // The window opens on OK, as before; Tab leads on to the link.
    setTabOrder(m_cmdOk, m_lblLink);
    m_cmdOk->setFocus();

    auto line = [this] {
        auto *l = new QFrame(this);
        l->setObjectName(QStringLiteral("rule"));
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(m_lblMeldung, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOk);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line());
    layout->addWidget(m_lblLink);
    layout->addWidget(line());
    layout->addLayout(buttons);
    setMinimumWidth(440);

    const qint32 language = LocalSettings::instance().Language();
    m_lblMeldung->setText(messageText(language));
    m_lblLink->setText(linkText(language));
    // Laid out first: centring uses the window's size, which is a default until then.
    adjustSize();
    SystemToolsGui::PrepareForm(this);
}

bool frmNewVersion::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lblLink && event->type() == QEvent::MouseButtonRelease)
        SystemToolsGui::OpenDocument(m_lblLink->text());
    if (watched == m_lblLink && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            SystemToolsGui::OpenDocument(m_lblLink->text());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmNewVersion::present(QWidget *parent)
{
    frmNewVersion notice(parent);
    if (g_presenter)
        g_presenter(notice);
    else
        notice.exec();
}

void frmNewVersion::setPresenter(std::function<void(frmNewVersion &)> presenter)
{
    g_presenter = std::move(presenter);
}
