#pragma once

#include <QLineEdit>

class NumEntryValidator;

// Entry field for one number. It takes only what its limits allow (digits before and after the
// system's decimal separator, a leading minus when allowed, a largest value); a text set by code
// is taken as it is. Enter raises KeyDown with key code 13 and types nothing. Tab and Shift+Tab
// move the focus along the tab order like in any field (no KeyDown), after Validate: a handler
// that sets cancel keeps the focus in the field, for Tab and for a click elsewhere alike.
// Every event carries the field's Index first (its place in a row of editors).
class NumEntry : public QLineEdit
{
    Q_OBJECT
public:
    explicit NumEntry(QWidget *parent = nullptr);

    int FrontNumbers() const;
    void setFrontNumbers(int digits);
    int BackNumbers() const;
    void setBackNumbers(int digits);
    double Max() const;
    void setMax(double max);                 // 0 or less: only the digits limit
    bool AllowNegativ() const;
    void setAllowNegativ(bool allow);
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);        // 0 left, 1 right, 2 centre
    bool FormatEnabled() const { return m_formatEnabled; }
    void setFormatEnabled(bool enabled);     // leaving the field writes the number with BackNumbers decimals

    QString Text() const { return text(); }
    void setSelStart(int start);
    void setSelLength(int length);
    QColor BackColor() const;
    void setBackColor(const QColor &color);
    int Index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    QString Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

signals:
    void Change(int index);
    void KeyPress(int index, int keyAscii);
    void KeyDown(int index, int keyCode, int shift);
    void GotFocus(int index);
    void LostFocus(int index);
    void Validate(int index, bool &cancel);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool validateLeaving();

    NumEntryValidator *m_validator;
    int m_alignment = 1;
    bool m_formatEnabled = true;
    int m_index = 0;
    QString m_tag;
    bool m_tabValidated = false;
};
