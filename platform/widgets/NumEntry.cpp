#include "platform/widgets/NumEntry.h"

#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/NumEntryValidator.h"

#include <QKeyEvent>
#include <QLocale>
#include <QTimer>

NumEntry::NumEntry(QWidget *parent) : QLineEdit(parent)
{
    m_validator = new NumEntryValidator(this);
    const QString sep = QLocale().decimalPoint();
    m_validator->limits.separator = sep.isEmpty() ? QLatin1Char('.') : sep.at(0);
    setValidator(m_validator);
    setAlignment(1);
    connect(this, &QLineEdit::textChanged, this, [this] { emit Change(m_index); });
}

int NumEntry::FrontNumbers() const { return m_validator->limits.frontNumbers; }
void NumEntry::setFrontNumbers(int digits) { m_validator->limits.frontNumbers = std::max(0, digits); }
int NumEntry::BackNumbers() const { return m_validator->limits.backNumbers; }
void NumEntry::setBackNumbers(int digits) { m_validator->limits.backNumbers = std::max(0, digits); }
double NumEntry::Max() const { return m_validator->limits.max; }
void NumEntry::setMax(double max) { m_validator->limits.max = max; }
bool NumEntry::AllowNegativ() const { return m_validator->limits.allowNegative; }
void NumEntry::setAllowNegativ(bool allow) { m_validator->limits.allowNegative = allow; }

void NumEntry::setAlignment(int alignment)
{
    m_alignment = alignment;
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    QLineEdit::setAlignment(h | Qt::AlignVCenter);
}

void NumEntry::setFormatEnabled(bool enabled) { m_formatEnabled = enabled; }

void NumEntry::setSelStart(int start)
{
    setCursorPosition(std::clamp(start, 0, int(text().size())));
}

void NumEntry::setSelLength(int length)
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    setSelection(start, std::clamp(length, 0, int(text().size()) - start));
}

QColor NumEntry::BackColor() const { return palette().color(QPalette::Base); }

void NumEntry::setBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

bool NumEntry::validateLeaving()
{
    bool cancel = false;
    emit Validate(m_index, cancel);
    return !cancel;
}

bool NumEntry::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(e);
        const bool tab = (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)
            && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (tab) {
            if (!validateLeaving()) {
                e->accept();
                return true;
            }
            m_tabValidated = true;
            const bool handled = QLineEdit::event(e);
            m_tabValidated = false;
            return handled;
        }
    }
    return QLineEdit::event(e);
}

void NumEntry::keyPressEvent(QKeyEvent *e)
{
    emit KeyDown(m_index, KeyCodes::fromQtKey(e->key()), KeyCodes::shiftState(e->modifiers()));
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit KeyPress(m_index, KeyCodes::Return);
        e->accept();
        return;
    }
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).unicode() < 128 && t.at(0).unicode() != 127)
        emit KeyPress(m_index, t.at(0).unicode());
    // Either decimal key types the system's separator.
    const QChar sep = m_validator->limits.separator;
    if ((t == QLatin1String(".") || t == QLatin1String(",")) && t.at(0) != sep) {
        QKeyEvent mapped(e->type(), e->key(), e->modifiers(), QString(sep));
        QLineEdit::keyPressEvent(&mapped);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void NumEntry::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    emit GotFocus(m_index);
}

void NumEntry::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    const bool leaving = e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
    if (leaving && !m_tabValidated && !validateLeaving()) {
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        return;
    }
    if (m_formatEnabled && !text().isEmpty()) {
        const QString formatted = NumEntryRules::format(text(), m_validator->limits);
        if (formatted != text())
            setText(formatted);
    }
    emit LostFocus(m_index);
}
