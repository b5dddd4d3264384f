#include "app/browse/uctlInfo.h"

#include "app/shell/Allgemein.h"

#include <QPlainTextEdit>

uctlInfo::uctlInfo(QWidget *parent) : IPageInfo(parent), txtInfo(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("uctlInfo"));
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    setFocusProxy(txtInfo);
    const double factor = Allgemein::GetFontScaleFactor(this);
    if (factor != 1.0)
        Allgemein::ScaleControlFont(txtInfo, factor);
}

void uctlInfo::setText(const QString &text) { txtInfo->setPlainText(text); }

void uctlInfo::resizeEvent(QResizeEvent *event)
{
    IPageInfo::resizeEvent(event);
    txtInfo->setGeometry(0, 0, width(), height());
}
