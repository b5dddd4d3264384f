#include "platform/common/LanguageForms.h"

#include "platform/common/CaptionHooks.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/OwnLanguageEditor.h"
#include "platform/widgets/PlainText.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QVariant>

namespace {

bool isOwnForm(const QObject *child)
{
    const auto *widget = qobject_cast<const QWidget *>(child);
    if (!widget)
        return false;
    if (widget->isWindow() && !qobject_cast<const QMenu *>(widget))
        return true;
    return child->property("formKey").isValid()
        || QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("uctl"));
}

void setTextOf(QObject *control, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setTitle(text);
    else if (auto *menu = qobject_cast<QMenu *>(control))
        menu->setTitle(text);
    else if (auto *action = qobject_cast<QAction *>(control)) {
        if (!action->isSeparator())
            action->setText(text);
    }
}

void translateControl(const LanguageClass &language, const QString &form, QObject *control)
{
    const QString name = LanguageForms::controlName(control);
    if (name.isEmpty())
        return;
    const QString key = form + QLatin1Char('.') + name;
    if (auto *tabs = qobject_cast<QTabWidget *>(control)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QString tabKey = key + QStringLiteral(".Tab") + QString::number(i);
            if (language.hasCaption(tabKey))
                tabs->setTabText(i, language.Caption(tabKey));
        }
    }
    if (auto *toolbar = qobject_cast<QToolBar *>(control)) {
        for (QAction *action : toolbar->actions()) {
            const QVariant actionKey = action->property("key");
            const QString sub = actionKey.isValid() ? actionKey.toString() : action->objectName();
            const QString buttonKey = key + QLatin1Char('.') + sub;
            if (!sub.isEmpty() && !action->isSeparator() && language.hasCaption(buttonKey)) {
                action->setText(language.Caption(buttonKey));
                action->setToolTip(PlainText::toolTip(language.Caption(buttonKey)));
            }
        }
    }
    if (language.hasCaption(key))
        setTextOf(control, language.Caption(key));
}

void translateChildren(const LanguageClass &language, const QString &form, QObject *parent)
{
    for (QObject *child : parent->children()) {
        if (qobject_cast<CaptionHooks *>(child) || isOwnForm(child))
            continue;
        translateControl(language, form, child);
        translateChildren(language, form, child);
    }
}

} // namespace

QString LanguageForms::formKey(const QObject *form)
{
    const QVariant key = form->property("formKey");
    if (key.isValid())
        return key.toString();
    QString name = QString::fromLatin1(form->metaObject()->className());
    const qsizetype scope = name.lastIndexOf(QLatin1String("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

QString LanguageForms::controlName(const QObject *control)
{
    const QString name = control->objectName();
    const QVariant index = control->property("controlIndex");
    if (name.isEmpty() || !index.isValid() || name.contains(QLatin1Char('(')))
        return name;
    return name + QLatin1Char('(') + QString::number(index.toInt()) + QLatin1Char(')');
}

namespace {

void translateTexts(const LanguageClass &language, QWidget *form)
{
    const QString key = LanguageForms::formKey(form);
    if (language.hasCaption(key))
        form->setWindowTitle(language.Caption(key));
    translateChildren(language, key, form);

    const CaptionHooks *hooks = CaptionHooks::of(form);
    if (!hooks)
        return;
    for (const CaptionHooks::Single &single : hooks->singles()) {
        const QString full = key + QLatin1Char('.') + single.key;
        if (language.hasCaption(full))
            single.setter(language.Caption(full));
    }
    if (hooks->groups().isEmpty())
        return;
    const QList<LanguageEntry> entries = language.entries();
    for (const CaptionHooks::Group &group : hooks->groups()) {
        const QString prefix = key + QLatin1Char('.') + group.control + QLatin1Char('.');
        for (const LanguageEntry &entry : entries) {
            if (entry.key.startsWith(prefix))
                group.setter(entry.key.mid(prefix.size()), entry.text);
        }
    }
}

// Pages place their controls by their captions when they are resized: with new captions they do
// so again at once, or when they are next shown, not only at the next resize.
void layOutAgain(QWidget *form)
{
    if (!form->isVisible()) {
        form->setAttribute(Qt::WA_PendingResizeEvent);
        return;
    }
    QResizeEvent resize(form->size(), form->size());
    QCoreApplication::sendEvent(form, &resize);
}

} // namespace

void LanguageForms::TranslateForm(const LanguageClass &language, QWidget *form)
{
    if (!form)
        return;
    translateTexts(language, form);
    layOutAgain(form);
}

bool LanguageForms::EditOwnLanguage(LanguageClass &language, QWidget *parent)
{
    // The flag tells the caller whether this editing changed the texts, not an earlier one.
    language.setOwnLanguageChanged(false);
    OwnLanguageEditor editor(language, parent);
    editor.exec();
    return editor.saved();
}
