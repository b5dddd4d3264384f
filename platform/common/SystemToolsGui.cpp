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
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>
#include <QWidget>

namespace {
std::function<bool(const QUrl &)> &documentOpener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}
} // namespace

namespace {

// Keeps a combo's open list at least the width asked for and as wide as its widest entry (within
// the screen), so that two long entries never look the same; the closed box, when narrower than
// its entry, tells the whole entry as its tip.
class DropDownFit : public QObject
{
public:
    DropDownFit(QComboBox *combo, int minimumPx) : QObject(combo), m_combo(combo), m_minimum(minimumPx)
    {
        setObjectName(QString::fromLatin1(Name));
        const QAbstractItemModel *model = combo->model();
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, signal, this, &DropDownFit::refitLater);
        connect(model, &QAbstractItemModel::modelReset, this, &DropDownFit::refitLater);
        connect(model, &QAbstractItemModel::dataChanged, this, &DropDownFit::refitLater);
        connect(combo, &QComboBox::currentTextChanged, this, &DropDownFit::tip);
        combo->installEventFilter(this);
        fit();
    }
    static constexpr const char *Name = "dropDownFit";

    void setMinimum(int minimumPx)
    {
        m_minimum = minimumPx;
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_combo)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
            tip();
            break;
        // What can open the list (a click, F4, Alt+Down, Space) comes as one of these first.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            if (m_stale)
                fit();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A box is filled one entry at a time, and a long one costs a measure of every entry: it is
    // measured when its list is about to open, not while the window is built.
    void refitLater() { m_stale = true; }
    void fit()
    {
        m_stale = false;
        QAbstractItemView *view = m_combo->view();
        const QFontMetrics fm(view->font());
        int widest = 0;
        for (int i = 0; i < m_combo->count(); ++i)
            widest = qMax(widest, fm.horizontalAdvance(m_combo->itemText(i)));
        // Beside the text: the entry's margins, the list's frame and its scroll bar.
        const int extra = 4 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view)
                          + 2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, view)
                          + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) + 16;
        int width = qMax(m_minimum, widest + extra);
        if (const QScreen *screen = m_combo->screen())
            width = qMin(width, screen->availableGeometry().width());
        view->setMinimumWidth(width);
        tip();
    }
    void tip()
    {
        const QString text = m_combo->currentText();
        QStyleOptionComboBox option;
        option.initFrom(m_combo);
        const QRect room = m_combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, m_combo);
        m_combo->setToolTip(m_combo->fontMetrics().horizontalAdvance(text) > room.width() ? text : QString());
    }

    QComboBox *m_combo;
    int m_minimum;
    bool m_stale = false;
};

} // namespace

void SystemToolsGui::SetDropDownWidth(QWidget *, int widthTwips, QComboBox *combo)
{
    if (!combo)
        return;
    const int minimum = qMax(Twips::toPixels(widthTwips), combo->width());
    if (QObject *fit = combo->findChild<QObject *>(QString::fromLatin1(DropDownFit::Name), Qt::FindDirectChildrenOnly))
        static_cast<DropDownFit *>(fit)->setMinimum(minimum);
    else
        new DropDownFit(combo, minimum);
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
    // The owner with its frame as this window reckons frames, so that the two insides line up.
    const QRect over = owner && owner->isVisible() ? owner->geometry().marginsAdded(frameMargins(owner)) : area;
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
        const int titleWidth = UiServices::titleBarWidth(form->windowTitle());
        if (form->width() < titleWidth && form->maximumWidth() >= titleWidth)
            form->resize(titleWidth, form->height());
    }
    const QMargins margins = form->isWindow() ? frameMargins(form) : QMargins();
    if (area.isValid())
        form->resize(placeInArea(form->size(), margins, area, over).size());
    // Centred in the size it took, which its own limits may have made other than asked for.
    if (area.isValid()) {
        form->setGeometry(placeInArea(form->size(), margins, area, over));
    } else {
        QRect inside(QPoint(0, 0), form->size());
        inside.moveCenter(over.center());
        form->setGeometry(inside);
    }
}

QMargins SystemToolsGui::frameMargins(const QWidget *form)
{
    if (!form)
        return {};
    const auto shownFrame = [](const QWidget *w) {
        return w && w->isVisible() && w->windowHandle() && !(w->windowFlags() & Qt::FramelessWindowHint)
                && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)
            ? w->windowHandle()->frameMargins()
            : QMargins();
    };
    if (const QMargins real = shownFrame(form->window()); !real.isNull())
        return real;
    // Not shown yet: the window system frames it as it framed its owner or another window of the
    // program ...
    const QWidget *owner = form->parentWidget() ? form->parentWidget()->window() : nullptr;
    if (const QMargins real = shownFrame(owner); !real.isNull())
        return real;
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (const QMargins real = shownFrame(w); w != form && !real.isNull())
            return real;
    }
    // ... or, the first window of all, with a title bar of a line of the title font with some
    // room and thin borders.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int border = std::max(1, form->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, form)) * 2;
    const int title = std::max(form->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, form),
                               QFontMetrics(titleFont).height() + 12);
    return QMargins(border, title + border, border, border);
}

QRect SystemToolsGui::placeInArea(QSize size, const QMargins &frame, const QRect &area, const QRect &over)
{
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    size = size.boundedTo(room.expandedTo(QSize(1, 1)));
    QRect outer(QPoint(0, 0), QSize(size.width() + frame.left() + frame.right(),
                                    size.height() + frame.top() + frame.bottom()));
    outer.moveCenter((over.isValid() ? over : area).center());
    // The right and bottom edges first: a window wider or taller than the area keeps its top-left
    // corner, and with it the title bar, on the screen.
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() - outer.width() + 1)));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() - outer.height() + 1)));
    return outer.marginsRemoved(frame);
}

QString SystemToolsGui::BrowseForFolder(QWidget *ownerWindow, const QString &startFolder)
{
    Q_UNUSED(ownerWindow);
    return UiServices::instance().BrowseForFolder(QString(), startFolder);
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
