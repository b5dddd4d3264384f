#include "app/shell/Allgemein.h"

#include "app/shell/ShowError.h"
#include "objects/connection/GlobalFunctions.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Failure.h"
#include "platform/core/Twips.h"
#include "platform/widgets/UiServices.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextEdit>

namespace {
QString &programPrinter()
{
    static QString name;
    return name;
}
} // namespace

bool Allgemein::SetDefaultPrinter(const QString &printerName)
{
    QString name = printerName;
    name.replace(QLatin1Char('|'), QLatin1Char('\\'));
    if (name.isEmpty() || !UiServices::instance().PrinterNames().contains(name)) {
        MsgBox(QStringLiteral("Cannot Redirect Printer \n\n") + name, UiServices::vbOKOnly);
        return false;
    }
    programPrinter() = name;
    return true;
}

QString Allgemein::CurrentPrinterName()
{
    return programPrinter().isEmpty() ? UiServices::instance().DefaultPrinterName() : programPrinter();
}

double Allgemein::FontScaleFactorForDpi(int dpiY)
{
    return dpiY == 120 ? 0.75 : 1.0;
}

double Allgemein::GetFontScaleFactor(const QPaintDevice *device)
{
    return FontScaleFactorForDpi(device ? device->logicalDpiY() : Twips::dpi());
}

namespace {

enum class Scale { FontOnly, FontAndHeight };

Scale scaleOf(const QWidget *control)
{
    // Combo boxes, labels and bars keep the height their font gives them.
    if (qobject_cast<const QComboBox *>(control) || qobject_cast<const QLabel *>(control)
        || qobject_cast<const QStatusBar *>(control) || control->inherits("ListBar"))
        return Scale::FontOnly;
    return Scale::FontAndHeight;
}

} // namespace

namespace {

void scaleFrom(QWidget *control, QFont font, double factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * factor)));
    control->setFont(font);
    if (scaleOf(control) == Scale::FontAndHeight)
        control->resize(control->width(), qRound(control->height() * factor));
}

} // namespace

void Allgemein::ScaleControlFont(QWidget *control, double factor)
{
    if (!control || factor <= 0)
        return;
    scaleFrom(control, control->font(), factor);
}

void Allgemein::ScalePageFonts(QWidget *page, double factor)
{
    if (!page)
        return;
    QList<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        bool scaledAlready = false;
        for (QWidget *p = w; p && p != page && !scaledAlready; p = p->parentWidget())
            scaledAlready = p->testAttribute(Qt::WA_SetFont);
        if (!scaledAlready)
            controls << w;
    }
    ScaleControlFonts(controls, factor);
}

void Allgemein::ScaleControlFonts(const QList<QWidget *> &controls, double factor)
{
    if (factor <= 0)
        return;
    QList<QFont> fonts;
    fonts.reserve(controls.size());
    for (QWidget *control : controls)
        fonts << (control ? control->font() : QFont());
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (controls[i])
            scaleFrom(controls[i], fonts[i], factor);
    }
}

void Allgemein::LoadForm(QWidget *form)
{
    if (!form)
        return;
    form->ensurePolished();
    form->winId();
}

void Allgemein::UnloadForm(QWidget *form)
{
    if (!form)
        return;
    form->close();
    form->deleteLater();
}

void Allgemein::fillCombo(QComboBox *combo, const Dictionary &dict, const Variant &firstItem,
                          const Variant &firstItemData)
{
    // The box is filled quietly and announces one selection, once the list is complete: a listener
    // never sees a half-filled box. A box left half-filled by a failure has no selection.
    bool complete = false;
    qint32 number = 0;
    QString description;
    {
        const QSignalBlocker quiet(combo);
        try {
            combo->clear();
            if (!firstItem.isEmpty()) {
                combo->addItem(firstItem.toString());
                if (!firstItemData.isEmpty())
                    combo->setItemData(0, firstItemData.toLongChecked());
            }
            const QList<Variant> &keys = dict.Keys();
            const QList<Variant> &items = dict.Items();
            for (qsizetype i = 0; i < keys.size(); ++i) {
                const qint32 data = keys.at(i).toLongChecked();
                combo->addItem(GlobalFunctions::CVarStr(items.at(i)), data);
            }
            complete = true;
        } catch (const Failure &failure) {
            number = failure.Number();
            description = failure.Description();
        }
        combo->setCurrentIndex(-1);
    }
    if (!complete) {
        ShowError(QStringLiteral("Allgemein"), QStringLiteral("fillCombo"), number, description);
        return;
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

void Allgemein::DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

qint32 Allgemein::WidthLessMargin(qint32 width)
{
    return width >= 37 ? width - 37 : 0;
}
