#include "app/shell/SpecialCombo.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

void SpecialCombo::setCombo(QComboBox *combo)
{
    if (m_combo) {
        m_combo->removeEventFilter(this);
        if (m_combo->lineEdit())
            m_combo->lineEdit()->removeEventFilter(this);
    }
    m_combo = combo;
    m_editable = combo && combo->lineEdit();
    if (!combo)
        return;
    combo->installEventFilter(this);
    if (combo->lineEdit()) {
        combo->lineEdit()->installEventFilter(this);
        // This instance completes the text; Enter must neither add an entry nor let Qt's own
        // completion put the typed prefix back.
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
}

bool SpecialCombo::FindAndComplete(const QString &prefix)
{
    if (!m_combo || prefix.isEmpty())
        return false;
    const int index = m_combo->findText(prefix, Qt::MatchStartsWith);
    if (index < 0)
        return false;
    m_combo->setCurrentIndex(index);
    if (QLineEdit *edit = m_combo->lineEdit()) {
        const QString entry = m_combo->itemText(index);
        edit->setText(entry);
        // Cursor after the prefix, the completed rest selected.
        edit->setSelection(int(prefix.size()), int(entry.size() - prefix.size()));
    }
    return true;
}

bool SpecialCombo::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: while the combo is destroyed it still gets events (it is then only a
    // QWidget), and the combo must not be touched for those.
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // A focus change can be one of those events: it goes by what the last key found.
    if (type != QEvent::KeyPress) {
        if (!m_editable)
            SearchText.clear();
        return QObject::eventFilter(watched, event);
    }
    if (!m_combo)
        return QObject::eventFilter(watched, event);
    m_editable = m_combo->lineEdit() != nullptr;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!m_combo->lineEdit())
        return listKey(*key);
    switch (key->key()) {
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FindAndComplete(SearchText);
        return false;
    case Qt::Key_Backspace:
        return false;
    default:
        break;
    }
    const QString typed = key->text();
    if (typed.isEmpty() || !typed.at(0).isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    int start = 0;
    if (QLineEdit *edit = m_combo->lineEdit())
        start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    SearchText = m_combo->currentText().left(start) + typed;
    FindAndComplete(SearchText);
    return true;
}

bool SpecialCombo::listKey(const QKeyEvent &key)
{
    // A list without an edit field has no cursor: the prefix is kept here while the combo has
    // the focus. A character that extends it to no entry starts a new prefix when an entry
    // begins with it alone, so that a new search needs no pause.
    if (key.key() == Qt::Key_Backspace) {
        SearchText.chop(1);
        FindAndComplete(SearchText);
        return true;
    }
    const QString typed = key.text();
    if (typed.isEmpty() || !typed.at(0).isPrint() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (key.key() != Qt::Key_Shift)
            SearchText.clear();
        return false;
    }
    if (FindAndComplete(SearchText + typed))
        SearchText += typed;
    else if (FindAndComplete(typed))
        SearchText = typed;
    return true;
}
