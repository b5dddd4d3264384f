#include "platform/common/SystemToolsGui.h"

#include "platform/core/Twips.h"
#include "platform/widgets/UiServices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {
std::function<bool(const QUrl &)> &documentOpener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}
} // namespace

void SystemToolsGui::SetDropDownWidth(QWidget *, int widthTwips, QComboBox *combo)
{
    if (!combo)
        return;
    combo->view()->setMinimumWidth(qMax(Twips::toPixels(widthTwips), combo->width()));
}

namespace {

// Styles that open a combo's list as a menu over the whole screen ignore the number of rows the
// combo asks for; this one always opens the plain list below the combo, with a scroll bar.
class ListDropDownStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle *listDropDownStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new ListDropDownStyle();
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void SystemToolsGui::SetDropDownHeight(QWidget *, QComboBox *combo, int heightTwips)
{
    if (!combo)
        return;
    if (combo->style() != listDropDownStyle())
        combo->setStyle(listDropDownStyle());
    int rowHeight = combo->view()->sizeHintForRow(0);
    if (rowHeight <= 0)
        rowHeight = combo->fontMetrics().height() + 2;
    combo->setMaxVisibleItems(qMax(1, Twips::toPixels(heightTwips) / rowHeight));
}

void SystemToolsGui::PrepareForm(QWidget *form)
{
    if (!form)
        return;
    QRect area;
    const QWidget *owner = form->parentWidget() ? form->parentWidget()->window() : nullptr;
    if (QScreen *screen = owner ? owner->screen() : form->screen())
        area = screen->availableGeometry();
    const QRect over = owner && owner->isVisible() ? owner->frameGeometry() : area;
    if (!over.isValid())
        return;
    // A window not yet shown has not taken the size of its contents: centring the size it has
    // now would put its corner, not its middle, over the owner's middle.
    // Fonts and styles come with polishing: measure after it.
    form->ensurePolished();
    for (QWidget *child : form->findChildren<QWidget *>())
        child->ensurePolished();
    if (QLayout *layout = form->layout())
        layout->activate();
    if (!form->testAttribute(Qt::WA_Resized))
        form->adjustSize();
    else
        form->resize(form->size().expandedTo(form->minimumSizeHint()));
    // Wide enough for its title beside the buttons of the title bar.
    if (form->isWindow() && !form->windowTitle().isEmpty()) {
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(form->windowTitle()) + 120;
        if (form->width() < titleWidth && form->maximumWidth() >= titleWidth)
            form->resize(titleWidth, form->height());
    }
    if (area.isValid())
        form->resize(form->size().boundedTo(area.size()));
    // Centred in the size it took, which its own limits may have made other than asked for.
    QRect frame(QPoint(0, 0), form->size());
    frame.moveCenter(over.center());
    if (area.isValid()) {
        frame.moveLeft(qBound(area.left(), frame.left(), area.right() - frame.width() + 1));
        frame.moveTop(qBound(area.top(), frame.top(), area.bottom() - frame.height() + 1));
    }
    form->setGeometry(frame);
}

QString SystemToolsGui::BrowseForFolder(QWidget *ownerWindow)
{
    Q_UNUSED(ownerWindow);
    return UiServices::instance().BrowseForFolder(QString(), QString());
}

QUrl SystemToolsGui::documentUrl(const QString &target)
{
    static const QRegularExpression web(QStringLiteral("^(https?|ftp|mailto|file):"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (web.match(target).hasMatch())
        return QUrl(target);
    if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + target);
    return QUrl::fromLocalFile(QDir::fromNativeSeparators(target));
}

bool SystemToolsGui::OpenDocument(const QString &target)
{
    if (target.trimmed().isEmpty())
        return false;
    const QUrl url = documentUrl(target.trimmed());
    if (documentOpener())
        return documentOpener()(url);
    return QDesktopServices::openUrl(url);
}

void SystemToolsGui::setDocumentOpener(std::function<bool(const QUrl &)> opener)
{
    documentOpener() = std::move(opener);
}
