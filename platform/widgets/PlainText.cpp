#include "platform/widgets/PlainText.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTextDocument>

namespace PlainText {

namespace {

class LabelGuard : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Polish comes once per widget before it is first shown, whatever set its text before.
        if (event->type() == QEvent::Polish) {
            if (auto *label = qobject_cast<QLabel *>(watched); label && !label->property(RichTextProperty).toBool()) {
                label->setTextFormat(Qt::PlainText);
                label->setOpenExternalLinks(false);
            }
        }
        return false;
    }
};

} // namespace

void guardLabels()
{
    static QPointer<LabelGuard> guard;
    if (guard || !qApp)
        return;
    guard = new LabelGuard(qApp);
    qApp->installEventFilter(guard);
}

QString toolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

} // namespace PlainText
