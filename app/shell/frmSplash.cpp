#include "app/shell/frmSplash.h"

#include "app/shell/frmMain.h"
#include "platform/common/Publisher.h"
#include "platform/common/SystemToolsGui.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>

namespace {

QPixmap splashPicture()
{
    QPixmap pm(520, 320);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 320);
    sky.setColorAt(0, QColor(34, 56, 86));
    sky.setColorAt(1, QColor(96, 118, 140));
    p.fillRect(pm.rect(), sky);
    // A rolled steel section as the emblem.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 200, 210));
    const QPolygonF beam{{40, 40}, {130, 40}, {130, 56}, {94, 56}, {94, 124}, {130, 124}, {130, 140},
                         {40, 140}, {40, 124}, {76, 124}, {76, 56}, {40, 56}};
    p.drawPolygon(beam);
    p.setPen(QColor(240, 244, 248));
    QFont title(QStringLiteral("DejaVu Sans"), 30, QFont::Bold);
    p.setFont(title);
    p.drawText(QRectF(150, 40, 360, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quarvik 2010"));
    QFont sub(QStringLiteral("DejaVu Sans"), 11);
    p.setFont(sub);
    p.drawText(QRectF(152, 92, 360, 22), Qt::AlignLeft, QStringLiteral("Stahlschlüssel · Clé des aciers"));
    p.drawText(QRectF(152, 114, 360, 22), Qt::AlignLeft, QStringLiteral("Key to steel"));
    return pm;
}

} // namespace

frmSplash::frmSplash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Quarvik 2010"));
    m_img = new QLabel(this);
    m_img->setPixmap(splashPicture());
    m_img->move(0, 0);
    m_img->resize(m_img->pixmap().size());
    // The window takes the picture's size.
    setFixedSize(pictureSize());

    auto label = [this](const QString &text, int x, int y, int w, int h) {
        auto *l = new QLabel(text, this);
        l->setGeometry(x, y, w, h);
        l->setStyleSheet(QStringLiteral("color: #eef2f6;"));
        return l;
    };
    label(QStringLiteral("Versionsnummer"), 40, 170, 120, 20);
    m_lblVersion = label(QString(), 160, 170, 80, 20);
    m_lblVersion->setText(QStringLiteral("6.0"));
    QLabel *address = label(QString(), 40, 196, 300, 90);
    address->setText(QString::fromUtf8(Publisher::Name) + QLatin1Char('\n') + QString::fromUtf8(Publisher::Street)
                     + QLatin1Char('\n') + QString::fromUtf8(Publisher::Town) + QLatin1Char('\n')
                     + QString::fromUtf8(Publisher::PhoneLabel(0)) + QLatin1Char(' ') + QString::fromUtf8(Publisher::PhoneNumber)
                     + QLatin1Char('\n') + QString::fromUtf8(Publisher::FaxLabel(0)) + QLatin1Char(' ')
                     + QString::fromUtf8(Publisher::FaxNumber));
    address->setObjectName(QStringLiteral("Label(3)"));
    m_lblURL = label(QString::fromUtf8(Publisher::WebAddress), 40, 290, 0, 18);
    m_lblURL->setObjectName(QStringLiteral("lblURL"));
    m_lblURL->setCursor(Qt::PointingHandCursor);
    m_lblURL->setStyleSheet(QStringLiteral("color: #cfe3ff; text-decoration: underline;"));
    m_lblURL->installEventFilter(this);

    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 155);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setGeometry(0, height() - 10, width(), 10);
    SystemToolsGui::PrepareForm(this);
    // The web address on a line of its own under the contact block, as wide as its text in the
    // font it is finally shown in: never cut.
    m_lblURL->resize(m_lblURL->fontMetrics().horizontalAdvance(m_lblURL->text()) + 4, m_lblURL->height());
}

QSize frmSplash::pictureSize() const
{
    return m_img->pixmap().size();
}

void frmSplash::setMainForm(frmMain *main)
{
    if (m_frmMain)
        disconnect(m_frmMain, nullptr, this, nullptr);
    m_frmMain = main;
    if (main)
        connect(main, &frmMain::InitializeStep, this, &frmSplash::InitializeStep);
}

bool frmSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lblURL && event->type() == QEvent::MouseButtonRelease)
        SystemToolsGui::OpenDocument(m_lblURL->text());
    return QWidget::eventFilter(watched, event);
}

void frmSplash::InitializeStep()
{
    if (m_progress->value() < m_progress->maximum())
        m_progress->setValue(m_progress->value() + 1);
    // The bar is drawn at most about sixty times a second: a large catalogue reports hundreds of
    // steps, and drawing each of them held up the main window.
    if (m_sinceDrawn.isValid() && m_sinceDrawn.elapsed() < 16)
        return;
    QCoreApplication::processEvents();
    m_sinceDrawn.start();
}
